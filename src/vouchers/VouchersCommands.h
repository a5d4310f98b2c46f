#pragma once

class MainHooks;
class frmBuildDV;
class frmDVNumber;
class frmDoctorsRefund;
class frmUnionBank;

#include <QtGlobal>
#include <optional>

// Puts the doctors' refund window behind the main window's menu: "mnuRefundtoDoctors" ("Refund to Doctors")
// shows it modeless as a child window of the main window, or brings the open one forward without loading it
// again. The window's EndNumber is what the voucher-printing dialog proposes.
void RegisterDoctorsRefundWindow(MainHooks &hooks);

// The open doctors' refund window; null when none is open.
frmDoctorsRefund *DoctorsRefundWindow();

// Puts the bank windows behind the main window's menu items, which the main window creates hidden for a site to
// show: "mnuUBDetail" and "mnuUBSummary" set the bank window's report kind ("1" detailed, "2" summary) and show it
// modeless; "mnuUploadView" and "mnuRefund" set the batch dialog's type (1 the uploaded doctors' report, 2 the
// posted refund vouchers) and show it modeless; "mnuDV" shows the doctors' bank codes modeless. An open window
// is brought forward instead of loaded again.
void RegisterBankWindows(MainHooks &hooks);

// Shows the batch dialog modeless, first setting its type when one is given.
void ShowDVNumberDialog(std::optional<qint16> type);

// The open bank windows; null when none is open.
frmUnionBank *UnionBankWindow();
frmDVNumber *DVNumberWindow();
frmBuildDV *BuildDVWindow();
