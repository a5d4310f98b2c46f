-- parameters: @Reference varchar(100), @ResultCode varchar(20), @RevenueCode varchar(10), @Mode varchar(1)
-- , @AccountNum varchar(20)
-- The professional fees (revenue code MD) on the in-patients' daily bill. Mode '1': the fees of the ID
-- numbers beginning with the reference, for the fee picker: the revenue code, the charge number, the
-- description, the revenue's name, the date, the doctor (ItemCode), the amount (GrossAmount) and the
-- department (DeptCode, the revenue code). Mode '2': the one charge of that number and revenue code. The
-- stand-in lists by the reference alone; the account number is not looked at.
-- Each mode reads by its own index: mode '1' the range of ID numbers that begin with the reference's text up to
-- its first wildcard (which holds every ID number the LIKE can match), mode '2' the charge number.
DECLARE @Pattern varchar(200) = @Reference || '%';
DECLARE @Literal varchar(200) = substr(@Pattern, 1, min(instr(@Pattern, '%'),
                                                          CASE WHEN instr(@Pattern, '_') > 0 THEN instr(@Pattern, '_')
                                                               ELSE 1000 END) - 1);
SELECT f.RevenueID AS RevenueID, f.RefNum AS RefNum, f.Description AS Description,
       COALESCE(r.ItemName, '') AS Revenue, f.TransDate AS TransDate, f.ItemCode AS ItemCode,
       f.GrossAmount AS GrossAmount, f.DeptCode AS DeptCode
  FROM (SELECT d.RevenueID AS RevenueID, d.RefNum AS RefNum, d.Description AS Description, d.TransDate AS TransDate,
               d.ItemID AS ItemCode, d.Amount AS GrossAmount, d.RevenueID AS DeptCode
          FROM BILLING.tbBillDailyBill d
         WHERE @Mode = '1' AND d.RevenueID = 'MD' AND d.IDNum >= @Literal AND d.IDNum < @Literal || char(65533)
           AND d.IDNum LIKE @Pattern
        UNION ALL
        SELECT d.RevenueID, d.RefNum, d.Description, d.TransDate, d.ItemID, d.Amount, d.RevenueID
          FROM BILLING.tbBillDailyBill d
         WHERE @Mode = '2' AND d.RefNum = @ResultCode AND d.RevenueID = @RevenueCode) f
  LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = f.RevenueID
 ORDER BY f.TransDate, f.RefNum;
