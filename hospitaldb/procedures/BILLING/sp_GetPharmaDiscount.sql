-- parameters: @IDNum varchar(15), @DiscountType varchar(10)
-- The pharmacy discount due to a patient under a discount type: the patient's pharmacy charges (revenue code
-- PH of the daily bill) as GrossAmount and the type's pharmacy rate (percent) of them as DiscAmount, rounded to
-- centavos; PHIC, the PhilHealth share, is 0. No row when the patient has no pharmacy charge or the type no
-- pharmacy rate.
SELECT round(c.Gross * r.Rate / 100, 2) AS DiscAmount, 0 AS PHIC, c.Gross AS GrossAmount
  FROM (SELECT sum(Amount) AS Gross FROM BILLING.tbBillDailyBill WHERE IDNum = @IDNum AND RevenueID = 'PH') AS c
  JOIN BUILD_FILE.tbcoDiscountRates r ON r.DiscountType = @DiscountType AND r.RevenueID = 'PH'
 WHERE c.Gross IS NOT NULL;
