#pragma once

#include "platform/text/Currency.h"

#include <QDialog>
#include <QString>

class ctlGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The professional fees dialog: the cashier chooses which of a patient's professional fees go on the receipt,
// with what amount, and whether and at what rate tax is withheld. The caller sets IDNum, AccountNum,
// PatientName and Query (its query of the patient's fee charges: DeptCode, ItemCode, Description,
// GrossAmount), calls Show, then reads Valid: when True, WorkstationState::PFLines holds one line per fee
// taken, in the grid's order. Cancel, Escape and the close box leave Valid False and PFLines as it was.
class frmPF : public QDialog
{
    Q_OBJECT

public:
    explicit frmPF(QWidget *parent = nullptr);

    QString IDNum;
    QString AccountNum;
    QString PatientName;
    QString Query;
    bool Valid = false;

    // Loads the dialog (the query runs on the shared connection; a database error reaches the caller as
    // db::DbError) and shows it modally.
    void Show();

    void reject() override;

private:
    void Form_Load();
    void InitPFGrid();
    void LoadPFItems();
    void ComputePFTotal();
    void cmdAccept_Click();
    void cmdCancel_Click();
    void grdEntry_ValidateEntry(bool &Cancel);
    void grdEntry_AfterValidate();
    void grdEntry_Validate(bool &Cancel);

    // The total as loaded: the ceiling of Accept.
    text::Currency m_actualPF;
    // AfterValidate is sending the focus to Accept from an empty row: the grid lets it go.
    bool m_toAccept = false;

    QGroupBox *Frame1 = nullptr;
    QLabel *lblAdmission = nullptr;
    QLabel *Label13 = nullptr;
    QLabel *lblPatient = nullptr;
    QLineEdit *txtIDNum = nullptr;
    QLineEdit *txtAccountNum = nullptr;
    QLineEdit *txtPatientName = nullptr;
    QGroupBox *Frame2 = nullptr;
    ctlGrid *grdEntry = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *txtTotal = nullptr;
    QPushButton *cmdAccept = nullptr;
    QPushButton *cmdCancel = nullptr;
};
