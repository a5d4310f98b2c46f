-- parameters: @TransNum varchar(20), @Mode varchar(1)
-- Marks a card transaction cancelled ('0': Status "C") or adjusted ('1': Status "A"), with the time.
UPDATE BILLING.tbCashCardTransaction
   SET Status = CASE WHEN @Mode = '1' THEN 'A' ELSE 'C' END, CancelDate = datetime('now', 'localtime')
 WHERE TransNum = @TransNum;
