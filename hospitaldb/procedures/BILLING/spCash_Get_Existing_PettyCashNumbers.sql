-- parameters: @PettyCashNo varchar(20)
-- A row when the petty cash number was saved before (spCash_SaveRefundVoucher);
-- no row for a number that is free.
SELECT DISTINCT PettyCashNo
  FROM BILLING.tbCashPettyCash
 WHERE PettyCashNo = @PettyCashNo;
