-- parameters: @Hospnum varchar(10), @IDNum varchar(15), @UserID varchar(10), @RefNum varchar(20), @CardNo varchar(20)
-- , @Amount money
-- Redeems loyalty points of a card for a receipt's "VR" line: one "D" row with the amount as sent (minus the
-- points), which lowers the card's balance by them.
INSERT INTO BILLING.CardTransaction (TransType, CardNumber, Points, Hospnum, IDNum, UserID, RefNum, TransDate)
VALUES ('D', @CardNo, @Amount, @Hospnum, @IDNum, @UserID, @RefNum, getdate());
