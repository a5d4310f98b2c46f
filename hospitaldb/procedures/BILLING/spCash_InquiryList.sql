-- parameters: @CollectionDate datetime, @Search varchar(50), @Past varchar(1)
-- The receipts whose number or payor holds the search text (blanks around it ignored), of the collection date
-- given (their CutOffDate) unless @Past is '1', newest number first. The six columns the inquiry lists:
-- "Receipt #", "Payment From", "Report Date", "Status", "Cashier" (the receipt's user) and "Shift".
-- The receipts of one date are read by the date their money counts on (CollectionDate, their CutOffDate when they
-- have one), from the day to the next. Over every past receipt, a text of three characters or more without % or _
-- is looked up in the receipts' full-text index (tbCashORMasterSearch), which holds exactly the receipts whose
-- number or payor the LIKE finds; a shorter text, or one with % or _, reads every receipt.
DECLARE @Phrase varchar(200) = CASE WHEN length(trim(@Search)) >= 3 AND instr(trim(@Search), '%') = 0
                                         AND instr(trim(@Search), '_') = 0
                                    THEN '"' || replace(norvane_fold(trim(@Search)), '"', '""') || '"' END;
SELECT RefNum AS "Receipt #", PaymentFrom AS "Payment From", strftime('%m/%d/%Y', CutOffDate) AS "Report Date",
       Status AS "Status", UserID AS "Cashier", Shift AS "Shift"
  FROM BILLING.tbCashORMaster
 WHERE @Past = '1' AND @Phrase IS NOT NULL
   AND rowid IN (SELECT rowid FROM BILLING.tbCashORMasterSearch WHERE tbCashORMasterSearch MATCH @Phrase)
   AND (RefNum LIKE '%' || trim(@Search) || '%' OR PaymentFrom LIKE '%' || trim(@Search) || '%')
UNION ALL
SELECT RefNum, PaymentFrom, strftime('%m/%d/%Y', CutOffDate), Status, UserID, Shift
  FROM BILLING.tbCashORMaster
 WHERE @Past = '1' AND @Phrase IS NULL
   AND (RefNum LIKE '%' || trim(@Search) || '%' OR PaymentFrom LIKE '%' || trim(@Search) || '%')
UNION ALL
SELECT RefNum, PaymentFrom, strftime('%m/%d/%Y', CutOffDate), Status, UserID, Shift
  FROM BILLING.tbCashORMaster
 WHERE (@Past = '1') IS NOT 1
   AND CollectionDate >= date(@CollectionDate) AND CollectionDate < date(@CollectionDate, '+1 day')
   AND date(CutOffDate) = date(@CollectionDate)
   AND (RefNum LIKE '%' || trim(@Search) || '%' OR PaymentFrom LIKE '%' || trim(@Search) || '%')
 ORDER BY 1 DESC;
