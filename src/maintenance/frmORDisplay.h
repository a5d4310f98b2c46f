#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;
namespace ui {
class Grid;
}

// The receipt-cancellation window: the cashier types an OR or TR number, the window checks the receipt and shows
// its header and lines, takes a reason, and "&Cancel OR" or "&Adjust" runs the click's checks, the confirmation
// and the supervisor's access code before the posting (PostReceiptCancellation) cancels or adjusts the whole
// receipt. It closes itself after a posting; "&Close" closes it at any time. The reads and the posting are
// modReceiptCancellation's; the window fills its controls and shows the messages.
class frmORDisplay : public QDialog
{
    Q_OBJECT

public:
    explicit frmORDisplay(QWidget *parent = nullptr);

    // Write-only properties set by the opener: the cashier types the number; the opener's name is kept.
    void SetCancelMode(bool on) { m_cancelMode = on; }
    void SetCaller(const QString &caller) { m_caller = caller; }

    // The opening as the main window prepares it: caption, header frame, number box and "&Cancel OR".
    void PrepareForCancellation();

    // The event procedures, public for the main window's tests.
    void txtORNumber_Validate(bool &cancel);
    void cmdCancel_Click(int Index);
    void cmdClose_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void Form_Activate();
    void LoadAdjustReceiptRight();
    void LoadSupervisorRight();
    bool CheckNumber();
    bool ConfirmPostedReceipt();
    bool CheckClick(int Index);

    bool m_cancelMode = false;
    QString m_caller;
    bool m_adjustRight = false;
    bool m_supervisorRight = false;
    QString m_patientKind;

    QGroupBox *Frame1 = nullptr;
    QLineEdit *txtORNumber = nullptr;
    QLineEdit *txtCutOffDate = nullptr;
    QLineEdit *txtReceivedFrom = nullptr;
    QGroupBox *Frame2 = nullptr;
    ui::Grid *grdDetails = nullptr;
    QLineEdit *txtReasonForORCancellation = nullptr;
    QPushButton *cmdCancel[2] = {nullptr, nullptr};
    QPushButton *cmdClose = nullptr;
};

class frmMainCashier;

// The main window's "Receipt Cancellation" command: the audit line "Open OR# Cancellation;", then the window
// prepared for typing a number and shown modally. An audit line that cannot be written is shown and the window
// does not open: false.
bool ShowORCancellation(frmMainCashier &main);
