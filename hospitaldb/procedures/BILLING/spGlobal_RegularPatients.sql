-- parameters: @Current varchar(1), @Type varchar(1), @Criteria varchar(50)
-- The registered patients, in-patients and out-patients, one row per visit: the admission number first, then
-- the name, hospital number, admission date and room for a picker to show, then the patient's record. Current
-- "1" keeps the visits not yet discharged. Type "0" matches the beginning of the last name, "1" the admission
-- number.
-- Each kind is read by its index: the visit by its admission number, or the patients whose last name lies in the
-- range of texts that begin with the pattern's text up to its first wildcard and their visits by hospital number.
DECLARE @Pattern varchar(51) = @Criteria || '%';
DECLARE @Literal varchar(51) = substr(@Pattern, 1, min(instr(@Pattern, '%'),
                                                         CASE WHEN instr(@Pattern, '_') > 0 THEN instr(@Pattern, '_')
                                                              ELSE 1000 END) - 1);
SELECT v.IDNum AS IDNum,
       COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '') AS "Patient Name",
       v.HospNum AS "Hospital #",
       v.AdmDate AS "Admission Date",
       v.RoomID AS Room,
       m.HospNum AS Hospnum, m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
       m.Sex AS Sex, m.BirthDate AS BirthDate,
       norvane_fn('PATIENT_DATA.fn_computeAgeInYear', m.BirthDate, getdate()) AS Age,
       m.HouseStreet AS HouseStreet, m.Barangay AS Barangay, a.Town AS Town, a.Province AS Province,
       m.CivilStatus AS CivilStatus
  FROM (SELECT IDNum, HospNum, RoomID, AdmDate, DcrDate FROM PATIENT_DATA.tbPatient
         WHERE @Type = '1' AND IDNum = @Criteria
        UNION ALL
        SELECT IDNum, HospNum, NULL, AdmDate, DcrDate FROM PATIENT_DATA.tbOutpatient
         WHERE @Type = '1' AND IDNum = @Criteria
        UNION ALL
        SELECT p.IDNum, p.HospNum, p.RoomID, p.AdmDate, p.DcrDate
          FROM PATIENT_DATA.tbMaster n JOIN PATIENT_DATA.tbPatient p ON p.HospNum = n.HospNum
         WHERE @Type = '0' AND n.LastName >= @Literal AND n.LastName < @Literal || char(65533)
           AND n.LastName LIKE @Pattern
        UNION ALL
        SELECT p.IDNum, p.HospNum, NULL, p.AdmDate, p.DcrDate
          FROM PATIENT_DATA.tbMaster n JOIN PATIENT_DATA.tbOutpatient p ON p.HospNum = n.HospNum
         WHERE @Type = '0' AND n.LastName >= @Literal AND n.LastName < @Literal || char(65533)
           AND n.LastName LIKE @Pattern) v
  JOIN PATIENT_DATA.tbMaster m ON m.HospNum = v.HospNum
  LEFT JOIN BUILD_FILE.tbcoAddress a ON a.ZipCode = m.ZipCode
 WHERE (@Current <> '1' OR v.DcrDate IS NULL)
 ORDER BY m.LastName, m.FirstName, v.IDNum;
