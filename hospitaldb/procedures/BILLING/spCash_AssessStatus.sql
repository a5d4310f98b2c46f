-- parameters: @RefNum varchar(20)
-- Charge slips: the status of a cash assessment, one row for a reference of tbCashAssessment and none for any
-- other text. Amount is the assessment's amount; Available the amount while it can still be paid (no record
-- status and no OR), else 0. Revoked (RecordStatus 'R', revoked by the cost center), Expired (RecordStatus 'E')
-- and Paid (an OR number) are 1 when they hold, else 0.
SELECT SUM(COALESCE(Amount, 0)) AS Amount,
       CASE WHEN MAX(CASE WHEN COALESCE(RecordStatus, '') <> '' OR COALESCE(ORNumber, '') <> '' THEN 1 ELSE 0 END) = 0
            THEN SUM(COALESCE(Amount, 0)) ELSE 0 END AS Available,
       MAX(CASE WHEN RecordStatus = 'R' THEN 1 ELSE 0 END) AS Revoked,
       MAX(CASE WHEN RecordStatus = 'E' THEN 1 ELSE 0 END) AS Expired,
       MAX(CASE WHEN COALESCE(ORNumber, '') <> '' THEN 1 ELSE 0 END) AS Paid
  FROM BILLING.tbCashAssessment
 WHERE RefNum = @RefNum
 GROUP BY RefNum;
