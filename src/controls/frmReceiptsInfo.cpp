/*
 * Collects the extra details of an official receipt through one dialog object that is reused for
 * the whole run. Show loads the window, runs it modally and then empties the in-properties.
 * Form_Load resets Accept, shows the OR number, clears every box and prefills TIN and business
 * style from the company account. Accept checks the ID rule and reads the patient's address before
 * it copies any box into the out-properties, so a refusal changes none of them.
 */
#include "controls/frmReceiptsInfo.h"

#include "controls/modReceiptsInfo.h"
#include "main/WorkstationState.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

frmReceiptsInfo &frmReceiptsInfo::Instance()
{
    // The dialog has no parent; if it is ever deleted, QPointer goes null and the next call builds
    // a new one.
    static QPointer<frmReceiptsInfo> instance;
    if (!instance)
        instance = new frmReceiptsInfo;
    return *instance;
}

frmReceiptsInfo::frmReceiptsInfo()
{
    setObjectName(QStringLiteral("frmReceiptsInfo"));
    setWindowTitle(QStringLiteral("Receipts Info"));
    // A fixed dialog without a control box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    // A vertical gradient behind the form, with white boxes on top.
    setStyleSheet(QStringLiteral("frmReceiptsInfo { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                 "stop:0 #dfe9f5, stop:1 #9fb8d8); } "
                                 "QLineEdit { background-color: white; }"));

    // Controls.
    lblRefNum = ui::Named(new QLabel, QStringLiteral("lblRefNum"));
    lblRefNum->setAlignment(Qt::AlignCenter);
    QFont refFont = lblRefNum->font();
    refFont.setPointSize(18);
    refFont.setBold(true);
    lblRefNum->setFont(refFont);
    auto *fields = new QFormLayout;
    txtTIN = ui::AddRow(fields, QStringLiteral("TIN:"), new QLineEdit, QStringLiteral("txtTIN"));
    txtBusiness = ui::AddRow(fields, QStringLiteral("Business Style:"), new QLineEdit, QStringLiteral("txtBusiness"));
    txtPWDID = ui::AddRow(fields, QStringLiteral("OSCA/PWD ID:"), new QLineEdit, QStringLiteral("txtPWDID"));
    txtContactInfo =
        ui::AddRow(fields, QStringLiteral("Contact Info:"), new QLineEdit, QStringLiteral("txtContactInfo"));
    txtTerms = ui::AddRow(fields, QStringLiteral("Terms:"), new QLineEdit, QStringLiteral("txtTerms"));
    txtDueDate = ui::AddRow(fields, QStringLiteral("Due Date and Terms:"), new QLineEdit, QStringLiteral("txtDueDate"));
    cmdAccept = ui::Named(new QPushButton(QStringLiteral("&Accept")), QStringLiteral("cmdAccept"));
    cmdCancel = ui::Named(new QPushButton(QStringLiteral("&Cancel")), QStringLiteral("cmdCancel"));
    // Enter in a box never presses a button: it moves on in the first three boxes only.
    cmdAccept->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);

    // Layout.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdAccept);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblRefNum);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setMinimumWidth(440);

    // Events.
    for (QLineEdit *box : {txtTIN, txtBusiness, txtPWDID})
        ui::EnterAsTab(box);
    connect(cmdAccept, &QPushButton::clicked, this, &frmReceiptsInfo::cmdAccept_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmReceiptsInfo::cmdCancel_Click);
    // The dialog is centred once, when it is built; later shows keep that position.
    ui::CenterOnScreen(this);
}

void frmReceiptsInfo::Show()
{
    Form_Load();
    ui::ShowModal(this);
    // This runs however the window closed, so the next caller never sees old in-properties.
    Form_Unload();
}

void frmReceiptsInfo::Form_Load()
{
    Accept = false;
    lblRefNum->setText(RefNum);
    for (QLineEdit *box : {txtTIN, txtBusiness, txtPWDID, txtContactInfo, txtTerms, txtDueDate})
        box->clear();
    // With no company found, TIN and business style stay empty from the clearing above.
    LoadCompanyTIN(AccountNum);
    txtTIN->setFocus();
}

void frmReceiptsInfo::Form_Unload()
{
    AccountNum.clear();
    Hospnum.clear();
    RefNum.clear();
    DiscountType.clear();
}

void frmReceiptsInfo::LoadCompanyTIN(const QString &accountNum)
{
    if (const std::optional<CompanyTaxInfo> company = CompanyTIN(accountNum)) {
        txtTIN->setText(company->TIN);
        txtBusiness->setText(company->BusinessStyle);
    }
}

QString frmReceiptsInfo::GetPatientAddress(const QString &hospnum) const
{
    return PatientAddress(hospnum);
}

void frmReceiptsInfo::cmdAccept_Click()
{
    // An empty ID is refused only when PWDIDRequired returns true for the discount type and the
    // site's client code.
    if (txtPWDID->text().isEmpty() &&
        PWDIDRequired(DiscountType, WorkstationState::Instance().SiteSettings.ClientCode)) {
        ui::MsgBox(QStringLiteral("Please enter OSCA/PWD ID."), ui::vbExclamation);
        return;
    }
    // The patient's address is read first: one that cannot be read keeps the dialog open, nothing accepted.
    QString address;
    // The window title is passed to Attempt along with the call; a failure returns before any
    // out-property is touched.
    if (!ui::Attempt([&] { address = GetPatientAddress(Hospnum); }, windowTitle()))
        return;
    Accept = true;
    TIN = txtTIN->text();
    Business = txtBusiness->text();
    PWDID = txtPWDID->text();
    Address = address;
    ContactInfo = txtContactInfo->text();
    Terms = txtTerms->text();
    DueDate = txtDueDate->text();
    accept();
}

void frmReceiptsInfo::cmdCancel_Click()
{
    // This calls the base reject directly, because the overridden reject calls this method.
    QDialog::reject();
}

void frmReceiptsInfo::reject()
{
    cmdCancel_Click();
}
