-- parameters: @TerminalID varchar(10), @ORNumberVrm int, @suffixVrm varchar(10)
-- Writes the next number and the suffix of the cashier's second OR series on the cashier's terminal row.
UPDATE BILLING.tbCashReceiptTerminal SET ORNumberVrm = @ORNumberVrm, suffixVrm = @suffixVrm
 WHERE TerminalID = @TerminalID;
