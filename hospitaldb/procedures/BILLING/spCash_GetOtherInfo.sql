-- parameters: @IDNum varchar(10)
-- A patient's other information by admission or out-patient ID number: room (in-patients), hospital number,
-- street address, the registered account's company (empty for the patient's own), discharge date, credit limit
-- (0 when none), the registered account ("INDIVIDUAL" when none is recorded), the company's street address and
-- the patient's billing class (empty when none is recorded).
-- No row for an ID number that is neither admitted nor registered.
SELECT v.RoomID AS RoomID, v.HospNum AS Hospnum, COALESCE(m.HouseStreet, '') AS Address,
       COALESCE(c.Company, '') AS Company, v.DcrDate AS DcrDate, COALESCE(v.CreditLimit, 0) AS CreditLimit,
       COALESCE(NULLIF(v.AccountNum, ''), 'INDIVIDUAL') AS AccountNum, COALESCE(c.HouseStreet, '') AS CompanyAddress,
       COALESCE(v.bclass, '') AS bclass
  FROM (SELECT IDNum, HospNum, RoomID, DcrDate, CreditLimit, AccountNum, bclass FROM PATIENT_DATA.tbPatient
         WHERE IDNum = @IDNum
        UNION ALL
        SELECT IDNum, HospNum, NULL, DcrDate, CreditLimit, AccountNum, bclass FROM PATIENT_DATA.tbOutpatient
         WHERE IDNum = @IDNum) v
  LEFT JOIN PATIENT_DATA.tbMaster m ON m.HospNum = v.HospNum
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.AccountNum = v.AccountNum;
