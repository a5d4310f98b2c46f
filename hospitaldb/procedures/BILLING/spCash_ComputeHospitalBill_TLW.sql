-- parameters: @IDNum varchar(10), @AccountNum varchar(20) = ''
-- Client TLW's own computation of the total hospital bill. The stand-in computes it as the common one does
-- (spCash_ComputeHospitalBill): the daily bill's charges of the admission or registration less the payments on
-- file, null while it has no charge, no row for an ID number that is neither.
SELECT (SELECT SUM(Amount) FROM BILLING.tbBillDailyBill WHERE IDNum = @IDNum)
       - norvane_fn('BILLING.fn_BillPaymentsOnFile', @IDNum, 1) AS "Total Hospital Bill"
 WHERE EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient WHERE IDNum = @IDNum)
    OR EXISTS (SELECT 1 FROM PATIENT_DATA.tbOutpatient WHERE IDNum = @IDNum);
