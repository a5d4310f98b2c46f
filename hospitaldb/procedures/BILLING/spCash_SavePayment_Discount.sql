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
-- The payment row of an item of a cash assessment (a registered patient's assessed charge, paid item by item: a
-- payment of the item's revenue code and item code under the assessment's number, outside a package) is also the
-- receipt's posted item, as spCash_SaveToCashTrans2 stores a walk-in's: so the receipt's lines list each item
-- (sp_Cash_OR_Detail) and every road that gives money back finds it. The item is the assessment's first of that
-- code not yet paid by another receipt nor posted under this one; a payment that names no such item posts nothing.
INSERT INTO BILLING.tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID,
       LocationID, RequestDocID, AssessID, AccountCode, DiscountType, DiscountAmount, NetAmount, IDNum, Hospnum, WTax,
       InPatient, ChargeSlip, ExamName)
SELECT (SELECT ifnull(max(TransID), 0) + 1 FROM BILLING.tbCashTrans), @RefNum, a.RevenueID, @CollectionDate,
       @PaymentFrom, @Amount, @Quantity, @UserID, a.ItemID, a.LocationID, a.RequestDocID, a.AssessID, a.AccountCode,
       @DiscountCode, @Amount - @NetAmount, @NetAmount, @LineIDNum, COALESCE(NULLIF(@Hospnum, ''), a.HospNum), @WTax,
       CASE WHEN @PatientType = 'I' THEN '1' ELSE '0' END, a.RefNum,
       COALESCE((SELECT Description FROM BILLING.tbBillExamListing WHERE RevenueID = a.RevenueID AND ItemID = a.ItemID),
                (SELECT Description FROM INVENTORY.tbInvmaster WHERE ItemID = a.ItemID), a.Description)
  FROM BILLING.tbCashAssessment a
 WHERE a.RefNum = @Reference AND a.RevenueID = @TransCode AND a.ItemID = @ItemID
   AND @RowType IN ('D', 'P') AND @Amount > 0 AND COALESCE(@PackageCode, '') = ''
   AND COALESCE(a.ORNumber, '') IN ('', @RefNum)
   AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashTrans t WHERE t.RefNum = @RefNum AND t.AssessID = a.AssessID)
 ORDER BY a.rowid
 LIMIT 1;
