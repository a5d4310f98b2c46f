#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QShowEvent;
namespace ui {
class Grid;
}

// "TR Posting": turns one temporary receipt into the next official receipt of the cashier's series. The cashier
// types the TR number; leaving the box checks the TR (not on file, cancelled or posted are refused and keep the
// focus there), shows its payor, report date and lines and proposes the next free OR number. "&Post TR" asks
// for confirmation, posts (modTRPosting.h) and prints the OR, then closes the window; Posted() then tells the
// opener to bring the standard receipt-entry window back. A refused or failed posting keeps the window open.
class frmTRPosting : public QDialog
{
    Q_OBJECT

public:
    explicit frmTRPosting(QWidget *parent = nullptr);

    // True once a posting has been committed.
    bool Posted() const { return m_posted; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void Form_Activate();
    void txtPRNumber_Validate(bool &cancel);
    void cmdCancel_Click(int Index);
    void cmdClose_Click();
    void PostTemporaryReceipt();

    bool m_posted = false;
    QString m_idNum;
    QString m_patientKind;

    QGroupBox *Frame1 = nullptr;
    QLineEdit *txtPRNumber = nullptr;
    QLineEdit *txtReceivedFrom = nullptr;
    QLineEdit *txtCutOffDate = nullptr;
    QLineEdit *txtORNumber = nullptr;
    QGroupBox *Frame2 = nullptr;
    ui::Grid *grdDetails = nullptr;
    QPushButton *cmdCancel0 = nullptr; // cmdCancel(0), "&Post TR"
    QPushButton *cmdClose = nullptr;
};
