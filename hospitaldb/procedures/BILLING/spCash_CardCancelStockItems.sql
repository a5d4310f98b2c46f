-- parameters: @TransNum varchar(20)
-- Takes the stocked lines of a card transaction (those with a department) back on the inventory's stock card:
-- one row per line with the quantity and amount negated.
INSERT INTO INVENTORY.tbInvStockCard (StockRevenueID, IDNum, ITEMID, TransDate, REVENUEID, REFNUM, Quantity,
       Value9, Amount, UserID, DrCr, LocationID, PatientType, Kind, TransType)
SELECT d.RevenueID, COALESCE(h.IDNum, 'CASH'), d.ItemID, datetime('now', 'localtime'), d.RevenueID, d.TransNum,
       -ABS(COALESCE(d.Quantity, 0)), '0', -COALESCE(d.Amount, 0), h.UserID, 'D', d.LocationID, 'OPD', 'O', '1'
  FROM BILLING.tbCashCardTransactionDetail d
  JOIN BILLING.tbCashCardTransaction h ON h.TransNum = d.TransNum
 WHERE d.TransNum = @TransNum AND COALESCE(d.LocationID, '') <> '';
