-- parameters: @Hospnum varchar(10), @IDNum varchar(15), @UserID varchar(10), @Amount money, @RefNum varchar(20)
-- , @CardNo varchar(20)
-- Credits loyalty points to a card: one "C" row of the points as sent, whatever the amount and card (a receipt
-- without a card writes its 0 points under an empty card number, which no card counts).
INSERT INTO BILLING.CardTransaction (TransType, CardNumber, Points, Hospnum, IDNum, UserID, RefNum, TransDate)
VALUES ('C', @CardNo, @Amount, @Hospnum, @IDNum, @UserID, @RefNum, getdate());
