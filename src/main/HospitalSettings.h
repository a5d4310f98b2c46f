#pragma once

// The start-up's reads of the hospital settings into the workstation state's SiteSettings. A change in either
// settings row takes effect at the next start.
//
// A settings row that breaks what the system requires of it (a null in a column read without a guard, an
// isAllowedDefaultProcess that is not a Boolean text, a switch that is not a whole number) throws db::DbError
// with the old runtime's error ("Invalid use of Null", "Type mismatch", "Overflow"), which ends the start-up
// like any database error of it. So does a database error of the reads or of the migration.

// Reads the patient database's settings row (its first row) on the shared connection: names, officers, client
// code and switches, and sets CollectorID to the current user's employee code. Without a row the names and
// officers become empty and everything else keeps its value.
void LoadHospitalInfo();

// Adds each of the 29 Activate... switch columns that BILLING..tbHospitalInfo lacks (varchar(10) NULL), one
// statement per column, on the current user's connection. Harmless when repeated.
void UpdateBillingHospitalInfo();

// Reads the 29 Activate... switches from BILLING..tbHospitalInfo on the current user's connection: a null
// counts as 0, and when the table holds several rows the last row read wins. Without a row every switch
// keeps its value.
void LoadBillingSwitches();

// ReportFolder = the program's folder & "\Reports_" & ClientCode.
void SetReportFolder();

// Reads the server's date and time into the workstation's ServerDate, as text; the workstation's date when the
// query gives no row. Read on the current user's connection.
void LoadServerDate();
