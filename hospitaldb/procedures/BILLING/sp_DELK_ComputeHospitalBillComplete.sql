-- parameters: @IDNum varchar(10)
-- The admission's summarised hospital bill (the bill-only amount), what is left to pay of it: the hospital's own
-- charges on the daily bill, without the professional fees (revenue code MD), less the payments on file other
-- than professional fees (fn_BillPaymentsOnFile); null while there is none. No row for an ID number that is
-- neither admitted nor registered.
SELECT (SELECT SUM(Amount) FROM BILLING.tbBillDailyBill WHERE IDNum = @IDNum AND RevenueID <> 'MD')
       - norvane_fn('BILLING.fn_BillPaymentsOnFile', @IDNum, 0) AS HospitalBillSummarized
 WHERE EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient WHERE IDNum = @IDNum)
    OR EXISTS (SELECT 1 FROM PATIENT_DATA.tbOutpatient WHERE IDNum = @IDNum);
