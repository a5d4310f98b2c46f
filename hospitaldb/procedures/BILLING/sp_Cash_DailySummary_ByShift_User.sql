-- parameters: @StartDate datetime, @EndDate datetime, @UserID varchar(10)
-- The in-patients' collections of the collection dates from @StartDate to @EndDate by one collector (an empty
-- collector: every collector): the money of those dates (vwCashCollection) of receipts whose payor is an
-- in-patient visit, less what they gave back of them. One row, Amount NULL when there are none.
SELECT sum(c.Collected) AS Amount
  FROM BILLING.vwCashCollection c
 WHERE c.CollectionDate >= date(@StartDate) AND c.CollectionDate < date(@EndDate, '+1 day')
   AND (trim(ifnull(@UserID, '')) = '' OR c.UserID = trim(@UserID))
   AND c.IDNum IN (SELECT p.IDNum FROM PATIENT_DATA.tbPatient p);
