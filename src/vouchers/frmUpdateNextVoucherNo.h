#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// "Update Voucher Number": the last refund-voucher number on file, corrected by hand. Save with an empty box or
// "PF" does nothing; an unchanged number closes without a command; any other text is stored as typed. A
// database error is shown in a message and the dialog stays open.
class frmUpdateNextVoucherNo : public QDialog
{
    Q_OBJECT

public:
    explicit frmUpdateNextVoucherNo(QWidget *parent = nullptr);

private:
    void Form_Load();
    void cmdOK_Click();

    QString m_loaded;
    QLineEdit *txtVoucherNo = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdHelp = nullptr;
};
