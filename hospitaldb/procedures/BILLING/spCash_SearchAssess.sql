-- parameters: @Mode varchar(1), @Name varchar(100)
-- The pending cash assessments (no record status, no OR) made out to a name beginning with the text, one row
-- per assessment and revenue code. Mode '0': the list of the assessment picker: the revenue code, the
-- assessment number, the name, the revenue's name (empty when the revenue code is unknown), the date and the
-- amount. Mode '2': one row whose RecCount is the number of rows mode '0' lists. Every mode gives the same
-- columns; RecCount is filled in mode '2' only.
-- The names are read from the index of the pending assessments, between the text's plain beginning (up to its
-- first % or _) and the next beginning after it: texts compare without regard to case, so that one is the
-- beginning in lower case with its last character the next one. A beginning with a character outside the
-- printable ASCII letters and signs gives no such bound, and every pending name is read. The LIKE decides.
DECLARE @Prefix varchar(100) = substr(@Name, 1, min(instr(@Name || '%', '%'), instr(@Name || '_', '_')) - 1);
DECLARE @Below varchar(100) = CASE WHEN @Prefix <> '' AND @Prefix NOT GLOB '*[^ -~]*'
                                   THEN substr(lower(@Prefix), 1, length(@Prefix) - 1)
                                        || char(unicode(substr(lower(@Prefix), -1)) + 1) END;
SELECT RevenueID, RefNum, PatientName, Revenue, TransDate, Amount, RecCount
  FROM (SELECT a.RevenueID AS RevenueID, a.RefNum AS RefNum, MAX(a.PatientName) AS PatientName,
               COALESCE(MAX(r.ItemName), '') AS Revenue, MIN(a.TransDate) AS TransDate, SUM(a.Amount) AS Amount,
               NULL AS RecCount, 1 AS Part
          FROM BILLING.tbCashAssessment a
          LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = a.RevenueID
         WHERE @Mode = '0' AND a.PatientName >= @Prefix AND a.PatientName < COALESCE(@Below, x'')
           AND a.PatientName LIKE @Name || '%'
           AND COALESCE(a.RecordStatus, '') = '' AND COALESCE(a.ORNumber, '') = ''
         GROUP BY a.RefNum, a.RevenueID
        UNION ALL
        SELECT NULL, NULL, NULL, NULL, NULL, NULL, COUNT(*), 2
          FROM (SELECT 1 FROM BILLING.tbCashAssessment a
                 WHERE @Mode = '2' AND a.PatientName >= @Prefix AND a.PatientName < COALESCE(@Below, x'')
                   AND a.PatientName LIKE @Name || '%'
                   AND COALESCE(a.RecordStatus, '') = '' AND COALESCE(a.ORNumber, '') = ''
                 GROUP BY a.RefNum, a.RevenueID))
 WHERE Part = 1 OR @Mode = '2'
 ORDER BY PatientName, RefNum, RevenueID;
