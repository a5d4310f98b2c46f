-- parameters: @IDNum varchar(15), @Amount money, @UserID varchar(10)
-- Records the visit's pharmacy discount, replacing the one recorded before,
-- with the user who recorded it. The amount comes as typed ("1,500" is 1500).
DELETE FROM BILLING.tbCashCardDiscount WHERE IDNum = @IDNum;
INSERT INTO BILLING.tbCashCardDiscount (IDNum, Amount, UserID, TransDate)
VALUES (@IDNum, @Amount, @UserID, getdate());
