#pragma once

// Loads the cashier's receipt series (terminal row, principal-OR row and, in sequence mode, the hospital-wide
// sequence row), shows the receipt-series dialog modally and returns whether the cashier confirmed with
// Proceed and every Proceed step ran. False means Cancel: the caller decides what that ends (the log-in ends
// the program). Loading already sets CurrentShift and SessionReceiptType; the rest of ReceiptSeries changes
// only on a completed Proceed. A database error reaches the caller as a db::DbError.
bool ShowReceiptSeriesOptions();
