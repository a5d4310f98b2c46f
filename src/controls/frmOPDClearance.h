#pragma once

#include <QDialog>

class MainHooks;
class QLineEdit;
class QPushButton;
namespace ui {
class Grid;
}

// The out-patients' clearance slip: a search text lists out-patients, and OK (or a double-click) shows the
// cashier's clearance slip of the current one in the modal report viewer, whatever the direct-print setting.
// The window stays open for further slips until Cancel. OK and a double-click do nothing while no patient is
// listed. It writes nothing to the database.
class frmOPDClearance : public QDialog
{
    Q_OBJECT

public:
    explicit frmOPDClearance(QWidget *parent = nullptr);

    void Show();

private:
    void Form_Load();
    void cmdSearch_Click();
    void txtCash_KeyPress(int &keyAscii);
    void PrintSlip();

    bool m_hasPatients = false;

    QLineEdit *txtCash = nullptr;
    QPushButton *cmdSearch = nullptr;
    ui::Grid *MSHFlexCash = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};

// Puts the tool bar's "OPD Clearance" (OPDCLEARANCE) behind the main window's hooks: the window, modally.
void RegisterOPDClearanceWindow(MainHooks &hooks);
