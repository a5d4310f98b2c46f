-- parameters: @AssessID varchar(20), @RefNum varchar(20)
-- Takes back a refunded item of a receipt: its cash-assessment item is released (spCash_MarkAssessment's mark
-- removed: the item of an open temporary receipt that holds it, freed by the OR that applied it while this receipt
-- paid it, takes it back, else it is payable again), and the receipt's rows of that item (the line and its refund
-- rows) are marked refunded, so that spCash_SearchReceiptDetails offers it no more. An item without an assessment
-- key is left alone.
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
 WHERE AssessID = @AssessID AND @AssessID <> '' AND ORNumber = @RefNum;
UPDATE BILLING.tbCashTrans SET Refunded = 1
 WHERE RefNum = @RefNum AND AssessID = @AssessID AND @AssessID <> '';
