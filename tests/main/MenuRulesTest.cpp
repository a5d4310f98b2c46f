// Which items and buttons the start-up's rules show and hide, and which the user's rights row enables.

#include "fixtures/MainHospitalTest.h"

#include "main/frmMainCashier.h"
#include "main/modMenuRules.h"

#include <QAction>
#include <QMap>
#include <functional>

namespace {

// Every item, button and drop-down item of the window by name, with one of its states.
QMap<QString, bool> States(frmMainCashier &window, bool (QAction::*state)() const)
{
    // QMap::insert replaces the value of an existing key, so a button or drop-down item sharing a
    // name with an earlier entry leaves only its own state in the map.
    QMap<QString, bool> states;
    MainMenu &menu = window.Menu();
    // Items are stored under their map key, while buttons and drop-down items below are stored
    // under their objectName.
    for (auto it = menu.Items.cbegin(); it != menu.Items.cend(); ++it)
        states.insert(it.key(), (it.value()->*state)());
    // std::as_const keeps the range-for from detaching the implicitly shared Qt container, which
    // would copy it only to read it.
    for (QAction *button : std::as_const(menu.Buttons))
        states.insert(button->objectName(), (button->*state)());
    for (const QList<QAction *> &dropDown : std::as_const(menu.ButtonMenus)) {
        for (QAction *item : dropDown)
            states.insert(item->objectName(), (item->*state)());
    }
    return states;
}

// Only names present in after are checked, and a name missing from before reads as false through
// value(). So a new name counts as changed only if it is true after. The result is sorted so it
// equals a Sorted expected list whatever order that list was written in.
QStringList Changed(const QMap<QString, bool> &before, const QMap<QString, bool> &after)
{
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value())
            changed.append(it.key());
    }
    changed.sort();
    return changed;
}

// Takes the list by value and sorts the copy, so expected names can be written inline in rule
// order.
QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

// The visibility after both passes for the settings given.
QMap<QString, bool> VisibilityAfterPasses(const std::function<void(SiteSettingsRecord &)> &settings)
{
    // Reset clears whatever an earlier test left in the shared state. The baseline of client DEMO
    // and default process "False" is then set before the callback, so each case changes only what
    // it names on top of the general client.
    WorkstationState::Reset();
    SiteSettingsRecord &site = WorkstationState::Instance().SiteSettings;
    site.ClientCode = QStringLiteral("DEMO");
    site.isAllowedDefaultProcess = QStringLiteral("False");
    // The callback runs before the window is built and before either pass, so the passes see its
    // settings.
    settings(site);
    frmMainCashier window;
    // Both passes run on the same menu, the first and then the second, and only the state after
    // the second is read.
    ApplyFirstMenuPass(window.Menu());
    ApplySecondMenuPass(window.Menu());
    // QAction::isVisible reports the action's own visible flag, so this works without showing the
    // window.
    auto states = States(window, &QAction::isVisible);
    // Resets again so the settings of this case do not reach the next test.
    WorkstationState::Reset();
    return states;
}

// What the rules hide of the design for a general client (client code DEMO, every switch off).
TEST(MenuRules, AGeneralClientLosesExactlyTheItemsOfTheRules)
{
    // The design is the visibility a freshly built window has before any pass runs.
    QMap<QString, bool> design;
    {
        // Scoped so this window is destroyed before VisibilityAfterPasses resets the shared state
        // and builds its own window.
        frmMainCashier window;
        design = States(window, &QAction::isVisible);
    }
    const QMap<QString, bool> general = VisibilityAfterPasses([](SiteSettingsRecord &) {});

    // Changed reports a difference in either direction, so this list mixes items the rules hide
    // with items they show, such as mnuDailyORRange.
    EXPECT_EQ(
        Changed(design, general),
        Sorted({// rules 2 to 4
                QStringLiteral("mnuRefundtoDoctors"), QStringLiteral("mnuDebitCardInquiry"),
                QStringLiteral("mnuRefundPatient"),
                // rule 5: no separate VAT series shows "By OR Number"
                QStringLiteral("mnuDailyORRange"),
                // rule 6
                QStringLiteral("mnuSep"), QStringLiteral("mnuLoyaltyCompany"), QStringLiteral("Card"),
                // rule 8
                QStringLiteral("mnuSeqNum"),
                // rule 9
                QStringLiteral("mnuSep12"), QStringLiteral("mnuPettyCashEntry"), QStringLiteral("mnuListofReceipts"),
                QStringLiteral("mnuReportsDeposits"), QStringLiteral("mnuOtherPaymentsReport"),
                QStringLiteral("mnuSep1"), QStringLiteral("mnuDailyCashRegister"),
                QStringLiteral("mnuCashRegisterSummary"), QStringLiteral("mnuDailyOPDCashCollection"),
                QStringLiteral("mnuCashAssessmentReport"), QStringLiteral("mnuPettyCashReport"),
                QStringLiteral("mnuSep2"), QStringLiteral("mnuScheduleofDiscounts"),
                QStringLiteral("mnuSummaryOfDiscounts"), QStringLiteral("mnuSep3"),
                QStringLiteral("mnuDoctorsUtilizationReport"),
                // rules 12 to 14
                QStringLiteral("mnuAdvanceDeposit"), QStringLiteral("mnuPerDept"), QStringLiteral("mnuPharmaDiscount"),
                QStringLiteral("Discount"), QStringLiteral("mnuSep11"), QStringLiteral("mnuDeptDiscount"),
                // rule 16
                QStringLiteral("mnuDualScreen")}));
    // Changed does not give the direction of a change, so this check pins one: refund patient ends
    // hidden, not shown.
    EXPECT_FALSE(general.value(QStringLiteral("mnuRefundPatient")));
}

// One parameter of the MenuRule suite: name becomes the instance's test name, and settings adjust
// the general client. The changed list names what that adjustment switches.
struct RuleCase
{
    const char *name;
    std::function<void(SiteSettingsRecord &)> settings;
    QStringList changed; // the items whose visibility differs from the general client's
};

// gtest finds this overload by argument-dependent lookup, since it sits in RuleCase's namespace.
// Failure messages then print the case's name instead of its raw bytes.
void PrintTo(const RuleCase &c, std::ostream *out)
{
    *out << c.name;
}

class MenuRule : public ::testing::TestWithParam<RuleCase>
{};

// The baseline is the general client after both passes, not the design, so each case lists only
// the names its own setting switches relative to DEMO.
TEST_P(MenuRule, SwitchesExactlyItsItems)
{
    const QMap<QString, bool> general = VisibilityAfterPasses([](SiteSettingsRecord &) {});
    const QMap<QString, bool> after = VisibilityAfterPasses(GetParam().settings);
    EXPECT_EQ(Changed(general, after), Sorted(GetParam().changed));
}

// The inner lambda keeps the pointer itself; it stays valid because every argument passed is a
// string literal with static storage.
const auto Client = [](const char *code) {
    return [code](SiteSettingsRecord &site) { site.ClientCode = QString::fromLatin1(code); };
};

// The last argument names each instance after RuleCase::name, so those names must stay unique and
// made of letters, digits and underscores, as gtest requires. The cases show several rules: client
// codes compare exactly, so "panrik" changes nothing. Both "True" and "1" switch the default
// process where the baseline has "False". The sequence switch acts only on 1.
INSTANTIATE_TEST_SUITE_P(
    MenuRules, MenuRule,
    ::testing::Values(
        RuleCase{"Panrik", Client("PANRIK"), {QStringLiteral("mnuRefundtoDoctors")}},
        RuleCase{"Zerku", Client("ZERKU"), {QStringLiteral("mnuRefundtoDoctors")}},
        // Client codes are compared exactly.
        RuleCase{"PanrikInLowerCase", Client("panrik"), {}},
        RuleCase{"SeparateVatSeries",
                 [](SiteSettingsRecord &site) { site.isSepORVAT = true; },
                 {QStringLiteral("mnuRefundtoDoctors"), QStringLiteral("mnuDailyORRange")}},
        RuleCase{"PanrikWithSeparateVatSeries",
                 [](SiteSettingsRecord &site) {
                     // Together with the separate VAT series, the PANRIK code adds nothing. The
                     // expected list equals that of SeparateVatSeries alone, because that series
                     // already switches mnuRefundtoDoctors for DEMO.
                     site.ClientCode = QStringLiteral("PANRIK");
                     site.isSepORVAT = true;
                 },
                 {QStringLiteral("mnuRefundtoDoctors"), QStringLiteral("mnuDailyORRange")}},
        RuleCase{"DebitCard",
                 [](SiteSettingsRecord &site) { site.IsAllowDebitCard = true; },
                 {QStringLiteral("mnuDebitCardInquiry")}},
        RuleCase{"LoyaltyCard",
                 [](SiteSettingsRecord &site) { site.isLoyaltyCard = true; },
                 {QStringLiteral("mnuSep"), QStringLiteral("mnuLoyaltyCompany"), QStringLiteral("Card")}},
        RuleCase{"Ganp", Client("GANP"), {QStringLiteral("IndividualAdjustment")}},
        RuleCase{"Wunol", Client("WUNOL"), {QStringLiteral("IndividualAdjustment")}},
        RuleCase{"Tlw", Client("TLW"), {QStringLiteral("IndividualAdjustment")}},
        RuleCase{"DefaultProcessTrue",
                 [](SiteSettingsRecord &site) { site.isAllowedDefaultProcess = QStringLiteral("True"); },
                 {QStringLiteral("IndividualAdjustment")}},
        RuleCase{"DefaultProcessNumber",
                 [](SiteSettingsRecord &site) { site.isAllowedDefaultProcess = QStringLiteral("1"); },
                 {QStringLiteral("IndividualAdjustment")}},
        RuleCase{"SequenceMode",
                 [](SiteSettingsRecord &site) { site.ActivateCashierSeqORNumber = 1; },
                 {QStringLiteral("mnuSeqNum")}},
        // Only the value 1 switches on.
        RuleCase{"SequenceSwitchTwo", [](SiteSettingsRecord &site) { site.ActivateCashierSeqORNumber = 2; }, {}},
        RuleCase{"Sokan",
                 Client("SOKAN"),
                 {QStringLiteral("mnuSep12"), QStringLiteral("mnuPettyCashEntry"), QStringLiteral("mnuListofReceipts"),
                  QStringLiteral("mnuReportsDeposits"), QStringLiteral("mnuOtherPaymentsReport"),
                  QStringLiteral("mnuSep1"), QStringLiteral("mnuDailyCashRegister"),
                  QStringLiteral("mnuCashRegisterSummary"), QStringLiteral("mnuDailyOPDCashCollection"),
                  QStringLiteral("mnuCashAssessmentReport"), QStringLiteral("mnuPettyCashReport"),
                  QStringLiteral("mnuSep2"), QStringLiteral("mnuScheduleofDiscounts"),
                  QStringLiteral("mnuSummaryOfDiscounts"), QStringLiteral("mnuSep3"),
                  QStringLiteral("mnuDoctorsUtilizationReport")}},
        RuleCase{
            "Nerb", Client("NERB"), {QStringLiteral("mnuPharmacyCash"), QStringLiteral("mnuReportsDailyCollection")}},
        // "List of Transactions" is visible in the design already.
        RuleCase{"Tyrvel", Client("TYRVEL"), {QStringLiteral("mnuORDetailed")}},
        RuleCase{"Faw", Client("FAW"), {QStringLiteral("mnuAdvanceDeposit")}},
        RuleCase{"Kpv",
                 Client("KPV"),
                 {QStringLiteral("mnuPerDept"), QStringLiteral("mnuPharmaDiscount"), QStringLiteral("Discount"),
                  QStringLiteral("mnuSep11")}},
        RuleCase{"Kevranos", Client("KEVRANOS"), {QStringLiteral("mnuDeptDiscount")}},
        RuleCase{
            "VarminaSeries", [](SiteSettingsRecord &site) { site.isVarminaOR = true; }, {QStringLiteral("mnuVarmina")}},
        RuleCase{"DualScreen",
                 [](SiteSettingsRecord &site) { site.ActivateDualScreen = 1; },
                 {QStringLiteral("mnuDualScreen")}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MenuRules, TheRightsLetterSInEitherCaseShowsTheCollectorAndHeadCashierItems)
{
    // The letter s anywhere in the text, in either case, shows both items: "S" and "as" do, while
    // "AU" and the empty text do not.
    const struct
    {
        const char *rights;
        bool shown;
    } cases[] = {{"S", true}, {"as", true}, {"AU", false}, {"", false}};
    for (const auto &c : cases) {
        // Each case gets a fresh window, so an item shown by an earlier case cannot make a later
        // one pass.
        frmMainCashier window;
        ApplyRightsLetters(window.Menu(), QString::fromLatin1(c.rights));
        // The rights text is streamed into the failure message to tell which case failed.
        EXPECT_EQ(window.Item(QStringLiteral("mnuCollector"))->isVisible(), c.shown) << c.rights;
        EXPECT_EQ(window.Item(QStringLiteral("mnuHeadCashier"))->isVisible(), c.shown) << c.rights;
    }
}

// The rights columns with the items and tool-bar buttons each one enables.
const struct
{
    // The column name is both the column written into the rights row and the SCOPED_TRACE label.
    const char *column;
    // The item's name as window.Item looks it up; each item is enabled only by its own column.
    const char *item;
    const char *button; // the button's key, or null
} kRights[] = {
    {"Reports", "mnuReports", nullptr},
    {"BuildFile", "mnuHeadCashier", nullptr},
    {"ClearanceSlip", "mnuClearanceSlip", "keyClearanceSlip"},
    {"ORCancellation", "mnuCancel", "cancel"},
    {"Refund", "mnuOverDepositRefund", nullptr},
    {"ComputerizedOR", "mnuDataEntry", "entry"},
    {"ManualOR", "mnuManualEntry", "ManualEntry"},
    {"TemporaryOR", "mnuTemporaryReceipt", "Temporary"},
    {"CreditMemo", "mnuMainCM", nullptr},
    {"UpdateReceipt", "mnuAdjust", nullptr},
};

// Every test runs logged in as E1, the user the rights rows below are written for.
class UserRights : public MainHospitalTest
{
protected:
    void SetUp() override
    {
        MainHospitalTest::SetUp();
        // HasDoctorRefundRight takes no user argument, so its test relies on this log-in to find
        // E1's row.
        LogIn(QStringLiteral("E1"));
    }

    // Writes one row of the rights table: UserID and FormType come first, then the given column
    // and value pairs in order.
    void AddRightsRow(const QString &userID, const QString &formType,
                      const std::vector<std::pair<QString, QVariant>> &rights)
    {
        std::vector<std::pair<QString, QVariant>> row = {{QStringLiteral("UserID"), userID},
                                                         {QStringLiteral("FormType"), formType}};
        row.insert(row.end(), rights.begin(), rights.end());
        Insert(QStringLiteral("BILLING..tbFinancialUserSettings"), row);
    }
};

TEST_F(UserRights, WithoutARowEveryRightsItemIsDisabledAndNothingElse)
{
    // The only row is for form type 2 while the window asks for form type 1, so the lookup finds
    // no row. This also shows the lookup filters on the form type, not on the user alone.
    AddRightsRow(QStringLiteral("E1"), QStringLiteral("2"), {{QStringLiteral("Reports"), true}}); // another module
    frmMainCashier window;
    const QMap<QString, bool> before = States(window, &QAction::isEnabled);

    window.ApplyUserSettings(QStringLiteral("E1"), QStringLiteral("1"));

    QStringList disabled;
    // The expected list holds every item of kRights and every non-null button: 10 items and 5
    // buttons, 15 names.
    for (const auto &right : kRights) {
        disabled.append(QString::fromLatin1(right.item));
        if (right.button)
            disabled.append(QString::fromLatin1(right.button));
    }
    // Exactly these 15 names change, so each was enabled in the design and a missing row touches
    // nothing outside the table.
    EXPECT_EQ(Changed(before, States(window, &QAction::isEnabled)), Sorted(disabled));
    // Disabling only greys the item; its visibility stays as built.
    EXPECT_TRUE(window.Item(QStringLiteral("mnuReports"))->isVisible()); // greyed, not hidden
}

TEST_F(UserRights, EachColumnEnablesExactlyItsItems)
{
    for (const auto &right : kRights) {
        SCOPED_TRACE(right.column);
        // Clears the previous iteration's row so that E1 has exactly one row.
        Execute(QStringLiteral("DELETE FROM BILLING..tbFinancialUserSettings"));
        std::vector<std::pair<QString, QVariant>> row;
        // Comparing the char pointers works because both come from entries of the same kRights
        // table, so exactly one column of the row is true.
        for (const auto &other : kRights)
            row.emplace_back(QString::fromLatin1(other.column), other.column == right.column);
        AddRightsRow(QStringLiteral("E1"), QStringLiteral("1"), row);

        frmMainCashier window;
        window.ApplyUserSettings(QStringLiteral("E1"), QStringLiteral("1"));

        // Every item of the table is checked, so a column that also enabled a second item would
        // fail here.
        for (const auto &check : kRights) {
            const bool expected = check.column == right.column;
            EXPECT_EQ(window.Item(QString::fromLatin1(check.item))->isEnabled(), expected) << check.item;
        }
        // Each tool-bar button is fetched by number and identified by its objectName. The button
        // whose name is the column's key must be enabled and every other one disabled; a column
        // without a key expects all five disabled.
        for (int number : {1, 2, 4, 6, 9}) {
            const QString key = window.ToolButton(number)->objectName();
            // The null check comes first, so a column without a button never compares its name
            // against a null pointer.
            const bool expected = right.button && key == QLatin1String(right.button);
            EXPECT_EQ(window.ToolButton(number)->isEnabled(), expected) << number;
        }
    }
}

TEST_F(UserRights, ANullRightsColumnGrantsNothing)
{
    // An invalid QVariant writes SQL NULL into the Reports column, and that must read as no right.
    AddRightsRow(QStringLiteral("E1"), QStringLiteral("1"), {{QStringLiteral("Reports"), QVariant()}});
    frmMainCashier window;
    window.ApplyUserSettings(QStringLiteral("E1"), QStringLiteral("1"));
    EXPECT_FALSE(window.Item(QStringLiteral("mnuReports"))->isEnabled());
}

// The rights row is looked up by the user's code as typed: an apostrophe cannot change the query.
TEST_F(UserRights, TheUserCodeIsQuotedIntoTheQuery)
{
    AddRightsRow(QStringLiteral("O'NEIL"), QStringLiteral("1"), {{QStringLiteral("Reports"), true}});
    frmMainCashier window;
    // The apostrophe in the user code must not break the lookup: the row is found and Reports is
    // enabled.
    window.ApplyUserSettings(QStringLiteral("O'NEIL"), QStringLiteral("1"));
    EXPECT_TRUE(window.Item(QStringLiteral("mnuReports"))->isEnabled());
    // This code would match every row if pasted unquoted into the query text, so it must match
    // none. The second call therefore leaves Reports disabled again.
    window.ApplyUserSettings(QStringLiteral("x' or '1'='1"), QStringLiteral("1"));
    EXPECT_FALSE(window.Item(QStringLiteral("mnuReports"))->isEnabled());
}

TEST_F(UserRights, TheDoctorRefundRightNeedsPanrikOrZerkuAndTheColumn)
{
    AddRightsRow(QStringLiteral("E1"), QStringLiteral("1"), {{QStringLiteral("DoctorRefund"), true}});
    SiteSettingsRecord &site = WorkstationState::Instance().SiteSettings;
    site.ClientCode = QStringLiteral("DEMO");
    // The column is set, but client DEMO still denies the right.
    EXPECT_FALSE(HasDoctorRefundRight());
    site.ClientCode = QStringLiteral("ZERKU");
    // The right is read again on each call, so the client change shows at once.
    EXPECT_TRUE(HasDoctorRefundRight());
    // Clearing the column denies the right even for ZERKU, so both the client and the column are
    // needed.
    Execute(QStringLiteral("UPDATE BILLING..tbFinancialUserSettings SET DoctorRefund = 0"));
    EXPECT_FALSE(HasDoctorRefundRight());
}

} // namespace
