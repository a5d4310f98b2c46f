/*
 * Maps the user settings window's check boxes to the 35 flags of the save command and back, and
 * runs the search, load and save of one user's rights. RightFlags is the one table that ties each
 * flag index to its rights column and to its box number on each tab. LoadUserSettings, FlagsOfTab
 * and the save all walk that table in index order, so its order must match the save command's
 * argument order. A form type selects a tab, and the tab index plus one is the module code stored
 * as FormType. Database work runs on the current user's connection; UserConnection throws
 * std::logic_error when there is none.
 */
#include "settings/clsUserSettings.h"

#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"

#include <stdexcept>

namespace usersettings {

// Index i is flag i+1 of the save command, so reordering or inserting rows moves values between
// arguments. The two null rows hold positions 29 and 30, with no column and with -1 on every tab.
const std::array<RightFlag, FlagCount> &RightFlags()
{
    // Box numbers per tab: cashier, billing, receivables ("DELK").
    static const std::array<RightFlag, FlagCount> flags = {{
        {"Verify", "Verification", {-1, 10, 41}},
        {"Reports", "Reports", {7, 12, 27}},
        {"BuildFile", "Build File", {3, 11, 40}},
        {"Discharge", "Close / Open Bill", {-1, 13, -1}},
        {"Consolidate", "Consolidate / Unconsolidate Bill", {-1, 14, -1}},
        {"PartitionAccount", "Partition Account", {-1, 15, 37}},
        {"UpdateAccount", "Update Account", {-1, 16, 36}},
        {"SOA", "Statement of Accounts", {-1, 17, 39}},
        {"UpdateBill", "Update Bill", {-1, 24, 32}},
        {"AdjustBill", "Adjust Bill", {-1, 25, 33}},
        {"ClearanceSlip", "Clearance Slip", {1, 18, -1}},
        {"ClearanceOverride", "Update Discharge Notice", {-1, 19, -1}},
        {"HPBS", "Discharge Notice", {-1, 20, -1}},
        {"RevokeHBPS", "Revoke Discharge Notice", {-1, 21, -1}},
        {"PaymentRequest", "Request of Payment", {-1, 22, -1}},
        {"ComputeDiscount", "Discount Computation", {-1, 23, -1}},
        {"ORCancellation", "Edit Official Receipt", {0, -1, -1}},
        {"Refund", "Refund Entry", {2, -1, -1}},
        {"ComputerizedOR", "Computerized Official Receipt", {4, -1, -1}},
        {"ManualOR", "Manual Official Receipt", {5, -1, -1}},
        {"TemporaryOR", "Temporary Official Receipt", {6, -1, -1}},
        {"MasterFile", "Master File", {-1, -1, 28}},
        {"PatientLedger", "Patient Ledger", {-1, -1, 29}},
        {"Allocation", "Payment Allocation", {-1, -1, 30}},
        {"Blocklist", "Block / Unblock Patient", {-1, -1, 31}},
        {"ManualAR", "Manual Posting of Receivable", {-1, -1, 35}},
        {"CIFile", "Credit Investigation File", {-1, -1, 34}},
        {"RecomputeBill", "Recompute Bill", {-1, -1, 38}},
        {nullptr, nullptr, {-1, -1, -1}},
        {nullptr, nullptr, {-1, -1, -1}},
        {"CreditMemo", "Credit Memo", {42, -1, -1}},
        {"DoctorRefund", "Doctors Refund Only", {43, -1, -1}},
        {"UpdateReceipt", "Update Receipt Date", {44, -1, -1}},
        {"AdjustReceipt", "Adjust Receipt", {45, -1, -1}},
        {"SupervisorRights", "Supervisor Rights", {46, -1, -1}},
    }};
    return flags;
}

// Indexed by the enum value, so tab must be one of the three real tabs; the array has exactly
// TabCount entries.
int CheckAllBox(Tab tab)
{
    static const int boxes[TabCount] = {8, 9, 26};
    return boxes[tab];
}

// The ranges agree with the box numbers in RightFlags and leave out each tab's Check All box: 8
// lies outside 0 to 7, 9 outside 10 to 25, and 26 outside 27 to 41.
QList<int> RightsBoxes(Tab tab)
{
    QList<int> boxes;
    switch (tab) {
    case CashierTab:
        for (int box = 0; box <= 7; ++box)
            boxes << box;
        for (int box = 42; box <= 46; ++box)
            boxes << box;
        break;
    case BillingTab:
        for (int box = 10; box <= 25; ++box)
            boxes << box;
        break;
    // Any tab other than cashier or billing, DelkTab included, takes the receivables range.
    default:
        for (int box = 27; box <= 41; ++box)
            boxes << box;
        break;
    }
    return boxes;
}

std::optional<Tab> TabOfFormType(const QString &formType)
{
    // Upper-casing first lets "cashier" and "Cashier" match as well.
    const QString type = formType.toUpper();
    if (type == QLatin1String("CASHIER"))
        return CashierTab;
    if (type == QLatin1String("BILLING"))
        return BillingTab;
    if (type == QLatin1String("DELK"))
        return DelkTab;
    return std::nullopt;
}

QString ModuleCode(const QString &formType)
{
    const std::optional<Tab> tab = TabOfFormType(formType);
    // The module code is the tab index plus one: "BILLING" is tab 1, so it gives "2"; an unknown
    // type gives an empty code.
    return tab ? QString::number(*tab + 1) : QString();
}

QString DepartmentCode(const QString &formType)
{
    const std::optional<Tab> tab = TabOfFormType(formType);
    if (tab == CashierTab)
        return QStringLiteral("47");
    if (tab == BillingTab)
        return QStringLiteral("2");
    // An unknown form type yields no tab, which compares unequal to both tabs above, so it falls
    // through to "7" like DELK.
    return QStringLiteral("7");
}

namespace {

db::ConnectionPtr UserConnection()
{
    db::ConnectionPtr connection = CurrentUserConnection();
    if (!connection)
        throw std::logic_error("The user settings need a logged-in current user.");
    return connection;
}

} // namespace

std::optional<FoundUser> SearchFinancialUser(const QString &departmentCode, const QString &searchText)
{
    // Only the first row is read; any further matches of the search are ignored.
    db::Recordset rs =
        UserConnection()->OpenRecordset(QStringLiteral("BILLING..spBilling_SearchFinancialUsers ") +
                                        db::SqlQuote(departmentCode) + QLatin1Char(',') + db::SqlQuote(searchText));
    if (rs.EOF_())
        return std::nullopt;
    return FoundUser{rs.Text(QStringLiteral("EmployeeID")), rs.Text(QStringLiteral("EmployeeName"))};
}

std::optional<QHash<int, bool>> LoadUserSettings(const QString &userID, Tab tab)
{
    // FormType is compared with the module code, tab + 1, written between hand-placed quotes
    // because it is only digits.
    db::Recordset rs = UserConnection()->OpenRecordset(
        QStringLiteral("Select * From Billing..tbFinancialUserSettings Where UserID = ") + db::SqlQuote(userID) +
        QStringLiteral(" and FormType = '") + QString::number(tab + 1) + QLatin1Char('\''));
    if (rs.EOF_())
        return std::nullopt;
    QHash<int, bool> boxes;
    for (const RightFlag &flag : RightFlags()) {
        const int box = flag.Box[tab];
        // Skipping here also keeps the two null-column rows away from fromLatin1, because their
        // box is -1 on every tab.
        if (box < 0)
            continue;
        // Only True grants: 0 and NULL alike show no right.
        const QVariant value = rs.Value(QString::fromLatin1(flag.Column));
        // toInt gives 0 for a value that is not a number, so such a value also shows no right.
        boxes.insert(box, !value.isNull() && value.toInt() == 1);
    }
    return boxes;
}

Flags FlagsOfTab(Tab tab, const std::function<bool(int box)> &checked)
{
    // Value-initialised, so every flag starts at 0, and checked is asked only about boxes the tab
    // actually has.
    Flags flags{};
    for (int i = 0; i < FlagCount; ++i) {
        const int box = RightFlags()[i].Box[tab];
        // Example on the billing tab: flag 1 (Verify) reads box 10, while flag 17 (ORCancellation)
        // has -1 there, so it stays 0 without checked being called.
        flags[i] = box >= 0 && checked(box) ? 1 : 0;
    }
    return flags;
}

QString BuildSaveUserSettingsCommand(const QString &userID, const Flags &flags, const QString &moduleCode)
{
    // Flags 1 to 28 each carry a trailing comma, so the quoted module code follows directly after
    // them. Flags 29 to 35 are then joined with commas only between them, which leaves no comma at
    // the end.
    QString sql = QStringLiteral("BILLING..spBilling_SaveUserSettingsCash") + db::SqlQuote(userID) + QLatin1Char(',');
    for (int i = 0; i < 28; ++i)
        sql += QString::number(flags[i]) + QLatin1Char(',');
    sql += db::SqlQuote(moduleCode) + QLatin1Char(',');
    for (int i = 28; i < FlagCount; ++i) {
        if (i > 28)
            sql += QLatin1Char(',');
        sql += QString::number(flags[i]);
    }
    return sql;
}

void SaveUserSettings(const QString &userID, const Flags &flags, const QString &moduleCode)
{
    UserConnection()->Execute(BuildSaveUserSettingsCommand(userID, flags, moduleCode));
}

} // namespace usersettings
