-- parameters: @RevenueID varchar(10), @CMNumber varchar(20), @IDNum varchar(15), @Hospnum varchar(20)
-- , @Amount money, @UserID varchar(10), @DrCr varchar(5), @TransType varchar(10), @ARCode varchar(20)
-- , @RoomID varchar(20), @DiscRevenue varchar(10), @ReportDate datetime, @PxType varchar(5), @ItemID varchar(20)
-- , @RequestDocID varchar(10), @ChargeSlip varchar(20), @Tax varchar(20), @PFTaken varchar(10), @VTax float
-- , @AccountNum varchar(20), @CashIDNum varchar(20), @Reserved22 varchar(20), @Quantity float
-- , @CollectionDate datetime, @Shift varchar(10), @ORNumber varchar(20), @Collector varchar(10) = ''
-- , @ShiftCode varchar(10) = '', @GrossAmount money = NULL
-- Records one returned line of a credit memo or refund voucher under its number (the memo templates read it),
-- which lowers the line's returnable balance (spCash_ORDetailCredit); marks the credit advise that holds the
-- line "P"; and writes the "CM" row of the out-patients' daily charges that keeps the receipt from being
-- cancelled.
INSERT INTO BILLING.tbCashCreditMemo (LineID, RevenueID, CMNumber, IDNum, Hospnum, Amount, UserID, DrCr, TransType,
       ARCode, RoomID, DiscRevenue, ReportDate, PxType, ItemID, RequestDocID, ChargeSlip, Tax, PFTaken, VTax,
       AccountNum, CashIDNum, Reserved22, Quantity, CollectionDate, Shift, ORNumber, Collector, ShiftCode,
       GrossAmount, TransDate)
VALUES ((SELECT ifnull(max(LineID), 0) + 1 FROM BILLING.tbCashCreditMemo), @RevenueID, @CMNumber, @IDNum, @Hospnum,
       @Amount, @UserID, @DrCr, @TransType, @ARCode, @RoomID, @DiscRevenue, @ReportDate, @PxType, @ItemID,
       @RequestDocID, @ChargeSlip, @Tax, @PFTaken, @VTax, @AccountNum, @CashIDNum, @Reserved22, @Quantity,
       @CollectionDate, @Shift, @ORNumber, @Collector, @ShiftCode, @GrossAmount, getdate());
UPDATE BILLING.tbCashCreditAdvise
   SET RecordStatus = 'P'
 WHERE ORNumber = @ORNumber
   AND COALESCE(RecordStatus, '') <> 'P'
   AND AdviseNo IN (SELECT AdviseNo FROM BILLING.tbCashCreditAdviseDetail
                     WHERE ORNumber = @ORNumber AND ItemID = @ItemID AND RevenueID = @RevenueID);
INSERT INTO BILLING.tbBillOPDailyOut (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate,
       ORNumber)
VALUES (@CMNumber, substr(@IDNum, 1, 10), 'CM', @ItemID, 'CREDIT MEMO', CAST(round(@Quantity) AS INTEGER), @Amount,
       getdate(), @ORNumber);
