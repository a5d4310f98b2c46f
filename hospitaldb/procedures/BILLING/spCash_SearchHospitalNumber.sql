-- parameters: @Text varchar(100)
-- The out-patients (patients with an out-patient registration) whose hospital number or last name begins with
-- the text, one row per patient: the name ("last, first middle") first, the hospital number second. A
-- hospital number equal to the text comes first, so that looking a chosen number up again finds its patient on
-- the first row.
-- Each of the two is read by its own index: the range of numbers (names) that begin with the pattern's text up to
-- its first wildcard holds every one the LIKE can match; the registration is found by the hospital number.
DECLARE @Pattern varchar(101) = @Text || '%';
DECLARE @Literal varchar(101) = substr(@Pattern, 1, min(instr(@Pattern, '%'),
                                                          CASE WHEN instr(@Pattern, '_') > 0 THEN instr(@Pattern, '_')
                                                               ELSE 1000 END) - 1);
SELECT COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '') AS "Patient Name",
       m.HospNum AS HospNo
  FROM PATIENT_DATA.tbMaster m
 WHERE ((m.HospNum >= @Literal AND m.HospNum < @Literal || char(65533) AND m.HospNum LIKE @Pattern)
        OR (m.LastName >= @Literal AND m.LastName < @Literal || char(65533) AND m.LastName LIKE @Pattern))
   AND EXISTS (SELECT 1 FROM PATIENT_DATA.tbOutpatient o WHERE o.HospNum = m.HospNum)
 ORDER BY CASE WHEN m.HospNum = @Text THEN 0 ELSE 1 END, "Patient Name", HospNo;
