#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class frmMainCashier;

// "Refund to other Patient": the transfer of a refund from a source patient to a destination patient, each picked
// by type with the hospital bill shown, and the amount. The window writes and prints nothing: "&Save/Exit" asks and
// closes, "Save/&Next" clears it for the next transfer. It sees every key first: in a text box Enter moves on as
// Tab, an apostrophe is dropped and letters are put in upper case.
class frmRefundToOtherPatient : public QDialog
{
    Q_OBJECT

public:
    explicit frmRefundToOtherPatient(QWidget *parent = nullptr);

    // The event procedures, public for the tests.
    void txtIDNum_Validate(bool &cancel);
    void txtIdnum2_Validate(bool &cancel);
    void txtGrossAmount_Validate(bool &cancel);
    void cmdSaveExit_Click();
    void cmdSaveNext_Click();
    void cmdCancel_Click();
    void cmdExit_Click();
    void ClearRefundForm();

private:
    void Build();
    void Form_KeyPress(int &keyAscii);
    // One patient of the two: the picker of the pair's type, then the bill of the ID number that stands in the box.
    bool ChoosePatient(bool inpatient, QLineEdit *idBox, QLineEdit *nameBox, QLineEdit *billBox);

    QLabel *lblORNum = nullptr;
    QRadioButton *optBatch1 = nullptr;
    QRadioButton *optBatch2 = nullptr;
    QLineEdit *txtIDNum = nullptr;
    QLineEdit *txtPatientName = nullptr;
    QLineEdit *txtTotalHospbill = nullptr;
    QGroupBox *Frame4 = nullptr;
    QRadioButton *Option2 = nullptr;
    QRadioButton *Option1 = nullptr;
    QLineEdit *txtIdnum2 = nullptr;
    QLineEdit *txtPatientName2 = nullptr;
    QLineEdit *txtTotalHospBill2 = nullptr;
    QLineEdit *txtGrossAmount = nullptr;
    QPushButton *cmdSaveExit = nullptr;
    QPushButton *cmdSaveNext = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdExit = nullptr;
};

// The main window's command: the window shown modeless; it deletes itself when closed.
void ShowRefundToOtherPatient(frmMainCashier &main);
