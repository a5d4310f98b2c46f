/*
 * Checks how modal windows are scripted: ShowModal shows the window, hands it to the next handler
 * registered for its object name or its class, and returns the result the handler leaves. Handlers
 * are used once each, in the order they were added. Unscripted windows are not shown, and they
 * fail the test and return Rejected. When the script goes out of scope, it reports windows a
 * handler left open and handlers never used.
 */
#include "CapturedFailures.h"
#include "common/Find.h"

#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "common/QStringPrinter.h"

using namespace ui;

namespace {

// A picker as the windows have them: a code box and Select, which accepts only a code that is not empty.
class frmPicker : public QDialog
{
    Q_OBJECT

public:
    frmPicker()
    {
        setObjectName("frmPicker");
        txtCode = new QLineEdit(this);
        txtCode->setObjectName("txtCode");
        cmdSelect = new QPushButton("&Select", this);
        cmdSelect->setObjectName("cmdSelect");
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(txtCode);
        layout->addWidget(cmdSelect);
        connect(cmdSelect, &QPushButton::clicked, this, [this] {
            // An empty code shows the message and leaves the picker open, so a handler's click
            // alone does not close it.
            if (txtCode->text().isEmpty())
                MsgBox("Please enter a code.", vbExclamation);
            else
                accept();
        });
    }

    QLineEdit *txtCode;
    QPushButton *cmdSelect;
};

TEST(ShowModal, RunsTheWindowsScriptAndReturnsItsResult)
{
    ModalScript modals;
    modals.On("frmPicker", [](QDialog &dialog) {
        EXPECT_TRUE(dialog.isVisible());
        // While its handler runs, the window is visible and is the active window.
        EXPECT_EQ(QApplication::activeWindow(), &dialog);
        Find<QLineEdit>(dialog, "txtCode")->setText("HB");
        Find<QPushButton>(dialog, "cmdSelect")->click();
    });

    frmPicker picker;
    EXPECT_EQ(ShowModal(&picker), QDialog::Accepted);
    EXPECT_EQ(picker.txtCode->text(), "HB");
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(modals.Shown(), QStringList{"frmPicker"});
}

TEST(ShowModal, TakesOneHandlerPerShowingAndHandsTheWindowAsItsClass)
{
    ModalScript modals;
    MessageScript messages;
    messages.Expect("Please enter a code.");
    // The first showing is refused by the window's own check, then cancelled.
    modals.On<frmPicker>([](frmPicker &picker) {
        picker.cmdSelect->click();
        EXPECT_TRUE(picker.isVisible());
        picker.reject();
    });
    // A second showing uses this second handler, because each showing takes the next handler.
    modals.On<frmPicker>([](frmPicker &picker) {
        picker.txtCode->setText("MD");
        picker.cmdSelect->click();
    });

    frmPicker picker;
    // With no object name, the window is matched by its class, yet Shown still lists it as
    // frmPicker.
    picker.setObjectName(QString()); // known by its class alone
    EXPECT_EQ(ShowModal(&picker), QDialog::Rejected);
    EXPECT_EQ(ShowModal(&picker), QDialog::Accepted);
    EXPECT_EQ(modals.Shown(), (QStringList{"frmPicker", "frmPicker"}));
}

TEST(ShowModal, AnUnscriptedWindowFailsTheTestAndIsNotShown)
{
    // Static because the statement given to EXPECT_NONFATAL_FAILURE cannot refer to local
    // variables.
    static frmPicker *picker = nullptr;
    static int result = -1;
    frmPicker window;
    picker = &window;
    EXPECT_NONFATAL_FAILURE(result = ShowModal(picker), "Unscripted modal window: frmPicker");
    EXPECT_EQ(result, QDialog::Rejected);
    // The attribute is set once show is called, so its absence proves the window was never shown.
    EXPECT_FALSE(window.testAttribute(Qt::WA_WState_ExplicitShowHide)) << "never shown";
}

TEST(ShowModal, ReportsAWindowLeftOpenAndAHandlerNeverUsed)
{
    CapturedFailures failures;
    {
        ModalScript modals;
        // This handler does nothing, so the window stays open. ShowModal still closes it, returns
        // Rejected, and a report follows.
        modals.On("frmPicker", [](QDialog &) {});
        modals.On("frmSearch", [](QDialog &) {});
        frmPicker picker;
        EXPECT_EQ(ShowModal(&picker), QDialog::Rejected);
        EXPECT_FALSE(picker.isVisible());
    }
    EXPECT_EQ(failures.messages, (QStringList{"The script left the modal window frmPicker open",
                                              "Scripted modal window never shown: frmSearch"}));
}

} // namespace

#include "ModalScriptTest.moc"
