-- parameters: @RefNum varchar(20)
-- The discount and the assessment number a receipt printed, for its reprint: the discount type of its first
-- discounted item (RevenueID, empty when none) and the charge slip or cash assessment the receipt's window loaded
-- last (AssessmentNum: the last of its line records that pays a department's charge slip or a cash assessment on
-- file; empty for a temporary receipt and for the OR a temporary receipt was posted as, which print none). No row
-- when the receipt has neither.
SELECT RevenueID, AssessmentNum
  FROM (SELECT COALESCE((SELECT t.DiscountType FROM BILLING.tbCashTrans t
                          WHERE t.RefNum = @RefNum AND COALESCE(t.IsReversal, 0) = 0
                            AND COALESCE(t.DiscountType, '') <> ''
                          ORDER BY t.TransID LIMIT 1), '') AS RevenueID,
               COALESCE((SELECT c.Reference FROM BILLING.tbCashChargeSlips c
                          WHERE c.RefNum = @RefNum AND COALESCE(c.IsReversal, 0) = 0
                            AND (EXISTS (SELECT 1 FROM BILLING.tbBillChargeSlipHeader h
                                          WHERE h.ChargeSlip = c.Reference)
                                 OR EXISTS (SELECT 1 FROM BILLING.tbCashAssessment a WHERE a.RefNum = c.Reference))
                            AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashORMaster m
                                             WHERE m.RefNum = @RefNum
                                               AND (m.RefNum LIKE 'PR%' OR COALESCE(m.PRNumber, '') <> ''))
                          ORDER BY c.rowid DESC LIMIT 1), '') AS AssessmentNum)
 WHERE RevenueID <> '' OR AssessmentNum <> '';
