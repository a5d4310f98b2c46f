-- parameters: @RefNum varchar(20), @CollectionDate datetime, @Amount money, @CashAmount money, @CheckNum varchar(20)
-- , @Bank varchar(50), @CheckAmount money, @PMO varchar(20), @PMOAmount money, @UserID varchar(10)
-- , @IDNum varchar(10), @Hospnum varchar(10), @PaymentFrom varchar(100), @PatientType varchar(1)
-- , @PaymentType varchar(10), @PaymentFor varchar(100), @Shift varchar(10), @PrincipalOR varchar(20)
-- , @Batch varchar(2), @EncoderID varchar(10), @Remarks varchar(500), @TransCode varchar(10), @CheckDate datetime
-- , @Card varchar(50), @ApprovalNum varchar(30), @CardDate datetime, @CardAmount money, @CashTendered money
-- , @ChangeAmount money, @ReceiptKind varchar(10) = '', @DiscountHolderTIN varchar(30) = NULL
-- , @DiscountHolderBusiness varchar(100) = NULL, @DiscountHolderID varchar(50) = NULL
-- , @ContactInfo varchar(100) = '', @Terms varchar(50) = '', @DueDate varchar(30) = ''
-- Stores the OR master row of one receipt (an OR, or a temporary receipt "PR..."). The workstation sends 30, 33
-- or 36 values: at the client that deposits its collections to a bank the 30th value is the bank's code and
-- nothing follows it (the discount holder's values are then left out, so null); elsewhere it is the receipt kind,
-- followed by the discount holder's TIN, business style and ID, and, with the additional information switched on,
-- the contact, terms and due date. The collection date is the receipt's report date (CutOffDate); TransDate is
-- when it was written. RefNum is the table's key: a second row of one number is refused. The particulars (value 16)
-- are also kept as Particulars, and the discount holder's TIN and ID as Tin and PWDID, for the receipt's reprint.
INSERT INTO BILLING.tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckNum, Bank, CheckAmount, PMO,
       PMOAmount, UserID, IDNum, Hospnum, PaymentFrom, PatientType, PaymentType, PaymentFor, Shift, PrincipalOR, Batch,
       EncoderID, Remarks, TransCode, CheckDate, Card, ApprovalNum, CardDate, CardAmount, CashTendered, ChangeAmount,
       ReceiptKind, BankCode, DiscountHolderTIN, DiscountHolderBusiness, DiscountHolderID, ContactInfo, Terms, DueDate,
       Particulars, Tin, PWDID)
VALUES (@RefNum, getdate(), @CollectionDate, @Amount, @CashAmount, @CheckNum, @Bank, @CheckAmount, @PMO,
       @PMOAmount, @UserID, @IDNum, @Hospnum, @PaymentFrom, @PatientType, @PaymentType, @PaymentFor, @Shift,
       @PrincipalOR, @Batch, @EncoderID, @Remarks, @TransCode, @CheckDate, @Card, @ApprovalNum, @CardDate, @CardAmount,
       @CashTendered, @ChangeAmount,
       CASE WHEN @DiscountHolderTIN IS NULL THEN NULL ELSE @ReceiptKind END,
       CASE WHEN @DiscountHolderTIN IS NULL THEN @ReceiptKind ELSE NULL END,
       @DiscountHolderTIN, @DiscountHolderBusiness, @DiscountHolderID, @ContactInfo, @Terms, @DueDate,
       @PaymentFor, @DiscountHolderTIN, @DiscountHolderID);
