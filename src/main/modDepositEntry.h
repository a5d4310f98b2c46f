#pragma once

// The hidden Deposit Entry item: runs accounting..sp_dummy as a stored-procedure command with the return value
// "ErrorCode", in a transaction on the shared connection (DBConnection), and gives the return value. A database
// error rolls the transaction back and reaches the caller as db::DbError.
int RunDepositEntry();
