-- parameters: @RefNum varchar(20)
-- A row for a receipt on file that is not cancelled; none otherwise.
SELECT RefNum FROM BILLING.tbCashORMaster WHERE RefNum = @RefNum AND COALESCE(Status, '') <> 'C';
