-- parameters: @RevenueID varchar(10)
-- A revenue code's debit-or-credit code (DRCR of its row); null for a code not on file.
SELECT (SELECT DRCR FROM BUILD_FILE.tbCoRevenueCode WHERE RevenueID = @RevenueID);
