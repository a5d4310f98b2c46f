-- parameters: @Search varchar(100), @Status varchar(1)
-- The requests of the status (0 pending, 1 paid) whose patient's name holds the text or whose ID number begins
-- with it; revoked requests are not listed. Seven columns: the ID number first, the request number seventh.
SELECT IDNum, PatientName, Amount, Status, ORNumber, TransDate, RequestNum
  FROM BILLING.tbCashAdvanceDeposit
 WHERE Status = CAST(@Status AS integer)
   AND ifnull(RequestStatus, '') <> 'R'
   AND (PatientName LIKE '%' || @Search || '%' OR IDNum LIKE @Search || '%')
 ORDER BY PatientName, CAST(RequestNum AS integer);
