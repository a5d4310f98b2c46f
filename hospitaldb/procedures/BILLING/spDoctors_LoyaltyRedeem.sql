-- parameters: @CardNo varchar(20), @IDNum varchar(15), @Kind varchar(1), @RefNum varchar(20), @Reference varchar(20)
-- , @Amount money, @Amount2 money
-- Records a doctors' loyalty redemption of a receipt's "DL" line.
INSERT INTO BILLING.tbDoctorsLoyaltyRedeem (CardNo, IDNum, PatientKind, RefNum, Reference, Amount, Amount2, TransDate)
VALUES (@CardNo, @IDNum, @Kind, @RefNum, @Reference, @Amount, @Amount2, getdate());
