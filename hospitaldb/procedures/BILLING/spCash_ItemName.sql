-- parameters: @RevenueID varchar(10), @ItemID varchar(20)
-- Charge slips: the name of an item by its revenue code (fn_CashItemName: the examinations' listing, the stock
-- master for supplies and medicines, the doctor for a professional fee). No row for an item on none of them.
SELECT Description
  FROM (SELECT norvane_fn('BILLING.fn_CashItemName', @RevenueID, @ItemID) AS Description)
 WHERE Description IS NOT NULL;
