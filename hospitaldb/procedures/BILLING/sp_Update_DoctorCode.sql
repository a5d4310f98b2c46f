-- parameters: @DoctorID varchar(10), @DoctorCode varchar(10), @WRate varchar(10)
-- Keeps a doctor's code at the bank and rate in the doctors' master file. The rate is stored as a number: an
-- empty text stores 0, a text that is no number is refused.
UPDATE BUILD_FILE.tbCoDoctor SET DoctorCode = @DoctorCode, WRate = @WRate WHERE DoctorID = @DoctorID;
