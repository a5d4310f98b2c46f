-- parameters: @ReportDate datetime
-- The in-patients' collections of a collection date: the receipts not cancelled nor posted as an OR whose payor is an in-patient
-- visit. One row, Amount NULL when there are none.
SELECT sum(o.Amount) AS Amount
  FROM BILLING.tbCashORMaster o
 WHERE ifnull(o.Status, '') NOT IN ('C', 'P')
   AND date(coalesce(o.CutOffDate, o.TransDate)) = date(@ReportDate)
   AND o.IDNum IN (SELECT p.IDNum FROM PATIENT_DATA.tbPatient p);
