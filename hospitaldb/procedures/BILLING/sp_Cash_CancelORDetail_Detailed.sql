-- parameters: @RevenueID varchar(10), @RefNum varchar(20), @IDNum varchar(15), @Hospnum varchar(10)
-- , @Amount money, @UserID varchar(10), @DrCr varchar(5), @TransType varchar(10), @Reserved9 varchar(20)
-- , @RoomID varchar(10), @DiscountType varchar(10), @TransDate datetime, @ItemID varchar(20), @DoctorID varchar(10)
-- , @Reserved15 varchar(20), @GroupCode varchar(10), @Reserved17 varchar(20), @Quantity float
-- , @ChargeSlip varchar(20), @CashIDNum varchar(20), @TaxWithHeld varchar(20), @PFTaken varchar(20), @VTax money
-- Reverses one line of a receipt as sp_Cash_OR_Detail listed it, in the tables spCash_CancelORDetail_Slip writes: the
-- posted item (by its TransID when given, else the first unreversed item of the receipt with this revenue code, item
-- and charge slip, the line's reference or the item's own) gets a reversal row in tbCashTrans dated @TransDate, and its
-- cash-assessment item paid by this receipt is released (as the item refund and the whole cancellation release it)
-- unless another unreversed item of the receipt carries the same key: the item of an open temporary receipt that holds
-- it (vwCashOpenTRAssessItems; freed by the OR that applied it while this receipt paid it) takes it back, else it is
-- payable again; once no unreversed item of its line record (vwCashTransLine) is left, the line record gets its
-- reversal row in tbCashChargeSlips and the department's charge slip paid by this receipt is payable again. A line
-- record listed without items (no TransID) is reversed alone: the first open record (vwCashOpenLineRecords) of its
-- reference, transaction code, item and amount, never another record of the same reference. A row already reversed is
-- not reversed twice: a line of which nothing open is left to reverse (reversed since it was listed) is an error,
-- raised as a failed conversion whose text says why, so that the caller's transaction writes nothing and no adjustment
-- is reported that gave nothing back.
DECLARE @LineReference varchar(20) =
    COALESCE((SELECT o.LineReference FROM BILLING.vwCashTransLine o
               WHERE o.RefNum = @RefNum AND COALESCE(o.IsReversal, 0) = 0
                 AND ((@CashIDNum <> '' AND CAST(o.TransID AS TEXT) = @CashIDNum)
                   OR (@CashIDNum = '' AND COALESCE(o.ChargeSlip, '') = @ChargeSlip))
               LIMIT 1), @ChargeSlip);
SELECT norvane_convert('int', 'Nothing of ' || @RefNum || ' is left to reverse of ' || @RevenueID || ' ' || @ItemID ||
                              ' (' || @LineReference || ').')
 WHERE NOT EXISTS (SELECT 1 FROM BILLING.vwCashTransLine o
                    WHERE o.RefNum = @RefNum AND COALESCE(o.IsReversal, 0) = 0
                      AND ((@CashIDNum <> '' AND CAST(o.TransID AS TEXT) = @CashIDNum)
                        OR (@CashIDNum = '' AND o.RevenueID = @RevenueID AND o.ItemID = @ItemID
                            AND o.LineReference = @LineReference))
                      AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashTrans r WHERE r.ReversedID = o.TransID))
   AND NOT (@CashIDNum = ''
            AND EXISTS (SELECT 1 FROM BILLING.vwCashOpenLineRecords k
                         WHERE k.RefNum = @RefNum AND COALESCE(k.Reference, '') = @LineReference
                           AND COALESCE(k.TransCode, '') = @RevenueID AND COALESCE(k.ItemID, '') = @ItemID
                           AND round(COALESCE(k.NetAmount, k.Amount, 0), 2) = round(-@Amount, 2))
            AND NOT EXISTS (SELECT 1 FROM BILLING.vwCashTransLine o
                             WHERE o.RefNum = @RefNum AND o.LineReference = @LineReference
                               AND COALESCE(o.IsReversal, 0) = 0
                               AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashTrans r WHERE r.ReversedID = o.TransID)));
DECLARE @Item int = (SELECT min(o.TransID) FROM BILLING.vwCashTransLine o
                      WHERE o.RefNum = @RefNum AND COALESCE(o.IsReversal, 0) = 0
                        AND ((@CashIDNum <> '' AND CAST(o.TransID AS TEXT) = @CashIDNum)
                          OR (@CashIDNum = '' AND o.RevenueID = @RevenueID AND o.ItemID = @ItemID
                              AND o.LineReference = @LineReference))
                        AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashTrans r WHERE r.ReversedID = o.TransID));
INSERT INTO BILLING.tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID,
       ItemID, LocationID, RequestDocID, AssessID, AccountCode, DiscountType, DiscountAmount, NetAmount, IDNum,
       Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName, SourceID, ReferenceCode, IsReversal,
       ReversedID)
SELECT (SELECT ifnull(max(TransID), 0) FROM BILLING.tbCashTrans) + 1, t.RefNum, t.RevenueID, @TransDate,
       t.PaymentFrom, -t.Amount, -t.Quantity, @UserID, t.ItemID, t.LocationID, t.RequestDocID, t.AssessID,
       t.AccountCode, t.DiscountType, -t.DiscountAmount, -t.NetAmount, t.IDNum, t.Hospnum, t.WTax, t.InPatient,
       t.DebitCard, t.VatExempt, t.ChargeSlip, t.ExamName, t.SourceID, t.ReferenceCode, 1, t.TransID
  FROM BILLING.tbCashTrans t
 WHERE t.TransID = @Item;
UPDATE BILLING.tbCashAssessment
   SET ORNumber = (SELECT min(h.RefNum) FROM BILLING.vwCashOpenTRAssessItems h
                    WHERE h.Reference = tbCashAssessment.RefNum AND h.AssessID = tbCashAssessment.AssessID
                      AND h.RefNum <> @RefNum)
 WHERE AssessID = (SELECT t.AssessID FROM BILLING.tbCashTrans t WHERE t.TransID = @Item) AND AssessID <> ''
   AND ORNumber = @RefNum
   AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashTrans o
                    WHERE o.RefNum = @RefNum AND o.AssessID = tbCashAssessment.AssessID AND o.TransID <> @Item
                      AND COALESCE(o.IsReversal, 0) = 0 AND COALESCE(o.Quantity, 0) >= 0
                      AND COALESCE(o.Amount, 0) >= 0 AND COALESCE(o.Refunded, 0) = 0
                      AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashTrans r WHERE r.ReversedID = o.TransID));
INSERT INTO BILLING.tbCashChargeSlips (RefNum, Reference, TransCode, ItemID, Amount, DiscCode, DiscPercent,
       DiscAmount, NetAmount, AccountCode, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum,
       SourceID, CardDiscountAmount, CardDiscountBase, CardDiscount, HospitalShare, DoctorShareTax, TransDate,
       IsReversal)
SELECT c.RefNum, c.Reference, c.TransCode, c.ItemID, -c.Amount, c.DiscCode, c.DiscPercent, -c.DiscAmount,
       -c.NetAmount, c.AccountCode, c.PrincipalOR, @UserID, c.Particulars, c.MSS, c.DrCr, c.GroupCode, c.FromCharge,
       c.IDNum, c.SourceID, -c.CardDiscountAmount, -c.CardDiscountBase, c.CardDiscount, -c.HospitalShare,
       -c.DoctorShareTax, @TransDate, 1
  FROM BILLING.vwCashOpenLineRecords c
 WHERE c.RefNum = @RefNum AND COALESCE(c.Reference, '') = @LineReference
   AND NOT EXISTS (SELECT 1 FROM BILLING.vwCashTransLine o
                    WHERE o.RefNum = @RefNum AND o.LineReference = @LineReference
                      AND COALESCE(o.IsReversal, 0) = 0
                      AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashTrans r WHERE r.ReversedID = o.TransID))
   AND (@CashIDNum <> ''
        OR c.LineID = (SELECT min(k.LineID) FROM BILLING.vwCashOpenLineRecords k
                        WHERE k.RefNum = @RefNum AND COALESCE(k.Reference, '') = @LineReference
                          AND COALESCE(k.TransCode, '') = @RevenueID AND COALESCE(k.ItemID, '') = @ItemID
                          AND round(COALESCE(k.NetAmount, k.Amount, 0), 2) = round(-@Amount, 2)));
UPDATE BILLING.tbBillChargeSlipHeader SET PaidORNumber = NULL, PaidDate = NULL
 WHERE ChargeSlip = @LineReference AND PaidORNumber = @RefNum
   AND EXISTS (SELECT 1 FROM BILLING.tbCashChargeSlips r
                WHERE r.RefNum = @RefNum AND COALESCE(r.Reference, '') = @LineReference AND r.IsReversal = 1);
