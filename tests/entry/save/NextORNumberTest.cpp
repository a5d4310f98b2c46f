// The next free receipt number: the series chosen by the site, client and option, used numbers skipped with
// their messages, and the counter left raised in memory.

#include "entry/save/SaveEntry.h"
#include "entry/save/modNextORNumber.h"
#include "fixtures/EntryWindowFixture.h"
#include "fixtures/SavedMoney.h"
#include "fixtures/WorkstationTest.h"
#include "main/WorkstationState.h"
#include "platform/ui/MessageScript.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Logs in C777 as "ana" "REYES" and gives each series its own counter and suffix. The number is
// "OR", the zero-padded counter and the suffix; for example, 1520 with "A" gives OR001520A.
class NextORNumber : public WorkstationTest
{
protected:
    void SetUp() override
    {
        WorkstationTest::SetUp();
        LogIn(QStringLiteral("C777"), QString(),
              {{QStringLiteral("FirstName"), QStringLiteral("ana")},
               {QStringLiteral("LastName"), QStringLiteral("REYES")}});
        // A reference into the shared state, so the lookup sees these values and the tests can
        // read back what it raised.
        ReceiptSeriesRecord &rs = Series();
        rs.NextORNumber = 1520;
        rs.NextVatORNumber = 152;
        rs.NextVarminaORNumber = 7;
        rs.ORSuffix = QStringLiteral("A");
        rs.VatORSuffix = QStringLiteral("V");
        rs.VarminaORSuffix = QStringLiteral("M");
    }

    static ReceiptSeriesRecord &Series() { return WorkstationState::Instance().ReceiptSeries; }
    static SiteSettingsRecord &Site() { return WorkstationState::Instance().SiteSettings; }

    // Marks a number as taken by inserting a master row; status and user vary so the tests can
    // show that neither stops the skip.
    void Used(const QString &number, const QString &status = QString(), const QString &user = QStringLiteral("C777"))
    {
        Insert(
            QStringLiteral("BILLING..tbCashORMaster"),
            {{QStringLiteral("RefNum"), number}, {QStringLiteral("UserID"), user}, {QStringLiteral("Status"), status}});
    }
};

TEST_F(NextORNumber, SeriesByOptionClientAndSeparateVatSwitch)
{
    struct
    {
        bool sepVat, vat, varmina;
        const char *client, *expected;
    } cases[] = {
        {false, false, false, "DELK", "OR001520A"},
        {false, true, false, "DELK", "OR001520A"}, // without separate VAT receipts the options change nothing
        {false, false, true, "DELK", "OR001520A"},
        {true, false, false, "DELK", "OR001520A"}, // non-VAT
        {true, true, false, "DELK", "OR000152V"},
        {true, true, false, "ZERKU", "OR00152V"}, // five digits at least
        {true, true, false, "FOTB", "OR001520V"}, // the ordinary counter with the VAT suffix
        {true, false, true, "ZERKU", "OR000007M"},
    };
    for (const auto &c : cases) {
        // Both settings are changed on the one state before each case, so the cases run in order
        // on the same series.
        Site().isSepORVAT = c.sepVat;
        Site().ClientCode = QLatin1String(c.client);
        EXPECT_EQ(GetNextFreeORNumber(WorkstationState::Instance(), c.vat, c.varmina), QLatin1String(c.expected))
            << c.sepVat << c.vat << c.varmina << c.client;
    }
    // No number in these cases was used, so none of the three counters moves.
    EXPECT_EQ(Series().NextORNumber, 1520);
    EXPECT_EQ(Series().NextVatORNumber, 152);
    EXPECT_EQ(Series().NextVarminaORNumber, 7);
    // Checks that the lookup leaves no override cursor behind.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(NextORNumber, UsedNumbersAreReportedAndSkippedWhateverTheirStatus)
{
    Site().ClientCode = QStringLiteral("DELK");
    Used(QStringLiteral("OR001520A"));
    Used(QStringLiteral("OR001521A"), QStringLiteral("C")); // cancelled
    Used(QStringLiteral("OR001522A"), QString(), QStringLiteral("NOBODY"));
    Used(QStringLiteral("OR000153V")); // another series: not in the way
    ui::MessageScript script;
    script.Expect(QStringLiteral("OR001520A was already used by Ana Reyes"));
    script.Expect(QStringLiteral("OR001521A was already used by Ana Reyes"));
    // A user with no login record leaves the name empty after "by ".
    script.Expect(QStringLiteral("OR001522A was already used by "));
    // 1520 to 1522 are skipped with a message each, and the counter is left raised in memory at
    // 1523. OR000153V belongs to the VAT series, so the VAT counter stays at 152.
    EXPECT_EQ(GetNextFreeORNumber(WorkstationState::Instance(), false, false), QStringLiteral("OR001523A"));
    EXPECT_EQ(Series().NextORNumber, 1523);
    EXPECT_EQ(Series().NextVatORNumber, 152);
    ASSERT_EQ(script.Prompts().size(), 3);
    // Each report is an information box; the first prompt stands for them.
    EXPECT_EQ(script.Prompts()[0].icon, ui::vbInformation);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(NextORNumber, QavSkipsUsedOrdinaryNumbersSilentlyButReportsVatOnes)
{
    Site().ClientCode = QStringLiteral("QAV");
    Site().isSepORVAT = true;
    Used(QStringLiteral("OR001520A"));
    Used(QStringLiteral("OR000152V"));
    {
        // A script expecting nothing: for QAV the used ordinary number is skipped without a
        // message.
        ui::MessageScript none;
        EXPECT_EQ(GetNextFreeORNumber(WorkstationState::Instance(), false, false), QStringLiteral("OR001521A"));
    }
    ui::MessageScript script;
    script.Expect(QStringLiteral("OR000152V was already used by Ana Reyes"));
    // The VAT series still reports its used number, then moves to 153.
    EXPECT_EQ(GetNextFreeORNumber(WorkstationState::Instance(), true, false), QStringLiteral("OR000153V"));
    EXPECT_EQ(Series().NextVatORNumber, 153);
}

TEST_F(NextORNumber, DatabaseErrorRestoresThePointer)
{
    // Without the table the lookup throws; the cursor check shows it is restored on that path too.
    Exec(QStringLiteral("DROP TABLE BILLING..tbCashORMaster"));
    EXPECT_ANY_THROW(GetNextFreeORNumber(WorkstationState::Instance(), false, false));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(NextORNumber, StandardWindowProposesTheNumberOfItsSelectedSeries)
{
    // The hooks are reset before and after so the registered save hooks do not carry over to other
    // tests.
    EntryHooks::Reset();
    RegisterCheckedSaveEntry(EntryHooks::Instance(), WorkstationState::Instance());
    Site().isSepORVAT = true;
    Site().ClientCode = QStringLiteral("DELK");
    std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(EntryWindowKind::Standard);
    EXPECT_EQ(window->txtRefNum->text(), QStringLiteral("OR001520A"));
    // Clicking the Varmina option makes the window propose a number from that series, built from
    // counter 7 with suffix "M".
    window->optVarmina->click();
    EXPECT_EQ(window->txtRefNum->text(), QStringLiteral("OR000007M"));
    // The window is destroyed before the hooks are reset.
    window.reset();
    EntryHooks::Reset();
}

} // namespace
