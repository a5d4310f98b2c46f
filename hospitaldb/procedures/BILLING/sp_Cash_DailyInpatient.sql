-- parameters: @ReportDate datetime
-- The in-patients' collections of a collection date: the money of the date (vwCashCollection) of receipts whose
-- payor is an in-patient visit, less what the date gave back of them. One row, Amount NULL when there are none.
SELECT sum(c.Collected) AS Amount
  FROM BILLING.vwCashCollection c
 WHERE c.CollectionDate >= date(@ReportDate) AND c.CollectionDate < date(@ReportDate, '+1 day')
   AND c.IDNum IN (SELECT p.IDNum FROM PATIENT_DATA.tbPatient p);
