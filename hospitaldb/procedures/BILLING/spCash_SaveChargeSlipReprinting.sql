-- parameters: @RefNum varchar(20), @UserID varchar(10)
-- Prepares a receipt's reprint: its lines (vwCashReceiptPrintLines, merged as the receipt printer merges them) go
-- into the print buffer of the user who reprints (after the printer emptied it), numbered from 1 in the receipt's
-- order, with the receipt's mode marks and discount holder. Every row carries the amount in words of the rows' total,
-- worked out once, as the receipt printer writes it.
INSERT INTO BILLING.tbCashDumpOR (userid, LineNum, AccountCode, Description, Quantity, Amount, RefNum, AmountInWords,
       CashMode, CheckMode, CardMode, ChargeSlip, Discount, ManualDiscount, CashPrice, DiscPercent, LoyaltyAmount,
       LoyaltyAmountDr, DiscountHolderID)
SELECT @UserID, ROW_NUMBER() OVER (ORDER BY First), AccountCode, Description, Quantity, Amount, @RefNum, '',
       CashMode, CheckMode, CardMode, ChargeSlip, Discount, 0, 0, 0, 0, 0, DiscountHolderID
  FROM (SELECT AccountCode, ChargeSlip, Description, Quantity, Discount, CashMode, CheckMode, CardMode,
               DiscountHolderID, min(Position) AS First, sum(Amount) AS Amount
          FROM BILLING.vwCashReceiptPrintLines
         WHERE RefNum = @RefNum
         GROUP BY Ready, AccountCode, ChargeSlip, DeptCode, Own)
 WHERE Amount <> 0;
DECLARE @Words varchar(300) = COALESCE(norvane_fn('BILLING.fn_AmountInWords',
                                  (SELECT SUM(Amount) FROM BILLING.tbCashDumpOR WHERE userid = @UserID)), '');
UPDATE BILLING.tbCashDumpOR SET AmountInWords = @Words WHERE userid = @UserID;
