-- parameters: @IDNum varchar(10), @AccountNum varchar(20) = ''
-- The bill-only amount, what is left to pay of it: the hospital's own charges on the daily bill, without the
-- professional fees (revenue code MD), less the payments on file other than professional fees (lines of
-- transaction code FP), as spCash_ComputeHospitalBill counts them: a company payment's lines whose reference is the
-- admission, and the lines of the patient's own receipts other than cash transactions, of receipts neither
-- cancelled nor posted as temporary receipts. Null while there is no charge. No row for an ID number that is
-- neither admitted nor registered. The account number may be left out; the stand-in's amount does not depend on it.
SELECT (SELECT SUM(Amount) FROM BILLING.tbBillDailyBill WHERE IDNum = @IDNum AND RevenueID <> 'MD')
       - ifnull((SELECT SUM(l.Amount)
                   FROM BILLING.tbCashChargeSlips l
                   JOIN BILLING.tbCashORMaster m ON m.RefNum = l.RefNum
                  WHERE ifnull(m.Status, '') NOT IN ('C', 'P') AND ifnull(l.TransCode, '') <> 'FP'
                    AND ((m.PaymentType = 'V' AND l.Reference = @IDNum)
                         OR (m.PaymentType NOT IN ('V', 'C') AND m.IDNum = @IDNum))), 0)
       AS "Total Hospital Bill"
 WHERE EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient WHERE IDNum = @IDNum)
    OR EXISTS (SELECT 1 FROM PATIENT_DATA.tbOutpatient WHERE IDNum = @IDNum);
