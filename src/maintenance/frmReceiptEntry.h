#pragma once

#include "maintenance/modReceiptReprint.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace maintenance {

// "Select Receipt": the reprint of an issued receipt (its own class, apart from receipt entry's window of the
// same name). The cashier types the number; leaving the box checks it (not on file or cancelled are refused
// and keep the focus there); "&View" reprints it through the viewer and writes the audit line, and the window
// stays open for the next one. "With LOGO" is hidden when the window loads; the opener shows it.
class frmReceiptEntry : public QDialog
{
    Q_OBJECT

public:
    explicit frmReceiptEntry(QWidget *parent = nullptr);

    QCheckBox *Logo() const { return chkLogo; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void txtReceipt_Validate(bool &cancel);
    void cmdView_Click();
    void cmdClose_Click();

    QString m_checked; // the number the last check accepted
    QString m_payor;
    reprint::ReprintValues m_kept;

    QLabel *Label1 = nullptr;
    QLineEdit *txtReceipt = nullptr;
    QCheckBox *chkLogo = nullptr;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdClose = nullptr;
};

} // namespace maintenance
