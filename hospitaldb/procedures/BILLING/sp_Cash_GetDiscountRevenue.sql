-- parameters: @RefNum varchar(20)
-- The discount a receipt was issued under, for its reprint: the discount type of its first discounted item
-- (RevenueID) and the cash assessment that item came from (AssessmentNum, empty when none). No row for a
-- receipt without a discounted item.
SELECT COALESCE(t.DiscountType, '') AS RevenueID, COALESCE(a.RefNum, '') AS AssessmentNum
  FROM BILLING.tbCashTrans t
  LEFT JOIN BILLING.tbCashAssessment a ON a.AssessID = t.AssessID AND COALESCE(t.AssessID, '') <> ''
 WHERE t.RefNum = @RefNum AND COALESCE(t.IsReversal, 0) = 0 AND COALESCE(t.DiscountType, '') <> ''
 ORDER BY t.TransID
 LIMIT 1;
