-- parameters: @Kind varchar(1), @Text varchar(100)
-- The doctors' fee receipts: one row per receipt that is not cancelled and doctor of its professional-fee lines
-- (revenue code MD in tbCashTrans, the doctor in ItemID), with the doctor's name ("DR. last, first"), the
-- receipt's ID number, the lines' amount, the receipt date and WTaxYN: the mark of the fee's line in the daily
-- tables (tbBillDailyBill, tbBillOPDailyOut) where the line is there and marked, else 1 when withholding tax was
-- entered on a line. Kind '1': the receipt whose number is the text. Kind '0': the list of the search dialog, the
-- first 200 receipts whose number begins with the text, by number (receipt number first, then the doctor's name and
-- code): a longer beginning narrows a list that more receipts begin with. Kind '2': one row whose RecCount is the
-- number of rows kind '0' lists.
-- The fee lines are read first, as one range of the index of the fee lines by receipt (ixCashTransFeeRefNum): from
-- the text (kind '1'; kinds '0' and '2' its plain beginning, up to its first % or _) to the next beginning after
-- it, and each line's receipt then by its key, so that the search reads the fee lines that match and not every
-- receipt (nor every item) that begins with the text. Numbers compare without regard to case, so that the next
-- beginning is the text in lower case with its last character the next one. A text with a character outside the
-- printable ASCII letters and signs gives no such bound, and every fee line from the beginning on is read. The
-- comparison of each kind decides; for a text without a wildcard or a trailing blank that gives both bounds, the
-- range itself (@Whole), which holds exactly the numbers that begin with it. A fee line of the daily tables is found
-- by its receipt (the + keeps the patient's ID number, of many charges, from being the key read). The list is grouped by the keys it is listed by,
-- each with the collation its ORDER BY compares with, so that one sort both groups and orders it; the list does not
-- read the lines for the count, nor the count for the list. The page is found first: the fee lines of the range in
-- order of number, up to the 200th receipt (@Last), whose number then ends the range the list and the count read.
DECLARE @Prefix varchar(100) = CASE WHEN @Kind = '1' THEN @Text
                                    ELSE substr(@Text, 1, min(instr(@Text || '%', '%'), instr(@Text || '_', '_')) - 1)
                               END;
DECLARE @Below varchar(100) = CASE WHEN @Prefix <> '' AND @Prefix NOT GLOB '*[^ -~]*'
                                   THEN substr(lower(@Prefix), 1, length(@Prefix) - 1)
                                        || char(unicode(substr(lower(@Prefix), -1)) + 1) END;
DECLARE @Whole int = CASE WHEN @Below IS NOT NULL AND @Prefix = @Text AND substr(@Text, -1) <> ' ' THEN 1 ELSE 0 END;
DECLARE @Last varchar(20) =
    CASE WHEN @Kind IN ('0', '2')
         THEN (SELECT max(p.RefNum)
                 FROM (SELECT t.RefNum
                         FROM BILLING.tbCashTrans t
                         JOIN BILLING.tbCashORMaster o ON o.RefNum = t.RefNum
                        WHERE t.RevenueID = 'MD' AND t.RefNum >= @Prefix AND t.RefNum < COALESCE(@Below, x'')
                          AND COALESCE(o.Status, '') <> 'C' AND (@Whole = 1 OR o.RefNum LIKE @Text || '%')
                        GROUP BY t.RefNum
                        ORDER BY t.RefNum
                        LIMIT 200) p) END;
SELECT o.RefNum AS RefNum,
       'DR. ' || COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '') AS DoctorName,
       o.IDNum AS IDNum, SUM(t.Amount) AS Amount, t.ItemID AS DoctorID, o.TransDate AS TransDate,
       COALESCE((SELECT MAX(b.WTaxYN)
                   FROM (SELECT WTaxYN FROM BILLING.tbBillDailyBill
                          WHERE RefNum = o.RefNum AND +IDNum = o.IDNum AND ItemID = t.ItemID
                         UNION ALL
                         SELECT WTaxYN FROM BILLING.tbBillOPDailyOut
                          WHERE RefNum = o.RefNum AND +IDNum = o.IDNum AND ItemID = t.ItemID) b),
                MAX(CASE WHEN COALESCE(t.WTax, '') NOT IN ('', '0') THEN 1 ELSE 0 END)) AS WTaxYN,
       NULL AS RecCount
  FROM BILLING.tbCashTrans t
  JOIN BILLING.tbCashORMaster o ON o.RefNum = t.RefNum
  LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = t.ItemID
 WHERE @Kind = '1'
   AND t.RevenueID = 'MD' AND t.RefNum >= @Prefix AND t.RefNum < COALESCE(@Below, x'')
   AND COALESCE(o.Status, '') <> 'C' AND o.RefNum = @Text
 GROUP BY o.RefNum COLLATE NORVANE, DoctorName COLLATE BINARY, t.ItemID COLLATE NORVANE
UNION ALL
SELECT o.RefNum AS RefNum,
       'DR. ' || COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '') AS DoctorName,
       o.IDNum AS IDNum, SUM(t.Amount) AS Amount, t.ItemID AS DoctorID, o.TransDate AS TransDate,
       COALESCE((SELECT MAX(b.WTaxYN)
                   FROM (SELECT WTaxYN FROM BILLING.tbBillDailyBill
                          WHERE RefNum = o.RefNum AND +IDNum = o.IDNum AND ItemID = t.ItemID
                         UNION ALL
                         SELECT WTaxYN FROM BILLING.tbBillOPDailyOut
                          WHERE RefNum = o.RefNum AND +IDNum = o.IDNum AND ItemID = t.ItemID) b),
                MAX(CASE WHEN COALESCE(t.WTax, '') NOT IN ('', '0') THEN 1 ELSE 0 END)) AS WTaxYN,
       NULL AS RecCount
  FROM BILLING.tbCashTrans t
  JOIN BILLING.tbCashORMaster o ON o.RefNum = t.RefNum
  LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = t.ItemID
 WHERE @Kind = '0'
   AND t.RevenueID = 'MD' AND t.RefNum >= @Prefix AND t.RefNum <= @Last
   AND COALESCE(o.Status, '') <> 'C' AND (@Whole = 1 OR o.RefNum LIKE @Text || '%')
 GROUP BY o.RefNum COLLATE NORVANE, DoctorName COLLATE BINARY, t.ItemID COLLATE NORVANE
UNION ALL
SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, RecCount
  FROM (SELECT COUNT(*) AS RecCount
          FROM (SELECT 1 FROM BILLING.tbCashTrans t
                  JOIN BILLING.tbCashORMaster o ON o.RefNum = t.RefNum
                 WHERE @Kind = '2'
                   AND t.RevenueID = 'MD' AND t.RefNum >= @Prefix AND t.RefNum <= @Last
                   AND COALESCE(o.Status, '') <> 'C' AND (@Whole = 1 OR o.RefNum LIKE @Text || '%')
                 GROUP BY o.RefNum, t.ItemID))
 WHERE @Kind = '2'
 ORDER BY RefNum, DoctorName, DoctorID;
