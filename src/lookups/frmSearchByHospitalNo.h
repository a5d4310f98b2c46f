#pragma once

#include "lookups/modPatientList.h"

#include <QList>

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
// the patients handed to it before it loads (read from a patient row set by ReadPatientRows), which it lists and
// then releases, and the hospital's name. Without patients the list is the header and one empty row. Select, Cancel and
// Esc do nothing; only the close box closes the window.
class frmSearchByHospitalNo : public QWidget
{
    Q_OBJECT

public:
    explicit frmSearchByHospitalNo(QWidget *parent = nullptr);

    // The patients the next load lists.
    void SetPatientRows(QList<PatientListRow> patients) { m_patients = std::move(patients); }

    // Loads the window (fills the grid from the row set) and shows it modeless.
    void Show();
    void Form_Load();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void LoadPatientsByHospitalNo();
    void SetPatientRow(int row, const QString &hospnum, const QString &lastName, const QString &firstName,
                       const QString &middleName, const QString &idNum, const QString &admDate);

    QList<PatientListRow> m_patients;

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
