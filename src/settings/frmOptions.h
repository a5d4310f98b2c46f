#pragma once

#include "main/modAuditLine.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Loads the cashier's receipt series (the terminal row of the current user's employee code, its principal-OR
// row and, in sequence mode, the hospital-wide sequence row), shows the receipt-series dialog modally and
// returns whether the cashier confirmed with Proceed and every Proceed step ran. False means Cancel: the caller
// decides what that ends (the log-in ends the program).
//
// Loading already sets CurrentShift and SessionReceiptType, and Cancel does not restore them; the rest of
// ReceiptSeries changes only on a completed Proceed. A failure while loading (a database error) reaches the caller
// as the error, with ReceiptSeries as it was: the dialog never opens on a series it could not read, so that
// Proceed cannot write defaults over the cashier's row, and the caller tells a failure from a Cancel (the log-in
// ends the program on it with the status of a failure). One during Proceed is shown in the dialog, which stays
// open with ReceiptSeries as it was.
//
// The cashier's audit line must be wired first (SetCashierAuditLine); without it this throws std::logic_error
// before anything is read or shown.
bool ChooseReceiptSeries();

// ChooseReceiptSeries for a caller that goes on whatever happens: a failure while loading is shown
// (ui::ShowFailure) and gives false as Cancel does. The missing audit line still throws std::logic_error.
bool ShowReceiptSeriesOptions();

// The index of the shift that has begun by the server's hour: the last shift in list order whose begin hour is
// not greater than the hour, and the last shift of the list when the hour is earlier than every begin hour.
// -1 for an empty list.
int CurrentShiftIndex(const QList<int> &beginHours, int serverHour);

// Whether an OR number is not yet on file: a leading "OR" dropped, the numeric value of the rest rounded to a
// whole number and written "OR" + "0000000" + the series' ORSuffix, looked up on the current user's connection.
// Nothing in the workstation calls it yet. A database error reaches the caller as db::DbError.
bool IsReceiptNumberFree(const QString &number);

// The receipt-series dialog ("Cashier's Environment Setting"). Constructing it runs its load: the layout of
// isSepORVAT, the receipt layouts, the shifts of billing..tbCashShift with the one the server's hour has begun
// selected, and the boxes' enabling by sequence mode and client. ShowReceiptSeriesOptions fills and shows it.
class frmOptions : public QDialog
{
    Q_OBJECT

public:
    explicit frmOptions(QWidget *parent = nullptr);
    ~frmOptions() override;

    // True when the entries pass the checks; otherwise the first failing message is kept for the click
    // handler to show.
    bool InputsValid();

    // The one-series and the two-series arrangement of the visible rows.
    void LoadForm();
    void LoadFormNV();

    // True until a Proceed has completed every step.
    bool UnloadAll() const { return m_unloadAll; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend bool ChooseReceiptSeries();

    void Form_Load();
    void LoadReceiptLayouts();
    void LoadShifts();
    void SelectCurrentShift();
    // Index 1 Proceed, 0 Cancel.
    void cmdOR_Click(int Index);
    void Proceed();
    void chkManualOR_Click();

    QString m_orFrom;
    QString m_orTo;
    QString m_validationMessage;
    QStringList m_shiftNums;
    QList<int> m_beginHours;
    bool m_unloadAll = true;
    QGridLayout *m_grid = nullptr;

    QLabel *lblTitle = nullptr;
    QLabel *lblCaption = nullptr;
    QLabel *lblCashier = nullptr;
    QLineEdit *txtCashier = nullptr;
    QLabel *lblORNumber = nullptr;
    QLineEdit *mskORNumber = nullptr;
    QLabel *lblSuffix = nullptr;
    QLineEdit *mskSuffix = nullptr;
    QLabel *lblORNumberV = nullptr;
    QLineEdit *mskORNumberV = nullptr;
    QLabel *lblSuffixV = nullptr;
    QLineEdit *mskSuffixV = nullptr;
    QLabel *lblVMark = nullptr;
    QLabel *lblORNumberVrm = nullptr;
    QLineEdit *mskORNumberVrm = nullptr;
    QLabel *lblSuffixVrm = nullptr;
    QLineEdit *mskSuffixVrm = nullptr;
    QLabel *lblPRNumber = nullptr;
    QLineEdit *mskPRNumber = nullptr;
    QLabel *lblManualORNumber = nullptr;
    QLineEdit *mskManualORNumber = nullptr;
    QLabel *lblManualSuffix = nullptr;
    QLineEdit *mskManualSuffix = nullptr;
    QLabel *lblCutOff = nullptr;
    QDateEdit *dtpCutOff = nullptr;
    QLabel *lblShift = nullptr;
    QComboBox *cmbShift = nullptr;
    // Not shown: carried from the load to Proceed.
    QLineEdit *MskDiagnosticNumber = nullptr;
    QLineEdit *mskPrincipalOR = nullptr;
    QDateEdit *dtpRemittance = nullptr;
    QComboBox *cmbReceipt = nullptr;
    QRadioButton *optBatch1 = nullptr;
    QRadioButton *optBatch2 = nullptr;
    QCheckBox *chkManualOR = nullptr;
    QPushButton *cmdOR[2] = {nullptr, nullptr};
};
