-- parameters: @Text varchar(100)
-- The out-patients (patients with an out-patient registration) whose hospital number or last name begins with
-- the text, one row per patient: the name ("last, first middle") first, the hospital number second. A
-- hospital number equal to the text comes first, so that looking a chosen number up again finds its patient on
-- the first row.
SELECT COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '') AS "Patient Name",
       m.HospNum AS HospNo
  FROM PATIENT_DATA.tbMaster m
 WHERE m.HospNum IN (SELECT HospNum FROM PATIENT_DATA.tbOutpatient)
   AND (m.HospNum LIKE @Text || '%' OR m.LastName LIKE @Text || '%')
 ORDER BY CASE WHEN m.HospNum = @Text THEN 0 ELSE 1 END, "Patient Name", HospNo;
