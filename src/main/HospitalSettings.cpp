/*
 * Fills the workstation's SiteSettings at start-up from two tables: the patient database's
 * hospital row, read on the shared connection, and the billing row's switches, read on the current
 * user's connection. The kActivateColumns table pairs each billing switch's column name with the
 * SiteSettingsRecord field it fills, so the migration and the read walk the same 29 entries.
 * UpdateBillingHospitalInfo has to run before LoadBillingSwitches, because the SELECT names every
 * column and fails on one that is missing. SetReportFolder reads ClientCode, so it follows
 * LoadHospitalInfo.
 */
#include "main/HospitalSettings.h"

#include "main/FieldValues.h"
#include "main/FileSystemObject.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/text/Dates.h"

#include <QDate>
#include <QVariant>

namespace {

// The billing row's switches, in the order the migration adds them.
struct ActivateColumn
{
    // The column name is used three ways: in the migration's existence test, in its ALTER, and as
    // the alias the read looks up, so it must match the SELECT in LoadBillingSwitches letter for
    // letter.
    const char *name;
    // The field the switch fills, written through site.*value, so one loop serves every switch.
    qint16 SiteSettingsRecord::*value;
};

// A new switch needs an entry here, a qint16 field in SiteSettingsRecord and an ISNULL alias in
// LoadBillingSwitches' SELECT, because the read looks each entry's name up in that SELECT's
// result.
const ActivateColumn kActivateColumns[] = {
    {"ActivateShowCompanyWT", &SiteSettingsRecord::ActivateShowCompanyWT},
    {"ActivateCashierMultipleDiscount", &SiteSettingsRecord::ActivateCashierMultipleDiscount},
    {"ActivateCashierUserNameSubreport", &SiteSettingsRecord::ActivateCashierUserNameSubreport},
    {"ActivateCashierSeqORNumber", &SiteSettingsRecord::ActivateCashierSeqORNumber},
    {"ActivateORVersion2", &SiteSettingsRecord::ActivateORVersion2},
    {"ActivateCompanyAddressToReceipt", &SiteSettingsRecord::ActivateCompanyAddressToReceipt},
    {"ActivateBIRVatExemptMeds", &SiteSettingsRecord::ActivateBIRVatExemptMeds},
    {"ActivateBIRPrintSequence", &SiteSettingsRecord::ActivateBIRPrintSequence},
    {"ActivateCashierPFDiscount", &SiteSettingsRecord::ActivateCashierPFDiscount},
    {"ActivateCMDeductionOff", &SiteSettingsRecord::ActivateCMDeductionOff},
    {"ActivateCashierGuarantorPayor", &SiteSettingsRecord::ActivateCashierGuarantorPayor},
    {"ActivateCompanyExcessFix", &SiteSettingsRecord::ActivateCompanyExcessFix},
    {"ActivateCMNet", &SiteSettingsRecord::ActivateCMNet},
    {"ActivateDualScreen", &SiteSettingsRecord::ActivateDualScreen},
    {"ActivatePHICSOA", &SiteSettingsRecord::ActivatePHICSOA},
    {"ActivateRevenueMatch", &SiteSettingsRecord::ActivateRevenueMatch},
    {"ActivateCashierEditLine", &SiteSettingsRecord::ActivateCashierEditLine},
    {"ActivateCashierLumpsumDeductions", &SiteSettingsRecord::ActivateCashierLumpsumDeductions},
    {"ActivateCashierDailyCollectionDateRange", &SiteSettingsRecord::ActivateCashierDailyCollectionDateRange},
    {"ActivateCashierPHCAOnly", &SiteSettingsRecord::ActivateCashierPHCAOnly},
    {"ActivateCashierVersionSaving", &SiteSettingsRecord::ActivateCashierVersionSaving},
    {"ActivateCashierDiscBreakdown", &SiteSettingsRecord::ActivateCashierDiscBreakdown},
    {"ActivateCashierItemizedDisc", &SiteSettingsRecord::ActivateCashierItemizedDisc},
    {"ActivateCashierGenericSaving", &SiteSettingsRecord::ActivateCashierGenericSaving},
    {"ActivateCashierCSVAT", &SiteSettingsRecord::ActivateCashierCSVAT},
    {"ActivateCashierRegularVATDeduction", &SiteSettingsRecord::ActivateCashierRegularVATDeduction},
    {"ActivateCashierWTDeductions", &SiteSettingsRecord::ActivateCashierWTDeductions},
    {"ActivateCashierAddtnlInfo", &SiteSettingsRecord::ActivateCashierAddtnlInfo},
    {"ActivateCashierDiscountDetails", &SiteSettingsRecord::ActivateCashierDiscountDetails},
};

// A null column reads as false, and any other value still goes through FieldBoolean. The three
// reads of isSepORVAT, isVarminaOR and isLoyaltyCard skip this guard and hand a null straight to
// FieldBoolean.
bool GuardedBoolean(const db::Recordset &rs, const QString &column)
{
    const QVariant value = rs.Value(column);
    return value.isNull() ? false : FieldBoolean(value);
}

} // namespace

// Only the first row is read. TerminalID, the first 20 characters of the workstation's host name,
// comes back alongside the table's columns.
void LoadHospitalInfo()
{
    WorkstationState &ws = WorkstationState::Instance();
    SiteSettingsRecord &site = ws.SiteSettings;
    db::Recordset rs = SharedConnection().OpenRecordset(
        QStringLiteral("select Left(Host_Name(), 20) [TerminalID], * from patient_data..tbHospitalInfo"));
    // Only these four fields are cleared. Bookkeeper, Administrator, HeadCashier, ClientCode, the
    // switches and CollectorID keep what they held.
    if (rs.EOF_()) {
        site.HospitalName.clear();
        site.HospitalAddress.clear();
        site.MTSServerName.clear();
        site.FinanceOfficer.clear();
        return;
    }
    site.HospitalName = FieldText(rs, QStringLiteral("Company"));
    site.HospitalAddress = FieldText(rs, QStringLiteral("Address1"));
    // CollectorID is set only when a row exists, and it comes from the logged-in user, not from
    // the row.
    ws.CollectorID = CurrentUserEmployeeCode();
    site.MTSServerName = rs.Text(QStringLiteral("MTSServerName"));
    site.FinanceOfficer = rs.Text(QStringLiteral("FinanceOfficer"));
    site.Bookkeeper = rs.Text(QStringLiteral("Bookkeeper"));
    site.Administrator = rs.Text(QStringLiteral("Administrator"));
    site.HeadCashier = rs.Text(QStringLiteral("HeadCashier"));
    site.ReceivablePassword = rs.Text(QStringLiteral("ReceivablePassword"));
    site.ClientCode = rs.Text(QStringLiteral("ClientName"));
    site.isSepORVAT = FieldBoolean(rs.Value(QStringLiteral("isSepORVAT")));
    site.isVarminaOR = FieldBoolean(rs.Value(QStringLiteral("isVarminaOR")));
    site.isLoyaltyCard = FieldBoolean(rs.Value(QStringLiteral("isLoyaltyCard")));
    site.isAllowedDefaultProcess = FieldText(rs, QStringLiteral("isAllowedDefaultProcess"));
    // Every reader tests the text's Boolean value: a text that has none is refused here, once.
    FieldBoolean(site.isAllowedDefaultProcess);
    site.IsAllowMDEntryValidate = GuardedBoolean(rs, QStringLiteral("IsAllowMDEntryValidate"));
    site.isAllowChargeSlip = GuardedBoolean(rs, QStringLiteral("isAllowChargeSlip"));
    site.IsNotAllowORPrintDetailed = GuardedBoolean(rs, QStringLiteral("IsNotAllowORPrintDetailed"));
    // share2 is a number: a null becomes 0, and anything else goes through FieldNumber.
    const QVariant share2 = rs.Value(QStringLiteral("share2"));
    site.share2 = share2.isNull() ? 0 : FieldNumber(share2);
    site.IsAllowDebitCard = GuardedBoolean(rs, QStringLiteral("IsAllowDebitCard"));
    site.isAllowMDRPSeniorNoDiscount = GuardedBoolean(rs, QStringLiteral("isAllowMDRPSeniorNoDiscount"));
    site.IsAllowClinicSystemSetup = GuardedBoolean(rs, QStringLiteral("IsAllowClinicSystemSetup"));
    site.isAllowPORefNum = GuardedBoolean(rs, QStringLiteral("isAllowPORefNum"));
    site.isAllowCashierSuperVisorRights = GuardedBoolean(rs, QStringLiteral("isAllowCashierSuperVisorRights"));
    site.isAllowLumpsumSeparate = GuardedBoolean(rs, QStringLiteral("isAllowLumpsumSeparate"));
}

// Each switch gets its own batch: a USE BILLING, then an ALTER only when sys.columns lacks that
// name for the table. An existing column is left untouched. In SQL Server the USE also leaves this
// connection's current database at BILLING for the statements that follow on it.
void UpdateBillingHospitalInfo()
{
    const db::ConnectionPtr connection = CurrentUserConnection();
    for (const ActivateColumn &column : kActivateColumns) {
        // The names come from the constant table and are placed in the SQL as bare identifiers,
        // and inside N'...' in the existence test.
        const QString name = QLatin1String(column.name);
        connection->Execute(QStringLiteral("USE BILLING;IF NOT EXISTS(SELECT 1 FROM SYS.columns WHERE name = N'") +
                            name +
                            QStringLiteral("' AND OBJECT_ID = OBJECT_ID(N'Billing..TbhospitalInfo')) BEGIN ALTER TABLE "
                                           "BILLING..tbHospitalInfo ADD ") +
                            name + QStringLiteral(" varchar(10) NULL END"));
    }
}

// ISNULL gives 0 for a null column. The loop below finds each value by its kActivateColumns name,
// so this list and that table must hold the same 29 aliases.
void LoadBillingSwitches()
{
    db::Recordset rs =
        db::RequireConnection(CurrentUserConnection())
            .OpenRecordset(QStringLiteral(
                "SELECT ISNULL(ActivateShowCompanyWT,0) AS ActivateShowCompanyWT, "
                "ISNULL(ActivateCashierMultipleDiscount,0) "
                "as ActivateCashierMultipleDiscount, ISNULL(ActivateCashierUserNameSubreport,0) as "
                "ActivateCashierUserNameSubreport, ISNULL(ActivateCashierSeqORNumber,0) as ActivateCashierSeqORNumber, "
                "ISNULL(ActivateORVersion2,0) as ActivateORVersion2, ISNULL(ActivateCompanyAddressToReceipt,0) as "
                "ActivateCompanyAddressToReceipt, ISNULL(ActivateBIRVatExemptMeds,0) as ActivateBIRVatExemptMeds, "
                "ISNULL(ActivateBIRPrintSequence,0) as ActivateBIRPrintSequence, ISNULL(ActivateCashierPFDiscount,0) "
                "as "
                "ActivateCashierPFDiscount, ISNULL(ActivateCMDeductionOff,0) as ActivateCMDeductionOff, "
                "ISNULL(ActivateCashierGuarantorPayor,0) AS ActivateCashierGuarantorPayor, "
                "ISNULL(ActivateCompanyExcessFix,0) as ActivateCompanyExcessFix, ISNULL(ActivateDualScreen,0) as "
                "ActivateDualScreen, ISNULL(ActivateCashierEditLine,0) as ActivateCashierEditLine, "
                "ISNULL(ActivateCashierLumpsumDeductions,0) as ActivateCashierLumpsumDeductions, "
                "ISNULL(ActivateRevenueMatch,0) as ActivateRevenueMatch, ISNULL(ActivatePHICSOA, 0) as "
                "ActivatePHICSOA, "
                "ISNULL(ActivateCashierDiscBreakdown, 0) as ActivateCashierDiscBreakdown, "
                "ISNULL(ActivateCashierPHCAOnly, "
                "0) as ActivateCashierPHCAOnly, ISNULL(ActivateCashierItemizedDisc, 0) as ActivateCashierItemizedDisc, "
                "ISNULL(ActivateCashierVersionSaving, 0) as ActivateCashierVersionSaving, ISNULL(ActivateCashierCSVAT, "
                "0) "
                "as ActivateCashierCSVAT, ISNULL(ActivateCashierGenericSaving, 0) as ActivateCashierGenericSaving, "
                "ISNULL(ActivateCashierDailyCollectionDateRange, 0) as ActivateCashierDailyCollectionDateRange, "
                "ISNULL(ActivateCMNet,0) as ActivateCMNet, ISNULL(ActivateCashierRegularVATDeduction,0) as "
                "ActivateCashierRegularVATDeduction, ISNULL(ActivateCashierWTDeductions, 0) as "
                "ActivateCashierWTDeductions, isnull(ActivateCashierAddtnlInfo,0) as ActivateCashierAddtnlInfo, "
                "isnull(ActivateCashierDiscountDetails,0) as ActivateCashierDiscountDetails FROM "
                "BILLING..TBHOSPITALINFO"));
    SiteSettingsRecord &site = WorkstationState::Instance().SiteSettings;
    // Every row overwrites all 29 fields in turn. For example, if one row holds 1 for a switch and
    // the next row holds 0, the switch ends as 0.
    for (; !rs.EOF_(); rs.MoveNext()) {
        for (const ActivateColumn &column : kActivateColumns) {
            const QVariant value = rs.Value(QLatin1String(column.name));
            // FieldInteger turns the stored varchar, or the ISNULL's 0, into the qint16 field.
            site.*column.value = value.isNull() ? 0 : FieldInteger(value);
        }
    }
}

// This depends on ClientCode from LoadHospitalInfo. With a program folder of C:\Cashier and
// ClientCode ABC, the result is C:\Cashier\Reports_ABC. An empty ClientCode leaves the folder
// ending in "Reports_".
void SetReportFolder()
{
    WorkstationState &ws = WorkstationState::Instance();
    ws.ReportFolder = ProgramFolder() + QStringLiteral("\\Reports_") + ws.SiteSettings.ClientCode;
}

// GetDate() is the server's clock, repeated on each row of tbHospitalInfo, and only the first row
// is read. When there is no row, the fallback is the workstation's date alone, with no time part.
void LoadServerDate()
{
    db::Recordset rs =
        db::RequireConnection(CurrentUserConnection())
            .OpenRecordset(QStringLiteral("Select GetDate() As CurDate from patient_Data..tbHospitalInfo"));
    // A date-time's text is the workstation's general date ("12/13/2026 9:05:00 AM").
    WorkstationState::Instance().ServerDate =
        rs.EOF_() ? text::CStr(QDate::currentDate()) : rs.Text(QStringLiteral("CurDate"));
}
