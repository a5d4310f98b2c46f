-- parameters: @EmployeeID varchar(10)
-- The shift the cashier is on, as the schedule text of that shift (the text tbCashShift lists in ShiftSched):
-- the shift of the cashier's receipt series. No row when the cashier has no series or the shift is unknown.
SELECT s.ShiftSched AS Shift
  FROM BILLING.tbCashReceiptTerminal r
  JOIN BILLING.tbCashShift s ON s.ShiftNum = r.Shift
 WHERE r.TerminalID = @EmployeeID;
