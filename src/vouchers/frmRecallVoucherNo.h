#pragma once

#include <QDialog>
#include <QString>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// The range dialog of the refund vouchers: a first and a last voucher number (both starting on the number the
// opener proposes) and, to release or re-date, a date. Its mode is the caption of cmdOK: "Recall", "Release" or
// "Change" (any other caption runs nothing). OK with an empty number, or a first number that sorts after the
// last as text, does nothing; otherwise it runs the mode's command and closes. A database error is shown in a
// message and the dialog stays open.
class frmRecallVoucherNo : public QDialog
{
    Q_OBJECT

public:
    explicit frmRecallVoucherNo(const QString &startNumber, QWidget *parent = nullptr);

    // The opener sets the mode before showing: the window's caption and cmdOK's.
    void SetMode(const QString &caption, const QString &okCaption);

protected:
    bool event(QEvent *event) override;

private:
    void Form_Activate();
    void cmdOK_Click();

    QLineEdit *txtStartVoucherNo = nullptr;
    QLineEdit *txtEndVoucherNo = nullptr;
    QLabel *lblRelease = nullptr;
    QDateEdit *DTPickerRelease = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdHelp = nullptr;
};
