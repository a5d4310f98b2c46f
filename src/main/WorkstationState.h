#pragma once

#include "platform/db/Connection.h"
#include "platform/text/Currency.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

class clsCurrentUser;
class clsPondrel;
class clsSivarro;
class FileSystemObject;
namespace reports {
class Report;
}

// The hospital settings, read once per start from the two settings rows (see HospitalSettings.h). A change in
// either row takes effect at the next start.
struct SiteSettingsRecord
{
    // The patient database's row (patient_data..tbHospitalInfo).
    QString HospitalName;    // Company
    QString HospitalAddress; // Address1
    QString MTSServerName;
    QString FinanceOfficer;
    QString Bookkeeper;    // read and used nowhere
    QString Administrator; // read and used nowhere
    QString HeadCashier;   // read and used nowhere
    QString ReceivablePassword;
    QString ClientCode; // ClientName
    bool isSepORVAT = false;
    bool isVarminaOR = false;
    bool isLoyaltyCard = false;
    // Kept as the column's text; readers test its Boolean value through DefaultProcessAllowed().
    QString isAllowedDefaultProcess;
    bool IsAllowMDEntryValidate = false;
    bool isAllowChargeSlip = false;
    bool IsNotAllowORPrintDetailed = false;
    double share2 = 0; // the doctor's share in percent; 0 leaves it off
    bool IsAllowDebitCard = false;
    bool isAllowMDRPSeniorNoDiscount = false;
    bool IsAllowClinicSystemSetup = false;
    bool isAllowPORefNum = false;
    bool isAllowCashierSuperVisorRights = false;
    bool isAllowLumpsumSeparate = false;

    // The billing database's row (BILLING..tbHospitalInfo): on when the value is 1; every reader compares with 1.
    qint16 ActivateShowCompanyWT = 0;
    qint16 ActivateCashierMultipleDiscount = 0;
    qint16 ActivateCashierUserNameSubreport = 0;
    qint16 ActivateCashierSeqORNumber = 0;
    qint16 ActivateORVersion2 = 0;
    qint16 ActivateCompanyAddressToReceipt = 0;
    qint16 ActivateBIRVatExemptMeds = 0;
    qint16 ActivateBIRPrintSequence = 0;
    qint16 ActivateCashierPFDiscount = 0;
    qint16 ActivateCMDeductionOff = 0;
    qint16 ActivateCashierGuarantorPayor = 0;
    qint16 ActivateCompanyExcessFix = 0;
    qint16 ActivateCMNet = 0;
    qint16 ActivateDualScreen = 0;
    qint16 ActivatePHICSOA = 0;
    qint16 ActivateRevenueMatch = 0;
    qint16 ActivateCashierEditLine = 0;
    qint16 ActivateCashierLumpsumDeductions = 0;
    qint16 ActivateCashierDailyCollectionDateRange = 0;
    qint16 ActivateCashierPHCAOnly = 0;
    qint16 ActivateCashierVersionSaving = 0;
    qint16 ActivateCashierDiscBreakdown = 0;
    qint16 ActivateCashierItemizedDisc = 0;
    qint16 ActivateCashierGenericSaving = 0;
    qint16 ActivateCashierCSVAT = 0;
    qint16 ActivateCashierRegularVATDeduction = 0;
    qint16 ActivateCashierWTDeductions = 0;
    qint16 ActivateCashierAddtnlInfo = 0;
    qint16 ActivateCashierDiscountDetails = 0;

    // The Boolean value of isAllowedDefaultProcess: "True"/"False" in any case, or a number (non-zero is True).
    // The empty text that a missing settings row leaves reads as False. The start-up rejects any other text
    // when it reads the row, so readers never meet one.
    bool DefaultProcessAllowed() const;
};

// The log-in's receipt series: set as a whole by the receipt-series dialog, advanced by the saves.
struct ReceiptSeriesRecord
{
    double NextORNumber = 0;
    double NextVatORNumber = 0;
    double NextVarminaORNumber = 0;
    double NextPRNumber = 0;
    double NextManualORNumber = 0;
    double NextDiagnosticNumber = 0;
    double ORRangeFrom = 0;
    double ORRangeTo = 0;
    QString ORSuffix;
    QString VatORSuffix;
    QString ManualORSuffix;
    QString VarminaORSuffix;
    QString PrincipalORNumber;
    QString CurrentBatch;
    QString CurrentShift;
    QString CurrentShiftName;
    QString SessionReceiptType;
    QString CollectorName;
    QDate CollectionDate; // null until the receipt-series dialog sets it
    QDate RemittanceDate;
};

// The cashier options row (billing..tbCashOptions), loaded once at start-up.
struct CashOptionsRecord
{
    QString HeadCashierID;
    bool SaveReading = false;
    QString ReadingRevenue;
    QString ReadingItem;
    QString OtherRevenue;
    double ReadingPercent = 0;
    bool ShiftReports = false;
    bool AcctgReports = false;
    qint16 MaxReceiptEntries = 0;
    QString CashReceiptStyle;
    QString PaymentReceiptStyle;
    QString ItemizedReceiptStyle;
    QString PackageReceiptStyle;
    qint16 RowLimit = 0;
    bool IncludePF = false;
    bool Discount = false;
    bool ViewReceipt = false;
    double NextTransNum = 0;
};

// One accepted line of the professional-fee dialog (only lines with a department code and an amount above 0),
// taken from the dialog's grid row: the texts as shown, the amounts as their numeric value (0 when not a number).
struct PFLine
{
    QString DeptCode;
    QString ItemCode;    // the doctor's code
    QString Description; // the line's particulars
    text::Currency Amount;
    QString TaxWithheld; // "Y" when tax is withheld; the readers compare it with "Y"
    QString TaxRate;     // the withholding rate in percent, as typed
    text::Currency WithheldTax;
};

// The workstation state: the program-wide values that every window and routine reads. One instance per
// process (Instance()); there is one thread, so nothing in it is locked. Every value starts empty (empty
// text, 0, False, no date, no object) and keeps it until the start-up or the command that owns it sets it.
class WorkstationState
{
public:
    static WorkstationState &Instance();
    // Puts every value back to empty, as before the start-up (tests start from here).
    static void Reset();
    // Lets go of every object that holds a connection (the current user, the shared connection, the look-ups,
    // the current report and the report connections); a refused start-up ends with this.
    void ReleaseConnections();

    // Objects and identity of the log-in.
    std::shared_ptr<clsCurrentUser> CurrentUser; // replaced by each re-log-in
    db::ConnectionPtr DBConnection;              // the shared connection, default database BILLING
    std::shared_ptr<clsPondrel> CodeLookup;
    std::shared_ptr<clsSivarro> PatientLookup;
    std::shared_ptr<FileSystemObject> FileSystem;   // created again by each re-log-in
    std::shared_ptr<reports::Report> CurrentReport; // the report runner's one current report
    // The connections that reports read through against the hospital's server, one per connection string and
    // database, kept from the first report that needs one until the workstation is cleared.
    QHash<QString, db::ConnectionPtr> ReportConnections;
    QString CollectorID;       // key of the cashier's audit line; changed by the collector change
    QString LoginEmployeeCode; // the start-up log-in's employee code: the user of every posting
    QString LoginDateTime;
    QString LoginLogName;
    QString ServerDate;   // the server's date and time as text (LoadServerDate)
    QString ReportFolder; // the program's folder & "\Reports_" & ClientCode
    bool DirectPrintMode = false;
    QString SelectedPrinter;

    // Values that one window leaves for another.
    QString SelectedPaymentCode;
    QString DiscountHolderTIN;
    QString DiscountHolderBusiness;
    QString DiscountHolderID;
    QString ValidatedUserID;
    QString ValidatedUserName;
    QString LastExportFile;
    QList<PFLine> PFLines; // the dialog's line 1 is PFLines[0]

    SiteSettingsRecord SiteSettings;
    ReceiptSeriesRecord ReceiptSeries;
    CashOptionsRecord CashOptions;

private:
    WorkstationState() = default;
};

// What the system reads of the current user most: CurrentUser.SQLConnection and CurrentUser.EmployeeCode.
// Without a current user, no connection and an empty code.
db::ConnectionPtr CurrentUserConnection();
QString CurrentUserEmployeeCode();

// The one way to the workstation's shared connection (DBConnection): the connection, or the db::DbError that a
// closed connection gives when the workstation has none. Every routine that reads on it goes through here.
db::Connection &SharedConnection();
