-- parameters: @IDNum varchar(15)
-- One row with the ID number when it is an in-patient admission or an
-- out-patient visit; no row otherwise.
SELECT IDNum FROM PATIENT_DATA.tbPatient WHERE IDNum = @IDNum
UNION
SELECT IDNum FROM PATIENT_DATA.tbOutpatient WHERE IDNum = @IDNum;
