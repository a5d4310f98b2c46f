-- parameters: @Mode varchar(1), @Name varchar(100)
-- The pending cash assessments (no record status, no OR) made out to a name beginning with the text, one row
-- per assessment and revenue code. Mode '0': the list of the assessment picker: the revenue code, the
-- assessment number, the name, the revenue's name (empty when the revenue code is unknown), the date and the
-- amount. Mode '2': one row whose RecCount is the number of rows mode '0' lists. Every mode gives the same
-- columns; RecCount is filled in mode '2' only.
SELECT RevenueID, RefNum, PatientName, Revenue, TransDate, Amount, RecCount
  FROM (SELECT a.RevenueID AS RevenueID, a.RefNum AS RefNum, MAX(a.PatientName) AS PatientName,
               COALESCE(MAX(r.ItemName), '') AS Revenue, MIN(a.TransDate) AS TransDate, SUM(a.Amount) AS Amount,
               NULL AS RecCount, 1 AS Part
          FROM BILLING.tbCashAssessment a
          LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = a.RevenueID
         WHERE @Mode = '0' AND a.PatientName LIKE @Name || '%'
           AND COALESCE(a.RecordStatus, '') = '' AND COALESCE(a.ORNumber, '') = ''
         GROUP BY a.RefNum, a.RevenueID
        UNION ALL
        SELECT NULL, NULL, NULL, NULL, NULL, NULL, COUNT(*), 2
          FROM (SELECT 1 FROM BILLING.tbCashAssessment a
                 WHERE @Mode = '2' AND a.PatientName LIKE @Name || '%'
                   AND COALESCE(a.RecordStatus, '') = '' AND COALESCE(a.ORNumber, '') = ''
                 GROUP BY a.RefNum, a.RevenueID))
 WHERE Part = 1 OR @Mode = '2'
 ORDER BY PatientName, RefNum, RevenueID;
