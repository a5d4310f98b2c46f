-- parameters: @Mode varchar(1), @Code varchar(100)
-- The other charges: the revenue codes of group "O". Mode '1': the rows whose RevenueID is the code. Mode '0':
-- the list of the search dialog, the other charges whose name begins with the text, by name (name first, code
-- second). Mode '2': one row whose RecCount is the number of rows mode '0' lists. Every mode gives the same
-- columns; RecCount is filled in mode '2' only.
SELECT Revenue, RevenueID, WithItems, AccountCode, GroupCode, RecCount
  FROM (SELECT r.ItemName AS Revenue, r.RevenueID AS RevenueID, r.RWith AS WithItems, r.DRCR AS AccountCode,
               r.GroupCode AS GroupCode, NULL AS RecCount, 1 AS Part
          FROM BUILD_FILE.tbCoRevenueCode r
         WHERE r.GroupCode = 'O'
           AND ((@Mode = '1' AND r.RevenueID = @Code) OR (@Mode = '0' AND r.ItemName LIKE @Code || '%'))
        UNION ALL
        SELECT NULL, NULL, NULL, NULL, NULL, COUNT(*), 2
          FROM BUILD_FILE.tbCoRevenueCode r
         WHERE @Mode = '2' AND r.GroupCode = 'O' AND r.ItemName LIKE @Code || '%')
 WHERE Part = 1 OR @Mode = '2'
 ORDER BY Revenue, RevenueID;
