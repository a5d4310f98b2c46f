-- parameters: @RevenueID varchar(10)
-- The stock card a revenue code's items are kept on (RevenueID): the pharmacy's ("PH") for the pharmacy's
-- revenue codes PH and PC, central supply's ("CS") for every other revenue code on file. No row for a revenue
-- code that is not on file.
SELECT CASE WHEN RevenueID IN ('PH', 'PC') THEN 'PH' ELSE 'CS' END AS RevenueID
  FROM BUILD_FILE.tbCoRevenueCode
 WHERE RevenueID = @RevenueID;
