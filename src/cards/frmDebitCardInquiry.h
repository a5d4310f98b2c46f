#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The debit-card inquiry (F6): a card's holder and balance on the shared connection, and the report of the
// debit-card deposits or payments of a period (by collector or all) through the report runner. It writes
// nothing. The window closes once a report has been viewed; a cancelled period prints nothing and leaves it
// open. One object serves every opening; each opening starts with empty boxes.
class frmDebitCardInquiry : public QDialog
{
    Q_OBJECT

public:
    explicit frmDebitCardInquiry(QWidget *parent = nullptr);
    static frmDebitCardInquiry &Default();

    // Loads the design state and shows the window modally.
    void Show();

private:
    void Form_Load();
    void txtCardNum_Change();
    void txtCardNum_KeyPress(int &KeyAscii);
    void cdmPrintDeposit_Click();
    void cdmPrintPayment_Click();
    void cmdCancel_Click();
    void ShowCardInfo();
    QString GetCardHolder(const QString &cardNumber);
    QString GetCardBalance(const QString &cardNumber);
    void PrintDebitCardReport(const QString &kind, const QString &caption);

    QLineEdit *txtCardNum = nullptr;
    QLineEdit *txtCardHolder = nullptr;
    QLineEdit *txtCardBalance = nullptr;
    QPushButton *cdmPrintDeposit = nullptr;
    QPushButton *cdmPrintPayment = nullptr;
    QPushButton *cmdCancel = nullptr;
};
