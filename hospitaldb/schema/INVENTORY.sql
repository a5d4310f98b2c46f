-- The inventory master: one row per stock item (central supply CS and pharmacy PH items). isSeniorDiscounted 1
-- when the item takes the senior-citizen and PWD discounts; isMDRP 1 for a medicine sold at its government
-- reference price; fixedprice, when not 0, the item's fixed price.
CREATE TABLE tbInvmaster (
    ItemID varchar(20) NOT NULL PRIMARY KEY,
    Description varchar(100) NULL,
    isSeniorDiscounted bit NULL,
    isMDRP bit NULL,
    fixedprice money NULL
);
-- ---- Assessed and package lines' postings ----------------------------------------------------------------------
-- The stock card of the cash sales (BILLING..spCash_SaveToStockCard): one row per sale of a stock item, the
-- receipt in REFNUM, the stock card's revenue (PH or CS) in REVENUEID; PACKAGEID the package a PILOR package
-- item was sold in.
CREATE TABLE tbInvStockCard (
    StockRevenueID varchar(10) NULL,
    Value2 varchar(20) NULL,
    IDNum varchar(20) NULL,
    ITEMID varchar(20) NULL,
    TransDate datetime NULL,
    REVENUEID varchar(10) NULL,
    REFNUM varchar(20) NULL,
    Quantity float NULL,
    Value9 varchar(10) NULL,
    Amount money NULL,
    UserID varchar(10) NULL,
    Value12 varchar(20) NULL,
    DiscountType varchar(10) NULL,
    DrCr varchar(5) NULL,
    Value15 varchar(20) NULL,
    LocationID varchar(10) NULL,
    Value17 varchar(20) NULL,
    PatientType varchar(5) NULL,
    Value19 varchar(20) NULL,
    ChargeSlip varchar(20) NULL,
    Kind varchar(5) NULL,
    Value22 varchar(10) NULL,
    TransType varchar(5) NULL,
    Value24 varchar(20) NULL,
    Value25 varchar(10) NULL,
    WithDiscount varchar(1) NULL,
    DiscountAmount money NULL,
    PACKAGEID varchar(20) NULL
);
-- ---- end of the assessed and package lines' postings block ------------------------------------------------------
-- ---- Receipt maintenance: whole-receipt cancellation ------------------------------------------------------------
-- The credit memo that took a stock-card sale back (empty or null while none did).
ALTER TABLE tbInvStockCard ADD COLUMN CreditMemoNum varchar(20) NULL COLLATE NORVANE;
-- ---- end of the whole-receipt cancellation block ----------------------------------------------------------------
-- ---- The reads by a receipt ---------------------------------------------------------------------------------------
-- The stock-card rows of a receipt (whether a credit memo took a sale back: the cancellation, the adjustment, the
-- item refund and the posting of a temporary receipt).
CREATE INDEX ixInvStockCardRefNum ON tbInvStockCard (REFNUM);
-- ---- end of the reads by a receipt --------------------------------------------------------------------------------
