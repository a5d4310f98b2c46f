#pragma once

class MainHooks;
class frmDoctorsRefund;

// Puts the doctors' refund window behind the main window's menu: "mnuRefundtoDoctors" ("Refund to Doctors")
// shows it modeless as a child window of the main window, or brings the open one forward without loading it
// again. The window's EndNumber is what the voucher-printing dialog proposes.
void RegisterDoctorsRefundWindow(MainHooks &hooks);

// The open doctors' refund window; null when none is open.
frmDoctorsRefund *DoctorsRefundWindow();
