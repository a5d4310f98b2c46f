#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The rights of one user in one module of the financial system (BILLING..tbFinancialUserSettings), as the user
// settings window searches, reads and saves them. Every typed value enters the commands through the quoting
// routine. All work runs on the current user's connection; a database error reaches the caller as
// db::DbError.
namespace usersettings {

// The window's tabs, in order.
enum Tab : int { CashierTab = 0, BillingTab = 1, DelkTab = 2, TabCount = 3 };

// The 35 flags of the save command, in the command's order (flag 1 is index 0).
constexpr int FlagCount = 35;
using Flags = std::array<int, FlagCount>;

// One flag of the save: the rights column it stores (null for flags 29 and 30, which no tab sets), the caption
// of its box and the box number on each tab (-1 where the tab passes 0).
struct RightFlag
{
    const char *Column;
    const char *Caption;
    std::array<int, TabCount> Box;
};
const std::array<RightFlag, FlagCount> &RightFlags();

// The tab's "Check All" box (8, 9 or 26) and the boxes it switches (the tab's rights boxes; for the cashier
// tab 0 to 7 and 42 to 46).
int CheckAllBox(Tab tab);
QList<int> RightsBoxes(Tab tab);

// What a form type ("CASHIER", "BILLING", "DELK", compared in upper case) selects: its tab (none for any
// other form type), the module code ("1", "2", "3"; empty for any other) and the department code of the user
// search ("47", "2", and "7" for "DELK" and any other).
std::optional<Tab> TabOfFormType(const QString &formType);
QString ModuleCode(const QString &formType);
QString DepartmentCode(const QString &formType);

// The first user the search procedure returns for the department and text; none when it returns no row.
struct FoundUser
{
    QString EmployeeID;
    QString EmployeeName;
};
std::optional<FoundUser> SearchFinancialUser(const QString &departmentCode, const QString &searchText);

// The rights boxes of the tab as the user's row sets them (true only where the column equals True); none when
// the user has no row for the module code.
std::optional<QHash<int, bool>> LoadUserSettings(const QString &userID, Tab tab);

// The flags of a tab read from its boxes; every flag that the tab does not set is 0.
Flags FlagsOfTab(Tab tab, const std::function<bool(int box)> &checked);

// "BILLING..spBilling_SaveUserSettingsCash'<user>',f1,...,f28,'<module>',f29,...,f35".
QString BuildSaveUserSettingsCommand(const QString &userID, const Flags &flags, const QString &moduleCode);

// Runs the save command.
void SaveUserSettings(const QString &userID, const Flags &flags, const QString &moduleCode);

} // namespace usersettings
