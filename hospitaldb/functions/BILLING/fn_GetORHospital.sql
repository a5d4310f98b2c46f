-- parameters: @RefNum varchar(20)
-- The money a receipt took, as it was issued: its cash, cheque and card. A later item refund lowers the receipt's
-- Amount (spCash_DeductORMaster), never what the payor handed over. Null for a number not on file.
SELECT (SELECT COALESCE(CashAmount, 0) + COALESCE(CheckAmount, 0) + COALESCE(CardAmount, 0)
          FROM BILLING.tbCashORMaster WHERE RefNum = @RefNum);
