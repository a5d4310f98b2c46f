// The over-deposit refund and the cash advance: the exact texts they send, the rows they leave, their windows'
// refusals and messages, a save failed at any statement leaving nothing written, and two workstations numbering
// advances side by side.

#include "fixtures/MainHospitalTest.h"
#include "fixtures/SqlTrace.h"
#include "main/WorkstationState.h"
#include "memos/frmCashAdvance.h"
#include "memos/frmRefund.h"
#include "memos/frmRefundToOtherPatient.h"
#include "memos/modCashAdvance.h"
#include "memos/modRefund.h"
#include "platform/db/DbError.h"
#include "platform/db/TestSeam.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QSet>

#include <functional>

namespace {

const QDate kCollectionDate(2026, 12, 3);

// Logs a cashier in for the collection date and fills the workstation's receipt series and site
// settings. The refund builder writes these values into the master text after value 16, as the
// '1','PO-1','1' in the expected text shows.
class RefundAdvanceFixture : public MainHospitalTest
{
protected:
    void SetUp() override
    {
        MainHospitalTest::SetUp();
        // Nothing more is set up when the login fails.
        if (!LogInCashier(QString(), kCollectionDate))
            return;
        WorkstationState &ws = WorkstationState::Instance();
        ws.ReceiptSeries.CurrentShift = QStringLiteral("1");
        ws.ReceiptSeries.PrincipalORNumber = QStringLiteral("PO-1");
        ws.ReceiptSeries.CurrentBatch = QStringLiteral("1");
        ws.ReceiptSeries.CollectorName = QStringLiteral("CARLA REYES");
        ws.SiteSettings.ClientCode = QStringLiteral("DEMO");
    }

    // Counts the rows of a table through Scalar. The name is appended unquoted, so callers pass
    // the full database..table literal.
    int Count(const QString &table) { return Scalar(QStringLiteral("select count(*) from ") + table).toInt(); }
};

// In-patient 3601, whose deposit of 40,000.00 exceeds his charges of 8,000.00: the refunds are paid out of the
// 32,000.00 it holds beyond them.
class RefundSave : public RefundAdvanceFixture
{
protected:
    // The deposit is stored as a negative DP bill row against the positive RB charge. That gives
    // 40,000 - 8,000 = 32,000 of excess deposit that a refund may draw on.
    void SetUp() override
    {
        RefundAdvanceFixture::SetUp();
        // Skips the patient's rows when the base setup already failed fatally.
        if (HasFatalFailure())
            return;
        Insert(QStringLiteral("PATIENT_DATA..tbPatient"), {{"IDNum", "3601"}, {"HospNum", "H3601"}});
        Insert(QStringLiteral("BILLING..tbBillDailyBill"), {{"IDNum", "3601"}, {"RevenueID", "RB"}, {"Amount", 8000}});
        Insert(QStringLiteral("BILLING..tbBillDailyBill"),
               {{"IDNum", "3601"}, {"RevenueID", "DP"}, {"Amount", -40000}});
    }
};

::OverDepositRefund Refund()
{
    ::OverDepositRefund refund;
    refund.RefNum = QStringLiteral("OR0093500M");
    refund.PaymentCode = QStringLiteral("OPD BILL");
    refund.IDNum = QStringLiteral("3601"); // numeric: an in-patient whatever the payment code
    refund.PatientName = QStringLiteral("VILLANUEVA, RAMON");
    // Worked example: the gross is 10,000 and the fees that carry an amount are 2,000 and 1,000.
    // The master is written at -(10,000 - 3,000) = -7,000, while the refund line keeps the full
    // -10,000.
    refund.GrossAmount = QStringLiteral("10,000");
    refund.Fees[0] = {QStringLiteral("D001"), QStringLiteral("2,000"), QStringLiteral("10")};
    refund.Fees[1] = {QStringLiteral("D002"), QString(), QStringLiteral("15")}; // a doctor without a fee
    refund.Fees[2] = {QString(), QStringLiteral("1000"), QStringLiteral("0")};  // a fee without a doctor
    return refund;
}

TEST_F(RefundSave, WritesTheMasterTheRefundLineAndTheFeeLines)
{
    // Four texts fit the one master row and the three payment-discount rows the save leaves below.
    // Only the first two texts are compared word for word.
    const QStringList commands = BuildOverDepositRefundCommands(Refund(), kCollectionDate);
    ASSERT_EQ(commands.size(), 4);
    // The builder adds the shift, principal OR, batch and employee after value 16; no bank code for this client.
    EXPECT_EQ(commands[0],
              QStringLiteral("billing..spCash_SaveOR_Master'OR0093500M', '12/03/2026', '-7000', '-7000', '', '', '0', "
                             "'', '0', 'CASHIER1', '3601', '', 'VILLANUEVA, RAMON', 'I', 'O','OVER DEPOSIT REFUND', "
                             "'1','PO-1','1', 'CASHIER1', 'OVER DEPOSIT REFUND', 'DO', '', '', '', '', '0', '0', '0', "
                             "'0', '', '', ''"));
    // The refund line carries the negated gross, row type 'C' and trans code DO. The numeric ID
    // 3601 appears twice in it.
    EXPECT_EQ(commands[1],
              QStringLiteral("billing..spCash_SavePayment_Discount 'VILLANUEVA, RAMON', '', '', '-10000', 'CASHIER1', "
                             "'C', '', '', '', '', '12/03/2026', '3601', 'DO', '', 'I', 'OR0093500M', '', '',  1.00, "
                             "'', 0.00, 'O', '', '3601', 'N', 'N', '0', '', '','','','False'"));

    SaveOverDepositRefund(*Db(), Refund(), kCollectionDate);
    EXPECT_EQ(Rows(QStringLiteral("select Amount, PatientType, PaymentType, PaymentFor, TransCode from "
                                  "BILLING..tbCashORMaster where RefNum = 'OR0093500M'")),
              QStringList{QStringLiteral("-7000|I|O|OVER DEPOSIT REFUND|DO")});
    // Ordered by PaymentID: the refund line comes first, then the fee lines in fee order. D002,
    // which has no fee, gets no row. The doctorless fee keeps an empty ItemID.
    EXPECT_EQ(Rows(QStringLiteral("select TransCode, RowType, Amount, ItemID, WTax from "
                                  "BILLING..tbCashPaymentDiscount where RefNum = 'OR0093500M' order by PaymentID")),
              (QStringList{QStringLiteral("DO|C|-10000||0"), QStringLiteral("PO|P|2000|D001|10"),
                           QStringLiteral("PO|P|1000||0")}));
}

TEST_F(RefundSave, ANumberUsedMeanwhileOrAnyFailedStatementLeavesNothing)
{
    // Arms a failure at the nth text the save sends, for n = 1, 2, and so on. Each failing pass
    // must leave both tables empty, so every statement before the failure is undone with it.
    for (int n = 1;; ++n) {
        db::testing::FailNthText(n);
        bool failed = false;
        try {
            SaveOverDepositRefund(*Db(), Refund(), kCollectionDate);
        } catch (const db::DbError &) {
            failed = true;
        }
        const int sent = db::testing::TextsSent();
        db::testing::Disarm();
        // Fewer texts sent than n means the armed failure never fired and the save ran to its end.
        // That final pass is the one save counted after the loop.
        if (sent < n)
            break;
        EXPECT_TRUE(failed);
        EXPECT_EQ(Count(QStringLiteral("BILLING..tbCashORMaster")), 0) << "failed at text " << n;
        EXPECT_EQ(Count(QStringLiteral("BILLING..tbCashPaymentDiscount")), 0) << "failed at text " << n;
    }
    // Saved once; the same number again is refused by the master's key with nothing more written.
    ASSERT_EQ(Count(QStringLiteral("BILLING..tbCashPaymentDiscount")), 3);
    EXPECT_THROW(SaveOverDepositRefund(*Db(), Refund(), kCollectionDate), db::DbError);
    EXPECT_EQ(Count(QStringLiteral("BILLING..tbCashPaymentDiscount")), 3);
}

TEST_F(RefundSave, TheWindowRefusesBadEntriesAndAUsedNumber)
{
    // The patient ID is typed first so the validators and the save below work against patient
    // 3601.
    frmRefund window;
    window.show();
    auto box = [&](const QString &name) { return window.findChild<QLineEdit *>(name); };
    box(QStringLiteral("txtIDNum"))->setText(QStringLiteral("3601"));
    // Each case types a text into one box and runs that box's validator. A null message means no
    // message is expected and cancel must stay false.
    struct Case
    {
        const char *box;
        const char *text;
        const char *message; // null: accepted
    } cases[] = {
        {"txtRefNum", "0093500M", nullptr},
        {"txtGrossAmount", "ABC", "Amount entered is not a valid number."},
        {"txtGrossAmount", "0", "Amount must not be equal or less than zero."},
        {"txtGrossAmount", "1,500", nullptr},
        {"txtPFAmount(0)", "", nullptr},
        {"txtPFAmount(0)", "-5", "Amount must not be equal or less than zero."},
        {"txtWTax(0)", "", "Tax entered is not a valid number."},
    };
    for (const Case &c : cases) {
        const QString name = QLatin1String(c.box);
        box(name)->setText(QLatin1String(c.text));
        bool cancel = false;
        ui::MessageScript messages;
        if (c.message)
            messages.Expect(QLatin1String(c.message));
        // Dispatches by box name. The fee and tax cases all use row 0.
        if (name == QLatin1String("txtRefNum"))
            window.txtRefNum_Validate(cancel);
        else if (name == QLatin1String("txtGrossAmount"))
            window.txtGrossAmount_Validate(cancel);
        else if (name.startsWith(QLatin1String("txtPFAmount")))
            window.txtPFAmount_Validate(0, cancel);
        else
            window.txtWTax_Validate(0, cancel);
        // Cancel must be set exactly when a message was expected. Note that an empty fee passes
        // while an empty tax is refused.
        EXPECT_EQ(cancel, c.message != nullptr) << c.box << " " << c.text;
    }
    // The first case typed 0093500M; the validator completed it to OR0093500M.
    EXPECT_EQ(box(QStringLiteral("txtRefNum"))->text(), QStringLiteral("OR0093500M"));

    // An emptied fee box counts for nothing in the total the save recomputes.
    box(QStringLiteral("txtPFAmount(0)"))->setText(QStringLiteral("500"));
    bool cancel = false;
    window.txtPFAmount_Validate(0, cancel);
    EXPECT_EQ(box(QStringLiteral("txtPFPayment"))->text(), QStringLiteral("500"));
    box(QStringLiteral("txtPFAmount(0)"))->clear();
    // The save recomputes from the boxes: the gross of 1,500 less the emptied fee (0) gives a
    // master amount of -1,500. Save-next then empties the reference number box.
    window.cmdSaveNext_Click();
    EXPECT_EQ(Rows(QStringLiteral("select Amount from BILLING..tbCashORMaster where RefNum = 'OR0093500M'")),
              QStringList{QStringLiteral("-1500")});
    EXPECT_TRUE(box(QStringLiteral("txtRefNum"))->text().isEmpty());

    // The number just saved is now refused by its validator. Saving with the gross left empty
    // stops at its own message and keeps the window open.
    box(QStringLiteral("txtRefNum"))->setText(QStringLiteral("OR0093500M"));
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("OR0093500M was already used."));
    window.txtRefNum_Validate(cancel);
    EXPECT_TRUE(cancel);
    messages.Expect(QStringLiteral("Please input the Total Hospital Refund."));
    window.cmdSaveExit_Click();
    EXPECT_TRUE(window.isVisible());

    // More than the deposit still holds beyond the bills is refused at the save, the window kept as typed.
    box(QStringLiteral("txtRefNum"))->setText(QStringLiteral("OR0093501M"));
    box(QStringLiteral("txtIDNum"))->setText(QStringLiteral("3601"));
    box(QStringLiteral("txtGrossAmount"))->setText(QStringLiteral("30,501"));
    messages.Expect(QStringLiteral("Amount must not be more than the patient's excess deposit of 30,500.00."));
    window.cmdSaveExit_Click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(box(QStringLiteral("txtGrossAmount"))->text(), QStringLiteral("30,501"));
    EXPECT_EQ(Count(QStringLiteral("BILLING..tbCashORMaster")), 1);
}

// Every amount box of the refund, cash-advance and refund-transfer windows refuses, with its own message, an amount
// that money cannot hold, as it refuses any amount that is not valid: nothing is thrown and the focus stays.
TEST_F(RefundSave, EveryAmountBoxRefusesAnAmountMoneyCannotHold)
{
    // The three windows are never shown; only their boxes and validators are driven.
    frmRefund refund;
    frmCashAdvance advance;
    frmRefundToOtherPatient transfer;
    const auto box = [](QWidget &window, const char *name) {
        return window.findChild<QLineEdit *>(QLatin1String(name));
    };
    // Each entry names the box for the trace and pairs the box with its validator and the message
    // that validator is expected to raise.
    struct Box
    {
        const char *name;
        QLineEdit *box;
        std::function<void(bool &)> validate;
        const char *message;
    };
    const Box boxes[] = {
        {"refund gross", box(refund, "txtGrossAmount"), [&](bool &c) { refund.txtGrossAmount_Validate(c); },
         "Amount entered is not a valid number."},
        {"refund fee", box(refund, "txtPFAmount(0)"), [&](bool &c) { refund.txtPFAmount_Validate(0, c); },
         "Amount entered is not a valid number."},
        {"refund tax", box(refund, "txtWTax(0)"), [&](bool &c) { refund.txtWTax_Validate(0, c); },
         "Tax entered is not a valid number."},
        {"cash advance", box(advance, "txtPFAmount(0)"), [&](bool &c) { advance.txtPFAmount_Validate(c); },
         "Amount entered is not a valid number."},
        {"transfer gross", box(transfer, "txtGrossAmount"), [&](bool &c) { transfer.txtGrossAmount_Validate(c); },
         "Amount entered is not a valid number."},
    };
    for (const Box &b : boxes) {
        ASSERT_NE(b.box, nullptr) << b.name;
        // Sixteen digits, exponent forms of both signs, and a trillion with separators are all
        // beyond what a box takes. Each must be refused with the box's message and its text left
        // untouched.
        for (const char *typed : {"1000000000000000", "1e20", "-1e20", "1,000,000,000,000.00"}) {
            SCOPED_TRACE(testing::Message() << b.name << " " << typed);
            b.box->setText(QLatin1String(typed));
            ui::MessageScript messages;
            messages.Expect(QLatin1String(b.message));
            bool cancel = false;
            b.validate(cancel);
            EXPECT_TRUE(cancel);
            EXPECT_EQ(b.box->text(), QLatin1String(typed));
        }
        // The largest amount a box takes still passes.
        b.box->setText(QStringLiteral("999,999,999.99"));
        // A fresh cancel flag, so a pass here is not masked by the refusals above.
        bool cancel = false;
        b.validate(cancel);
        EXPECT_FALSE(cancel) << b.name;
    }
}

using CashAdvance = RefundAdvanceFixture;

// Fills the entry's fields in declaration order: type, code, name and amount as given, then a
// fixed date text and collector name.
CashAdvanceEntry Advance(const char *type, const char *code, const char *name, const char *amount)
{
    return {QLatin1String(type),   QLatin1String(code),          QLatin1String(name),
            QLatin1String(amount), QStringLiteral("12/03/2026"), QStringLiteral("CARLA REYES")};
}

// The counter holds 41 with a null suffix. The read adds one and falls back to CA, so the number
// is 42 padded to eight digits plus the suffix: 00000042CA.
TEST_F(CashAdvance, NumbersTheAdvanceAndWritesItsRowAndPaymentLine)
{
    Insert(QStringLiteral("BILLING..tbCashAdvancePaymentNumber"), {{"LastCANum", 41}, {"SUFFIX", QVariant()}});
    // Records every text sent between Start and Stop, so the exact statements can be looked up
    // below.
    SqlTrace trace;
    ASSERT_TRUE(trace.Start());
    EXPECT_EQ(
        SaveCashAdvance(*Db(), Advance("01 - PROF. FEE", "D001", "DR. AQUINO, ROBERTO", "1,500"), kCollectionDate),
        QStringLiteral("00000042CA"));
    SqlTrace::Stop();
    const QStringList sent = trace.Lines();
    // The counter is read through the postings' shared locked read: another workstation waits until this save ends.
    EXPECT_TRUE(sent.contains(QStringLiteral("select ( ISNULL(LastCANum, 0 ) + 1 ) as LastCANum, ISNULL(SUFFIX,'CA') "
                                             "AS SUFFIX from BILLING..tbCashAdvancePaymentNumber with (UPDLOCK, "
                                             "HOLDLOCK)")))
        << qPrintable(sent.join(QLatin1Char('\n')));
    // The counter is written back with the number just used.
    EXPECT_TRUE(sent.contains(QStringLiteral("UPDATE Billing..tbCashAdvancePaymentNumber SET LastCANum = 42")));
    // The amount is negated and the type keeps only the 01 code from "01 - PROF. FEE". The revenue
    // is Z1 and GETDATE() stamps the row.
    EXPECT_TRUE(sent.contains(
        QStringLiteral("INSERT INTO BILLING..TbCashAdvanceMaster VALUES('00000042CA', -1500,'01','D001','CASHIER1',"
                       "'12/03/2026','DR. AQUINO, ROBERTO', GETDATE(),'Z1','CARLA REYES')")));
    // For an advance, the payment line puts CASH where a refund line puts the patient ID, and CA
    // where a refund line puts the patient type.
    EXPECT_TRUE(sent.contains(QStringLiteral(
        "billing..spCash_SavePayment_Discount '', '', '', '-1500', 'CASHIER1', 'P', '', '', '', '', '12/03/2026', "
        "'CASH', 'Z1', 'D001', 'O', '00000042CA', '', '',  1.00, '', 0.00, 'CA', '', 'CASH', 'N', 'N', '0', '', "
        "'','','','False'")));
    EXPECT_EQ(Scalar(QStringLiteral("select LastCANum from BILLING..tbCashAdvancePaymentNumber")).toInt(), 42);

    // With the revenue match on, the match of Z2 is the advance's revenue code; the counter passes 32767.
    WorkstationState::Instance().SiteSettings.ActivateRevenueMatch = 1;
    Insert(QStringLiteral("BILLING..tbBilling_RevenueMatch"), {{"Revenueid", "Z2"}, {"MatchID", "OT"}});
    // The counter goes to 40,000 and the suffix to CB, so the next number is 00040001CB.
    Exec(QStringLiteral("update BILLING..tbCashAdvancePaymentNumber set LastCANum = 40000, SUFFIX = 'CB'"));
    EXPECT_EQ(SaveCashAdvance(*Db(), Advance("02 - OTHERS", "", "OTHERS", "25"), kCollectionDate),
              QStringLiteral("00040001CB"));
    EXPECT_EQ(Rows(QStringLiteral("select CANumber, Amount, CAType, RevenueID from BILLING..TbCashAdvanceMaster "
                                  "order by CANumber")),
              (QStringList{QStringLiteral("00000042CA|-1500|01|Z1"), QStringLiteral("00040001CB|-25|02|OT")}));
}

TEST_F(CashAdvance, WithoutACounterOrAtAFailedStatementNothingIsWritten)
{
    // With no counter row, the save throws its own CashAdvanceNotSetUp rather than a database
    // error, and no master row appears.
    EXPECT_THROW(SaveCashAdvance(*Db(), Advance("02 - OTHERS", "", "OTHERS", "25"), kCollectionDate),
                 CashAdvanceNotSetUp);
    EXPECT_EQ(Count(QStringLiteral("BILLING..TbCashAdvanceMaster")), 0);

    Insert(QStringLiteral("BILLING..tbCashAdvancePaymentNumber"), {{"LastCANum", 7}, {"SUFFIX", "CA"}});
    // The same fail-at-each-text loop as for refunds. Here the counter must also stay at 7 on
    // every failing pass, so the number's increment is undone along with the rows.
    for (int n = 1;; ++n) {
        db::testing::FailNthText(n);
        try {
            SaveCashAdvance(*Db(), Advance("02 - OTHERS", "", "OTHERS", "25"), kCollectionDate);
        } catch (const db::DbError &) {
        }
        const int sent = db::testing::TextsSent();
        db::testing::Disarm();
        if (sent < n)
            break;
        EXPECT_EQ(Scalar(QStringLiteral("select LastCANum from BILLING..tbCashAdvancePaymentNumber")).toInt(), 7)
            << "failed at text " << n;
        EXPECT_EQ(Count(QStringLiteral("BILLING..TbCashAdvanceMaster")), 0) << "failed at text " << n;
        EXPECT_EQ(Count(QStringLiteral("BILLING..tbCashPaymentDiscount")), 0) << "failed at text " << n;
    }
    // Only the final, unfailed pass wrote an advance.
    EXPECT_EQ(Count(QStringLiteral("BILLING..TbCashAdvanceMaster")), 1);
}

TEST_F(CashAdvance, TheWindowAsksRefusesAndStillClosesAfterNo)
{
    // Allocated with new and watched through a QPointer, because the later save-exit may close or
    // delete the window. The pointer turns null if it is deleted.
    auto *window = new frmCashAdvance;
    QPointer<frmCashAdvance> open(window);
    window->show();
    auto box = [&](const char *name) { return window->findChild<QLineEdit *>(QLatin1String(name)); };
    // A new window starts on the professional-fee type.
    EXPECT_EQ(window->findChild<QComboBox *>(QStringLiteral("cboCAType"))->currentText(),
              QStringLiteral("01 - PROF. FEE"));
    {
        // No counter row: nothing written and the cashier told why.
        box("txtItemName(0)")->setText(QStringLiteral("OTHERS"));
        box("txtPFAmount(0)")->setText(QStringLiteral("25"));
        ui::MessageScript messages;
        // Every save first asks for confirmation; the script answers each question in the order it
        // is expected.
        messages.Expect(QStringLiteral("Do you wish to continue with the Cash Advance?")).Answer(ui::vbYes);
        messages.Expect(QStringLiteral("Cash Advance was not processed! No cash advance number is set up."));
        window->cmdSaveNext_Click();
    }
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Do you wish to continue with the Cash Advance?")).Answer(ui::vbYes);
        messages.Expect(QStringLiteral("Please enter Recepient of Cash Advance."));
        window->cmdSaveNext_Click(); // the reset emptied the name
        box("txtItemName(0)")->setText(QStringLiteral("OTHERS"));
        messages.Expect(QStringLiteral("Do you wish to continue with the Cash Advance?")).Answer(ui::vbYes);
        // With the name typed again, the save now stops at the amount.
        messages.Expect(QStringLiteral("Cash Advance was not processed! Invalid amount."));
        window->cmdSaveNext_Click();
        // A save the database refuses keeps the window and its entry.
        Insert(QStringLiteral("BILLING..tbCashAdvancePaymentNumber"), {{"LastCANum", 0}, {"SUFFIX", "CA"}});
        box("txtItemName(0)")->setText(QStringLiteral("OTHERS")); // the refusal's reset emptied it
        box("txtPFAmount(0)")->setText(QStringLiteral("25"));
        // Fails the save's first text. The error message that follows is answered OK without
        // fixing its wording.
        db::testing::FailNthText(1);
        messages.Expect(QStringLiteral("Do you wish to continue with the Cash Advance?")).Answer(ui::vbYes);
        messages.Answer(ui::vbOK);
        window->cmdSaveExit_Click();
        db::testing::Disarm();
        ASSERT_FALSE(open.isNull());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Count(QStringLiteral("BILLING..TbCashAdvanceMaster")), 0);
        EXPECT_EQ(box("txtPFAmount(0)")->text(), QStringLiteral("25"));
        // Answering No lets save-exit close the window with nothing saved.
        messages.Expect(QStringLiteral("Do you wish to continue with the Cash Advance?")).Answer(ui::vbNo);
        window->cmdSaveExit_Click();
    }
    EXPECT_EQ(Count(QStringLiteral("BILLING..TbCashAdvanceMaster")), 0);
    // Either a deleted window or a hidden one passes. Deleting through the pointer is a no-op when
    // it is already null.
    EXPECT_TRUE(open.isNull() || !open->isVisible());
    delete open.data();
}

// Both sides start from a counter of 0. The peer process gets the database folder and a count of
// 8, and prints one advance number per line.
TEST_F(CashAdvance, TwoWorkstationsGetConsecutiveNumbers)
{
    Insert(QStringLiteral("BILLING..tbCashAdvancePaymentNumber"), {{"LastCANum", 0}, {"SUFFIX", "CA"}});
    QProcess peer;
    peer.start(QStringLiteral(ADVANCE_PEER), {Folder(), QStringLiteral("8")});
    ASSERT_TRUE(peer.waitForStarted(10000));
    QStringList here;
    // These eight saves run while the peer saves its own, so both contend for the locked counter
    // read.
    for (int i = 0; i < 8; ++i)
        here << SaveCashAdvance(*Db(), Advance("02 - OTHERS", "", "OTHERS", "10"), kCollectionDate);
    ASSERT_TRUE(peer.waitForFinished(60000));
    const QStringList there =
        QString::fromLocal8Bit(peer.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(there.size(), 8) << qPrintable(there.join(QLatin1Char(' ')));
    // The set drops duplicates. Sixteen distinct numbers, a counter of 16 and sixteen rows show
    // that no number was handed out twice or skipped.
    QSet<QString> numbers(here.begin(), here.end());
    numbers.unite(QSet<QString>(there.begin(), there.end()));
    EXPECT_EQ(numbers.size(), 16);
    EXPECT_TRUE(numbers.contains(QStringLiteral("00000016CA")));
    EXPECT_EQ(Scalar(QStringLiteral("select LastCANum from BILLING..tbCashAdvancePaymentNumber")).toInt(), 16);
    EXPECT_EQ(Count(QStringLiteral("BILLING..TbCashAdvanceMaster")), 16);
}

} // namespace
