-- parameters: @PRNumber varchar(20), @ORNumber varchar(20), @UserID varchar(10)
-- Links a posted temporary receipt's charge slips to the OR it was posted as: the TR's line records (not their
-- reversals) are recorded again under the OR (once), and the OR's lines (vwCashReceiptPrintLines, merged as the
-- receipt printer merges them) go into the print buffer of the user, as spCash_SaveChargeSlipReprinting puts them
-- there, with the amount in words of their total, worked out once.
INSERT INTO BILLING.tbCashChargeSlips (RefNum, Reference, TransCode, ItemID, Amount, DiscCode, DiscPercent, DiscAmount,
       NetAmount, AccountCode, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
       CardDiscountAmount, CardDiscountBase, CardDiscount, HospitalShare, DoctorShareTax, TransDate)
SELECT @ORNumber, c.Reference, c.TransCode, c.ItemID, c.Amount, c.DiscCode, c.DiscPercent, c.DiscAmount, c.NetAmount,
       c.AccountCode, c.PrincipalOR, c.UserID, c.Particulars, c.MSS, c.DrCr, c.GroupCode, c.FromCharge, c.IDNum,
       c.SourceID, c.CardDiscountAmount, c.CardDiscountBase, c.CardDiscount, c.HospitalShare, c.DoctorShareTax,
       getdate()
  FROM BILLING.tbCashChargeSlips c
 WHERE c.RefNum = @PRNumber AND COALESCE(c.IsReversal, 0) = 0
   AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashChargeSlips o
                    WHERE o.RefNum = @ORNumber AND COALESCE(o.Reference, '') = COALESCE(c.Reference, '')
                      AND COALESCE(o.ItemID, '') = COALESCE(c.ItemID, ''));
DECLARE @RefNum varchar(20) = @ORNumber;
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
