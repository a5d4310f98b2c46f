-- parameters: @PackageItemID varchar(20), @StockRevenueID varchar(10), @Value3 varchar(20), @IDNum varchar(20)
-- , @RevenueID varchar(10), @RefNum varchar(20), @UserID varchar(10), @AccountCode varchar(20), @DrCr varchar(5)
-- , @Value10 varchar(20), @LocationID varchar(10), @Value12 varchar(20), @Quantity float, @Value14 varchar(20)
-- , @Amount money, @Value16 varchar(20), @Value17 varchar(20), @PatientType varchar(5), @Value19 varchar(20)
-- , @Kind int, @WithDiscount varchar(1)
-- Records the sale of a package item on the inventory's stock card (INVENTORY..tbInvStockCard): one row under the
-- receipt with the package item in ITEMID and PACKAGEID, the stock card's revenue (PH or CS) in REVENUEID.
INSERT INTO INVENTORY.tbInvStockCard (StockRevenueID, Value2, IDNum, ITEMID, TransDate, REVENUEID, REFNUM,
       Quantity, Amount, UserID, Value12, DrCr, LocationID, PatientType, Kind, WithDiscount, PACKAGEID)
VALUES (@StockRevenueID, @Value3, @IDNum, @PackageItemID, getdate(), @RevenueID, @RefNum, @Quantity, @Amount,
       @UserID, @AccountCode, @DrCr, @LocationID, @PatientType, 'PKG', @WithDiscount, @PackageItemID);
