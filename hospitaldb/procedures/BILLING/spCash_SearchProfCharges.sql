-- parameters: @Reference varchar(100), @ResultCode varchar(20), @RevenueCode varchar(10), @Mode varchar(1)
-- , @AccountNum varchar(20)
-- The professional fees (revenue code MD) on the in-patients' daily bill. Mode '1': the fees of the ID
-- numbers beginning with the reference, for the fee picker: the revenue code, the charge number, the
-- description, the revenue's name, the date, the doctor (ItemCode), the amount (GrossAmount) and the
-- department (DeptCode, the revenue code). Mode '2': the one charge of that number and revenue code. The
-- stand-in lists by the reference alone; the account number is not looked at.
-- Mode '1' reads the ID numbers between the reference's plain beginning (up to its first % or _) and the next
-- beginning after it (the beginning in lower case with its last character the next one, as texts compare without
-- regard to case; none for a character outside printable ASCII, and every charge is read), and leaves the LIKE to
-- decide; mode '2' reads the charge by its number.
DECLARE @Prefix varchar(100) =
    substr(@Reference, 1, min(instr(@Reference || '%', '%'), instr(@Reference || '_', '_')) - 1);
DECLARE @Below varchar(100) = CASE WHEN @Prefix <> '' AND @Prefix NOT GLOB '*[^ -~]*'
                                   THEN substr(lower(@Prefix), 1, length(@Prefix) - 1)
                                        || char(unicode(substr(lower(@Prefix), -1)) + 1) END;
SELECT d.RevenueID AS RevenueID, d.RefNum AS RefNum, d.Description AS Description,
       COALESCE(r.ItemName, '') AS Revenue, d.TransDate AS TransDate, d.ItemID AS ItemCode,
       d.Amount AS GrossAmount, d.RevenueID AS DeptCode
  FROM BILLING.tbBillDailyBill d
  LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = d.RevenueID
 WHERE @Mode = '1' AND d.RevenueID = 'MD' AND d.IDNum >= @Prefix AND d.IDNum < COALESCE(@Below, x'')
   AND d.IDNum LIKE @Reference || '%'
UNION ALL
SELECT d.RevenueID, d.RefNum, d.Description, COALESCE(r.ItemName, ''), d.TransDate, d.ItemID, d.Amount, d.RevenueID
  FROM BILLING.tbBillDailyBill d
  LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = d.RevenueID
 WHERE @Mode = '2' AND d.RefNum = @ResultCode AND d.RevenueID = @RevenueCode
 ORDER BY TransDate, RefNum;
