-- parameters: @RefNum varchar(20)
-- Releases the number of an adjusted receipt: its master row, line records, posted items and loyalty-point rows
-- (what it earned and redeemed on a patient's card or in the doctors' programme, and the rows that gave them back)
-- move to the number followed by "-A" and the count of its adjustments ("OR0000123-A1", then "-A2"), so the number is
-- free to be issued again and the receipt issued under it moves and gives back its own points only. The
-- cancellation row keeps the number as issued.
-- The earlier adjustments are counted by the LIKE; the range of numbers that begin with the pattern's text up to
-- its first wildcard holds every number the LIKE can match, and lets the key's index find them.
DECLARE @Pattern varchar(40) = @RefNum || '-A%';
DECLARE @Literal varchar(40) = substr(@Pattern, 1, min(instr(@Pattern, '%'),
                                                         CASE WHEN instr(@Pattern, '_') > 0 THEN instr(@Pattern, '_')
                                                              ELSE 1000 END) - 1);
DECLARE @Aside varchar(20) = (SELECT @RefNum || '-A' || (count(*) + 1) FROM BILLING.tbCashORMaster
                               WHERE RefNum >= @Literal AND RefNum < @Literal || char(65533)
                                 AND RefNum LIKE @Pattern);
UPDATE BILLING.tbCashChargeSlips SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE BILLING.tbCashTrans SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE BILLING.CardTransaction SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE BILLING.DoctorsLoyaltyTrans SET RefNum = @Aside WHERE RefNum = @RefNum;
UPDATE BILLING.tbCashORMaster SET RefNum = @Aside WHERE RefNum = @RefNum;
