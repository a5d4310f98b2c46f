-- parameters: @AdviseNo varchar(20)
-- The header of a credit advise: RecordStatus ("P" once posted), the payee, the department (RevenueID) and the
-- receipt it was issued on. No row when there is no such advise.
SELECT COALESCE(RecordStatus, '') AS RecordStatus, Payee AS Payee, RevenueID AS RevenueID, ORNumber AS ORNumber
  FROM BILLING.tbCashCreditAdvise
 WHERE AdviseNo = @AdviseNo
 LIMIT 1;
