-- parameters: @PaymentFrom varchar(100), @RoomID varchar(20), @Reserved3 varchar(50), @Amount money
-- , @UserID varchar(10), @RowType varchar(1), @CheckNum varchar(30), @AccountType varchar(5), @Hospnum varchar(20)
-- , @AccountCode varchar(20), @CollectionDate datetime, @IDNum varchar(20), @TransCode varchar(10)
-- , @ItemID varchar(20), @PatientType varchar(1), @RefNum varchar(20), @SourceID varchar(10)
-- , @Reference varchar(20), @Quantity float, @DiscountCode varchar(10), @NetAmount money, @PaymentCode varchar(2)
-- , @PackageCode varchar(20), @LineIDNum varchar(20), @DoctorWithTax varchar(5), @DoctorOtherFlag varchar(5)
-- , @WTax varchar(20), @AccountNum varchar(20), @DepositType varchar(10), @Reserved30 varchar(20)
-- , @WithLoyaltyPoints varchar(5), @DebitCard bit, @VatExempt bit = 0
-- Stores one payment row of a receipt with every value it is given.
INSERT INTO BILLING.tbCashPaymentDiscount (PaymentID, PaymentFrom, RoomID, Reserved3, Amount, UserID, RowType,
       CheckNum, AccountType, Hospnum, AccountCode, CollectionDate, IDNum, TransCode, ItemID, PatientType, RefNum,
       SourceID, Reference, Quantity, DiscountCode, NetAmount, PaymentCode, PackageCode, LineIDNum, DoctorWithTax,
       DoctorOtherFlag, WTax, AccountNum, DepositType, Reserved30, WithLoyaltyPoints, DebitCard, VatExempt,
       ReceiptTotal, TransDate)
VALUES ((SELECT ifnull(max(PaymentID), 0) + 1 FROM BILLING.tbCashPaymentDiscount), @PaymentFrom, @RoomID,
       @Reserved3, @Amount, @UserID, @RowType, @CheckNum, @AccountType, @Hospnum, @AccountCode, @CollectionDate,
       @IDNum, @TransCode, @ItemID, @PatientType, @RefNum, @SourceID, @Reference, @Quantity, @DiscountCode,
       @NetAmount, @PaymentCode, @PackageCode, @LineIDNum, @DoctorWithTax, @DoctorOtherFlag, @WTax, @AccountNum,
       @DepositType, @Reserved30, @WithLoyaltyPoints, @DebitCard, @VatExempt, NULL, getdate());
