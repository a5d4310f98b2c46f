#pragma once

#include "platform/db/Recordset.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class Grid;
}

// The patient list by hospital number: a grid of hospital number, last, first and middle name, admission number
// and admission date, in the layout of the search dialogs. Nothing in the program opens it; its only inputs are
// the patient row set handed to it before it loads (columns Hospnum, LastName, FirstName, MiddleName, IDNum,
// AdmDate), which it lists and then releases, and the hospital's name. Without a row set the list is the header
// and one empty row. Select, Cancel and Esc do nothing; only the close box closes the window.
class frmSearchByHospitalNo : public QWidget
{
    Q_OBJECT

public:
    explicit frmSearchByHospitalNo(QWidget *parent = nullptr);

    // The rows the next load lists.
    void SetPatientRowSet(const db::Recordset &rows) { m_patients = rows; }

    // Loads the window (fills the grid from the row set) and shows it modeless.
    void Show();
    void Form_Load();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void LoadPatientsByHospitalNo();
    void SetPatientRow(int row, const QString &hospnum, const QString &lastName, const QString &firstName,
                       const QString &middleName, const QString &idNum, const QString &admDate);

    db::Recordset m_patients;

    QLabel *imgTitle = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblSTitle = nullptr;
    QLabel *lblHospital = nullptr;
    QLineEdit *txtSearchStr = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdCancel = nullptr;
    QGroupBox *fraDispWinFrame = nullptr;
    ui::Grid *grdDispWindow = nullptr;
    QLabel *lblTotalCap = nullptr;
    QLabel *lblTotal = nullptr;
    QCheckBox *chkAutoSearch = nullptr;
    QLabel *imgHelpTip = nullptr;
    QLabel *lblHelpTip = nullptr;
};
