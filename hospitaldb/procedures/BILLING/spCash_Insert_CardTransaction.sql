-- parameters: @Hospnum varchar(10), @IDNum varchar(15), @UserID varchar(10), @Amount money, @RefNum varchar(20)
-- , @CardNo varchar(20)
-- Credits the loyalty points of a receipt to the patient: one "C" row, whatever the amount and card.
INSERT INTO BILLING.tbCashCardTransaction (TransType, Hospnum, IDNum, UserID, Amount, RefNum, CardNo, TransDate)
VALUES ('C', @Hospnum, @IDNum, @UserID, @Amount, @RefNum, @CardNo, getdate());
