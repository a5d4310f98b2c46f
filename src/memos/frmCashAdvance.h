#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Cash Advance Entry": pays out a numbered cash advance to a doctor (type "01") or an employee or other payee
// (type "02"). The save asks, refuses an empty recipient and a zero amount, numbers and writes the advance in one
// transaction (modCashAdvance.h) and then shows its report. A failed save shows the database's message and
// keeps the window and its entry. One instance, modeless.
class frmCashAdvance : public QWidget
{
    Q_OBJECT

public:
    explicit frmCashAdvance(QWidget *parent = nullptr);

    // The window when none is open: a new one; else the open one, brought to the front.
    static frmCashAdvance *ShowWindow(QWidget *owner);

    // The event procedures, as the window's controls raise them.
    void Form_Load();
    void cboCAType_Click();
    void txtItemCode_Validate(bool &cancel);
    void txtPFAmount_Validate(bool &cancel);
    void cmdSaveExit_Click();
    void cmdSaveNext_Click();
    // Asks, checks and saves; false only when the database refused the save (the window then keeps its entry).
    bool SaveCashAdvance();
    void ResetCashAdvanceType();

private:
    QLineEdit *txtCollector = nullptr;
    QLineEdit *txtShift = nullptr;
    QLineEdit *txtCollectionDate = nullptr;
    QComboBox *cboCAType = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *txtItemCode = nullptr; // txtItemCode(0)
    QPushButton *cmdItemCode = nullptr;
    QLineEdit *txtItemName = nullptr;
    QLineEdit *txtPFAmount = nullptr;
    QPushButton *cmdSaveExit = nullptr;
    QPushButton *cmdSaveNext = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdExit = nullptr;
};
