-- parameters: @TerminalID varchar(10), @ORFrom int, @ORTo int, @ORNumber int, @Suffix varchar(10), @PrinORNumber varchar(20), @Batch varchar(2), @CashierName varchar(100), @ReceiptType varchar(1), @PRNumber int, @DiagnosticNumber int, @ManualORNumber int, @ManualSuffix varchar(10), @ORNumberV int, @SuffixV varchar(10), @Shift varchar(10)
-- Writes the cashier's terminal row, adding it for a cashier who has none.
-- The receipt saves pass an empty shift; the shift of the last log-in is then kept.
-- The second OR series (ORNumberVrm, suffixVrm) is not touched here.
UPDATE BILLING.tbCashReceiptTerminal
   SET ORFrom = @ORFrom, ORTo = @ORTo, ORNumber = @ORNumber, Suffix = @Suffix,
       PrinORNumber = @PrinORNumber, Batch = @Batch, CashierName = @CashierName,
       ReceiptType = @ReceiptType, PRNumber = @PRNumber, DiagnosticNumber = @DiagnosticNumber,
       ManualORNumber = @ManualORNumber, ManualSuffix = @ManualSuffix,
       ORNumberV = @ORNumberV, SuffixV = @SuffixV,
       Shift = CASE WHEN TRIM(COALESCE(@Shift, '')) = '' THEN Shift ELSE @Shift END
 WHERE TerminalID = @TerminalID;
INSERT INTO BILLING.tbCashReceiptTerminal (TerminalID, ORFrom, ORTo, ORNumber, Suffix, PrinORNumber, Batch, CashierName,
       ReceiptType, PRNumber, DiagnosticNumber, ManualORNumber, ManualSuffix, ORNumberV, SuffixV, Shift)
SELECT @TerminalID, @ORFrom, @ORTo, @ORNumber, @Suffix, @PrinORNumber, @Batch, @CashierName,
       @ReceiptType, @PRNumber, @DiagnosticNumber, @ManualORNumber, @ManualSuffix, @ORNumberV, @SuffixV, @Shift
 WHERE NOT EXISTS (SELECT 1 FROM BILLING.tbCashReceiptTerminal WHERE TerminalID = @TerminalID);
