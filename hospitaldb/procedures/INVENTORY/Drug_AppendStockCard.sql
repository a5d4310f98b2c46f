-- parameters: @StockRevenueID varchar(10), @Value2 varchar(20), @Mode varchar(20), @ItemID varchar(20)
-- , @TransDate datetime, @RevenueID varchar(10), @RefNum varchar(20), @Quantity float, @Value9 varchar(10)
-- , @Amount money, @UserID varchar(10), @Value12 varchar(20), @DiscountType varchar(10), @DrCr varchar(5)
-- , @Value15 varchar(20), @LocationID varchar(10), @Value17 varchar(20), @PatientType varchar(5)
-- , @Value19 varchar(20), @ChargeSlip varchar(20), @Kind varchar(5), @Value22 varchar(10), @TransType varchar(5)
-- , @Value24 varchar(20), @Value25 varchar(10)
-- Adds one row to the stock card of the cash sales (tbInvStockCard), its 25 values in the table's first 25
-- columns: the TR posting's reversal of a stock item under the TR and its entry under the OR.
INSERT INTO INVENTORY.tbInvStockCard (StockRevenueID, Value2, IDNum, ITEMID, TransDate, REVENUEID, REFNUM, Quantity,
       Value9, Amount, UserID, Value12, DiscountType, DrCr, Value15, LocationID, Value17, PatientType, Value19,
       ChargeSlip, Kind, Value22, TransType, Value24, Value25)
VALUES (@StockRevenueID, @Value2, @Mode, @ItemID, @TransDate, @RevenueID, @RefNum, @Quantity, @Value9, @Amount,
       @UserID, @Value12, @DiscountType, @DrCr, @Value15, @LocationID, @Value17, @PatientType, @Value19, @ChargeSlip,
       @Kind, @Value22, @TransType, @Value24, @Value25);
