-- parameters: @CardID varchar(10), @Card varchar(50), @Status bit, @WTaxExempt bit
-- Card ID 0 adds a card under the next free number (one above the highest
-- numeric card ID); any other ID changes that card's name, status and
-- withholding-tax exemption.
INSERT INTO BUILD_FILE.tbCoCard (CardID, Card, Status, WTaxExempt)
SELECT (SELECT ifnull(max(CAST(CardID AS INTEGER)), 0) + 1 FROM BUILD_FILE.tbCoCard WHERE CardID NOT GLOB '*[^0-9]*' AND CardID <> ''),
       @Card, @Status, @WTaxExempt
 WHERE @CardID = '0';
UPDATE BUILD_FILE.tbCoCard
   SET Card = @Card, Status = @Status, WTaxExempt = @WTaxExempt
 WHERE CardID = @CardID AND @CardID <> '0';
