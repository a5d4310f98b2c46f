-- parameters: @RevenueID varchar(10), @RefNum varchar(20), @IDNum varchar(15), @Hospnum varchar(10)
-- , @Amount money, @DiscountType varchar(10), @AccountCode varchar(20), @DrCr varchar(5)
-- , @RequestDocID varchar(10), @RoomID varchar(10), @SourceID varchar(10), @TransDate datetime
-- , @Description varchar(200), @ItemID varchar(20), @GroupCode varchar(10), @ChargeSlip varchar(20)
-- Records one line of a temporary receipt again under the OR it is posted as (@RefNum), after
-- spCash_CancelORDetail_Slip reversed it under the TR: the TR is the one whose item of this revenue code, item and
-- charge slip (else whose line record of this charge slip) was reversed last. The first line posted gives the OR
-- a master row copied from the TR's that names the TR in PRNumber (an OR number already on file is refused by the
-- key); each line brings the TR's line record of its charge slip (once) and its reversed item, dated @TransDate,
-- under the OR; the TR's card payment moves to the OR with the master row, so that the card reports count it once,
-- as the OR; the TR's assessments and the department's charge slip are marked paid by the OR, and the TR is left
-- posted ("P"). The OR holds the charges of the TR that nobody holds: the assessment item of each item posted and
-- the department's charge slip, marked paid by the TR or by no receipt (a charge another receipt paid and gave back
-- while the TR was applied elsewhere); a charge another receipt holds stays its (TR Posting refuses such a TR). The TR's reversed item is found among the reversal rows of its item (the + keeps the revenue
-- code, of many items, from being the key read).
DECLARE @PRNumber varchar(20) = (SELECT r.RefNum FROM BILLING.tbCashTrans r
                                  WHERE r.IsReversal = 1 AND r.RefNum LIKE 'PR%' AND +r.RevenueID = @RevenueID
                                    AND r.ItemID = @ItemID AND COALESCE(r.ChargeSlip, '') = @ChargeSlip
                                  ORDER BY r.TransID DESC LIMIT 1);
DECLARE @ItemReversed int = (SELECT r.ReversedID FROM BILLING.tbCashTrans r
                              WHERE r.IsReversal = 1 AND r.RefNum = @PRNumber AND r.RevenueID = @RevenueID
                                AND r.ItemID = @ItemID AND COALESCE(r.ChargeSlip, '') = @ChargeSlip
                              ORDER BY r.TransID DESC LIMIT 1);
SET @PRNumber = COALESCE(@PRNumber, (SELECT s.RefNum
                                       FROM (SELECT c.RefNum, c.rowid AS Written FROM BILLING.tbCashChargeSlips c
                                              WHERE c.IsReversal = 1 AND c.RefNum LIKE 'PR%'
                                                AND c.Reference = @ChargeSlip
                                             UNION ALL
                                             SELECT c.RefNum, c.rowid FROM BILLING.tbCashChargeSlips c
                                              WHERE c.IsReversal = 1 AND c.RefNum LIKE 'PR%'
                                                AND @ChargeSlip = '' AND c.Reference IS NULL) s
                                      ORDER BY s.Written DESC LIMIT 1));
SELECT norvane_convert('int', 'No reversed temporary-receipt line of charge slip ' || @ChargeSlip || ', item ' ||
                              @ItemID || ' to post under ' || @RefNum || '.')
 WHERE @PRNumber IS NULL;
INSERT INTO BILLING.tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckAmount, CardAmount,
       PMOAmount, PMO, CheckNum, Bank, UserID, IDNum, Hospnum, PaymentFrom, PaymentFor, PrintType, PaymentType, Status,
       Shift, PrincipalOR, Batch, PatientType, EncoderID, Remarks, TransCode, CheckDate, Card, ApprovalNum, CardDate,
       CashTendered, ChangeAmount, ReceiptKind, DiscountHolderTIN, DiscountHolderBusiness, DiscountHolderID,
       Particulars, Tin, PWDID, PRNumber)
SELECT @RefNum, getdate(), m.CutOffDate, m.Amount, m.CashAmount, m.CheckAmount, m.CardAmount, m.PMOAmount, m.PMO,
       m.CheckNum, m.Bank, m.UserID, m.IDNum, m.Hospnum, m.PaymentFrom, m.PaymentFor, m.PrintType, m.PaymentType, '',
       m.Shift, m.PrincipalOR, m.Batch, m.PatientType, m.EncoderID, m.Remarks, m.TransCode, m.CheckDate, m.Card,
       m.ApprovalNum, m.CardDate, m.CashTendered, m.ChangeAmount, m.ReceiptKind, m.DiscountHolderTIN,
       m.DiscountHolderBusiness, m.DiscountHolderID, m.Particulars, m.Tin, m.PWDID, @PRNumber
  FROM BILLING.tbCashORMaster m
 WHERE m.RefNum = @PRNumber
   AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashTrans WHERE RefNum = @RefNum)
   AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashChargeSlips WHERE RefNum = @RefNum);
INSERT INTO BILLING.tbCashCardMaster (RefNum, Card, TransDate, Amount, UserID, IDNum, Reference, PaymentFrom,
       PaymentFor, EncoderID, ORNumber)
SELECT @RefNum, k.Card, k.TransDate, k.Amount, k.UserID, k.IDNum, k.Reference, k.PaymentFrom, k.PaymentFor,
       k.EncoderID, @RefNum
  FROM BILLING.tbCashCardMaster k
 WHERE k.RefNum = @PRNumber
   AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashCardMaster WHERE RefNum = @RefNum)
   AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashTrans WHERE RefNum = @RefNum)
   AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashChargeSlips WHERE RefNum = @RefNum);
INSERT INTO BILLING.tbCashChargeSlips (RefNum, Reference, TransCode, ItemID, Amount, DiscCode, DiscPercent, DiscAmount,
       NetAmount, AccountCode, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
       CardDiscountAmount, CardDiscountBase, CardDiscount, HospitalShare, DoctorShareTax, TransDate)
SELECT @RefNum, c.Reference, c.TransCode, c.ItemID, c.Amount, c.DiscCode, c.DiscPercent, c.DiscAmount, c.NetAmount,
       c.AccountCode, c.PrincipalOR, c.UserID, c.Particulars, c.MSS, c.DrCr, c.GroupCode, c.FromCharge, c.IDNum,
       c.SourceID, c.CardDiscountAmount, c.CardDiscountBase, c.CardDiscount, c.HospitalShare, c.DoctorShareTax,
       getdate()
  FROM BILLING.tbCashChargeSlips c
 WHERE c.RefNum = @PRNumber AND COALESCE(c.Reference, '') = @ChargeSlip AND COALESCE(c.IsReversal, 0) = 0
   AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashChargeSlips o
                    WHERE o.RefNum = @RefNum AND COALESCE(o.Reference, '') = @ChargeSlip);
INSERT INTO BILLING.tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID,
       LocationID, RequestDocID, AssessID, AccountCode, DiscountType, DiscountAmount, NetAmount, IDNum, Hospnum, WTax,
       InPatient, DebitCard, VatExempt, ChargeSlip, ExamName, SourceID, ReferenceCode)
SELECT (SELECT ifnull(max(TransID), 0) FROM BILLING.tbCashTrans) + 1, @RefNum, o.RevenueID, @TransDate,
       o.PaymentFrom, o.Amount, o.Quantity, o.UserID, o.ItemID, o.LocationID, o.RequestDocID, o.AssessID,
       o.AccountCode, o.DiscountType, o.DiscountAmount, o.NetAmount, o.IDNum, o.Hospnum, o.WTax, o.InPatient,
       o.DebitCard, o.VatExempt, o.ChargeSlip, o.ExamName, o.SourceID, o.ReferenceCode
  FROM BILLING.tbCashTrans o
 WHERE o.TransID = @ItemReversed;
UPDATE BILLING.tbCashAssessment SET ORNumber = @RefNum WHERE ORNumber = @PRNumber;
UPDATE BILLING.tbCashAssessment SET ORNumber = @RefNum
 WHERE AssessID = (SELECT o.AssessID FROM BILLING.tbCashTrans o WHERE o.TransID = @ItemReversed)
   AND AssessID <> '' AND COALESCE(ORNumber, '') = '';
UPDATE BILLING.tbBillChargeSlipHeader SET PaidORNumber = @RefNum, PaidDate = getdate()
 WHERE ChargeSlip = @ChargeSlip AND @ChargeSlip <> '' AND COALESCE(PaidORNumber, '') IN ('', @PRNumber);
UPDATE BILLING.tbCashORMaster SET Status = 'P' WHERE RefNum = @PRNumber;
