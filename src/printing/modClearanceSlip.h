#pragma once

#include <QString>

class MainHooks;

// The cashier's clearance slip of an in-patient who may leave: the cashier picks the patient from the
// in-patient listing, confirms, the clearance is recorded for the signer (the current user) and the slip is
// shown in the modal report viewer. The slip is shown after No as well; only Yes records the clearance.

// Records the clearance on a connection of its own (on the shared connection's connection string) under a
// transaction guard: BILLING..spCash_SaveCashierDischargeList with the admission, "0" and the signer's code,
// each quoted. A failure rolls back, closes the connection and reaches the caller as db::DbError.
void SaveCashierClearance(const QString &admissionNumber, const QString &employeeCode);

// The command (the File menu's "Clearance Slip"). A failing clearance is shown, and no slip follows.
void mnuClearanceSlip_Click();

// Registers "mnuClearanceSlip" (the command) and "KEYCLEARANCESLIP" (a log-in of its own, owned by the main
// window, then the command when it succeeds; a failed or cancelled log-in keeps the previous user).
void RegisterClearanceSlipCommands(MainHooks &hooks);
