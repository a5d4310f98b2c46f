/*
 * Lets a cashier look up a debit card's holder and balance, and print the deposit or payment
 * report. Each change to the number looks the card up again on the shared connection. Each print
 * button asks for a date range and a collector through frmReportDateRangeShift, then opens
 * DebitCardReport.rpt from the workstation's report folder. The report receives the movement kind,
 * "DE" or "PY", with the hospital's name and address. A report that is shown closes the inquiry.
 */
#include "cards/frmDebitCardInquiry.h"

#include "cards/DebitCardLayout.h"
#include "cards/modDebitCard.h"
#include "main/FileSystemObject.h"
#include "main/WorkstationState.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"
#include "platform/ui/WindowKit.h"
#include "printing/frmReportDateRangeShift.h"
#include "printing/modReportMenus.h"

#include <QFont>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

frmDebitCardInquiry::frmDebitCardInquiry(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDebitCardInquiry"));
    setWindowTitle(QStringLiteral("Debit Card Inquiry"));
    debitcard::StyleWindow(this);

    // Controls and layout.
    auto *fields = new QFormLayout;
    txtCardNum = debitcard::AddBox(fields, QStringLiteral("Card No.          :"), QStringLiteral("txtCardNum"));
    txtCardHolder = debitcard::AddBox(fields, QStringLiteral("Card Holder    :"), QStringLiteral("txtCardHolder"));
    txtCardBalance = debitcard::AddBox(fields, QStringLiteral("Card Balance :"), QStringLiteral("txtCardBalance"));
    // The holder and balance boxes show results only, and the holder box is skipped by focus.
    txtCardHolder->setReadOnly(true);
    txtCardHolder->setFocusPolicy(Qt::NoFocus);
    txtCardBalance->setReadOnly(true);
    cdmPrintDeposit = ui::Named(new QPushButton(QStringLiteral("Print Deposit")), QStringLiteral("cdmPrintDeposit"));
    cdmPrintPayment = ui::Named(new QPushButton(QStringLiteral("Print Payment")), QStringLiteral("cdmPrintPayment"));
    cmdCancel = ui::Named(new QPushButton(QStringLiteral("&Close")), QStringLiteral("cmdCancel"));
    for (QPushButton *button : {cdmPrintDeposit, cdmPrintPayment})
        button->setFont(QFont(QStringLiteral("Tahoma"), 8, QFont::Bold));
    for (QPushButton *button : {cdmPrintDeposit, cdmPrintPayment, cmdCancel}) {
        button->setAutoDefault(false);
        button->setMinimumSize(110, 34);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cdmPrintDeposit, cdmPrintPayment, cmdCancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Events.
    connect(txtCardNum, &QLineEdit::textChanged, this, [this] { txtCardNum_Change(); });
    ui::OnKeyPress(txtCardNum, [this](int &KeyAscii) { txtCardNum_KeyPress(KeyAscii); });
    connect(cdmPrintDeposit, &QPushButton::clicked, this, [this] { cdmPrintDeposit_Click(); });
    connect(cdmPrintPayment, &QPushButton::clicked, this, [this] { cdmPrintPayment_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    ui::SetCausesValidation(cmdCancel, false);

    // The constructor sets up the cleared state once. Show clears the boxes again on every
    // showing.
    Form_Load();
    ui::CenterOnScreen(this);
}

frmDebitCardInquiry &frmDebitCardInquiry::Default()
{
    // The dialog is created on first use and reused, with no parent, for the rest of the program.
    static auto *instance = new frmDebitCardInquiry;
    return *instance;
}

void frmDebitCardInquiry::Show()
{
    Form_Load();
    ui::CenterOnScreen(this);
    ui::ShowModal(this);
}

void frmDebitCardInquiry::Form_Load()
{
    {
        // Blocking signals keeps the clearing from looking up an empty number.
        const QSignalBlocker blocker(txtCardNum);
        txtCardNum->clear();
    }
    txtCardHolder->clear();
    txtCardBalance->clear();
    txtCardBalance->setEnabled(false);
    txtCardNum->setFocus();
}

void frmDebitCardInquiry::txtCardNum_Change()
{
    ShowCardInfo();
}

void frmDebitCardInquiry::txtCardNum_KeyPress(int &KeyAscii)
{
    // Enter (13) repeats the look-up for the number as it stands.
    if (KeyAscii == 13)
        ShowCardInfo();
}

void frmDebitCardInquiry::ShowCardInfo()
{
    const QString number = text::Trim(txtCardNum->text());
    // If the holder look-up fails, the balance box keeps its previous text.
    ui::Attempt([&] {
        txtCardHolder->setText(GetCardHolder(number));
        txtCardBalance->setText(GetCardBalance(number));
    });
}

QString frmDebitCardInquiry::GetCardHolder(const QString &cardNumber)
{
    // Look-ups always use the shared connection, never a save's transaction.
    const std::optional<QString> holder = GetDebitCardHolder(SharedConnection(), cardNumber);
    // An unknown number leaves the holder box empty, but the balance is still looked up and shown.
    if (!holder)
        return {};
    ui::SendTab();
    return *holder;
}

QString frmDebitCardInquiry::GetCardBalance(const QString &cardNumber)
{
    return text::FormatNumber(GetDebitCardBalance(SharedConnection(), cardNumber));
}

void frmDebitCardInquiry::cdmPrintDeposit_Click()
{
    // "DE" becomes the report's third parameter and selects deposits. "PY" does the same for
    // payments.
    PrintDebitCardReport(QStringLiteral("DE"), QStringLiteral("Debit Card Report - Deposit"));
}

void frmDebitCardInquiry::cdmPrintPayment_Click()
{
    PrintDebitCardReport(QStringLiteral("PY"), QStringLiteral("Debit Card Report - Payment"));
}

void frmDebitCardInquiry::PrintDebitCardReport(const QString &kind, const QString &caption)
{
    frmReportDateRangeShift &period = frmReportDateRangeShift::Default();
    // The period dialog's values are read after it closes. An empty start date is taken as no
    // period chosen, and nothing is printed.
    period.Show();
    const QString startDate = period.StartDate();
    const QString endDate = period.EndDate();
    const QString collector = period.SelectedCollector();
    const WorkstationState &ws = WorkstationState::Instance();
    // The report path is the report folder plus a backslash and the file name.
    const QString path = ws.ReportFolder + QStringLiteral("\\DebitCardReport.rpt");
    if (startDate.isEmpty())
        return;

    // The hourglass is held in an optional so it can be dropped before any message box or report
    // window. Dropping it a second time does nothing.
    std::optional<ui::Hourglass> hourglass(std::in_place);
    // If the report file is missing, a message is shown and the inquiry stays open.
    if (!FileExists(path)) {
        hourglass.reset();
        ui::MsgBox(path + QStringLiteral(" does not exists!"), ui::vbCritical);
        return;
    }
    const bool shown = ui::Attempt([&] {
        ReportLaunchSteps &steps = ReportLaunchSteps::Instance();
        // The parameters are positional: start date, end date, kind, collector, hospital name and
        // hospital address.
        steps.OpenReport(
            QStringLiteral("Billing"), path,
            {startDate, endDate, kind, collector, ws.SiteSettings.HospitalName, ws.SiteSettings.HospitalAddress});
        // The hourglass is dropped before the report window opens.
        hourglass.reset();
        steps.ShowReport(false, caption, false, true);
    });
    // This also drops the hourglass when opening the report failed.
    hourglass.reset();
    // The inquiry closes only after a report has been shown. After a failure it stays open.
    if (shown)
        accept();
}

void frmDebitCardInquiry::cmdCancel_Click()
{
    // Close ends the inquiry without any other action.
    reject();
}
