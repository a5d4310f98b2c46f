-- parameters: @DoctorCode varchar(10)
-- A doctor's default withholding-tax rate in percent (Withheld), by the doctor's ID; null when the doctor has
-- none. No row for a doctor who is not on file.
SELECT Withheld FROM BUILD_FILE.tbCoDoctor WHERE DoctorID = @DoctorCode;
