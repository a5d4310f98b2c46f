-- parameters: @RefNum varchar(20)
-- What the header of a receipt's first print showed, for its reprint, from what the receipt's rows hold: the
-- hospital number (the payor's ID number the receipt was saved under; null for a temporary receipt and for the OR a
-- temporary receipt was posted as, which printed their patient's own), the company (the company that paid a company
-- payment, by its account; null for any other receipt, which printed its patient's company), and the cash tendered
-- and the change (none for the OR a temporary receipt was posted as, whose print showed none; no change when no
-- cash was paid). No row for a number not on file.
SELECT CASE WHEN m.RefNum LIKE 'PR%' OR COALESCE(m.PRNumber, '') <> '' THEN NULL ELSE COALESCE(m.IDNum, '') END
           AS Hospnum,
       CASE WHEN m.PaymentType = 'V'
            THEN COALESCE((SELECT c.Company FROM BUILD_FILE.tbCoCompany c WHERE c.AccountNum = m.IDNum), '') END
           AS Company,
       CASE WHEN COALESCE(m.PRNumber, '') <> '' THEN 0 ELSE COALESCE(m.CashTendered, 0) END AS CashTendered,
       CASE WHEN COALESCE(m.PRNumber, '') <> '' OR COALESCE(m.CashAmount, 0) = 0 THEN 0
            ELSE COALESCE(m.ChangeAmount, 0) END AS ChangeAmount
  FROM BILLING.tbCashORMaster m
 WHERE m.RefNum = @RefNum;
