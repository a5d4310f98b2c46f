-- parameters: @SearchText varchar(100)
-- The out-patients for the cashier's clearance slip: one row per out-patient registration whose hospital number,
-- last name or "last, first" name begins with the text (every one for the empty text): the hospital number,
-- the patient's name ("LAST, FIRST MIDDLE") and the admission date ("MM/dd/yyyy"), the latest visits first.
-- The registrations are found by index: those whose hospital number lies in the range of texts that begin with the
-- pattern's text up to its first wildcard, and those of the patients whose last name begins with that text up to
-- its first comma (a "last, first" name that begins with the text has such a last name).
DECLARE @Pattern varchar(101) = @SearchText || '%';
DECLARE @Literal varchar(101) = substr(@Pattern, 1, min(instr(@Pattern, '%'),
                                                          CASE WHEN instr(@Pattern, '_') > 0 THEN instr(@Pattern, '_')
                                                               ELSE 1000 END) - 1);
DECLARE @LastName varchar(101) = CASE WHEN instr(@Literal, ',') > 0 THEN substr(@Literal, 1, instr(@Literal, ',') - 1)
                                      ELSE @Literal END;
SELECT o.HospNum AS HospNum,
       COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '') AS PatientName,
       strftime('%m/%d/%Y', o.AdmDate) AS AdmDate
  FROM PATIENT_DATA.tbOutpatient o
  JOIN PATIENT_DATA.tbMaster m ON m.HospNum = o.HospNum
 WHERE o.rowid IN (SELECT rowid FROM PATIENT_DATA.tbOutpatient
                    WHERE HospNum >= @Literal AND HospNum < @Literal || char(65533) AND HospNum LIKE @Pattern
                   UNION
                   SELECT r.rowid
                     FROM PATIENT_DATA.tbMaster n
                     JOIN PATIENT_DATA.tbOutpatient r ON r.HospNum = n.HospNum
                    WHERE ((n.LastName >= @LastName AND n.LastName < @LastName || char(65533))
                           OR (@LastName = '' AND n.LastName IS NULL))
                      AND (n.LastName LIKE @Pattern
                           OR (COALESCE(n.LastName, '') || ', ' || COALESCE(n.FirstName, '')) LIKE @Pattern))
 ORDER BY o.AdmDate DESC, PatientName;
