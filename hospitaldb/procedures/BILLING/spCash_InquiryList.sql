-- parameters: @CollectionDate datetime, @Search varchar(50), @Past varchar(1)
-- The receipts whose number or payor holds the search text (blanks around it ignored), of the collection date
-- given (their CutOffDate) unless @Past is '1', newest number first. The six columns the inquiry lists:
-- "Receipt #", "Payment From", "Report Date", "Status", "Cashier" (the receipt's user) and "Shift".
SELECT RefNum AS "Receipt #", PaymentFrom AS "Payment From", strftime('%m/%d/%Y', CutOffDate) AS "Report Date",
       Status AS "Status", UserID AS "Cashier", Shift AS "Shift"
  FROM BILLING.tbCashORMaster
 WHERE (RefNum LIKE '%' || trim(@Search) || '%' OR PaymentFrom LIKE '%' || trim(@Search) || '%')
   AND (@Past = '1' OR date(CutOffDate) = date(@CollectionDate))
 ORDER BY RefNum DESC;
