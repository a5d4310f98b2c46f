-- parameters: @Hospnum varchar(10), @IDNum varchar(15), @UserID varchar(10), @RefNum varchar(20), @CardNo varchar(20)
-- , @Amount money
-- Deducts loyalty points from the patient for a receipt's "VR" line: one "D" row with the amount as sent
-- (negative).
INSERT INTO BILLING.tbCashCardTransaction (TransType, Hospnum, IDNum, UserID, Amount, RefNum, CardNo, TransDate)
VALUES ('D', @Hospnum, @IDNum, @UserID, @Amount, @RefNum, @CardNo, getdate());
