-- parameters: @RefNum varchar(20), @UserID varchar(10)
-- The header of an adjusted receipt: cancelled as spCash_CancelORHeader cancels it, until spCash_AdjustORNumber
-- moves it aside.
UPDATE BILLING.tbCashORMaster SET Status = 'C', CancelDate = getdate() WHERE RefNum = @RefNum;
