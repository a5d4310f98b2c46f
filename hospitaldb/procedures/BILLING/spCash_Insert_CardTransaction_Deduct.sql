-- parameters: @Hospnum varchar(10), @IDNum varchar(15), @UserID varchar(10), @RefNum varchar(20), @CardNo varchar(20)
-- , @Amount money
-- Redeems loyalty points of a card for a receipt's "VR" line: one "D" row of minus the points, which lowers the
-- card's balance by them. The save sends the points redeemed (minus the line's amount, which is minus the
-- points); a redemption never raises a balance, whichever sign the points come with.
INSERT INTO BILLING.CardTransaction (TransType, CardNumber, Points, Hospnum, IDNum, UserID, RefNum, TransDate)
VALUES ('D', @CardNo, -abs(@Amount), @Hospnum, @IDNum, @UserID, @RefNum, getdate());
