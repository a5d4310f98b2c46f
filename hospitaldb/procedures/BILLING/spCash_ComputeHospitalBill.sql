-- parameters: @IDNum varchar(10), @AccountNum varchar(20) = ''
-- The patient's total hospital bill, what is left to pay on it: the sum of the admission's (or out-patient
-- registration's) charges on the daily bill, professional fees included, less the payments on file. A payment on
-- file is a line of a receipt that is neither cancelled nor a posted temporary receipt (a posted one counts as its
-- OR): a company payment's line whose reference is the admission, or any line of a receipt issued to the patient's
-- own ID number other than a cash transaction's (a bill, a deposit, a partial payment), at its gross amount. Null
-- while the bill has no charge. No row for an ID number that is neither admitted nor registered. Callers pass a
-- company account, the patient's hospital number or an empty text as the account number; the stand-in's total does
-- not depend on it.
SELECT (SELECT SUM(Amount) FROM BILLING.tbBillDailyBill WHERE IDNum = @IDNum)
       - ifnull((SELECT SUM(l.Amount)
                   FROM BILLING.tbCashChargeSlips l
                   JOIN BILLING.tbCashORMaster m ON m.RefNum = l.RefNum
                  WHERE ifnull(m.Status, '') NOT IN ('C', 'P')
                    AND ((m.PaymentType = 'V' AND l.Reference = @IDNum)
                         OR (m.PaymentType NOT IN ('V', 'C') AND m.IDNum = @IDNum))), 0)
       AS "Total Hospital Bill"
 WHERE EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient WHERE IDNum = @IDNum)
    OR EXISTS (SELECT 1 FROM PATIENT_DATA.tbOutpatient WHERE IDNum = @IDNum);
