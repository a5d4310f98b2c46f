-- parameters: @Kind varchar(1), @Text varchar(100)
-- The doctors' fee receipts: one row per receipt that is not cancelled and doctor of its professional-fee lines
-- (revenue code MD in tbCashTrans, the doctor in ItemID), with the doctor's name ("DR. last, first"), the
-- receipt's ID number, the lines' amount, the receipt date and WTaxYN: the mark of the fee's line in the daily
-- tables (tbBillDailyBill, tbBillOPDailyOut) where the line is there and marked, else 1 when withholding tax was
-- entered on a line. Kind '1': the receipt whose number is the text. Kind '0': the list of the search dialog, the receipts
-- whose number begins with the text (receipt number first). Kind '2': one row whose RecCount is the number of
-- rows kind '0' lists.
SELECT RefNum, DoctorName, IDNum, Amount, DoctorID, TransDate, WTaxYN, RecCount
  FROM (SELECT o.RefNum AS RefNum,
               'DR. ' || COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '') AS DoctorName,
               o.IDNum AS IDNum, SUM(t.Amount) AS Amount, t.ItemID AS DoctorID, o.TransDate AS TransDate,
               COALESCE((SELECT MAX(b.WTaxYN)
                           FROM (SELECT IDNum, RefNum, ItemID, WTaxYN FROM BILLING.tbBillDailyBill
                                 UNION ALL
                                 SELECT IDNum, RefNum, ItemID, WTaxYN FROM BILLING.tbBillOPDailyOut) b
                          WHERE b.IDNum = o.IDNum AND b.RefNum = o.RefNum AND b.ItemID = t.ItemID),
                        MAX(CASE WHEN COALESCE(t.WTax, '') NOT IN ('', '0') THEN 1 ELSE 0 END)) AS WTaxYN,
               NULL AS RecCount, 1 AS Part
          FROM BILLING.tbCashORMaster o
          JOIN BILLING.tbCashTrans t ON t.RefNum = o.RefNum AND t.RevenueID = 'MD'
          LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = t.ItemID
         WHERE COALESCE(o.Status, '') <> 'C'
           AND ((@Kind = '1' AND o.RefNum = @Text) OR (@Kind = '0' AND o.RefNum LIKE @Text || '%'))
         GROUP BY o.RefNum, t.ItemID
        UNION ALL
        SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, COUNT(*), 2
          FROM (SELECT 1 FROM BILLING.tbCashORMaster o
                  JOIN BILLING.tbCashTrans t ON t.RefNum = o.RefNum AND t.RevenueID = 'MD'
                 WHERE @Kind = '2' AND COALESCE(o.Status, '') <> 'C' AND o.RefNum LIKE @Text || '%'
                 GROUP BY o.RefNum, t.ItemID))
 WHERE Part = 1 OR @Kind = '2'
 ORDER BY RefNum, DoctorName;
