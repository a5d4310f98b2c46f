-- parameters: @IDNum varchar(15)
-- The loyalty figures of a patient's bill: Services, the hospital's own charges (the professional fees, revenue
-- code MD, left out); Discount, the discounts on the bill (its negative rows, as a positive amount); Loyalty, the
-- points the bill earns: 5 per cent of the charges of revenue codes that earn points (WithLoyaltyPoints 'Y'),
-- rounded to the centavo. The in-patients' bill is tbBillDailyBill, the out-patients' tbBillOPDailyOut. No row for
-- an ID number that is neither admitted nor registered.
SELECT t.Services, t.Loyalty, t.Discount
  FROM (SELECT COALESCE(SUM(CASE WHEN b.Amount > 0 THEN b.Amount ELSE 0 END), 0) AS Services,
               round(COALESCE(SUM(CASE WHEN b.Amount > 0 AND r.WithLoyaltyPoints = 'Y' THEN b.Amount ELSE 0 END), 0)
                     * 0.05, 2) AS Loyalty,
               COALESCE(SUM(CASE WHEN b.Amount < 0 THEN -b.Amount ELSE 0 END), 0) AS Discount
          FROM (SELECT RevenueID, Amount FROM BILLING.tbBillDailyBill WHERE IDNum = @IDNum AND RevenueID <> 'MD'
                UNION ALL
                SELECT RevenueID, Amount FROM BILLING.tbBillOPDailyOut WHERE IDNum = @IDNum AND RevenueID <> 'MD') AS b
          LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = b.RevenueID) AS t
 WHERE EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient WHERE IDNum = @IDNum)
    OR EXISTS (SELECT 1 FROM PATIENT_DATA.tbOutpatient WHERE IDNum = @IDNum);
