#pragma once

// The hidden Deposit Entry item: begins a transaction on the shared connection (DBConnection), runs
// accounting..sp_dummy as a stored-procedure command with the return value "ErrorCode" and reads it, then raises
// the application's own error (number 0x80040001) whatever the value: the item was never finished, so nothing it
// began is committed. The transaction is rolled back and the error reaches the caller as db::DbError, as does a
// database error of the command.
void RunDepositEntry();
