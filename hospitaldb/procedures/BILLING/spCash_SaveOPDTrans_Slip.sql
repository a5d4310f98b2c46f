-- parameters: @TransCode varchar(10), @RefNum varchar(20), @ItemID varchar(20), @Quantity float, @DrCr varchar(5)
-- , @PaymentFrom varchar(100), @Amount money, @UserID varchar(10), @CollectionDate datetime
-- , @AccountCode varchar(20), @Flag smallint, @Reference varchar(20), @PaymentCode varchar(2)
-- , @DoctorWithTax varchar(5), @DoctorOtherFlag varchar(5), @NetAmount money, @InPatient varchar(1), @DebitCard bit
-- Stores one OPD transaction slip of a receipt with every value it is given.
INSERT INTO BILLING.tbCashOPDTransSlip (SlipID, TransCode, RefNum, ItemID, Quantity, DrCr, PaymentFrom, Amount,
       UserID, CollectionDate, AccountCode, Flag, Reference, PaymentCode, DoctorWithTax, DoctorOtherFlag, NetAmount,
       InPatient, DebitCard, TransDate)
VALUES ((SELECT ifnull(max(SlipID), 0) + 1 FROM BILLING.tbCashOPDTransSlip), @TransCode, @RefNum, @ItemID,
       @Quantity, @DrCr, @PaymentFrom, @Amount, @UserID, @CollectionDate, @AccountCode, @Flag, @Reference,
       @PaymentCode, @DoctorWithTax, @DoctorOtherFlag, @NetAmount, @InPatient, @DebitCard, getdate());
