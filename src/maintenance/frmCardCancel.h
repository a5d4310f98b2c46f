#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

// "Card Transaction Maintenance": cancels or adjusts one card transaction (modCardCancellation.h). Leaving the
// number box checks the number (not on file or cancelled keep the focus there) and shows the transaction with
// its lines; "&Cancel" and "&Adjust" are enabled only for an accepted number and, after confirmation, post it
// and close the window. A refused or failed posting keeps the window open.
class frmCardCancel : public QDialog
{
    Q_OBJECT

public:
    explicit frmCardCancel(QWidget *parent = nullptr);

private:
    void txtSearch_Validate(bool &cancel);
    void cmdSearch_Click();
    void cmdCancel_Click(int Index);
    void cmdClose_Click();
    void PostCardCancellation(int Index);

    QLineEdit *txtSearch = nullptr;
    QToolButton *cmdSearch = nullptr;
    QLineEdit *txtCutOffDate = nullptr;
    QLineEdit *txtCardType = nullptr;
    QLineEdit *txtReceivedFrom = nullptr;
    QGroupBox *fraReceiptDetails = nullptr;
    QTreeWidget *lvwDetails = nullptr;
    QPushButton *cmdCancel0 = nullptr; // cmdCancel(0), "&Cancel"
    QPushButton *cmdCancel1 = nullptr; // cmdCancel(1), "&Adjust"
    QPushButton *cmdClose = nullptr;
};
