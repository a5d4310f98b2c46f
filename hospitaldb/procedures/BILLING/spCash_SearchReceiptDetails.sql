-- parameters: @Mode varchar(1), @RefNum varchar(20), @Code varchar(100)
-- The posted lines of one receipt (tbCashTrans). Mode '2': one row whose RecCount is the number of the
-- receipt's lines (the third value is not used). Mode '0': the receipt's lines for the search dialog, by line
-- (the third value is not used). Mode '1': the line whose key is the third value. Every mode gives the same
-- columns: the line key (TransID), the charge slip, the description, the amount, the discount and the net
-- amount first, then the line's further columns; RecCount is filled in mode '2' only. Refunded lines
-- (spCash_RevokePaidItem) are left out.
SELECT TransID, ChargeSlip, ExamName, Amount, DiscountAmount, NetAmount, LocationID, ReferenceCode, RequestDocID,
       AssessID, RevenueID, ItemID, DiscountType, IDNum, Quantity, SourceID, RecCount
  FROM (SELECT TransID, ChargeSlip, ExamName, Amount, DiscountAmount, NetAmount, LocationID, ReferenceCode,
               RequestDocID, AssessID, RevenueID, ItemID, DiscountType, IDNum, Quantity, SourceID,
               NULL AS RecCount, 1 AS Part
          FROM BILLING.tbCashTrans
         WHERE RefNum = @RefNum AND COALESCE(Refunded, 0) = 0
           AND (@Mode = '0' OR (@Mode = '1' AND CAST(TransID AS TEXT) = @Code))
        UNION ALL
        SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
               COUNT(*), 2
          FROM BILLING.tbCashTrans
         WHERE @Mode = '2' AND RefNum = @RefNum AND COALESCE(Refunded, 0) = 0)
 WHERE Part = 1 OR @Mode = '2'
 ORDER BY TransID;
