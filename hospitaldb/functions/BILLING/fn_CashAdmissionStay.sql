-- parameters: @IDNum varchar(10)
-- A patient's name and stay, as a company payment's line names the admission or out-patient visit it pays: the
-- last name, ", ", the first name, and in brackets the admission date and, once discharged, " - " and the
-- discharge date (each "MM/dd/yyyy"). Null for an ID number that is neither admitted nor registered.
SELECT (SELECT COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ('
               || COALESCE(strftime('%m/%d/%Y', v.AdmDate), '')
               || CASE WHEN v.DcrDate IS NULL THEN '' ELSE ' - ' || strftime('%m/%d/%Y', v.DcrDate) END || ')'
          FROM (SELECT HospNum, AdmDate, DcrDate, 1 AS Kind FROM PATIENT_DATA.tbPatient WHERE IDNum = @IDNum
                UNION ALL
                SELECT HospNum, AdmDate, DcrDate, 2 FROM PATIENT_DATA.tbOutpatient WHERE IDNum = @IDNum) v
          LEFT JOIN PATIENT_DATA.tbMaster m ON m.HospNum = v.HospNum
         ORDER BY v.Kind
         LIMIT 1);
