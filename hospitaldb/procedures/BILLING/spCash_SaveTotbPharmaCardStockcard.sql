-- parameters: @CardNum varchar(30), @ItemID varchar(20), @RefNum varchar(20), @Quantity float
-- , @CardTypeID varchar(10), @GrossAmount money, @CardDiscount money, @NetAmount money
-- , @CardDiscountPercent varchar(20), @Value10 varchar(20), @Value11 varchar(20), @CashPrice money = 0
-- Stores the pharmacy-card row of a stock item sold with a card discount.
INSERT INTO BILLING.tbPharmaCardStockcard (CardNum, ItemID, RefNum, Quantity, CardTypeID, GrossAmount, CardDiscount,
       NetAmount, CardDiscountPercent, Value10, Value11, CashPrice, TransDate)
VALUES (@CardNum, @ItemID, @RefNum, @Quantity, @CardTypeID, @GrossAmount, @CardDiscount, @NetAmount,
       @CardDiscountPercent, @Value10, @Value11, @CashPrice, getdate());
