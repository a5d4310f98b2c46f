-- parameters: @AssessID varchar(20), @RefNum varchar(20)
-- Takes back a refunded item of a receipt: its cash-assessment item is released (spCash_MarkAssessment's mark removed:
-- the item of an open temporary receipt that holds it, vwCashOpenTRAssessItems, freed by the OR that applied it while
-- this receipt paid it, takes it back, else it is payable again), and the receipt's rows of that item (the line and its
-- refund rows) are marked refunded, so that spCash_SearchReceiptDetails offers it no more. An item without an
-- assessment key is left alone.
UPDATE BILLING.tbCashAssessment
   SET ORNumber = (SELECT min(h.RefNum) FROM BILLING.vwCashOpenTRAssessItems h
                    WHERE h.Reference = tbCashAssessment.RefNum AND h.AssessID = tbCashAssessment.AssessID
                      AND h.RefNum <> @RefNum)
 WHERE AssessID = @AssessID AND @AssessID <> '' AND ORNumber = @RefNum;
UPDATE BILLING.tbCashTrans SET Refunded = 1
 WHERE RefNum = @RefNum AND AssessID = @AssessID AND @AssessID <> '';
