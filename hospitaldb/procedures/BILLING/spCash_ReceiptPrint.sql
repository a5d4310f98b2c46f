-- parameters: @UserID varchar(10), @RefNum varchar(20), @Text1 varchar(255), @Text2 varchar(255)
-- , @Account varchar(100), @Total money, @HospitalAmount money, @PFAmount money, @Description1 varchar(255)
-- , @Description2 varchar(255), @Description3 varchar(255), @Description4 varchar(255), @Description5 varchar(255)
-- , @Description6 varchar(255), @Description7 varchar(255), @Description8 varchar(255), @Description9 varchar(255)
-- , @Description10 varchar(255), @Amount1 money, @Amount2 money, @Amount3 money, @Amount4 money, @Amount5 money
-- , @Amount6 money, @Amount7 money, @Amount8 money, @Amount9 money, @Amount10 money, @Bank varchar(50)
-- , @CheckNo varchar(50), @UserName varchar(100)
-- Keeps what the receipt-entry windows send to print a receipt the hospital's way: one row with the values as sent.
INSERT INTO BILLING.tbCashReceiptPrint (UserID, RefNum, Text1, Text2, Account, Total, HospitalAmount, PFAmount,
    Description1, Description2, Description3, Description4, Description5, Description6, Description7, Description8, Description9,
    Description10, Amount1, Amount2, Amount3, Amount4, Amount5, Amount6, Amount7, Amount8, Amount9, Amount10,
    Bank, CheckNo, UserName)
VALUES (@UserID, @RefNum, @Text1, @Text2, @Account, @Total, @HospitalAmount, @PFAmount, @Description1, @Description2,
    @Description3, @Description4, @Description5, @Description6, @Description7, @Description8, @Description9,
    @Description10, @Amount1, @Amount2, @Amount3, @Amount4, @Amount5, @Amount6, @Amount7, @Amount8, @Amount9,
    @Amount10, @Bank, @CheckNo, @UserName);
