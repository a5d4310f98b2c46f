-- parameters: @RefNum varchar(20), @UserID varchar(10)
-- The header of an adjusted receipt: cancelled as spCash_CancelORHeader cancels it, until spCash_AdjustORNumber
-- moves it aside, and the temporary receipts it applied freed as that procedure frees them.
UPDATE BILLING.tbCashORMaster SET Status = 'C', CancelDate = getdate() WHERE RefNum = @RefNum;
UPDATE BILLING.tbCashORMaster SET Status = NULL, AppliedOR = NULL WHERE AppliedOR = @RefNum AND Status = 'P';
