-- The accounting link batches: the cash receipts of 5 January 2024 are in the books, those of 6 January 2024
-- are handed over and still open; a disbursement batch of 7 January 2024 does not concern the cashier.
INSERT INTO tbAcctgLink (BatchDate, BatchType, Status) VALUES ('01/05/2024', 'CR', 'P');
INSERT INTO tbAcctgLink (BatchDate, BatchType, Status) VALUES ('01/06/2024', 'CR', NULL);
INSERT INTO tbAcctgLink (BatchDate, BatchType, Status) VALUES ('01/07/2024', 'DV', 'P');
