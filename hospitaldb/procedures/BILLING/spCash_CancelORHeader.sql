-- parameters: @RefNum varchar(20), @UserID varchar(10)
-- Cancels a receipt's master row: Status "C" and the cancellation's date. The temporary receipts the receipt applied
-- (Status "P", AppliedOR the receipt) are freed: open again and applied to no OR, their money theirs once more, to be
-- applied to another OR or given back on their own roads. The cancelled receipt gives back its own money only.
UPDATE BILLING.tbCashORMaster SET Status = 'C', CancelDate = getdate() WHERE RefNum = @RefNum;
-- The charges that the freed temporary receipts had paid are theirs again (marked paid by them, as they were before
-- they were applied) where nobody has paid them since: an assessment item of one of their posted items, a
-- department's charge slip of one of their line records. A charge another receipt paid meanwhile stays that
-- receipt's; the freed temporary receipt may then only give its money back (applying or posting it is refused).
UPDATE BILLING.tbCashAssessment
   SET ORNumber = (SELECT min(t.RefNum) FROM BILLING.tbCashORMaster p JOIN BILLING.tbCashTrans t ON t.RefNum = p.RefNum
                    WHERE p.AppliedOR = @RefNum AND p.Status = 'P' AND t.AssessID = tbCashAssessment.AssessID
                      AND COALESCE(t.IsReversal, 0) = 0)
 WHERE COALESCE(ORNumber, '') = ''
   AND AssessID IN (SELECT t.AssessID FROM BILLING.tbCashORMaster p JOIN BILLING.tbCashTrans t ON t.RefNum = p.RefNum
                     WHERE p.AppliedOR = @RefNum AND p.Status = 'P' AND COALESCE(t.IsReversal, 0) = 0
                       AND COALESCE(t.AssessID, '') <> '');
UPDATE BILLING.tbBillChargeSlipHeader
   SET PaidORNumber = (SELECT min(c.RefNum) FROM BILLING.tbCashORMaster p
                          JOIN BILLING.tbCashChargeSlips c ON c.RefNum = p.RefNum
                        WHERE p.AppliedOR = @RefNum AND p.Status = 'P'
                          AND c.Reference = tbBillChargeSlipHeader.ChargeSlip AND COALESCE(c.IsReversal, 0) = 0)
 WHERE COALESCE(PaidORNumber, '') = ''
   AND ChargeSlip IN (SELECT c.Reference FROM BILLING.tbCashORMaster p
                        JOIN BILLING.tbCashChargeSlips c ON c.RefNum = p.RefNum
                       WHERE p.AppliedOR = @RefNum AND p.Status = 'P' AND COALESCE(c.IsReversal, 0) = 0);
UPDATE BILLING.tbBillChargeSlipHeader
   SET PaidDate = (SELECT m.TransDate FROM BILLING.tbCashORMaster m
                    WHERE m.RefNum = tbBillChargeSlipHeader.PaidORNumber)
 WHERE PaidDate IS NULL
   AND PaidORNumber IN (SELECT p.RefNum FROM BILLING.tbCashORMaster p WHERE p.AppliedOR = @RefNum AND p.Status = 'P');
UPDATE BILLING.tbCashORMaster SET Status = NULL, AppliedOR = NULL WHERE AppliedOR = @RefNum AND Status = 'P';
