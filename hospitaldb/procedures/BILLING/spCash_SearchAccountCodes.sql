-- parameters: @Mode varchar(1), @Code varchar(100)
-- The account codes (payment types). Mode '1': the rows whose PaymentID is the code. Mode '0': the list of
-- the search dialog, the account codes whose PaymentID or description begins with the text, by description
-- (description first, code second). Mode '2': one row whose RecCount is the number of rows mode '0' lists.
-- Every mode gives the same columns; RecCount is filled in mode '2' only.
SELECT PaymentDesc, PaymentID, AccountCode, RevenueID, WithSubCode, RecCount
  FROM (SELECT PaymentDesc, PaymentID, AccountCode, RevenueID, WithSubCode, NULL AS RecCount, 1 AS Part
          FROM BUILD_FILE.tbCoPaymentType
         WHERE (@Mode = '1' AND PaymentID = @Code)
            OR (@Mode = '0' AND (PaymentID LIKE @Code || '%' OR PaymentDesc LIKE @Code || '%'))
        UNION ALL
        SELECT NULL, NULL, NULL, NULL, NULL, COUNT(*), 2
          FROM BUILD_FILE.tbCoPaymentType
         WHERE @Mode = '2' AND (PaymentID LIKE @Code || '%' OR PaymentDesc LIKE @Code || '%'))
 WHERE Part = 1 OR @Mode = '2'
 ORDER BY PaymentDesc, PaymentID;
