-- parameters: @CollectionDate datetime, @Search varchar(50), @Past varchar(1)
-- The receipts whose number or payor holds the search text (blanks around it ignored), of the collection date
-- given (their CutOffDate) unless @Past is '1', newest number first. The six columns the inquiry lists:
-- "Receipt #", "Payment From", "Report Date", "Status", "Cashier" (the receipt's user) and "Shift".
-- The receipts of one date are read by the date their money counts on (CollectionDate, their CutOffDate when they
-- have one), from the day to the next; every past receipt is read whole, as a text anywhere in a number or a
-- name is found in no index.
SELECT RefNum AS "Receipt #", PaymentFrom AS "Payment From", strftime('%m/%d/%Y', CutOffDate) AS "Report Date",
       Status AS "Status", UserID AS "Cashier", Shift AS "Shift"
  FROM BILLING.tbCashORMaster
 WHERE @Past = '1'
   AND (RefNum LIKE '%' || trim(@Search) || '%' OR PaymentFrom LIKE '%' || trim(@Search) || '%')
UNION ALL
SELECT RefNum, PaymentFrom, strftime('%m/%d/%Y', CutOffDate), Status, UserID, Shift
  FROM BILLING.tbCashORMaster
 WHERE (@Past = '1') IS NOT 1
   AND CollectionDate >= date(@CollectionDate) AND CollectionDate < date(@CollectionDate, '+1 day')
   AND date(CutOffDate) = date(@CollectionDate)
   AND (RefNum LIKE '%' || trim(@Search) || '%' OR PaymentFrom LIKE '%' || trim(@Search) || '%')
 ORDER BY 1 DESC;
