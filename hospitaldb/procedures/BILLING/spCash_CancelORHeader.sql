-- parameters: @RefNum varchar(20), @UserID varchar(10)
-- Cancels a receipt's master row: Status "C" and the cancellation's date.
UPDATE BILLING.tbCashORMaster SET Status = 'C', CancelDate = getdate() WHERE RefNum = @RefNum;
