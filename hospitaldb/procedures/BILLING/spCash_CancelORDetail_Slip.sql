-- parameters: @RevenueID varchar(10), @RefNum varchar(20), @IDNum varchar(15), @Hospnum varchar(10)
-- , @Amount money, @DiscountType varchar(10), @AccountCode varchar(20), @DrCr varchar(5)
-- , @RequestDocID varchar(10), @RoomID varchar(10), @SourceID varchar(10), @TransDate datetime
-- , @Description varchar(200), @ItemID varchar(20), @GroupCode varchar(10), @ChargeSlip varchar(20)
-- , @DiscCode varchar(10) = '', @DiscPercent varchar(10) = '', @DiscAmount money = 0, @FromCharge varchar(5) = ''
-- , @Reserved1 varchar(20) = '', @Reserved2 varchar(20) = '', @DebitCard bit = 0
-- Reverses one line of a receipt as spCash_ORDetail listed it (16 values from the TR posting, 23 from the
-- whole-receipt cancellation): the posted item of the receipt with this revenue code, item and charge slip (the
-- line's reference or the item's own, vwCashTransLine) gets a reversal row in tbCashTrans (amounts and quantity
-- negated, dated @TransDate, the debit-card flag as given), the receipt's line records of that line not yet reversed
-- (vwCashOpenLineRecords) get theirs in tbCashChargeSlips, and the department's charge slip paid by this receipt is
-- payable again. A line record listed without items is reversed alone: the first open record of its reference,
-- transaction code, item and amount, never another record of the same reference (the lines of a company's lump sum
-- share the company's code). A row already reversed is not reversed twice, so the calls for several items of one
-- line reverse the line record once; a call that finds nothing open to reverse (the line reversed since it was
-- listed) is an error, raised as a failed conversion whose text says why, so that the caller's transaction writes
-- nothing.
DECLARE @LineReference varchar(20) =
    COALESCE((SELECT o.LineReference FROM BILLING.vwCashTransLine o
               WHERE o.RefNum = @RefNum AND COALESCE(o.ChargeSlip, '') = @ChargeSlip LIMIT 1), @ChargeSlip);
DECLARE @Item int = (SELECT min(o.TransID) FROM BILLING.vwCashTransLine o
                      WHERE o.RefNum = @RefNum AND o.RevenueID = @RevenueID AND o.ItemID = @ItemID
                        AND o.LineReference = @LineReference AND COALESCE(o.IsReversal, 0) = 0
                        AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashTrans r WHERE r.ReversedID = o.TransID));
-- The record of a line listed without items: none when the line has posted items.
DECLARE @Record int =
    (SELECT min(k.LineID) FROM BILLING.vwCashOpenLineRecords k
      WHERE k.RefNum = @RefNum AND COALESCE(k.Reference, '') = @LineReference
        AND COALESCE(k.TransCode, '') = @RevenueID AND COALESCE(k.ItemID, '') = @ItemID
        AND round(COALESCE(k.NetAmount, k.Amount, 0), 2) = round(-@Amount, 2)
        AND NOT EXISTS (SELECT 1 FROM BILLING.vwCashTransLine o
                         WHERE o.RefNum = @RefNum AND o.LineReference = @LineReference
                           AND COALESCE(o.IsReversal, 0) = 0));
SELECT norvane_convert('int', 'Nothing of ' || @RefNum || ' is left to reverse of ' || @RevenueID || ' ' || @ItemID ||
                              ' (' || @LineReference || ').')
 WHERE @Item IS NULL AND @Record IS NULL;
INSERT INTO BILLING.tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID,
       ItemID, LocationID, RequestDocID, AssessID, AccountCode, DiscountType, DiscountAmount, NetAmount, IDNum,
       Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName, SourceID, ReferenceCode, IsReversal,
       ReversedID)
SELECT (SELECT ifnull(max(TransID), 0) FROM BILLING.tbCashTrans) + 1, t.RefNum, t.RevenueID, @TransDate,
       t.PaymentFrom, -t.Amount, -t.Quantity, t.UserID, t.ItemID, t.LocationID, t.RequestDocID, t.AssessID,
       t.AccountCode, t.DiscountType, -t.DiscountAmount, -t.NetAmount, t.IDNum, t.Hospnum, t.WTax, t.InPatient,
       @DebitCard, t.VatExempt, t.ChargeSlip, t.ExamName, t.SourceID, t.ReferenceCode, 1, t.TransID
  FROM BILLING.tbCashTrans t
 WHERE t.TransID = @Item;
INSERT INTO BILLING.tbCashChargeSlips (RefNum, Reference, TransCode, ItemID, Amount, DiscCode, DiscPercent,
       DiscAmount, NetAmount, AccountCode, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum,
       SourceID, CardDiscountAmount, CardDiscountBase, CardDiscount, HospitalShare, DoctorShareTax, TransDate,
       IsReversal)
SELECT c.RefNum, c.Reference, c.TransCode, c.ItemID, -c.Amount, c.DiscCode, c.DiscPercent, -c.DiscAmount,
       -c.NetAmount, c.AccountCode, c.PrincipalOR, c.UserID, c.Particulars, c.MSS, c.DrCr, c.GroupCode, c.FromCharge,
       c.IDNum, c.SourceID, -c.CardDiscountAmount, -c.CardDiscountBase, c.CardDiscount, -c.HospitalShare,
       -c.DoctorShareTax, @TransDate, 1
  FROM BILLING.vwCashOpenLineRecords c
 WHERE c.RefNum = @RefNum AND COALESCE(c.Reference, '') = @LineReference
   AND ((@Item IS NOT NULL AND @Record IS NULL) OR c.LineID = @Record);
UPDATE BILLING.tbBillChargeSlipHeader SET PaidORNumber = NULL, PaidDate = NULL
 WHERE ChargeSlip = @LineReference AND PaidORNumber = @RefNum;
