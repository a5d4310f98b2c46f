/*
 * Loads the patient's other details into the engine and window, then decides whether the account
 * may pay with the chosen payment code and records that in PatientAccountAccepted.
 * LoadPatientOtherInfo reads the payment code from the window, so the code must be chosen before
 * it runs. The decision runs through its cases in order: the manual window, "CA" codes, patients
 * with companies, company codes in sequence mode, and finally bill payments. Three further queries
 * report whether a patient is discharged or billed, whether the patient has an assessment today,
 * and an assessment's revenue.
 */
#include "entry/linelookups/modPatientInfo.h"

#include "controls/frmPatientsAccount.h"
#include "entry/window/EntryControls.h"
#include "entry/window/clsReceiptEntry.h"
#include "entry/window/frmReceiptEntry.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Currency.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"

#include <QComboBox>
#include <QLineEdit>

namespace linelookups {

namespace {

using entry::SetTextOf;

// An empty account is never the patient's own: a company-account dialog closed without a choice gives one.
bool IsPersonalAccount(const clsReceiptEntry &entry, const QString &account)
{
    // Only "INDIVIDUAL" or the patient's hospital number counts as personal, and the test is
    // exact, so "individual" does not count.
    return !account.isEmpty() && (account == QLatin1String("INDIVIDUAL") || account == entry.PatientHospnum);
}

QString ChooseCompanyAccount(frmReceiptEntry &window)
{
    // The dialog is offered the admission number typed in txtIDNum, and AccountNum is read once
    // the modal call returns.
    frmPatientsAccount dialog(&window);
    dialog.setObjectName(QStringLiteral("frmPatientsAccount"));
    dialog.SetAdmissionNum(entry::TrimmedText(window.txtIDNum));
    ui::ShowModal(&dialog);
    return dialog.AccountNum();
}

void RefuseAccount(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    ui::MsgBox(QStringLiteral("This type of Transaction is for PERSONAL payment only.\r\n"
                              "Please verify your entry for Patient's Account"),
               ui::vbExclamation, QStringLiteral("Message Alert!"));
    // Outside sequence mode the next free OR number is proposed again.
    if (entry.Kind() != EntryWindowKind::SequenceMode)
        window.ProposeNextFreeORNumber();
    if (QComboBox *codes = window.cboPaymentCode) {
        codes->setEnabled(true);
        entry::SetFocusTo(codes);
    }
    // The amount box is enabled again and the hospital bill emptied, and the flag stays false
    // until an account is accepted.
    entry::SetEnabled(window.txtGrossAmount, true);
    SetTextOf(window.txtTotalHospbill, QString());
    entry.PatientAccountAccepted = false;
}

void Accept(frmReceiptEntry &window, const QString &account)
{
    SetTextOf(window.txtAccountNum, account);
    window.Engine().PatientAccountAccepted = true;
}

} // namespace

void LoadPatientOtherInfo(frmReceiptEntry &window, const QString &idNumber)
{
    clsReceiptEntry &entry = window.Engine();
    const db::ConnectionPtr connection = CurrentUserConnection();
    // Without a user connection nothing is loaded, and PatientAccountAccepted keeps its earlier
    // value.
    if (!connection)
        return;
    db::Recordset info =
        connection->OpenRecordset(QStringLiteral("Billing..spCash_GetOtherInfo ") + db::SqlQuote(idNumber));
    // When the ID is unknown, the patient fields and boxes keep what the earlier patient left;
    // only the flag is reset.
    if (info.EOF_()) {
        info.Close();
        // Nobody is accepted on an earlier patient's verdict.
        if (entry.Kind() != EntryWindowKind::Manual)
            entry.PatientAccountAccepted = false;
        return;
    }
    entry.PatientRoomID = info.Text(QStringLiteral("RoomID"));
    entry.PatientHospnum = info.Text(QStringLiteral("Hospnum"));
    entry.PatientAddress = info.Text(QStringLiteral("Address"));
    entry.PatientCompany = info.Text(QStringLiteral("Company"));
    entry.PatientDcrDate = info.Text(QStringLiteral("DcrDate"));
    // A limit equal to zero shows "OPEN"; a limit of 5000 shows "5000.00".
    const text::Currency limit = text::Currency::FromText(info.Text(QStringLiteral("CreditLimit")));
    SetTextOf(window.txtCreditLimit,
              limit == text::Currency() ? QStringLiteral("OPEN") : text::Format(limit, QStringLiteral("0.00")));
    SetTextOf(window.txtAccountName, entry.PatientCompany);
    const QString registered = info.Text(QStringLiteral("AccountNum"));
    // CompanyAddress is read only when the procedure returns that field, and before Close;
    // otherwise the address stays empty.
    const QString companyAddress =
        info.HasField(QStringLiteral("CompanyAddress")) ? info.Text(QStringLiteral("CompanyAddress")) : QString();
    info.Close();

    const EntryWindowKind kind = entry.Kind();
    // The manual window only shows the registered account and decides nothing, so its
    // PatientAccountAccepted is left as it was.
    if (kind == EntryWindowKind::Manual) {
        SetTextOf(window.txtAccountNum, registered);
        return;
    }
    const QString code = entry::PaymentCodeText(window);
    // A code starting with "CA" takes the patient's own hospital number as the account, before any
    // company question is asked.
    if (code.left(2) == QLatin1String("CA")) {
        Accept(window, entry.PatientHospnum);
        return;
    }
    // A patient with any company must choose an account, and only a personal choice passes, so
    // every code reaching this point refuses a company account.
    if (window.Slices().Payor->CountPatientCompanies(window)) {
        const QString chosen = ChooseCompanyAccount(window);
        if (IsPersonalAccount(entry, chosen))
            Accept(window, chosen);
        else
            RefuseAccount(window);
        return;
    }
    const WorkstationState &workstation = entry.Workstation();
    // In sequence mode, codes starting with "CO" or "L" are accepted without setting
    // txtAccountNum. The address becomes the company's only when ActivateCompanyAddressToReceipt
    // is 1, and it is then empty if the field was missing.
    if (kind == EntryWindowKind::SequenceMode &&
        (code.left(2) == QLatin1String("CO") || code.left(1) == QLatin1String("L"))) {
        if (workstation.SiteSettings.ActivateCompanyAddressToReceipt == 1)
            entry.PatientAddress = companyAddress;
        entry.PatientAccountAccepted = true;
        return;
    }
    const QString head = code.left(1);
    // Example: "OPD1" has the head "O" and counts as a bill payment, while "CO1" outside sequence
    // mode does not and is accepted with the registered account.
    const bool billPayment = head == QLatin1String("O") || head == QLatin1String("I");
    // A site whose ClientCode matches lets bill payments take any account too, except in the
    // temporary-receipt window.
    const bool anyAccount =
        kind != EntryWindowKind::Temporary && workstation.SiteSettings.ClientCode == QLatin1String("TYRVEL");
    if (!billPayment || anyAccount) {
        Accept(window, registered);
        return;
    }
    // Any other bill payment needs a personal registered account, so an empty registered account
    // is refused.
    if (IsPersonalAccount(entry, registered))
        Accept(window, registered);
    else
        RefuseAccount(window);
}

bool LoadAdmissionDates(const QString &idNumber)
{
    db::Recordset patient = SharedConnection().OpenRecordset(
        QStringLiteral("Select DcrDate, BillingDate from Patient_data..tbPatient where IDNum = ") +
        db::SqlQuote(idNumber));
    // True when the patient row exists and either date is non-empty; an unknown ID gives false.
    const bool billed = !patient.EOF_() && (!patient.Text(QStringLiteral("DcrDate")).isEmpty() ||
                                            !patient.Text(QStringLiteral("BillingDate")).isEmpty());
    patient.Close();
    return billed;
}

bool HasAssessmentToday(const QString &idNumber)
{
    // Today is the range from this midnight to the next, which the index of a patient's assessments by day serves;
    // comparing the date as text would read every assessment of the hospital.
    db::Recordset assessments = SharedConnection().OpenRecordset(
        QStringLiteral("Select * from Billing..tbCashAssessment where IDNum = ") + db::SqlQuote(idNumber) +
        QStringLiteral(" and LEN(ISNULL(Recordstatus, '')) = 0 and TransDate >= dateadd(dd, datediff(dd, 0, "
                       "getdate()), 0) and TransDate < dateadd(dd, datediff(dd, 0, getdate()) + 1, 0)"));
    // Assessments with any Recordstatus text are left out, and one remaining row is enough.
    const bool found = !assessments.EOF_();
    assessments.Close();
    return found;
}

QString GetAssessmentRevenue(const QString &reference)
{
    db::Recordset assessment =
        SharedConnection().OpenRecordset(QStringLiteral("Select isnull(RevenueID,'') as RevenueID from "
                                                        "Billing..tbCashAssessment where RefNum = ") +
                                         db::SqlQuote(reference));
    // A missing assessment and a null RevenueID both give an empty string, and with several
    // matching rows only the first is read.
    const QString revenue = assessment.EOF_() ? QString() : assessment.Text(QStringLiteral("RevenueID"));
    assessment.Close();
    return revenue;
}

} // namespace linelookups
