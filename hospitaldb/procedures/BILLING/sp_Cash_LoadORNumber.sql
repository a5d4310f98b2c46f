-- parameters: @RefNum varchar(20)
-- A receipt of any kind (OR or TR) by its number: its status ("C" cancelled, "P" a temporary receipt already
-- applied to an OR, anything else open), number and amount, and for the maintenance windows its report date
-- (CutOffDate), payor, payment code, ID number and hospital number. No row when it is not on file.
SELECT COALESCE(Status, '') AS Status, RefNum AS RefNum, Amount AS Amount, CutOffDate AS CutOffDate,
       PaymentFrom AS PaymentFrom, PaymentFor AS PaymentFor, IDNum AS IDNum, Hospnum AS Hospnum
  FROM BILLING.tbCashORMaster
 WHERE RefNum = @RefNum;
