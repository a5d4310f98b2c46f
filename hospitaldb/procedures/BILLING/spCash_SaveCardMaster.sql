-- parameters: @RefNum varchar(20), @Card varchar(50), @TransDate datetime, @Amount money, @UserID varchar(10)
-- , @IDNum varchar(15), @Reference varchar(20), @PaymentFrom varchar(100), @PaymentFor varchar(500)
-- , @EncoderID varchar(10), @ORNumber varchar(20)
-- Stores the card payment of a receipt: one row with the values as sent.
INSERT INTO BILLING.tbCashCardMaster (RefNum, Card, TransDate, Amount, UserID, IDNum, Reference, PaymentFrom, PaymentFor,
       EncoderID, ORNumber)
VALUES (@RefNum, @Card, @TransDate, @Amount, @UserID, @IDNum, @Reference, @PaymentFrom, @PaymentFor, @EncoderID,
       @ORNumber);
