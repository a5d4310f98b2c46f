-- parameters: @Reference varchar(100), @ResultCode varchar(20), @RevenueCode varchar(10), @Mode varchar(1)
-- , @AccountNum varchar(20)
-- The professional fees (revenue code MD) on the in-patients' daily bill. Mode '1': the fees of the ID
-- numbers beginning with the reference, for the fee picker: the revenue code, the charge number, the
-- description, the revenue's name, the date, the doctor (ItemCode), the amount (GrossAmount) and the
-- department (DeptCode, the revenue code). Mode '2': the one charge of that number and revenue code. The
-- stand-in lists by the reference alone; the account number is not looked at.
SELECT d.RevenueID AS RevenueID, d.RefNum AS RefNum, d.Description AS Description,
       COALESCE(r.ItemName, '') AS Revenue, d.TransDate AS TransDate, d.ItemID AS ItemCode,
       d.Amount AS GrossAmount, d.RevenueID AS DeptCode
  FROM BILLING.tbBillDailyBill d
  LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = d.RevenueID
 WHERE (@Mode = '1' AND d.RevenueID = 'MD' AND d.IDNum LIKE @Reference || '%')
    OR (@Mode = '2' AND d.RefNum = @ResultCode AND d.RevenueID = @RevenueCode)
 ORDER BY d.TransDate, d.RefNum;
