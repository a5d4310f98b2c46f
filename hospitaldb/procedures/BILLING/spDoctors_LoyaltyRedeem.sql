-- parameters: @CardNo varchar(20), @IDNum varchar(15), @Kind varchar(1), @RefNum varchar(20), @Reference varchar(20)
-- , @Amount money, @Amount2 money
-- Records a doctors' loyalty redemption of a receipt's "DL" line: a row of the doctor's points with the amount
-- as sent (minus the points), which lowers the doctor's balance by them.
INSERT INTO BILLING.DoctorsLoyaltyTrans (DoctorID, HospitalPoints, IDNum, PatientKind, RefNum, Reference, Amount2,
                                         TransDate)
VALUES (@CardNo, @Amount, @IDNum, @Kind, @RefNum, @Reference, @Amount2, getdate());
