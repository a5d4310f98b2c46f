-- parameters: @BirthDate datetime, @AsOf datetime
-- A person's age in whole years on a date: the years between the two dates, less one when the birthday has not
-- come yet in the year of the date. Null when the birth date is null.
SELECT CASE WHEN @BirthDate IS NULL THEN NULL
            ELSE datediff('year', @BirthDate, @AsOf) - (substr(@AsOf, 6, 5) < substr(@BirthDate, 6, 5)) END;
