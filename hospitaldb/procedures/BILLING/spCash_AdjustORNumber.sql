-- parameters: @RefNum varchar(20)
-- Releases the number of an adjusted receipt: its master row, line records and posted items move to the number
-- followed by "-A" and the count of its adjustments ("OR0000123-A1", then "-A2"), so the number is free to be
-- issued again. The cancellation row keeps the number as issued.
DECLARE @Aside varchar(20) = (SELECT @RefNum || '-A' || (count(*) + 1) FROM BILLING.tbCashORMaster
                               WHERE RefNum LIKE @RefNum || '-A%');
UPDATE BILLING.tbCashChargeSlips SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE BILLING.tbCashTrans SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE BILLING.tbCashORMaster SET RefNum = @Aside WHERE RefNum = @RefNum;
