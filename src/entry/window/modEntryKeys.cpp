#include "entry/window/modEntryKeys.h"

#include "controls/frmCompanyViewing.h"
#include "controls/frmDiscount.h"
#include "controls/frmPriceInquiry.h"
#include "entry/window/EntryControls.h"
#include "entry/window/EntryWindows.h"
#include "entry/window/frmReceiptEntry.h"
#include "entry/window/modTender.h"
#include "main/WorkstationState.h"
#include "main/clsMain.h"
#include "main/modCalculator.h"
#include "platform/text/Currency.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace entry {

namespace {

// A bill text as an amount in the regional number format; an empty text (no row) is 0.
QString BillText(const QString &bill)
{
    return text::FormatNumber(text::Currency::FromText(bill));
}

} // namespace

void Form_KeyDown(frmReceiptEntry &window, int &keyCode, int)
{
    if (!window.Engine().IsORWindow())
        return;
    switch (keyCode) {
    // F2 is a click on Save: the box the cashier is in is left, and checked, first.
    case ui::vbKeyF2: ui::ClickByKey(window.cmdSave); break;
    case ui::vbKeyF3: StartCalculator(); break;
    case ui::vbKeyF4: {
        frmPriceInquiry dialog(&window);
        ui::ShowModal(&dialog);
        break;
    }
    case ui::vbKeyF5: {
        frmCompanyViewing dialog(&window);
        ui::ShowModal(&dialog);
        break;
    }
    case ui::vbKeyF9: {
        // The standard window closes itself: the rest runs once this key's handling is over, so that the window
        // is never deleted under its own handler.
        const EntryWindowKind kind = window.Kind();
        QTimer::singleShot(0, qApp, [kind] { ui::Attempt([kind] { SwitchReceiptSeries(kind); }); });
        break;
    }
    case ui::vbKeyF11: PharmacyDiscount(window); break;
    default: break;
    }
}

void Form_KeyPress(frmReceiptEntry &, int &keyAscii)
{
    if (IsPushButton(QApplication::focusWidget()))
        return;
    if (keyAscii == ui::vbKeyReturn) {
        ui::SendTab();
        return;
    }
    if (keyAscii == '\'') {
        keyAscii = 0;
        return;
    }
    keyAscii = ui::UpperCaseKeyAscii(keyAscii);
}

void PharmacyDiscount(frmReceiptEntry &window)
{
    if (!frmDiscount::ShowForPatient(TextOf(window.txtIDNum), TextOf(window.txtPatientName),
                                     TextOf(window.txtAccountNum), &window))
        return;
    clsReceiptEntry &engine = window.Engine();
    ui::Attempt([&] {
        if (engine.Workstation().SiteSettings.ClientCode != QLatin1String("ZOLT")) {
            SetTextOf(window.txtTotalHospbill, BillText(clsMain::Shared().GetPatientHospitalBill(
                                                   TextOf(window.txtIDNum), engine.PatientHospnum)));
            SetTextOf(window.txtGrossAmount, TextOf(window.txtTotalHospbill));
        } else {
            engine.BillOnlyAmount = BillText(clsMain::Shared().GetPatientHospitalBillOnly(TextOf(window.txtIDNum)));
            SetTextOf(window.txtGrossAmount, engine.BillOnlyAmount);
        }
    });
}

void InstallKeyHandlers(frmReceiptEntry &window)
{
    frmReceiptEntry *w = &window;
    const EntryWindowKind kind = window.Kind();
    const bool orWindow = window.Engine().IsORWindow();

    // The push buttons that Enter presses; the line commands of the other windows are flat buttons.
    for (QPushButton *button :
         {window.cmdChargeSlip, window.cmdTransactionCode, window.cmdAccountCode, window.cmdItemCode, window.cmdSearch})
        MarkPushButton(button);
    if (kind == EntryWindowKind::Manual) {
        for (QPushButton *button : {window.cmdSave, window.cmdReset, window.cmdNext, window.cmdEdit, window.cmdRemove,
                                    window.cmdRemoveDetail})
            MarkPushButton(button);
    }

    ui::OnKeyPress(w, [w](int &keyAscii) { Form_KeyPress(*w, keyAscii); });
    if (orWindow) {
        ui::OnKeyDown(w, [w](int &keyCode, int shift) { Form_KeyDown(*w, keyCode, shift); });
        ui::OnKeyPress(window.cboCard, [w](int &keyAscii) {
            if (keyAscii == ui::vbKeyReturn)
                ApplyKPVCardRule(*w);
        });
        // Enter in the cash tendered goes on as Tab: the window's preview has already sent it.
    }
    for (QDateEdit *picker : {window.dtpCardDate, window.dtpCheckDate}) {
        ui::OnKeyDown(picker, [](int &keyCode, int) {
            if (keyCode == ui::vbKeyReturn)
                ui::SendTab();
        });
    }
    ui::OnKeyPress(window.txtApproval, [w](int &keyAscii) {
        if (keyAscii == ui::vbKeyReturn)
            SetFocusTo(w->dtpCardDate);
    });
    if (window.txtTRAmount) {
        ui::OnKeyPress(window.txtTRAmount, [w](int &keyAscii) {
            if (keyAscii == ui::vbKeyReturn && w->txtCashAmount->isVisible())
                SetFocusTo(w->txtCashAmount);
        });
    }
}

} // namespace entry
