-- parameters: @RefNum varchar(20), @HospNum varchar(10), @IDNum varchar(10), @RevenueID varchar(10)
-- , @ItemID varchar(20)
-- The AssessID of the cash-assessment item last made under the receipt for that patient, revenue and item
-- (PATIENT_DATA..spPatient_data_Assessment); no row when there is none.
SELECT AssessID
  FROM BILLING.tbCashAssessment
 WHERE RefNum = @RefNum AND ifnull(HospNum, '') = @HospNum AND ifnull(IDNum, '') = @IDNum
   AND ifnull(RevenueID, '') = @RevenueID AND ifnull(ItemID, '') = @ItemID
 ORDER BY CAST(AssessID AS INTEGER) DESC
 LIMIT 1;
