#pragma once

#include <QDialog>

class MainHooks;
class QLineEdit;
class QPushButton;

// "Cash and Card Discount": records the pharmacy discount granted to one in-patient or out-patient visit
// (clsCashCardDiscount, on the current user's connection). One dialog for the whole run (Instance): its four
// properties keep their values between showings. It is shown modally for the patient of an OR window (F11,
// ShowForPatient) and modeless from the tool bar's "Cash and Card Discount" (command "DISCOUNT"), which sets
// nothing and so shows the patient last passed by F11, none at first.
//
// Each showing loads the dialog afresh: the discount recorded for IDNum in the amount box (empty for none or
// 0), IDNum and PxName in their read-only boxes. SAVE refuses an empty ID number and an amount that is not a
// number above 0, records the amount as typed and closes; a failed save shows the database's error and keeps
// the dialog open. CANCEL closes without saving.
class frmDiscount : public QDialog
{
    Q_OBJECT

public:
    // The one dialog, made on first use.
    static frmDiscount &Instance();
    // Forgets the dialog and its properties (tests start from here).
    static void ResetInstance();

    QString PxName() const { return m_pxName; }
    void SetPxName(const QString &value) { m_pxName = value; }
    QString IDNum() const { return m_idNum; }
    void SetIDNum(const QString &value) { m_idNum = value; }
    QString Hospnum() const { return m_hospnum; }
    void SetHospnum(const QString &value) { m_hospnum = value; }
    QString AccountNum() const { return m_accountNum; }
    void SetAccountNum(const QString &value) { m_accountNum = value; }

    // Loads the dialog and shows it modally, centred on the owner; returns when it has closed.
    void ShowModal(QWidget *owner);
    // Loads the dialog and shows it modeless, centred on the owner. A showing still open is loaded again.
    void ShowModeless(QWidget *owner);

    // F11 of the OR windows: asks the database whether the ID number (trimmed) is an in-patient or out-patient
    // visit. No: "Pharmacy Discount Entry is for In-Patient/Out-Patient only." and nothing opens. Yes: the
    // dialog takes the trimmed ID number, patient name and account number and is shown modally. True when it
    // was shown.
    static bool ShowForPatient(const QString &idNum, const QString &patientName, const QString &accountNum,
                               QWidget *owner);

private:
    explicit frmDiscount(QWidget *parent = nullptr);

    void Form_Load();
    void PlaceOver(QWidget *owner);
    void cmdSave_Click();
    void cmdCancel_Click();

    QString m_pxName;
    QString m_idNum;
    QString m_hospnum;
    QString m_accountNum;

    QLineEdit *txtIDNum = nullptr;
    QLineEdit *txtPxName = nullptr;
    QLineEdit *txtAmount = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;
};

// Puts the tool bar's "Cash and Card Discount" (command "DISCOUNT") behind the main window's hooks: it shows
// the dialog modeless over the main window.
void RegisterDiscountWindow(MainHooks &hooks);
