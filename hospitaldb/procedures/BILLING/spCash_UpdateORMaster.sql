-- parameters: @RefNum varchar(20), @CutOffDate datetime
-- Moves a receipt to another collection date: the OR master's CutOffDate, by which the collection reports group.
UPDATE BILLING.tbCashORMaster SET CutOffDate = @CutOffDate WHERE RefNum = @RefNum;
