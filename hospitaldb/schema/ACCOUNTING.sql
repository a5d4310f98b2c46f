-- ACCOUNTING: the accounting system's link batches, as the cashier workstation reads them.
-- One row per batch handed to the books: BatchDate the day, BatchType the kind ("CR" cash receipts), Status
-- null while accounting has not yet entered the batch in its books.
CREATE TABLE tbAcctgLink (
    BatchDate datetime NULL,
    BatchType varchar(10) NULL,
    Status varchar(10) NULL
);
