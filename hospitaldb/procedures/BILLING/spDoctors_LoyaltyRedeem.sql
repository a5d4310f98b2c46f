-- parameters: @CardNo varchar(20), @IDNum varchar(15), @Kind varchar(1), @RefNum varchar(20), @Reference varchar(20)
-- , @Amount money, @Amount2 money
-- Records a doctors' loyalty redemption of a receipt's "DL" line: a row of minus the points, which lowers the
-- doctor's balance by them. The save sends the points redeemed (minus the line's amount); a redemption never
-- raises a balance, whichever sign the points come with. The second amount is kept as sent.
INSERT INTO BILLING.DoctorsLoyaltyTrans (DoctorID, HospitalPoints, IDNum, PatientKind, RefNum, Reference, Amount2,
                                         TransDate)
VALUES (@CardNo, -abs(@Amount), @IDNum, @Kind, @RefNum, @Reference, @Amount2, getdate());
