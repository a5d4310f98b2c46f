/*
 * Builds the window that credits loyalty points to a patient whose stay is under a company
 * account. The cashier chooses in-patient or out-patient and leaves the admission box, which picks
 * the patient from the clsSivarro listing. The window then loads the account from the user's
 * connection, checks its class and fills the amount with the bill's points. The card box is then
 * checked as in the other loyalty windows. Save passes the hospital number, admission number,
 * employee code, amount text and card number to clsLoyaltyCompany::SavePoints. m_hospnum and
 * m_bclass carry state from the admission lookup to the class check and to Save, so Save uses
 * whatever the last lookup left.
 */
#include "cards/frmLoyaltyCardCompany.h"

#include "cards/LoyaltyWindowKit.h"
#include "cards/clsLoyaltyCompany.h"
#include "hospital/clsSivarro.h"
#include "main/WorkstationState.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Uses the current user's own connection when there is one, otherwise the shared connection. Only
// the account lookup uses this; the points and Save go through loyalty::Shared().
db::Connection &CompanyUserConnection()
{
    if (const db::ConnectionPtr connection = CurrentUserConnection())
        return *connection;
    return SharedConnection();
}

} // namespace

frmLoyaltyCardCompany::frmLoyaltyCardCompany(QWidget *parent)
    : QDialog(parent)
{
    loyalty::FixedDialog(this, QStringLiteral("frmLoyaltyCardCompany"), QStringLiteral("Loyalty Card"));

    // Controls.
    cboPaymentCode = ui::Named(new QComboBox, QStringLiteral("cboPaymentCode"));
    txtIDNum = new QLineEdit;
    txtPatientName = new QLineEdit;
    txtAccountNum = new QLineEdit;
    txtAccountName = new QLineEdit;
    // The account name comes only from LoadAccountInfo, so the box is read-only.
    txtAccountName->setReadOnly(true);
    chkWithCard = ui::Named(new QCheckBox(QStringLiteral("With Loyalty Card")), QStringLiteral("chkWithCard"));
    txtCardNo = new QLineEdit;
    txtCardHolder = new QLineEdit;
    txtCardHolder->setReadOnly(true);
    // The holder and amount boxes start disabled, and nothing in this window enables them again.
    txtCardHolder->setEnabled(false);
    txtAmount = new QLineEdit;
    txtAmount->setReadOnly(true);
    txtAmount->setEnabled(false);
    txtAmount->setAlignment(Qt::AlignRight);
    cmdAccept = ui::Named(new QPushButton(QStringLiteral("&Save")), QStringLiteral("cmdAccept"));
    cmdReject = ui::Named(new QPushButton(QStringLiteral("&Close")), QStringLiteral("cmdReject"));

    // Layout.
    auto *patient = new QFormLayout;
    ui::AddRow(patient, QStringLiteral("Registration Type"), cboPaymentCode, QStringLiteral("cboPaymentCode"));
    ui::AddRow(patient, QStringLiteral("Admission No."), txtIDNum, QStringLiteral("txtIDNum"));
    ui::AddRow(patient, QStringLiteral("PAYOR"), txtPatientName, QStringLiteral("txtPatientName"));
    ui::AddRow(patient, QStringLiteral("Acct  No."), txtAccountNum, QStringLiteral("txtAccountNum"));
    ui::AddRow(patient, QStringLiteral("Account Name"), txtAccountName, QStringLiteral("txtAccountName"));
    auto *card = new QFormLayout;
    card->addRow(chkWithCard);
    ui::AddRow(card, QStringLiteral("Card No.:"), txtCardNo, QStringLiteral("txtCardNo"));
    ui::AddRow(card, QStringLiteral("Card Holder:"), txtCardHolder, QStringLiteral("txtCardHolder"));
    ui::AddRow(card, QStringLiteral("Amount:"), txtAmount, QStringLiteral("txtAmount"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(patient);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(card);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdAccept, cmdReject}));

    // The patient boxes use Courier New 9 while their labels use bold Tahoma 8.25; the card
    // section uses the shared loyalty fonts.
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(9);
    for (QWidget *box : {static_cast<QWidget *>(cboPaymentCode), static_cast<QWidget *>(txtIDNum),
                         static_cast<QWidget *>(txtPatientName), static_cast<QWidget *>(txtAccountNum)})
        box->setFont(courier);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    tahoma.setBold(true);
    // Each row's label is fetched by role; rows added with a single widget have no label item,
    // hence the null check here and at the card section.
    for (int row = 0; row < patient->rowCount(); ++row) {
        if (QLayoutItem *label = patient->itemAt(row, QFormLayout::LabelRole))
            label->widget()->setFont(tahoma);
    }
    for (QWidget *box : {static_cast<QWidget *>(chkWithCard), static_cast<QWidget *>(txtCardNo),
                         static_cast<QWidget *>(txtCardHolder), static_cast<QWidget *>(txtAmount)})
        loyalty::CardFont(box);
    for (int row = 0; row < card->rowCount(); ++row) {
        if (QLayoutItem *label = card->itemAt(row, QFormLayout::LabelRole))
            loyalty::CardFont(label->widget());
    }
    loyalty::ButtonFont(cmdAccept);
    loyalty::ButtonFont(cmdReject);
    // Widening the payor box sets the width of the whole fixed-size window.
    txtPatientName->setMinimumWidth(ui::Twips(4200));

    // Events.
    for (QWidget *control : {static_cast<QWidget *>(cboPaymentCode), static_cast<QWidget *>(txtIDNum),
                             static_cast<QWidget *>(txtPatientName), static_cast<QWidget *>(chkWithCard),
                             static_cast<QWidget *>(txtCardNo)})
        ui::EnterAsTab(control);
    // Leaving the admission box runs the patient search; a refusal keeps the focus there.
    ui::OnValidate(txtIDNum, [this](bool &cancel) { txtIDNum_Validate(cancel); });
    connect(chkWithCard, &QCheckBox::toggled, this, [this] { chkWithCard_Click(); });
    ui::OnValidate(txtCardNo, [this](bool &cancel) { txtCardNo_Validate(cancel); });
    // Close skips validation, so the cashier is never trapped in a box whose lookup fails.
    ui::SetCausesValidation(cmdReject, false);
    connect(cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
    connect(cmdReject, &QPushButton::clicked, this, [this] { cmdReject_Click(); });

    // Form_Load runs only here, so the two registration types are added once per object.
    Form_Load();
    setFixedSize(sizeHint());
    ui::CenterOnScreen(this);
}

void frmLoyaltyCardCompany::Form_Load()
{
    // txtIDNum_Validate branches on the first letter of the chosen item, "I" or "O". Renaming an
    // item so that it starts with another letter makes every search fail.
    cboPaymentCode->addItems({QStringLiteral("INPATIENT"), QStringLiteral("OUTPATIENT")});
    cboPaymentCode->setCurrentIndex(0);
}

void frmLoyaltyCardCompany::txtIDNum_Validate(bool &cancel)
{
    // Any other first letter leaves found false, and the admission box is refused.
    const QString type = cboPaymentCode->currentText().left(1);
    bool found = false;
    if (type == QLatin1String("I"))
        found = SearchCompanyInpatient();
    else if (type == QLatin1String("O"))
        found = SearchCompanyOutpatient();
    // A patient not chosen, without an account or not under a company account keeps the focus in
    // the admission box.
    if (!found) {
        cancel = true;
        return;
    }
    std::optional<text::Currency> points;
    // The bill's points come from the shared connection. When no value comes back, the amount box
    // keeps its previous text.
    loyalty::Guarded(cancel, [&] { points = clsLoyaltyCompany::BillLoyalty(loyalty::Shared(), txtIDNum->text()); });
    if (points)
        txtAmount->setText(clsLoyaltyCompany::PointsText(*points));
}

bool frmLoyaltyCardCompany::SearchCompanyInpatient()
{
    // Both searches share SearchCompanyPatient and differ only in the side of the listing they
    // read.
    return SearchCompanyPatient(true);
}

bool frmLoyaltyCardCompany::SearchCompanyOutpatient()
{
    return SearchCompanyPatient(false);
}

bool frmLoyaltyCardCompany::SearchCompanyPatient(bool inpatient)
{
    // Without a patient lookup object, nothing can be chosen and the search fails.
    const std::shared_ptr<clsSivarro> listing = WorkstationState::Instance().PatientLookup;
    bool cancel = false;
    bool chosen = false;
    loyalty::Guarded(cancel,
                     [&] { chosen = listing && listing->PatientListing(inpatient ? 104 : 105, txtIDNum->text()); });
    if (!chosen)
        return false;
    // The chosen patient is read from the side that matches the search.
    const clsSivarro::PatientData &patient = inpatient ? listing->Inpatient() : listing->Outpatient();
    txtIDNum->setText(patient.IDNumber);
    // The payor box shows "LastName, FirstName".
    txtPatientName->setText(patient.LastName + QStringLiteral(", ") + patient.FirstName);
    loyalty::Guarded(cancel, [&] { LoadAccountInfo(txtIDNum->text()); });
    // A failed account lookup ends the search as not found.
    if (cancel)
        return false;
    // An empty m_bclass, left when no account is found, also reaches this class check.
    if (clsLoyaltyCompany::IsCompanyClass(m_bclass))
        return true;
    ui::MsgBox(inpatient ? QStringLiteral("Patient's confinement is not under a company account.")
                         : QStringLiteral("Patient's registration is not under a company account."),
               ui::vbInformation);
    return false;
}

void frmLoyaltyCardCompany::LoadAccountInfo(const QString &idNumber)
{
    // The account comes from the user's connection when one exists, unlike the points and Save.
    const std::optional<clsLoyaltyCompany::AccountInfo> info =
        clsLoyaltyCompany::LoadAccountInfo(CompanyUserConnection(), idNumber);
    if (!info) {
        // No account information: no hospital number and no class, so the patient is refused.
        m_hospnum.clear();
        m_bclass.clear();
        return;
    }
    // These fields feed the class check in SearchCompanyPatient and the hospital number passed to
    // Save.
    m_hospnum = info->Hospnum;
    m_bclass = info->bclass;
    txtAccountName->setText(info->Company);
    txtAccountNum->setText(info->AccountNum);
}

void frmLoyaltyCardCompany::chkWithCard_Click()
{
    // The card box is typed in only while the tick is set.
    txtCardNo->setEnabled(chkWithCard->isChecked());
}

void frmLoyaltyCardCompany::txtCardNo_Validate(bool &cancel)
{
    // The card check is the same one frmLoyaltyCard uses.
    loyalty::Guarded(cancel, [&] { loyalty::CheckPatientCard(txtCardNo, txtCardHolder, cancel); });
}

void frmLoyaltyCardCompany::cmdAccept_Click()
{
    // When ui::Attempt reports a failure, nothing more happens here, so the window stays open for
    // another try. The amount is sent as the box text written by PointsText.
    if (!ui::Attempt([&] {
            clsLoyaltyCompany::SavePoints(loyalty::Shared(), m_hospnum, txtIDNum->text(), CurrentUserEmployeeCode(),
                                          txtAmount->text(), txtCardNo->text());
        }))
        return;
    ui::MsgBox(QStringLiteral("Points successfully saved."), ui::vbInformation);
    // The window closes only after the success message is dismissed.
    accept();
}

void frmLoyaltyCardCompany::cmdReject_Click()
{
    // Close, Esc and the close box all end the window through reject.
    reject();
}
