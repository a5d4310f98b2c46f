-- parameters: @RefNum varchar(20)
-- Releases the cash-assessment items a receipt paid (their ORNumber), so that spCash_AssessStatus finds the
-- assessment payable again; an item that an open temporary receipt holds (freed by the OR that applied it while
-- this receipt paid it) is that temporary receipt's again, as it would be had nobody paid it meanwhile.
UPDATE BILLING.tbCashAssessment
   SET ORNumber = (SELECT min(c.RefNum) FROM BILLING.tbCashChargeSlips c
                     JOIN BILLING.tbCashORMaster p ON p.RefNum = c.RefNum
                    WHERE c.Reference = tbCashAssessment.RefNum AND c.RefNum LIKE 'PR%' AND c.RefNum <> @RefNum
                      AND COALESCE(c.IsReversal, 0) = 0 AND COALESCE(p.Status, '') NOT IN ('C', 'P')
                      AND EXISTS (SELECT 1 FROM BILLING.tbCashTrans t
                                   WHERE t.RefNum = c.RefNum AND t.AssessID = tbCashAssessment.AssessID
                                     AND COALESCE(t.IsReversal, 0) = 0 AND COALESCE(t.Refunded, 0) = 0
                                     AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashTrans r
                                                      WHERE r.ReversedID = t.TransID)))
 WHERE ORNumber = @RefNum;
