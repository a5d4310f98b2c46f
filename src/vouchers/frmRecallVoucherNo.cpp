/*
 * A modal dialog that runs one command over a range of refund voucher numbers. The constructor
 * builds the controls and proposes startNumber as both the first and the last number. The opener
 * then calls SetMode, which sets the window caption and cmdOK's caption. Each time the dialog is
 * shown or activated, it reads the mode back from cmdOK's text to show or hide the date. OK passes
 * that text, the range and the date to RunVoucherRangeCommand, and the dialog closes only when the
 * command succeeds.
 */
#include "vouchers/frmRecallVoucherNo.h"

#include "main/WorkstationState.h"
#include "platform/text/Format.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowKit.h"
#include "vouchers/clsRefundVouchers.h"

#include <QDateEdit>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmRecallVoucherNo::frmRecallVoucherNo(const QString &startNumber, QWidget *parent)
    : QDialog(parent)
{
    // Controls.
    setObjectName(QStringLiteral("frmRecallVoucherNo"));
    // Only the close button stays in the title bar.
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    auto *Label1 = ui::Caption(QStringLiteral("Starting  Number:"), QStringLiteral("Label1"));
    auto *Label2 = ui::Caption(QStringLiteral("Ending  Number:"), QStringLiteral("Label2"));
    // Both boxes start with this text, which the Load step below replaces with the opener's
    // number.
    txtStartVoucherNo = ui::Named(new QLineEdit(QStringLiteral("RF0000000001")), QStringLiteral("txtStartVoucherNo"));
    txtEndVoucherNo = ui::Named(new QLineEdit(QStringLiteral("RF0000000001")), QStringLiteral("txtEndVoucherNo"));
    QFont bold = txtStartVoucherNo->font();
    bold.setBold(true);
    txtStartVoucherNo->setFont(bold);
    txtEndVoucherNo->setFont(bold);
    lblRelease = ui::Caption(QStringLiteral("Release Date:"), QStringLiteral("lblRelease"));
    DTPickerRelease = ui::Named(new QDateEdit, QStringLiteral("DTPickerRelease"));
    DTPickerRelease->setCalendarPopup(true);
    DTPickerRelease->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    cmdOK = ui::Named(new QPushButton(QStringLiteral("&Recall")), QStringLiteral("cmdOK"));
    cmdCancel = ui::Named(new QPushButton(QStringLiteral("&Cancel")), QStringLiteral("cmdCancel"));
    cmdHelp = ui::Named(new QPushButton(QStringLiteral("&Help")), QStringLiteral("cmdHelp"));
    // Turning autoDefault off means Enter in a box does not press a button.
    for (QPushButton *button : {cmdOK, cmdCancel, cmdHelp})
        button->setAutoDefault(false);

    // Layout.
    auto *fields = new QGridLayout;
    ui::PlaceLabelled(fields, 0, 0, Label1, txtStartVoucherNo);
    ui::PlaceLabelled(fields, 1, 0, Label2, txtEndVoucherNo);
    ui::PlaceLabelled(fields, 2, 0, lblRelease, DTPickerRelease);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdOK, cmdCancel, cmdHelp}));

    // Events.
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    lblRelease->setText(QStringLiteral("Change Date To:"));
    txtStartVoucherNo->setText(startNumber);
    txtEndVoucherNo->setText(startNumber);
}

void frmRecallVoucherNo::SetMode(const QString &caption, const QString &okCaption)
{
    setWindowTitle(caption);
    cmdOK->setText(okCaption);
}

bool frmRecallVoucherNo::event(QEvent *event)
{
    // Runs on every show and every re-activation, so the date goes back to today whenever the
    // dialog regains focus.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        Form_Activate();
    return QDialog::event(event);
}

void frmRecallVoucherNo::Form_Activate()
{
    const QString mode = cmdOK->text();
    // The mode is matched on cmdOK's exact text. Only "Change" or "Release" counts as dated, so
    // the constructor's "&Recall" and any caption with an ampersand are undated.
    const bool dated = mode == QLatin1String("Change") || mode == QLatin1String("Release");
    lblRelease->setVisible(dated);
    DTPickerRelease->setEnabled(dated);
    if (dated)
        DTPickerRelease->setDate(QDate::currentDate());
}

void frmRecallVoucherNo::cmdOK_Click()
{
    const QString first = txtStartVoucherNo->text();
    const QString last = txtEndVoucherNo->text();
    // The comparison is on text. "RF0000000009" before "RF0000000010" passes, but "RF9" against
    // "RF10" stops here because "9" sorts after "1".
    if (first.isEmpty() || last.isEmpty() || first > last)
        return;
    // A date is always formatted and passed, even in Recall mode where the picker is hidden.
    const QString date = text::Format(DTPickerRelease->date(), QStringLiteral("MM/dd/yyyy"));
    QList<clsRefundVouchers::BatchedVoucher> notRecalled;
    if (!ui::Attempt([&] {
            clsRefundVouchers::RunVoucherRangeCommand(SharedConnection(), cmdOK->text(), first, last, date,
                                                      &notRecalled);
        }))
        return;
    // The others of the range were recalled; the batched ones are named, as the bank pays them.
    if (!notRecalled.isEmpty())
        ui::MsgBox(clsRefundVouchers::BatchedVouchersMessage(notRecalled), ui::vbOKOnly + ui::vbExclamation,
                   QStringLiteral("Recall Voucher Number"));
    // Reached only when the command succeeded, including when some batched vouchers were left out.
    accept();
}
