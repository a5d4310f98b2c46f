-- parameters: @RefNum varchar(20), @UserID varchar(10)
-- Cancels a receipt's master row: Status "C" and the cancellation's date. The temporary receipts the receipt applied
-- (Status "P", AppliedOR the receipt) are freed: open again and applied to no OR, their money theirs once more, to be
-- applied to another OR or given back on their own roads. The cancelled receipt gives back its own money only.
UPDATE BILLING.tbCashORMaster SET Status = 'C', CancelDate = getdate() WHERE RefNum = @RefNum;
UPDATE BILLING.tbCashORMaster SET Status = NULL, AppliedOR = NULL WHERE AppliedOR = @RefNum AND Status = 'P';
