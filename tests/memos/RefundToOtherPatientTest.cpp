// The refund-transfer window: the two patient pairs with their pickers and bills, the amount box, the two save
// buttons (which write nothing) and the window's keys.

#include "fixtures/MainHospitalTest.h"
#include "fixtures/SqlTrace.h"
#include "main/WorkstationState.h"
#include "memos/frmRefundToOtherPatient.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class RefundToOtherPatient : public MainHospitalTest
{
protected:
    void SetUp() override
    {
        MainHospitalTest::SetUp();
        LogIn(QStringLiteral("CASHIER1"));
        // LogIn can stop with a fatal failure; returning here keeps the inserts below from running
        // for a session that never opened.
        if (HasFatalFailure())
            return;
        // Two patients are set up, one in each table the window looks in: H0002 as in-patient 1002
        // with charges and H0004 as out-patient 5001B with none.
        InstallHospitalLookups();
        Insert(QStringLiteral("PATIENT_DATA..tbMaster"),
               {{"HospNum", "H0002"}, {"LastName", "DELA CRUZ"}, {"FirstName", "JUAN"}, {"MiddleName", "REYES"}});
        Insert(QStringLiteral("PATIENT_DATA..tbPatient"), {{"IDNum", "1002"}, {"HospNum", "H0002"}});
        Insert(QStringLiteral("PATIENT_DATA..tbMaster"),
               {{"HospNum", "H0004"}, {"LastName", "MENDOZA"}, {"FirstName", "JOSE"}, {"MiddleName", "RAMOS"}});
        Insert(QStringLiteral("PATIENT_DATA..tbOutpatient"), {{"IDNum", "5001B"}, {"HospNum", "H0004"}});
        // The two rows for 1002 add up to 12000 + 345.5 = 12345.50, which the first test expects
        // shown as "12,345.50".
        Insert(QStringLiteral("BILLING..tbBillDailyBill"), {{"IDNum", "1002"}, {"Amount", 12000}});
        Insert(QStringLiteral("BILLING..tbBillDailyBill"), {{"IDNum", "1002"}, {"Amount", 345.5}});
    }

    // Finds a line edit by its object name; Qt's findChild gives nullptr for a name the window
    // lacks, so callers pass only names the window has.
    static QLineEdit *Box(QWidget &window, const char *name)
    {
        return window.findChild<QLineEdit *>(QString::fromLatin1(name));
    }
};

TEST_F(RefundToOtherPatient, EachPairPicksByItsOwnTypeAndShowsTheBill)
{
    frmRefundToOtherPatient window;
    // Source an in-patient, destination an out-patient: the pairs are independent.
    window.findChild<QRadioButton *>(QStringLiteral("Option1"))->click();
    // After the source click, optBatch1 is still checked and Option2 is not: the click changes
    // only its own pair.
    EXPECT_TRUE(window.findChild<QRadioButton *>(QStringLiteral("optBatch1"))->isChecked());
    EXPECT_FALSE(window.findChild<QRadioButton *>(QStringLiteral("Option2"))->isChecked());

    Box(window, "txtIDNum")->setText(QStringLiteral("1002"));
    // Starting at true makes the check below show that a good ID clears the flag, not that it was
    // left alone.
    bool cancel = true;
    window.txtIDNum_Validate(cancel);
    EXPECT_FALSE(cancel);
    // The name is built as "LAST, FIRST"; the middle name REYES is not shown.
    EXPECT_EQ(Box(window, "txtPatientName")->text(), QStringLiteral("DELA CRUZ, JUAN"));
    EXPECT_TRUE(Box(window, "txtPatientName")->isEnabled());
    EXPECT_EQ(Box(window, "txtTotalHospbill")->text(), QStringLiteral("12,345.50"));

    Box(window, "txtIdnum2")->setText(QStringLiteral("5001B"));
    // The flag is already false from the call above, so this check only shows that the destination
    // lookup did not set it.
    window.txtIdnum2_Validate(cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(Box(window, "txtPatientName2")->text(), QStringLiteral("MENDOZA, JOSE"));
    // The destination's name box is disabled while the source's is enabled.
    EXPECT_FALSE(Box(window, "txtPatientName2")->isEnabled());
    // Registered but without charges: a null bill reads 0.
    EXPECT_EQ(Box(window, "txtTotalHospBill2")->text(), QStringLiteral("0.00"));

    // "&Cancel" empties every box; the disabled name box stays disabled.
    window.cmdCancel_Click();
    // The gross amount box is emptied along with the six patient boxes.
    for (const char *name : {"txtIDNum", "txtPatientName", "txtTotalHospbill", "txtIdnum2", "txtPatientName2",
                             "txtTotalHospBill2", "txtGrossAmount"})
        EXPECT_EQ(Box(window, name)->text(), QString()) << name;
    EXPECT_FALSE(Box(window, "txtPatientName2")->isEnabled());
}

TEST_F(RefundToOtherPatient, ACancelledPickerKeepsTheBoxAndStillLooksUpTheBill)
{
    SqlTrace trace;
    ASSERT_TRUE(trace.Start());
    frmRefundToOtherPatient window;
    // A value set beforehand, so the empty text at the end proves the bill lookup overwrote it.
    Box(window, "txtTotalHospbill")->setText(QStringLiteral("1.00"));
    ui::ModalScript modals;
    // The pick list is rejected as soon as it opens, as when the user cancels the picker.
    modals.On(QStringLiteral("frmPickList"), [](QDialog &list) { list.reject(); });
    // Clearing after the window is built leaves only the statements sent by the validation below.
    trace.Clear();
    bool cancel = false;
    window.txtIDNum_Validate(cancel);
    EXPECT_TRUE(cancel);
    // With no ID picked the bill procedure is still called, with both arguments as empty quoted
    // strings.
    EXPECT_TRUE(trace.Lines().contains(QStringLiteral("billing..spCash_ComputeHospitalBill'',''")))
        << qPrintable(trace.Lines().join(QLatin1Char('\n')));
    // No row for an empty ID number: the box shows nothing.
    EXPECT_EQ(Box(window, "txtTotalHospbill")->text(), QString());
}

TEST_F(RefundToOtherPatient, AmountBoxKeepsTheFocusOnANumberNotAboveZero)
{
    struct Case
    {
        const char *amount;
        // Holds only on the empty message: each case with a message must stop the focus and show
        // that message.
        const char *message; // empty: accepted
        // The invalid texts take the exclamation icon; the zero and negative amounts show no icon.
        int icon;
    };
    const Case cases[] = {
        {"ABC", "Amount entered is not a valid number.", ui::vbExclamation},
        {"", "Amount entered is not a valid number.", ui::vbExclamation},
        {"0", "Amount must not be equal or less than zero.", 0},
        {"-5", "Amount must not be equal or less than zero.", 0},
        {"1,250.75", "", 0},
    };
    frmRefundToOtherPatient window;
    for (const Case &c : cases) {
        // Labels each failure with the amount being tried.
        SCOPED_TRACE(c.amount);
        Box(window, "txtGrossAmount")->setText(QString::fromLatin1(c.amount));
        // A fresh script for each case, so the prompts of one amount never count for the next.
        ui::MessageScript script;
        if (*c.message)
            script.Expect(QString::fromLatin1(c.message));
        bool cancel = false;
        window.txtGrossAmount_Validate(cancel);
        // Cancel is set exactly when a message is expected; "1,250.75" passes with its thousands
        // separator.
        EXPECT_EQ(cancel, *c.message != 0);
        if (*c.message) {
            // QList::value gives a default prompt when none was shown, so a missing prompt fails
            // here instead of crashing.
            EXPECT_EQ(script.Prompts().value(0).icon, c.icon);
            EXPECT_EQ(script.Prompts().value(0).title, ui::ProgramTitle());
        }
    }
}

TEST_F(RefundToOtherPatient, SaveButtonsNeedAnAmountThenClearOrAskAndClose)
{
    frmRefundToOtherPatient window;
    // Shown so the isVisible checks below tell whether a button hid the window.
    window.show();
    // With the amount empty, both buttons must show the same request and go no further.
    for (bool next : {false, true}) {
        ui::MessageScript script;
        script.Expect(QStringLiteral("Please input the Total Hospital Refund."));
        next ? window.cmdSaveNext_Click() : window.cmdSaveExit_Click();
    }

    // "Save/&Next" clears at once, without a question.
    Box(window, "txtIDNum")->setText(QStringLiteral("1002"));
    Box(window, "txtGrossAmount")->setText(QStringLiteral("500"));
    // Save/Next with an amount empties the boxes and keeps the window open.
    window.cmdSaveNext_Click();
    EXPECT_EQ(Box(window, "txtIDNum")->text(), QString());
    EXPECT_TRUE(window.isVisible());

    // "&Save/Exit" asks with the names as they stand (none here); No keeps the window, Yes closes it.
    Box(window, "txtGrossAmount")->setText(QStringLiteral("500"));
    // The text must match exactly: the two empty names leave a double space before "to" and
    // nothing before the period.
    const QString question = QStringLiteral("You are about to perform payment transfer from patient  to . \r\n\r\n "
                                            "Do you still with to continue?");
    {
        ui::MessageScript script;
        script.Expect(question).Answer(ui::vbNo);
        window.cmdSaveExit_Click();
        // The question carries the window's own title, not ProgramTitle as the amount messages do.
        EXPECT_EQ(script.Prompts().value(0).title, QStringLiteral("Refund to other patient"));
    }
    EXPECT_TRUE(window.isVisible());
    // Answering No leaves the typed amount in place.
    EXPECT_EQ(Box(window, "txtGrossAmount")->text(), QStringLiteral("500"));
    {
        ui::MessageScript script;
        script.Expect(question).Answer(ui::vbYes);
        window.cmdSaveExit_Click();
    }
    EXPECT_FALSE(window.isVisible());
}

TEST_F(RefundToOtherPatient, TextBoxesTakeUpperCaseWithoutApostrophes)
{
    frmRefundToOtherPatient window;
    window.show();
    // The window must be active for focusWidget to report the box that holds the focus.
    QApplication::setActiveWindow(&window);
    // The source ID box is the first to take the focus.
    QLineEdit *id = Box(window, "txtIDNum");
    ASSERT_EQ(QApplication::focusWidget(), id);
    // keyClicks sends real key events, so the window's key handling runs, unlike setText.
    QTest::keyClicks(id, QStringLiteral("o'neil"));
    // The apostrophe is dropped and the letters are raised to upper case.
    EXPECT_EQ(id->text(), QStringLiteral("ONEIL"));
}

} // namespace
