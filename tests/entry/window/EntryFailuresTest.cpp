// Receipt entry when the database fails, on the demo hospital with every folder of receipt entry in place: each
// check of the four windows' boxes, the windows' opening, their Reset, the series options and the number proposed
// once a receipt is saved, run again and again with the n-th text sent to the database failed (n = 1, 2, ...).
// Nothing leaves the handler, the failure is shown, the busy pointer is gone and nothing is written. And typed
// amounts that money cannot hold, refused by each amount box's own check with its own message.

#include "entry/save/SaveEntry.h"
#include "entry/save/SaveHooks.h"
#include "entry/window/EntryHooks.h"
#include "entry/window/ReceiptToSave.h"
#include "entry/wiring/EntryWiring.h"
#include "fixtures/EntryWindowFixture.h"
#include "fixtures/WorkstationTest.h"
#include "hospitaldb/CreateHospital.h"
#include "main/WorkstationState.h"
#include "platform/db/TestSeam.h"
#include "platform/db/sqlite/StandinSchema.h"
#include "platform/text/Conversions.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/support/ShownFailure.h"
#include "platform/ui/support/UiTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace {

using Kind = EntryWindowKind;

// What other connections committed to the hospital's files since the watch began: SQLite's data_version of one
// read-only connection per database changes with every commit made through any other connection.
class WriteWatch
{
public:
    explicit WriteWatch(const QString &folder)
    {
        for (const QString &database : db::standin::DatabaseNames()) {
            sqlite3 *handle = nullptr;
            sqlite3_open_v2(db::standin::DatabaseFilePath(folder, database).toUtf8().constData(), &handle,
                            SQLITE_OPEN_READONLY, nullptr);
            m_handles.push_back(handle);
        }
    }
    ~WriteWatch()
    {
        for (sqlite3 *handle : m_handles)
            sqlite3_close(handle);
    }
    WriteWatch(const WriteWatch &) = delete;
    WriteWatch &operator=(const WriteWatch &) = delete;

    QList<qint64> Versions() const
    {
        QList<qint64> versions;
        for (sqlite3 *handle : m_handles) {
            sqlite3_stmt *statement = nullptr;
            qint64 version = -1;
            if (sqlite3_prepare_v2(handle, "PRAGMA data_version", -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW)
                version = sqlite3_column_int64(statement, 0);
            sqlite3_finalize(statement);
            versions << version;
        }
        return versions;
    }

private:
    std::vector<sqlite3 *> m_handles;
};

// Chooses the payment code whose text begins so (its Click runs).
void Choose(frmReceiptEntry &window, const QString &code)
{
    const int index = window.cboPaymentCode->findText(code, Qt::MatchStartsWith);
    ASSERT_GE(index, 0) << qPrintable(code);
    window.cboPaymentCode->setCurrentIndex(index);
}

// Puts the focus into the box as the cashier does and types the text over what it shows.
void Type(QLineEdit *box, const QString &text)
{
    box->setEnabled(true);
    box->setReadOnly(false);
    box->setFocus();
    box->setText(text);
}

// Leaves the focused box by Tab: its Validate runs.
void Tab()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

bool ShowsInjectedFailure(const QList<ui::Prompt> &prompts)
{
    for (const ui::Prompt &prompt : prompts) {
        if (ShowsDatabaseFailure(prompt, db::testing::InjectedError()))
            return true;
    }
    return false;
}

} // namespace

// The demo hospital, the user E0042 logged in, the hospital's listings, every folder of receipt entry registered.
class EntryFailures : public WorkstationTest
{
protected:
    QString TemplateFolder() const override { return DemoHospitalTemplate(); }

    void SetUp() override
    {
        WorkstationTest::SetUp();
        LogIn(QStringLiteral("E0042"));
        InstallHospitalLookups();
        ReceiptSeriesRecord &series = WorkstationState::Instance().ReceiptSeries;
        series.NextORNumber = 5000;
        series.ORSuffix = QStringLiteral("A");
        series.NextManualORNumber = 5000;
        series.ManualORSuffix = QStringLiteral("M");
        series.NextPRNumber = 5000;
        EntryHooks::Reset();
        SaveHooks::Reset();
        RegisterReceiptEntry(EntryHooks::Instance(), SaveHooks::Instance());
        m_watch = std::make_unique<WriteWatch>(Folder());
    }

    void TearDown() override
    {
        db::testing::Disarm();
        m_watch.reset();
        EntryHooks::Reset();
        SaveHooks::Reset();
        WorkstationTest::TearDown();
    }

    // What one run of an action showed and sent.
    struct Run
    {
        QList<ui::Prompt> prompts;
        int sent = 0;
    };

    // Runs the action with the n-th text it sends failed. Message boxes get the answer a cautious cashier gives
    // (Cancel, else No), modal windows close unanswered; nothing of that is a fault here.
    Run FailNth(int n, const std::function<void()> &action)
    {
        Run run;
        {
            ui::SetFailureHook([](const QString &) {});
            ui::MessageScript messages;
            ui::ModalScript modals;
            db::testing::FailNthText(n);
            action();
            run.sent = db::testing::TextsSent();
            db::testing::Disarm();
            run.prompts = messages.Prompts();
        }
        InstallUiFailureHook();
        return run;
    }

    // Fails each text of the action in turn, on a fresh window of the kind made ready by `prepare` each time:
    // every failure is shown, leaves no busy pointer and writes nothing. Gives how many texts the action sends
    // when none fails.
    int FailEachTextInTurn(Kind kind, const std::function<void(frmReceiptEntry &)> &prepare,
                           const std::function<void(frmReceiptEntry &)> &action)
    {
        const QList<qint64> before = m_watch->Versions();
        for (int n = 1;; ++n) {
            SCOPED_TRACE(n);
            std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind);
            prepare(*window);
            const Run run = FailNth(n, [&] { action(*window); });
            if (run.sent < n)
                return n - 1;
            QStringList shown;
            for (const ui::Prompt &prompt : run.prompts)
                shown << prompt.prompt;
            EXPECT_TRUE(ShowsInjectedFailure(run.prompts)) << qPrintable(shown.join(QStringLiteral(" | ")));
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_EQ(m_watch->Versions(), before) << "written";
        }
    }

    std::unique_ptr<WriteWatch> m_watch;
};

// ---- Each check of the boxes --------------------------------------------------------------------------------

struct BoxCheck
{
    Kind kind;
    const char *paymentCode;
    QLineEdit *frmReceiptEntry::*box;
    const char *typed;
    int texts; // at least this many texts reach the database while the check runs
};

void PrintTo(const BoxCheck &check, std::ostream *out)
{
    *out << EntryWindowKindName(check.kind) << ' ' << check.paymentCode << " \"" << check.typed << '"';
}

class EveryBoxCheck : public EntryFailures, public ::testing::WithParamInterface<BoxCheck>
{};

TEST_P(EveryBoxCheck, ShowsEachFailingTextAndWritesNothing)
{
    const BoxCheck &check = GetParam();
    const int texts = FailEachTextInTurn(
        check.kind,
        [&check](frmReceiptEntry &window) {
            Choose(window, QString::fromLatin1(check.paymentCode));
            Type(window.*check.box, QString::fromLatin1(check.typed));
        },
        [](frmReceiptEntry &) { Tab(); });
    EXPECT_GE(texts, check.texts);
}

// The checks that read the database, with the texts each sends when none fails.
INSTANTIATE_TEST_SUITE_P(OfTheFourWindows, EveryBoxCheck,
                         ::testing::Values(
                             // The discount types, the patient listing, the other information, the company count, the
                             // pending assessment, the hospital bill.
                             BoxCheck{Kind::Standard, "INPATIENT", &frmReceiptEntry::txtIDNum, "1002", 6},
                             // "In Patient Deposit?" answered No: the out-patient listing, then the bills.
                             BoxCheck{Kind::Standard, "DEPOSIT", &frmReceiptEntry::txtIDNum, "1002", 5},
                             BoxCheck{Kind::Standard, "COMPANY", &frmReceiptEntry::txtIDNum, "C003", 2},
                             // The hospital number's look-up.
                             BoxCheck{Kind::Standard, "CASH", &frmReceiptEntry::txtAccountNum, "H0004", 2},
                             // The slip's status and rows, then its items' look-ups.
                             BoxCheck{Kind::Standard, "CASH", &frmReceiptEntry::txtChargeSlip, "CS0000602", 8},
                             // The revenue listing and the revenue's information.
                             BoxCheck{Kind::Standard, "CASH", &frmReceiptEntry::txtTransCode, "LB", 2},
                             // A cash assessment typed as the payor's name.
                             BoxCheck{Kind::Standard, "CASH", &frmReceiptEntry::txtPatientName, "AS0000101", 7},
                             // sp_Cash_LoadORNumber; the receipt number's look-up.
                             BoxCheck{Kind::Standard, "CASH", &frmReceiptEntry::txtSearch, "123", 1},
                             BoxCheck{Kind::Standard, "CASH", &frmReceiptEntry::txtRefNum, "OR004000A", 1},
                             BoxCheck{Kind::SequenceMode, "OPD", &frmReceiptEntry::txtIDNum, "5001B", 6},
                             BoxCheck{Kind::SequenceMode, "CASH", &frmReceiptEntry::txtChargeSlip, "AS0000101", 7},
                             // The patient listing, the other information, the hospital bill.
                             BoxCheck{Kind::Manual, "INPATIENT", &frmReceiptEntry::txtIDNum, "1002", 3},
                             // The revenue listing and the revenue's information.
                             BoxCheck{Kind::Manual, "CASH", &frmReceiptEntry::txtTransCode, "XR", 2},
                             BoxCheck{Kind::Manual, "CASH", &frmReceiptEntry::txtChargeSlip, "CS0000602", 5},
                             BoxCheck{Kind::Manual, "CASH", &frmReceiptEntry::txtSearch, "123", 1},
                             BoxCheck{Kind::Temporary, "DEPOSIT", &frmReceiptEntry::txtIDNum, "1002", 3},
                             BoxCheck{Kind::Temporary, "COMPANY", &frmReceiptEntry::txtIDNum, "C003", 1},
                             BoxCheck{Kind::Temporary, "CASH", &frmReceiptEntry::txtTransCode, "XR", 2},
                             BoxCheck{Kind::Temporary, "CASH", &frmReceiptEntry::txtChargeSlip, "AS0000101", 4}));

// ---- The windows' own events ----------------------------------------------------------------------------------

class WindowEvents : public EntryFailures, public ::testing::WithParamInterface<Kind>
{};

TEST_P(WindowEvents, OpeningShowsAFailingListOrNumberAndOpensTheWindowAllTheSame)
{
    const QList<qint64> before = m_watch->Versions();
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        std::unique_ptr<frmReceiptEntry> window;
        const Run run = FailNth(n, [&] { window = OpenEntryWindow(GetParam()); });
        ASSERT_TRUE(window);
        // The card list keeps its empty first entry; the payment codes are there.
        EXPECT_EQ(window->cboCard->itemText(0), QString());
        EXPECT_EQ(window->cboPaymentCode->currentIndex(), 0);
        EXPECT_FALSE(window->Engine().SkipPaymentCodeClick);
        if (run.sent < n) {
            EXPECT_GT(n, 2);
            break;
        }
        EXPECT_TRUE(ShowsInjectedFailure(run.prompts));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(m_watch->Versions(), before);
}

TEST_P(WindowEvents, ResetShowsAFailingCardListOrNumberAndClearsTheScreenAllTheSame)
{
    const int texts = FailEachTextInTurn(
        GetParam(),
        [](frmReceiptEntry &window) {
            window.txtRefNum->clear();
            window.txtCheckNum->setText(QStringLiteral("12345"));
        },
        [](frmReceiptEntry &window) {
            window.cmdReset->click();
            EXPECT_EQ(window.txtCheckNum->text(), QString());
            EXPECT_EQ(window.cboCard->itemText(0), QString());
            EXPECT_FALSE(window.Engine().SkipPaymentCodeClick);
        });
    EXPECT_GE(texts, GetParam() == Kind::SequenceMode ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(OfTheFourWindows, WindowEvents,
                         ::testing::Values(Kind::Standard, Kind::SequenceMode, Kind::Manual, Kind::Temporary),
                         [](const ::testing::TestParamInfo<Kind> &info) {
                             QString name = QString::fromLatin1(EntryWindowKindName(info.param));
                             name.remove(QLatin1Char('-'));
                             return name.toStdString();
                         });

TEST_F(EntryFailures, ASeriesOptionShowsAFailingNumberSearchAndKeepsTheNumber)
{
    WorkstationState::Instance().SiteSettings.isSepORVAT = true;
    std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(Kind::Standard);
    window->txtRefNum->setText(QStringLiteral("OR005000A"));
    const Run run = FailNth(1, [&window] { window->optVat->setChecked(true); });
    EXPECT_EQ(run.sent, 1);
    EXPECT_TRUE(ShowsInjectedFailure(run.prompts));
    EXPECT_EQ(window->txtRefNum->text(), QStringLiteral("OR005000A"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(EntryFailures, TheTRNumberBoxShowsAFailingLookUpKeepsTheFocusAndAddsNothing)
{
    for (const Kind kind : {Kind::Standard, Kind::SequenceMode, Kind::Manual}) {
        SCOPED_TRACE(EntryWindowKindName(kind));
        std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind);
        Type(window->txtSearch, QStringLiteral("123"));
        const Run run = FailNth(1, [] { Tab(); });
        ASSERT_EQ(run.prompts.size(), 1);
        EXPECT_TRUE(ShowsDatabaseFailure(run.prompts[0], db::testing::InjectedError()));
        EXPECT_EQ(QApplication::focusWidget(), window->txtSearch);
        EXPECT_EQ(window->txtSearch->text(), QStringLiteral("PR123"));
        EXPECT_EQ(window->Engine().grdTR.Rows(), 0);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(EntryFailures, NoToAPendingAssessmentShowsAFailingNumberSearchAndReturnsToThePaymentCode)
{
    Exec(QStringLiteral("INSERT INTO BILLING..tbCashAssessment (RefNum, IDNum, TransDate) VALUES ('AS0099001', "
                        "'1002', GetDate())"));
    const QList<qint64> before = m_watch->Versions();
    // The cautious answer to the question is No: the next number is searched for and the cashier goes back to the
    // payment code. Some n fails that search.
    bool failedTheSearch = false;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(Kind::Standard);
        Choose(*window, QStringLiteral("INPATIENT"));
        window->txtRefNum->setText(QStringLiteral("OR004999A"));
        Type(window->txtIDNum, QStringLiteral("1002"));
        const Run run = FailNth(n, [] { Tab(); });
        if (run.sent < n)
            break;
        EXPECT_TRUE(ShowsInjectedFailure(run.prompts));
        EXPECT_FALSE(window->Engine().SkipPaymentCodeClick);
        EXPECT_EQ(m_watch->Versions(), before);
        const bool asked = run.prompts.value(0).prompt.startsWith(QStringLiteral("This patient currently has a"));
        if (asked && window->txtRefNum->text() == QStringLiteral("OR004999A")) {
            failedTheSearch = true;
            EXPECT_EQ(QApplication::focusWidget(), window->cboPaymentCode);
            EXPECT_TRUE(window->cboPaymentCode->isEnabled());
        }
    }
    EXPECT_TRUE(failedTheSearch);
}

// A save that returns 0 has committed its receipt; then the n-th text fails.
struct SavedReceipt : clsSaveSlice
{
    SavedReceipt()
        : clsSaveSlice(WorkstationState::Instance())
    {}
    int failAfterSave = 0;
    ReceiptSaveResult SaveReceipt(const ReceiptToSave &receipt, const db::ConnectionPtr &, QWidget *) override
    {
        db::testing::FailNthText(failAfterSave);
        ReceiptSaveResult saved;
        saved.Code = 0;
        saved.LoyaltyCard = receipt.LoyaltyCard;
        saved.RegisteredCashPayer = receipt.RegisteredCashPayer;
        return saved;
    }
};

TEST_F(EntryFailures, AfterASavedReceiptAFailureIsNoFailedSaveAndTheScreenIsClearedAllTheSame)
{
    for (const Kind kind : {Kind::Standard, Kind::Manual, Kind::Temporary}) {
        SCOPED_TRACE(EntryWindowKindName(kind));
        for (int n = 1;; ++n) {
            SCOPED_TRACE(n);
            auto saved = std::make_shared<SavedReceipt>();
            saved->failAfterSave = n;
            std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind);
            window->Engine().Slices.Save = saved;
            Choose(*window, QStringLiteral("DEPOSIT"));
            window->txtPatientName->setText(QStringLiteral("DELA CRUZ, JUAN"));
            window->txtChargeSlip->setText(QStringLiteral("1002"));
            window->txtTotalAmount->setText(QStringLiteral("100.00"));
            window->txtCashAmount->setText(QStringLiteral("100.00"));
            window->txtTotalPayment->setText(QStringLiteral("100.00"));
            window->Engine().grdSlips.SetTextMatrix(1, ReceiptLineCol::Reference, QStringLiteral("1002"));
            const Run run = FailNth(-1, [&] { window->cmdSave->click(); });
            QStringList shown;
            for (const ui::Prompt &prompt : run.prompts)
                shown << prompt.prompt;
            const int after = run.sent; // counted from the save's end
            for (const QString &text : shown)
                EXPECT_FALSE(text.startsWith(QStringLiteral("Saving of data is not successful")));
            EXPECT_EQ(window->txtPatientName->text(), QString()) << qPrintable(shown.join(QStringLiteral(" | ")));
            EXPECT_EQ(window->txtTotalAmount->text(), QString());
            EXPECT_FALSE(window->Engine().SkipPaymentCodeClick);
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
            if (after < n) {
                EXPECT_GT(n, 2); // the card list and the next number
                break;
            }
            EXPECT_TRUE(ShowsInjectedFailure(run.prompts)) << qPrintable(shown.join(QStringLiteral(" | ")));
        }
    }
}

// ---- Typed amounts that money cannot hold ---------------------------------------------------------------------

struct AmountBox
{
    Kind kind;
    const char *paymentCode;
    QLineEdit *frmReceiptEntry::*box;
    const char *message;
};

void PrintTo(const AmountBox &box, std::ostream *out)
{
    *out << EntryWindowKindName(box.kind) << ' ' << box.paymentCode << ": " << box.message;
}

class TypedAmounts : public EntryFailures, public ::testing::WithParamInterface<AmountBox>
{};

TEST_P(TypedAmounts, BeyondWhatMoneyHoldsAreRefusedByTheBoxWithItsMessage)
{
    const AmountBox &box = GetParam();
    // 16 digits; exponents either way; grouped, a thousand billions.
    for (const char *typed : {"1000000000000000", "1e20", "-1e20", "1,000,000,000,000.00"}) {
        SCOPED_TRACE(typed);
        std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(box.kind);
        Choose(*window, QString::fromLatin1(box.paymentCode));
        // A line with a reference: the discount boxes work on it.
        window->Engine().CurrentLine = 1;
        window->Engine().grdSlips.SetTextMatrix(1, ReceiptLineCol::Reference, QStringLiteral("CS0000602"));
        window->Engine().grdSlips.SetTextMatrix(1, ReceiptLineCol::GrossAmount, QStringLiteral("500.00"));
        window->txtGrossAmount->setText(QStringLiteral("500.00"));
        window->txtCashAmount->setText(QStringLiteral("500.00"));
        Type(window.get()->*box.box, QString::fromLatin1(typed));
        ui::MessageScript messages;
        messages.Expect(QString::fromLatin1(box.message));
        Tab();
        EXPECT_EQ(QApplication::focusWidget(), window.get()->*box.box);
    }
}

INSTANTIATE_TEST_SUITE_P(
    OfTheFourWindows, TypedAmounts,
    ::testing::Values(
        AmountBox{Kind::Standard, "CASH", &frmReceiptEntry::txtGrossAmount, "Amount entered is not a valid number."},
        AmountBox{Kind::Standard, "DEPOSIT", &frmReceiptEntry::txtGrossAmount, "Invalid entry for Total Payment."},
        AmountBox{Kind::Standard, "CASH", &frmReceiptEntry::txtTotalDiscount,
                  "Invalid entry for discount. Please check your entry."},
        AmountBox{Kind::Standard, "CASH", &frmReceiptEntry::txtPercent, "Invalid entry."},
        AmountBox{Kind::Standard, "COMPANY", &frmReceiptEntry::txtWTax, "Invalid entry for withholding tax."},
        AmountBox{Kind::Standard, "CASH", &frmReceiptEntry::txtCashAmount, "Invalid entry for Cash Amount."},
        AmountBox{Kind::Standard, "CASH", &frmReceiptEntry::txtCashTendered, "Invalid entry for Cash Tendered."},
        AmountBox{Kind::Standard, "CASH", &frmReceiptEntry::txtCheckAmount, "Invalid entry for Total Payment."},
        AmountBox{Kind::Standard, "CASH", &frmReceiptEntry::txtCardAmount, "Invalid entry for Total Payment."},
        AmountBox{Kind::Standard, "DEPOSIT", &frmReceiptEntry::txtTotalAmount, "Invalid entry for Total Payment."},
        AmountBox{Kind::SequenceMode, "CASH", &frmReceiptEntry::txtGrossAmount,
                  "Amount entered is not a valid number."},
        AmountBox{Kind::SequenceMode, "CASH", &frmReceiptEntry::txtPercent, "Invalid entry."},
        AmountBox{Kind::SequenceMode, "CASH", &frmReceiptEntry::txtCashTendered, "Invalid entry for Cash Tendered."},
        AmountBox{Kind::Manual, "CASH", &frmReceiptEntry::txtGrossAmount, "Amount entered is not a valid number."},
        AmountBox{Kind::Manual, "DEPOSIT", &frmReceiptEntry::txtGrossAmount, "Invalid entry for Total Payment."},
        AmountBox{Kind::Manual, "CASH", &frmReceiptEntry::txtTotalDiscount,
                  "Invalid entry for discount. Please check your entry."},
        AmountBox{Kind::Manual, "CASH", &frmReceiptEntry::txtPercent, "Invalid entry."},
        AmountBox{Kind::Manual, "COMPANY", &frmReceiptEntry::txtWTax, "Invalid entry for withholding tax."},
        AmountBox{Kind::Manual, "CASH", &frmReceiptEntry::txtCashTendered, "Invalid entry for Cash Tendered."},
        AmountBox{Kind::Manual, "CASH", &frmReceiptEntry::txtCardAmount, "Invalid entry for Total Payment."},
        AmountBox{Kind::Temporary, "CASH", &frmReceiptEntry::txtGrossAmount, "Amount entered is not a valid number."},
        AmountBox{Kind::Temporary, "DEPOSIT", &frmReceiptEntry::txtGrossAmount, "Invalid entry for Total Payment."},
        AmountBox{Kind::Temporary, "CASH", &frmReceiptEntry::txtPercent, "Invalid entry."},
        AmountBox{Kind::Temporary, "CASH", &frmReceiptEntry::txtCashAmount, "Invalid entry for Cash Amount."},
        AmountBox{Kind::Temporary, "CASH", &frmReceiptEntry::txtCashTendered, "Invalid entry for Cash Tendered."},
        AmountBox{Kind::Temporary, "CASH", &frmReceiptEntry::txtCheckAmount, "Invalid entry for Total Payment."}));

// A text a money box refuses shows nowhere but in the box: what the item amount and the payment boxes copy at every
// keystroke (the line's amount, the total of charges, the net, the total payment) never holds it, in every window.
TEST_F(EntryFailures, ARefusedAmountIsCopiedNowhereWhileItIsTyped)
{
    for (const Kind kind : {Kind::Standard, Kind::SequenceMode, Kind::Manual, Kind::Temporary}) {
        for (const char *code : {"CASH", "DEPOSIT"}) {
            for (const char *typed : {"1e5", "400.004", "1234567890123456"}) {
                SCOPED_TRACE(testing::Message() << EntryWindowKindName(kind) << " " << code << " " << typed);
                std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind);
                Choose(*window, QString::fromLatin1(code));
                window->Engine().CurrentLine = 1;
                const QString bad = QString::fromLatin1(typed);
                Type(window->txtGrossAmount, bad);
                EXPECT_NE(window->Engine().grdSlips.TextMatrix(1, ReceiptLineCol::GrossAmount), bad);
                for (QLineEdit *copy : {window->txtTotalAmount, window->txtNetAmount}) {
                    if (copy) {
                        EXPECT_NE(copy->text(), bad) << qPrintable(copy->objectName());
                    }
                }
                // Typed, not yet left: the copies run at every keystroke.
                for (QLineEdit *mode : {window->txtCheckAmount, window->txtCardAmount}) {
                    if (!mode)
                        continue;
                    mode->setText(bad);
                    EXPECT_EQ(text::ToDouble(window->txtTotalPayment->text()), 0)
                        << qPrintable(mode->objectName()) << " " << qPrintable(window->txtTotalPayment->text());
                    mode->clear();
                }
            }
        }
    }
}

// The cash amount's check is the system's own: it names the cash amount's caption, not the total payment, in every
// window (the save refuses a cash amount its box never checked with the same words: SaveCommandTest).
TEST_F(EntryFailures, ARefusedCashAmountNamesItsOwnBox)
{
    for (const Kind kind : {Kind::Standard, Kind::SequenceMode, Kind::Manual, Kind::Temporary}) {
        SCOPED_TRACE(EntryWindowKindName(kind));
        std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind);
        Choose(*window, QStringLiteral("CASH"));
        Type(window->txtCashAmount, QStringLiteral("400.004"));
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Invalid entry for Cash Amount."));
        Tab();
        EXPECT_EQ(QApplication::focusWidget(), window->txtCashAmount);
    }
}

TEST_F(EntryFailures, APerItemPercentBeyondWhatMoneyHoldsIsRefusedWithItsMessage)
{
    WorkstationState::Instance().SiteSettings.IsAllowClinicSystemSetup = true;
    for (const char *typed : {"1000000000000000", "-1e20", "-999999999"}) {
        SCOPED_TRACE(typed);
        std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(Kind::Standard);
        Choose(*window, QStringLiteral("CASH"));
        clsReceiptEntry &engine = window->Engine();
        engine.CurrentLine = 1;
        engine.grdSlips.SetTextMatrix(1, ReceiptLineCol::Reference, QStringLiteral("CS0000602"));
        engine.grdSlips.SetTextMatrix(1, ReceiptLineCol::SlipMark, QStringLiteral("*"));
        engine.grdPentry.SetTextMatrix(1, ReceiptLineItemCol::SlipRef, QStringLiteral("CS0000602"));
        engine.grdPentry.SetTextMatrix(1, ReceiptLineItemCol::GrossAmount, QStringLiteral("999999999.00"));
        engine.grdPentry.SetRow(1);
        window->frmPerItemDiscount->show();
        Type(window->txtPerItemDiscount, QString::fromLatin1(typed));
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Invalid entry."));
        QTest::keyClick(window->txtPerItemDiscount, Qt::Key_Return);
    }
}

TEST_F(EntryFailures, APercentWhoseDiscountMoneyCannotHoldIsRefusedAndTheLineKeepsItsDiscount)
{
    std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(Kind::Standard);
    Choose(*window, QStringLiteral("CASH"));
    clsReceiptEntry &engine = window->Engine();
    engine.CurrentLine = 1;
    engine.grdSlips.SetTextMatrix(1, ReceiptLineCol::Reference, QStringLiteral("CASH"));
    engine.grdSlips.SetTextMatrix(1, ReceiptLineCol::GrossAmount, QStringLiteral("999,999,999.00"));
    engine.grdSlips.SetTextMatrix(1, ReceiptLineCol::DiscAmount, QStringLiteral("10.00"));
    // Within what money holds as a number, but its discount of the line's amount is not.
    Type(window->txtPercent, QStringLiteral("-999999999"));
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Invalid entry."));
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), window->txtPercent);
    EXPECT_EQ(engine.grdSlips.TextMatrix(1, ReceiptLineCol::DiscAmount), QStringLiteral("10.00"));
}

// ---- Every road that saves, with a refused amount still in its box ---------------------------------------------

// A save that only counts the receipts handed to it.
struct CountedSave : clsSaveSlice
{
    CountedSave()
        : clsSaveSlice(WorkstationState::Instance())
    {}
    int saves = 0;
    ReceiptSaveResult SaveReceipt(const ReceiptToSave &, const db::ConnectionPtr &, QWidget *) override
    {
        ++saves;
        ReceiptSaveResult refused;
        refused.Code = 1;
        return refused;
    }
};

enum class Road { F2, Click, AccessKey };

struct SaveRoad
{
    Kind kind;
    Road road;
    bool focusInBox; // else the text was put in the box while the focus stood in the payor's name
};

void PrintTo(const SaveRoad &road, std::ostream *out)
{
    static const char *const names[] = {"F2", "a click on Save", "Alt+S"};
    *out << EntryWindowKindName(road.kind) << ", " << names[int(road.road)]
         << (road.focusInBox ? ", from the box" : ", from the payor's name");
}

class SaveRoads : public EntryFailures, public ::testing::WithParamInterface<SaveRoad>
{};

// A receipt that passes every check of the save command, with a money box holding what no money box takes: F2 (as a
// click on Save does, the box left first), a click and the access key each refuse it under the box's own words, put
// the focus in the box with the text kept, and hand nothing to the save, wherever the focus stood. The boxes are
// those a refused text slipped past F2 in: the withholding tax, the applied-TR total, the total discount and the
// item amount.
TEST_P(SaveRoads, RefuseAnAmountNoMoneyBoxTakesUnderTheBoxsOwnWords)
{
    const SaveRoad &road = GetParam();
    const struct
    {
        const char *paymentCode;
        QLineEdit *frmReceiptEntry::*box;
        const char *message;
    } boxes[] = {
        {"COMPANY", &frmReceiptEntry::txtWTax, "Invalid entry for withholding tax."},
        {"CASH", &frmReceiptEntry::txtTRAmount, "Invalid entry for Total."},
        {"CASH", &frmReceiptEntry::txtTotalDiscount, "Invalid entry for discount. Please check your entry."},
        {"CASH", &frmReceiptEntry::txtGrossAmount, "Amount entered is not a valid number."},
    };
    const QList<qint64> before = m_watch->Versions();
    for (const auto &b : boxes) {
        for (const char *typed : {"1e5", "400.004", "1234567890123456"}) {
            std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(road.kind);
            QLineEdit *box = window.get()->*b.box;
            if (!box)
                continue; // the window has no such box
            SCOPED_TRACE(testing::Message() << qPrintable(box->objectName()) << " " << typed);
            auto counted = std::make_shared<CountedSave>();
            window->Engine().Slices.Save = counted;
            Choose(*window, QString::fromLatin1(b.paymentCode));
            window->Engine().CurrentLine = 1;
            window->txtPatientName->setText(QStringLiteral("DELA CRUZ, JUAN"));
            window->txtChargeSlip->setText(QStringLiteral("1002"));
            window->Engine().grdSlips.SetTextMatrix(1, ReceiptLineCol::Reference, QStringLiteral("1002"));
            window->txtTotalAmount->setText(QStringLiteral("100.00"));
            window->txtCashAmount->setText(QStringLiteral("100.00"));
            window->txtTotalPayment->setText(QStringLiteral("100.00"));
            const QString bad = QString::fromLatin1(typed);
            if (road.focusInBox) {
                Type(box, bad);
            } else {
                box->setEnabled(true);
                box->setReadOnly(false);
                window->txtPatientName->setEnabled(true);
                window->txtPatientName->setFocus();
                box->setText(bad);
            }
            QWidget *focused = QApplication::focusWidget();
            ui::MessageScript messages;
            messages.Expect(QString::fromLatin1(b.message));
            switch (road.road) {
            case Road::F2: QTest::keyClick(focused, Qt::Key_F2); break;
            case Road::Click: QTest::mouseClick(window->cmdSave, Qt::LeftButton); break;
            case Road::AccessKey: QTest::keyClick(focused, Qt::Key_S, Qt::AltModifier); break;
            }
            // An access key's click follows its key a moment later, as a click of the mouse ends.
            EXPECT_TRUE(QTest::qWaitFor([&window] { return !window->cmdSave->isDown(); }, 5000));
            EXPECT_EQ(messages.Prompts().size(), 1);
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->text(), bad);
            EXPECT_EQ(counted->saves, 0);
        }
    }
    EXPECT_EQ(m_watch->Versions(), before) << "written";
}

INSTANTIATE_TEST_SUITE_P(
    OfTheFourWindows, SaveRoads,
    ::testing::Values(SaveRoad{Kind::Standard, Road::F2, true}, SaveRoad{Kind::SequenceMode, Road::F2, true},
                      SaveRoad{Kind::Standard, Road::F2, false}, SaveRoad{Kind::Standard, Road::Click, false},
                      SaveRoad{Kind::SequenceMode, Road::AccessKey, false}, SaveRoad{Kind::Manual, Road::Click, false},
                      SaveRoad{Kind::Manual, Road::AccessKey, false}, SaveRoad{Kind::Temporary, Road::Click, false}));
