#include "main/HospitalSettings.h"

#include "main/Module1.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/text/Conversions.h"

#include <QVariant>
#include <stdexcept>

namespace {

// The billing row's switches, in the order the migration adds them.
struct ActivateColumn
{
    const char *name;
    qint16 SiteSettingsRecord::*value;
};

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

const QString kRuntime = QStringLiteral("Norvane");

[[noreturn]] void InvalidUseOfNull()
{
    throw db::DbError(94, kRuntime, QStringLiteral("Invalid use of Null"));
}

[[noreturn]] void TypeMismatch()
{
    throw db::DbError(13, kRuntime, QStringLiteral("Type mismatch"));
}

// A Boolean field counts as a number here: it converts as one.
bool IsNumberValue(const QVariant &value)
{
    return value.metaType().id() == QMetaType::Bool || text::IsNumberVariant(value);
}

// The value as a number, as the old runtime converts a field: numbers as they are, a numeric text by its value.
double NumberOf(const QVariant &value)
{
    if (value.isNull())
        InvalidUseOfNull();
    if (IsNumberValue(value))
        return value.toDouble();
    const QString text = value.toString();
    if (!text::IsNumeric(text))
        TypeMismatch();
    return text::ToNumber(text);
}

// The Boolean value of a field: a number is True when not 0; a text is "True" or "False" in any case, or a
// numeric text.
bool BooleanOf(const QVariant &value)
{
    if (value.isNull())
        InvalidUseOfNull();
    if (!IsNumberValue(value)) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return NumberOf(value) != 0;
}

bool GuardedBoolean(const db::Recordset &rs, const QString &column)
{
    const QVariant value = rs.Value(column);
    return value.isNull() ? false : BooleanOf(value);
}

// An unguarded text column: a null cannot be stored in a text variable.
QString RequiredText(const db::Recordset &rs, const QString &column)
{
    if (rs.IsNull(column))
        InvalidUseOfNull();
    return rs.Text(column);
}

qint16 WholeNumberOf(const QVariant &value)
{
    if (value.isNull())
        return 0;
    try {
        return text::CInt(NumberOf(value));
    } catch (const std::overflow_error &) {
        throw db::DbError(6, kRuntime, QStringLiteral("Overflow"));
    }
}

} // namespace

void LoadHospitalInfo()
{
    WorkstationState &ws = WorkstationState::Instance();
    SiteSettingsRecord &site = ws.SiteSettings;
    db::Recordset rs = ws.DBConnection->OpenRecordset(
        QStringLiteral("select Left(Host_Name(), 20) [TerminalID], * from patient_data..tbHospitalInfo"));
    if (rs.EOF_()) {
        site.HospitalName.clear();
        site.HospitalAddress.clear();
        site.MTSServerName.clear();
        site.FinanceOfficer.clear();
        return;
    }
    site.HospitalName = RequiredText(rs, QStringLiteral("Company"));
    site.HospitalAddress = RequiredText(rs, QStringLiteral("Address1"));
    ws.CollectorID = CurrentUserEmployeeCode();
    site.MTSServerName = rs.Text(QStringLiteral("MTSServerName"));
    site.FinanceOfficer = rs.Text(QStringLiteral("FinanceOfficer"));
    site.Bookkeeper = rs.Text(QStringLiteral("Bookkeeper"));
    site.Administrator = rs.Text(QStringLiteral("Administrator"));
    site.HeadCashier = rs.Text(QStringLiteral("HeadCashier"));
    site.ReceivablePassword = rs.Text(QStringLiteral("ReceivablePassword"));
    site.ClientCode = rs.Text(QStringLiteral("ClientName"));
    site.isSepORVAT = BooleanOf(rs.Value(QStringLiteral("isSepORVAT")));
    site.isVarminaOR = BooleanOf(rs.Value(QStringLiteral("isVarminaOR")));
    site.isLoyaltyCard = BooleanOf(rs.Value(QStringLiteral("isLoyaltyCard")));
    site.isAllowedDefaultProcess = RequiredText(rs, QStringLiteral("isAllowedDefaultProcess"));
    // Every reader tests the text's Boolean value: a text that has none is refused here, once.
    BooleanOf(site.isAllowedDefaultProcess);
    site.IsAllowMDEntryValidate = GuardedBoolean(rs, QStringLiteral("IsAllowMDEntryValidate"));
    site.isAllowChargeSlip = GuardedBoolean(rs, QStringLiteral("isAllowChargeSlip"));
    site.IsNotAllowORPrintDetailed = GuardedBoolean(rs, QStringLiteral("IsNotAllowORPrintDetailed"));
    const QVariant share2 = rs.Value(QStringLiteral("share2"));
    site.share2 = share2.isNull() ? 0 : NumberOf(share2);
    site.IsAllowDebitCard = GuardedBoolean(rs, QStringLiteral("IsAllowDebitCard"));
    site.isAllowMDRPSeniorNoDiscount = GuardedBoolean(rs, QStringLiteral("isAllowMDRPSeniorNoDiscount"));
    site.IsAllowClinicSystemSetup = GuardedBoolean(rs, QStringLiteral("IsAllowClinicSystemSetup"));
    site.isAllowPORefNum = GuardedBoolean(rs, QStringLiteral("isAllowPORefNum"));
    site.isAllowCashierSuperVisorRights = GuardedBoolean(rs, QStringLiteral("isAllowCashierSuperVisorRights"));
    site.isAllowLumpsumSeparate = GuardedBoolean(rs, QStringLiteral("isAllowLumpsumSeparate"));
}

void UpdateBillingHospitalInfo()
{
    const db::ConnectionPtr connection = CurrentUserConnection();
    for (const ActivateColumn &column : kActivateColumns) {
        const QString name = QLatin1String(column.name);
        connection->Execute(
            QStringLiteral("USE BILLING;IF NOT EXISTS(SELECT 1 FROM SYS.columns WHERE name = N'") + name
            + QStringLiteral("' AND OBJECT_ID = OBJECT_ID(N'Billing..TbhospitalInfo')) BEGIN ALTER TABLE "
                             "BILLING..tbHospitalInfo ADD ")
            + name + QStringLiteral(" varchar(10) NULL END"));
    }
}

void LoadBillingSwitches()
{
    db::Recordset rs = CurrentUserConnection()->OpenRecordset(QStringLiteral(
        "SELECT ISNULL(ActivateShowCompanyWT,0) AS ActivateShowCompanyWT, ISNULL(ActivateCashierMultipleDiscount,0) "
        "as ActivateCashierMultipleDiscount, ISNULL(ActivateCashierUserNameSubreport,0) as "
        "ActivateCashierUserNameSubreport, ISNULL(ActivateCashierSeqORNumber,0) as ActivateCashierSeqORNumber, "
        "ISNULL(ActivateORVersion2,0) as ActivateORVersion2, ISNULL(ActivateCompanyAddressToReceipt,0) as "
        "ActivateCompanyAddressToReceipt, ISNULL(ActivateBIRVatExemptMeds,0) as ActivateBIRVatExemptMeds, "
        "ISNULL(ActivateBIRPrintSequence,0) as ActivateBIRPrintSequence, ISNULL(ActivateCashierPFDiscount,0) as "
        "ActivateCashierPFDiscount, ISNULL(ActivateCMDeductionOff,0) as ActivateCMDeductionOff, "
        "ISNULL(ActivateCashierGuarantorPayor,0) AS ActivateCashierGuarantorPayor, "
        "ISNULL(ActivateCompanyExcessFix,0) as ActivateCompanyExcessFix, ISNULL(ActivateDualScreen,0) as "
        "ActivateDualScreen, ISNULL(ActivateCashierEditLine,0) as ActivateCashierEditLine, "
        "ISNULL(ActivateCashierLumpsumDeductions,0) as ActivateCashierLumpsumDeductions, "
        "ISNULL(ActivateRevenueMatch,0) as ActivateRevenueMatch, ISNULL(ActivatePHICSOA, 0) as ActivatePHICSOA, "
        "ISNULL(ActivateCashierDiscBreakdown, 0) as ActivateCashierDiscBreakdown, ISNULL(ActivateCashierPHCAOnly, "
        "0) as ActivateCashierPHCAOnly, ISNULL(ActivateCashierItemizedDisc, 0) as ActivateCashierItemizedDisc, "
        "ISNULL(ActivateCashierVersionSaving, 0) as ActivateCashierVersionSaving, ISNULL(ActivateCashierCSVAT, 0) "
        "as ActivateCashierCSVAT, ISNULL(ActivateCashierGenericSaving, 0) as ActivateCashierGenericSaving, "
        "ISNULL(ActivateCashierDailyCollectionDateRange, 0) as ActivateCashierDailyCollectionDateRange, "
        "ISNULL(ActivateCMNet,0) as ActivateCMNet, ISNULL(ActivateCashierRegularVATDeduction,0) as "
        "ActivateCashierRegularVATDeduction, ISNULL(ActivateCashierWTDeductions, 0) as "
        "ActivateCashierWTDeductions, isnull(ActivateCashierAddtnlInfo,0) as ActivateCashierAddtnlInfo, "
        "isnull(ActivateCashierDiscountDetails,0) as ActivateCashierDiscountDetails FROM BILLING..TBHOSPITALINFO"));
    SiteSettingsRecord &site = WorkstationState::Instance().SiteSettings;
    for (; !rs.EOF_(); rs.MoveNext()) {
        for (const ActivateColumn &column : kActivateColumns)
            site.*column.value = WholeNumberOf(rs.Value(QLatin1String(column.name)));
    }
}

void SetReportFolder()
{
    WorkstationState &ws = WorkstationState::Instance();
    ws.ReportFolder = ProgramFolder() + QStringLiteral("\\Reports_") + ws.SiteSettings.ClientCode;
}
