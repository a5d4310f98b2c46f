-- parameters: @RevenueID varchar(10)
-- 'Y' for a revenue code whose lines earn loyalty points (WithLoyaltyPoints of the revenue master), else 'N'.
SELECT CASE WHEN (SELECT WithLoyaltyPoints FROM BUILD_FILE.tbCoRevenueCode WHERE RevenueID = @RevenueID) = 'Y'
            THEN 'Y' ELSE 'N' END;
