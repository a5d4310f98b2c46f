-- parameters: @IDNum varchar(15), @PatientType varchar(1)
-- An admission's ledger rows with the doctor-related entries: DRCR ("C", "D" or "P"), RevenueID and Amount, for
-- an in-patient (PatientType "1") or out-patient ("2") admission, in the order they were made.
SELECT DRCR, RevenueID, Amount, TransDate
  FROM BILLING.tbNorvaneAdmissionLedger
 WHERE IDNum = @IDNum AND PatientType = @PatientType
 ORDER BY TransDate, rowid;
