-- parameters: @IDNum varchar(15), @HospNum varchar(15), @PettyCashNo varchar(20), @Amount money, @Debit money, @Credit money, @UserID varchar(10), @Remarks varchar(50), @Shift varchar(5), @RevenueID varchar(10), @TransDate datetime, @PayeeType varchar(1), @ItemID varchar(20), @PayeeName varchar(50)
-- Stores one line of a petty cash disbursement.
INSERT INTO BILLING.tbCashPettyCash (IDNum, HospNum, PettyCashNo, Amount, Debit, Credit, UserID, Remarks, Shift,
    RevenueID, TransDate, PayeeType, ItemID, PayeeName)
VALUES (@IDNum, @HospNum, @PettyCashNo, @Amount, @Debit, @Credit, @UserID, @Remarks, @Shift,
    @RevenueID, @TransDate, @PayeeType, @ItemID, @PayeeName);
