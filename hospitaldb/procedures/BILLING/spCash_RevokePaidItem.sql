-- parameters: @AssessID varchar(20), @RefNum varchar(20)
-- Takes back a refunded item of a receipt: its cash-assessment item is payable again (spCash_MarkAssessment's
-- mark removed), and the receipt's rows of that item (the line and its refund rows) are marked refunded, so that
-- spCash_SearchReceiptDetails offers it no more. An item without an assessment key is left alone.
UPDATE BILLING.tbCashAssessment SET ORNumber = NULL
 WHERE AssessID = @AssessID AND @AssessID <> '' AND ORNumber = @RefNum;
UPDATE BILLING.tbCashTrans SET Refunded = 1
 WHERE RefNum = @RefNum AND AssessID = @AssessID AND @AssessID <> '';
