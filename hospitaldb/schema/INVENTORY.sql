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
