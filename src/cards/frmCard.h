#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace ui {
class Grid;
}

// The card build file: the card types (ID, name, active or inactive, exempt from withholding tax) listed from
// sp_Billing_LoadCard; ADD NEW or a card clicked and EDIT, then SAVE writes it through sp_Billing_SaveCard
// (clsCardFile) on the current user's connection and lists the cards again. Modal; no messages of its own.
class frmCard : public QDialog
{
    Q_OBJECT

public:
    explicit frmCard(QWidget *parent = nullptr);

    void InitGrid();
    void LoadCard();
    // The boxes for a new card: "NEW", no name, Active, not exempt.
    void ClearData();
    // The name box's key filter: "a" to "z" in upper case, the apostrophe as a grave accent.
    static int SQLType(int KeyAscii);

private:
    void Form_Load();
    void grdCard_Click();
    void ShowCard(int row);
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdClose_Click();

    ui::Grid *grdCard = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLineEdit *txtCardID = nullptr;
    QLineEdit *txtCardName = nullptr;
    QCheckBox *chkVat = nullptr;
    QGroupBox *Frame2 = nullptr;
    QRadioButton *optActive = nullptr;
    QRadioButton *optInActive = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdClose = nullptr;
};
