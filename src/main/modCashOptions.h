#pragma once

// Loads the cashier options row (billing..tbCashOptions) into the workstation state's CashOptions, once at
// start-up, on the shared connection. Without a row every member keeps its default: no head cashier, reading
// off, 10 receipt entries and 10 rows, receipt styles "A", professional fees included, the discount columns
// on, NextTransNum 1. ItemizedReceiptStyle and PackageReceiptStyle are left as they are.
//
// The reading item's name (OtherRevenue) is looked up silently through the code look-up component, among the
// items of the reading revenue code; the component's SearchMode is True again afterwards.
//
// HeadCashierID and TransNum read a null as empty and 0; a null in any other column the row is read for throws
// db::DbError ("Invalid use of Null"), which ends the start-up like a database error of the query.
void LoadCashOptions();
