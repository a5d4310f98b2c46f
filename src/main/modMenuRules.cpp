/*
 * Applies the menu rules to a MainMenu whose entries are found by name in Items and whose buttons
 * are found by number. The visibility rules read the workstation's SiteSettings and ClientCode,
 * while the rights pass reads one row of BILLING..tbFinancialUserSettings. The second pass runs
 * after the first, so rule 5 can show "mnuRefundtoDoctors" again after the first pass hid it. The
 * rights pass only changes enabled, so it leaves what the passes showed or hid as it was.
 */
#include "main/modMenuRules.h"

#include "main/WorkstationState.h"
#include "main/modMainMenu.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"

#include <QAction>
#include <QVariant>
#include <initializer_list>

namespace {

// A name that has no entry in Items is skipped, because value() gives a null pointer for a missing
// key.
void SetVisible(MainMenu &menu, std::initializer_list<const char *> names, bool visible)
{
    for (const char *name : names) {
        if (QAction *item = menu.Items.value(QString::fromLatin1(name)))
            item->setVisible(visible);
    }
}

// Button numbers start at 1, so button 13 is at index 12. A number outside 1 to 13 gives a null
// pointer.
QAction *Button(MainMenu &menu, int number)
{
    return menu.Buttons.value(number - 1);
}

bool ClientIs(std::initializer_list<const char *> codes)
{
    const QString &client = WorkstationState::Instance().SiteSettings.ClientCode;
    for (const char *code : codes) {
        if (client == QLatin1String(code))
            return true;
    }
    return false;
}

// A rights column: a bit read as True or False; a null grants nothing.
bool Right(const db::Recordset &rs, const char *column)
{
    const QVariant value = rs.Value(QString::fromLatin1(column));
    if (value.isNull())
        return false;
    // A text value counts as granted when it is "True" in any case or a number other than 0. For
    // example, " 1 " grants the right, while "False" and "0" do not. Any other type is judged by
    // its numeric value.
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok && number != 0;
    }
    return value.toDouble() != 0;
}

db::Recordset RightsRow(const QString &userID, const QString &formType)
{
    return db::RequireConnection(CurrentUserConnection())
        .OpenRecordset(QStringLiteral("Select * From BILLING..tbFinancialUserSettings WHERE UserID = ") +
                       db::SqlQuote(userID) + QStringLiteral(" and FormType = ") + db::SqlQuote(formType));
}

} // namespace

void ApplyRightsLetters(MainMenu &menu, const QString &userRights)
{
    // The check ignores case, so rights letters "abs" show both items.
    SetVisible(menu, {"mnuCollector", "mnuHeadCashier"}, userRights.contains(QLatin1Char('S'), Qt::CaseInsensitive));
}

void ApplyFirstMenuPass(MainMenu &menu)
{
    const SiteSettingsRecord &site = WorkstationState::Instance().SiteSettings;
    // Rule 5 in the second pass can show this item again.
    if (!ClientIs({"PANRIK", "ZERKU"}))
        SetVisible(menu, {"mnuRefundtoDoctors"}, false);
    if (!site.IsAllowDebitCard)
        SetVisible(menu, {"mnuDebitCardInquiry"}, false);
    SetVisible(menu, {"mnuRefundPatient"}, false);
}

void ApplySecondMenuPass(MainMenu &menu)
{
    const SiteSettingsRecord &site = WorkstationState::Instance().SiteSettings;

    // Rule 5.
    if (site.isSepORVAT)
        SetVisible(menu, {"mnuRefundtoDoctors"}, true);
    else
        SetVisible(menu, {"mnuDailyORRange"}, true);

    // Rule 6.
    if (!site.isLoyaltyCard) {
        // The separator is hidden with the item so that no empty separator is left in the menu.
        SetVisible(menu, {"mnuSep", "mnuLoyaltyCompany"}, false);
        // This is the loyalty button at the right end of buttons 1 to 13.
        Button(menu, 13)->setVisible(false);
    }

    // Rule 7: the individual adjustment of the OR-cancellation button.
    if (ClientIs({"GANP", "WUNOL", "TLW"}) || site.DefaultProcessAllowed())
        menu.ButtonMenus.value(6).value(1)->setVisible(false);

    // Rule 8.
    SetVisible(menu, {"mnuSeqNum"}, site.ActivateCashierSeqORNumber == 1);

    // Rule 9.
    if (!ClientIs({"SOKAN"})) {
        SetVisible(menu,
                   {"mnuSep12", "mnuPettyCashEntry", "mnuListofReceipts", "mnuReportsDeposits",
                    "mnuOtherPaymentsReport", "mnuSep1", "mnuDailyCashRegister", "mnuCashRegisterSummary",
                    "mnuDailyOPDCashCollection", "mnuCashAssessmentReport", "mnuPettyCashReport", "mnuSep2",
                    "mnuScheduleofDiscounts", "mnuSummaryOfDiscounts", "mnuSep3", "mnuDoctorsUtilizationReport"},
                   false);
    }

    // Rules 10 and 11.
    if (ClientIs({"NERB"}))
        SetVisible(menu, {"mnuPharmacyCash", "mnuReportsDailyCollection"}, true);
    if (ClientIs({"TYRVEL"}))
        SetVisible(menu, {"mnuORDetailed", "mnuListofTrans"}, true);

    // Rules 12 to 14.
    if (!ClientIs({"FAW"}))
        SetVisible(menu, {"mnuAdvanceDeposit"}, false);
    if (!ClientIs({"KPV"})) {
        SetVisible(menu, {"mnuPerDept", "mnuPharmaDiscount", "mnuSep11"}, false);
        // Button 11 is hidden together with the department items.
        Button(menu, 11)->setVisible(false);
    }
    if (!ClientIs({"KEVRANOS"}))
        SetVisible(menu, {"mnuDeptDiscount"}, false);

    // Rules 15 and 16.
    if (site.isVarminaOR)
        SetVisible(menu, {"mnuVarmina"}, true);
    // This rule both shows and hides: the item is shown only when ActivateDualScreen is exactly 1.
    // Rule 15 above only ever shows its item.
    SetVisible(menu, {"mnuDualScreen"}, site.ActivateDualScreen == 1);
}

void ApplyUserSettings(MainMenu &menu, const QString &UserID, const QString &FormType)
{
    struct RightItems
    {
        const char *column;
        const char *item;
        int button; // tool-bar button; 0: none
    };
    // Each row links a rights column to a menu item and, when the button number is not 0, to a
    // tool-bar button. For example, ORCancellation controls "mnuCancel" and button 6.
    static const RightItems kRights[] = {
        {"Reports", "mnuReports", 0},
        {"BuildFile", "mnuHeadCashier", 0},
        {"ClearanceSlip", "mnuClearanceSlip", 9},
        {"ORCancellation", "mnuCancel", 6},
        {"Refund", "mnuOverDepositRefund", 0},
        {"ComputerizedOR", "mnuDataEntry", 1},
        {"ManualOR", "mnuManualEntry", 4},
        {"TemporaryOR", "mnuTemporaryReceipt", 2},
        {"CreditMemo", "mnuMainCM", 0},
        {"UpdateReceipt", "mnuAdjust", 0},
    };

    db::Recordset rs = RightsRow(UserID, FormType);
    // When there is no row, hasRow is false, so every listed item and button is disabled.
    const bool hasRow = !rs.EOF_();
    for (const RightItems &right : kRights) {
        const bool enabled = hasRow && Right(rs, right.column);
        menu.Items.value(QString::fromLatin1(right.item))->setEnabled(enabled);
        if (right.button)
            Button(menu, right.button)->setEnabled(enabled);
    }
    // The recordset is closed only after every column has been read.
    rs.Close();
}

bool HasDoctorRefundRight()
{
    // For other clients the function returns before any database query.
    if (!ClientIs({"PANRIK", "ZERKU"}))
        return false;
    // This lookup is keyed by the employee code with form type "1", not by a UserID passed in.
    db::Recordset rs = RightsRow(CurrentUserEmployeeCode(), QStringLiteral("1"));
    return !rs.EOF_() && Right(rs, "DoctorRefund");
}
