-- parameters: @IDNum varchar(10), @AccountNum varchar(20) = ''
-- The patient's total hospital bill, what is left to pay on it: the sum of the admission's (or out-patient
-- registration's) charges on the daily bill, professional fees included, less the payments on file
-- (fn_BillPaymentsOnFile, fees included). Null while the bill has no charge. No row for an ID number that is
-- neither admitted nor registered. Callers pass a company account, the patient's hospital number or an empty text
-- as the account number; the stand-in's total does not depend on it.
SELECT (SELECT SUM(Amount) FROM BILLING.tbBillDailyBill WHERE IDNum = @IDNum)
       - norvane_fn('BILLING.fn_BillPaymentsOnFile', @IDNum, 1) AS "Total Hospital Bill"
 WHERE EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient WHERE IDNum = @IDNum)
    OR EXISTS (SELECT 1 FROM PATIENT_DATA.tbOutpatient WHERE IDNum = @IDNum);
