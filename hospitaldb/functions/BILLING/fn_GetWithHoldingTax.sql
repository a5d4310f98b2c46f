-- parameters: @DoctorID varchar(10)
-- A doctor's withholding-tax rate in percent (WithHoldingTax of the doctors' master); 0 when the doctor has none
-- or is not on file.
SELECT COALESCE((SELECT WithHoldingTax FROM BUILD_FILE.tbCoDoctor WHERE DoctorID = @DoctorID), 0);
