#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class clsRevenue;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class Grid;
}

// The petty cash entry window: one disbursement at a time. The cashier picks the payee type, finds the
// in-patient, out-patient, employee or doctor through the hospital components (or types another payee's name),
// checks the petty cash number, enters the lines by revenue code, item, debit and credit in the details grid
// (an editor laid over the current cell) and saves every line (clsPettyCash). Modeless and top level; nothing
// is read from the database until the cashier acts.
class frmPettyCashEntry : public QWidget
{
    Q_OBJECT

public:
    explicit frmPettyCashEntry(QWidget *parent = nullptr);
    ~frmPettyCashEntry() override;

    // The payee type: "I" in-patient, "O" out-patient, "E" employee, "D" doctor, "T" other; set when the payee
    // type list loses the focus.
    QString PayeeType() const { return m_payeeType; }

    // Light yellow while a box has the focus, the window colour otherwise.
    void Text_Color(QLineEdit *TextBox, bool blnActive);
    bool Search_Inpatient();
    // Disables the payee type list and the ID, hospital number, name, confinement and payment-for boxes.
    void Disable_TextBoxes();

    // Lays the details grid out anew with one empty line.
    void InitPettyCashGrid();
    // Puts the cell editor over the given cell (the grid's current cell) and gives it the focus.
    void PlaceCellEditor(int col, int row);
    // The editor's text into the cell it lies over, the totals following a debit or credit: on each key (the text
    // as it stood before the key) and whenever the editor is left, so that every key typed reaches its cell.
    void StoreCellEditor();
    // Gross amount of the counting lines, then the net amount.
    void ComputePettyCashTotals();
    bool EntryValid();
    // True when every line was written.
    bool SavePettyCash();

private:
    void SetPayeeLabels(const QString &code);
    void ClearEntry();
    bool Search_Outpatient();
    bool Search_Employee();
    // A listing's chosen person into the payee boxes; the confinement as in-patients show it when inpatient.
    template <typename Record>
    void ShowPayee(const Record &record, bool inpatient);
    void ComputeNet();
    void SetHelpTip(const QString &tip);

    void cmbPaymentType_LostFocus();
    void txtIDNum_GotFocus();
    void txtIDNum_KeyDown(int &KeyCode);
    void txtPatientName_LostFocus();
    void txtORNumber_KeyPress(int &KeyAscii);
    void AmountBox_KeyPress(QLineEdit *box, int &KeyAscii);
    void grdEntry_Click();
    void txtEntry_GotFocus();
    void txtEntry_KeyPress(int &KeyAscii);
    void txtEntry_KeyDown(int &KeyCode);
    void EnterInCell();
    void cmdSave_Click();
    void cmdSavePrint_Click();
    void cmdIgnore_Click();
    void cmdExit_Click();

    QString m_payeeType;
    // The cell the editor lies over; row 0 while it lies over none.
    int m_editorRow = 0;
    int m_editorCol = 0;
    std::unique_ptr<clsRevenue> m_revenue;

    QComboBox *cmbPaymentType = nullptr;
    QLineEdit *txtIDNum = nullptr;
    QLineEdit *txtHospNum = nullptr;
    QLineEdit *txtPatientName = nullptr;
    QLineEdit *txtConfinement = nullptr;
    QLineEdit *txtORNumber = nullptr;
    QLineEdit *txtCheckNumber = nullptr;
    QLineEdit *txtCreditCard = nullptr;
    QLineEdit *txtBank = nullptr;
    QLineEdit *txtPaymentFor = nullptr;
    QLineEdit *txtAmountEntered = nullptr;
    QLineEdit *txtCommission = nullptr;
    QLineEdit *txtWTax = nullptr;
    QLineEdit *txtNetAmount = nullptr;
    QLabel *lblPCode[14] = {};
    QLabel *lblHelpTip = nullptr;
    QGroupBox *Frame1 = nullptr;
    ui::Grid *grdEntry = nullptr;
    QLineEdit *txtEntry = nullptr;
    QPushButton *cmdSavePrint = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdIgnore = nullptr;
    QPushButton *cmdExit = nullptr;
};
