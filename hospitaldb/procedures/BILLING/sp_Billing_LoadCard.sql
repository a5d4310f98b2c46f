-- parameters:
-- The card types for the card build file: "Card ID", "Card Name", "Status"
-- (1 active), then the withholding-tax exemption, by card name.
SELECT CardID AS "Card ID", Card AS "Card Name", Status AS "Status", WTaxExempt AS "WTax Exempted"
  FROM BUILD_FILE.tbCoCard
 ORDER BY Card;
