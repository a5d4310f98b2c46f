-- parameters: @StartDate datetime, @EndDate datetime, @UserID varchar(10)
-- The in-patients' collections of the collection dates from @StartDate to @EndDate by one collector (an empty
-- collector: every collector): the receipts not cancelled nor posted as an OR whose payor is an in-patient visit. One row, Amount NULL
-- when there are none.
SELECT sum(o.Amount) AS Amount
  FROM BILLING.tbCashORMaster o
 WHERE ifnull(o.Status, '') NOT IN ('C', 'P')
   AND date(coalesce(o.CutOffDate, o.TransDate)) BETWEEN date(@StartDate) AND date(@EndDate)
   AND (trim(ifnull(@UserID, '')) = '' OR o.UserID = trim(@UserID))
   AND o.IDNum IN (SELECT p.IDNum FROM PATIENT_DATA.tbPatient p);
