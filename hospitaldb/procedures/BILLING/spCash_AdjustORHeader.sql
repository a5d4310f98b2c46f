-- parameters: @RefNum varchar(20), @UserID varchar(10)
-- The header of an adjusted receipt: cancelled as spCash_CancelORHeader cancels it, until spCash_AdjustORNumber
-- moves it aside, and the temporary receipts it applied freed as that procedure frees them.
UPDATE BILLING.tbCashORMaster SET Status = 'C', CancelDate = getdate() WHERE RefNum = @RefNum;
-- The charges of the freed temporary receipts are theirs again where nobody has paid them since, as there.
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
