-- parameters: @SearchText varchar(100)
-- The out-patients for the cashier's clearance slip: one row per out-patient registration whose hospital number,
-- last name or "last, first" name begins with the text (every one for the empty text): the hospital number,
-- the patient's name ("LAST, FIRST MIDDLE") and the admission date ("MM/dd/yyyy"), the latest visits first.
SELECT o.HospNum AS HospNum,
       COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '') AS PatientName,
       strftime('%m/%d/%Y', o.AdmDate) AS AdmDate
  FROM PATIENT_DATA.tbOutpatient o
  JOIN PATIENT_DATA.tbMaster m ON m.HospNum = o.HospNum
 WHERE o.HospNum LIKE @SearchText || '%'
    OR m.LastName LIKE @SearchText || '%'
    OR (COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '')) LIKE @SearchText || '%'
 ORDER BY o.AdmDate DESC, PatientName;
