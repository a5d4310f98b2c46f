#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

// Shows the lines of a receipt or card transaction in a "Code", "Description", "Amount" list and captions its
// frame "Receipt Details: <number>"; the card-transaction window shows its transaction's lines through it too.
// A database error reaches the caller.
void ShowInquiryDetails(QGroupBox &frame, QTreeWidget &list, const QString &number);

// The list of a detail frame: "Code", "Description", "Amount", one row per line, whole rows selected.
QTreeWidget *NewInquiryDetailsList();

// "Receipt Inquiry": issued receipts looked up by a search text (modReceiptInquiry.h). Enter in the search box
// or the search button searches; Enter or a double click on a listed receipt shows its lines, which stay on
// screen across searches until another receipt is chosen. Nothing is written but the audit line.
class frmReceiptInquiry : public QDialog
{
    Q_OBJECT

public:
    explicit frmReceiptInquiry(QWidget *parent = nullptr);

private:
    void txtSearch_KeyDown(int &keyCode, int shift);
    void cmdSearch_Click();
    void lvwIssued_KeyDown(int &keyCode, int shift);
    void ShowInquiryDetails();
    void cmdClose_Click();

    QLineEdit *txtSearch = nullptr;
    QToolButton *cmdSearch = nullptr;
    QCheckBox *chkPast = nullptr;
    QGroupBox *Frame2 = nullptr;
    QTreeWidget *lvwIssued = nullptr;
    QGroupBox *fraReceiptDetails = nullptr;
    QTreeWidget *lvwDetails = nullptr;
    QPushButton *cmdClose = nullptr;
};
