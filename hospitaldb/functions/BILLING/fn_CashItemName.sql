-- parameters: @RevenueID varchar(10), @ItemID varchar(20)
-- The name of an item by its revenue code, as a charge slip's items are named when the slip is loaded: the
-- examinations' listing (tbBillExamListing), the stock master for supplies and medicines (CS, PH), the doctor for
-- a professional fee (MD, "DR. " and the doctor's names). Null for an item on none of them.
SELECT (SELECT Description FROM (
            SELECT Description, 1 AS Source FROM BILLING.tbBillExamListing
             WHERE RevenueID = @RevenueID AND ItemID = @ItemID
            UNION ALL
            SELECT Description, 2 FROM INVENTORY.tbInvmaster WHERE @RevenueID IN ('CS', 'PH') AND ItemID = @ItemID
            UNION ALL
            SELECT 'DR. ' || COALESCE(FirstName, '') || ' ' || COALESCE(LastName, ''), 3
              FROM BUILD_FILE.tbCoDoctor WHERE @RevenueID = 'MD' AND DoctorID = @ItemID)
         ORDER BY Source
         LIMIT 1);
