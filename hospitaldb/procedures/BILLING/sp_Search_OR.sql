-- parameters: @Kind varchar(1), @Text varchar(100)
-- The doctors' fee receipts: one row per receipt that is not cancelled and doctor of its professional-fee lines
-- (revenue code MD in tbCashTrans, the doctor in ItemID), with the doctor's name ("DR. last, first"), the
-- receipt's ID number, the lines' amount, the receipt date and WTaxYN: the mark of the fee's line in the daily
-- tables (tbBillDailyBill, tbBillOPDailyOut) where the line is there and marked, else 1 when withholding tax was
-- entered on a line. Kind '1': the receipt whose number is the text. Kind '0': the list of the search dialog, the receipts
-- whose number begins with the text (receipt number first). Kind '2': one row whose RecCount is the number of
-- rows kind '0' lists.
-- The receipts are read by their number, between the text (kind '1'; kinds '0' and '2' its plain beginning, up to
-- its first % or _) and the next beginning after it: numbers compare without regard to case, so that one is the
-- text in lower case with its last character the next one. A text with a character outside the printable ASCII
-- letters and signs gives no such bound, and every receipt is read. The comparison of each kind decides. A fee
-- line of the daily tables is found by its receipt (the + keeps the patient's ID number, of many charges, from
-- being the key read).
DECLARE @Prefix varchar(100) = CASE WHEN @Kind = '1' THEN @Text
                                    ELSE substr(@Text, 1, min(instr(@Text || '%', '%'), instr(@Text || '_', '_')) - 1)
                               END;
DECLARE @Below varchar(100) = CASE WHEN @Prefix <> '' AND @Prefix NOT GLOB '*[^ -~]*'
                                   THEN substr(lower(@Prefix), 1, length(@Prefix) - 1)
                                        || char(unicode(substr(lower(@Prefix), -1)) + 1) END;
SELECT RefNum, DoctorName, IDNum, Amount, DoctorID, TransDate, WTaxYN, RecCount
  FROM (SELECT o.RefNum AS RefNum,
               'DR. ' || COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '') AS DoctorName,
               o.IDNum AS IDNum, SUM(t.Amount) AS Amount, t.ItemID AS DoctorID, o.TransDate AS TransDate,
               COALESCE((SELECT MAX(b.WTaxYN)
                           FROM (SELECT WTaxYN FROM BILLING.tbBillDailyBill
                                  WHERE RefNum = o.RefNum AND +IDNum = o.IDNum AND ItemID = t.ItemID
                                 UNION ALL
                                 SELECT WTaxYN FROM BILLING.tbBillOPDailyOut
                                  WHERE RefNum = o.RefNum AND +IDNum = o.IDNum AND ItemID = t.ItemID) b),
                        MAX(CASE WHEN COALESCE(t.WTax, '') NOT IN ('', '0') THEN 1 ELSE 0 END)) AS WTaxYN,
               NULL AS RecCount, 1 AS Part
          FROM BILLING.tbCashORMaster o
          JOIN BILLING.tbCashTrans t ON t.RefNum = o.RefNum AND t.RevenueID = 'MD'
          LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = t.ItemID
         WHERE COALESCE(o.Status, '') <> 'C' AND o.RefNum >= @Prefix AND o.RefNum < COALESCE(@Below, x'')
           AND ((@Kind = '1' AND o.RefNum = @Text) OR (@Kind = '0' AND o.RefNum LIKE @Text || '%'))
         GROUP BY o.RefNum, t.ItemID
        UNION ALL
        SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, COUNT(*), 2
          FROM (SELECT 1 FROM BILLING.tbCashORMaster o
                  JOIN BILLING.tbCashTrans t ON t.RefNum = o.RefNum AND t.RevenueID = 'MD'
                 WHERE @Kind = '2' AND COALESCE(o.Status, '') <> 'C' AND o.RefNum >= @Prefix
                   AND o.RefNum < COALESCE(@Below, x'') AND o.RefNum LIKE @Text || '%'
                 GROUP BY o.RefNum, t.ItemID))
 WHERE Part = 1 OR @Kind = '2'
 ORDER BY RefNum, DoctorName;
