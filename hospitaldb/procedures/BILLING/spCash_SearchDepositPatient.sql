-- parameters: @Search varchar(100), @Status varchar(1)
-- The requests of the status (0 pending, 1 paid) whose patient's name or ID number begins with the text; revoked
-- requests are not listed. Seven columns: the ID number first, the request number seventh.
-- Each of the two is read by its own index: the range of names (ID numbers) that begin with the pattern's text up
-- to its first wildcard holds every one the LIKE can match.
DECLARE @Pattern varchar(101) = @Search || '%';
DECLARE @Literal varchar(101) = substr(@Pattern, 1, min(instr(@Pattern, '%'),
                                                          CASE WHEN instr(@Pattern, '_') > 0 THEN instr(@Pattern, '_')
                                                               ELSE 1000 END) - 1);
SELECT IDNum, PatientName, Amount, Status, ORNumber, TransDate, RequestNum
  FROM BILLING.tbCashAdvanceDeposit
 WHERE Status = CAST(@Status AS integer)
   AND ifnull(RequestStatus, '') <> 'R'
   AND ((PatientName >= @Literal AND PatientName < @Literal || char(65533) AND PatientName LIKE @Pattern)
        OR (IDNum >= @Literal AND IDNum < @Literal || char(65533) AND IDNum LIKE @Pattern))
 ORDER BY PatientName, CAST(RequestNum AS integer);
