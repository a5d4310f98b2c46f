/*
 * Builds the "Update Voucher Number" dialog, fills its box from the number on file and writes a
 * changed number on Save. The constructor creates the widgets and then runs Form_Load, which keeps
 * the loaded number in m_loaded. cmdOK_Click compares the typed text against m_loaded, so only a
 * change reaches the database. Cancel rejects the dialog.
 */
#include "vouchers/frmUpdateNextVoucherNo.h"

#include "main/WorkstationState.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/WindowKit.h"
#include "vouchers/clsRefundVouchers.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmUpdateNextVoucherNo::frmUpdateNextVoucherNo(QWidget *parent)
    : QDialog(parent)
{
    // Controls.
    setObjectName(QStringLiteral("frmUpdateNextVoucherNo"));
    setWindowTitle(QStringLiteral("Update Voucher Number"));
    // This default stays when nothing is loaded; m_loaded is then empty, so saving this text
    // unchanged still writes it.
    txtVoucherNo = new QLineEdit(QStringLiteral("RF0000000001"));
    cmdOK = ui::Named(new QPushButton(QStringLiteral("&Save")), QStringLiteral("cmdOK"));
    cmdCancel = ui::Named(new QPushButton(QStringLiteral("&Cancel")), QStringLiteral("cmdCancel"));
    cmdHelp = ui::Named(new QPushButton(QStringLiteral("&Help")), QStringLiteral("cmdHelp"));
    // With autoDefault off, no button becomes the dialog's default when it takes focus.
    for (QPushButton *button : {cmdOK, cmdCancel, cmdHelp})
        button->setAutoDefault(false);

    // Layout.
    auto *fields = new QFormLayout;
    ui::AddRow(fields, QStringLiteral("Last Voucher Number:"), txtVoucherNo, QStringLiteral("txtVoucherNo"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdOK, cmdCancel, cmdHelp}));

    // Events.
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Runs last because it writes into txtVoucherNo, which must already exist.
    Form_Load();
}

void frmUpdateNextVoucherNo::Form_Load()
{
    // A failed load is shown by Attempt and leaves both m_loaded and the default text as they
    // were.
    ui::Attempt([&] {
        if (const std::optional<QString> onFile = clsRefundVouchers::LoadNextVoucherNo(SharedConnection())) {
            m_loaded = *onFile;
            txtVoucherNo->setText(m_loaded);
        }
    });
}

void frmUpdateNextVoucherNo::cmdOK_Click()
{
    const QString typed = txtVoucherNo->text();
    // An empty box or "PF" returns without closing, so the dialog stays open.
    if (typed.isEmpty() || typed == QLatin1String("PF"))
        return;
    // Typing back the loaded number closes the dialog without any command.
    if (typed != m_loaded) {
        // A false result from Attempt means the write failed and its message was shown; returning
        // keeps the dialog open for another try.
        if (!ui::Attempt([&] { clsRefundVouchers::UpdateNextVoucherNo(SharedConnection(), typed); }))
            return;
    }
    accept();
}
