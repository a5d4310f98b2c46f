-- The discount types of the receipt-entry windows' type list: the revenue codes
-- that have discount rates, by name (the order the list shows them in).
SELECT r.RevenueID AS RevenueID, r.ItemName AS ItemName
  FROM BUILD_FILE.tbCoRevenueCode r
 WHERE r.RevenueID IN (SELECT DiscountType FROM BUILD_FILE.tbcoDiscountRates)
 ORDER BY r.ItemName, r.RevenueID;
