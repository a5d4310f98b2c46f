#pragma once

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// The cashier's daily summary: the day's in-patient amount from the database and the amounts the cashier types
// (beginning balance, credit cards uncollected and collected, for deposit) go by parameter name to
// "CashierReport.rpt", shown in the modal frmReport. The window is modal and stays open after a report, so that
// several can be produced; "E&xit" or Esc closes it. For client HUZ the deposit is hidden (and reports 0) and the
// card boxes read "Credit Card" and "Check Payments".
class frmDailySummary : public QDialog
{
    Q_OBJECT

public:
    explicit frmDailySummary(QWidget *parent = nullptr);

protected:
    // The YOK variant's window: one date, the balance and the deposit.
    struct YOKLayout
    {};
    frmDailySummary(YOKLayout, QWidget *parent);

    virtual void Form_Load();
    virtual void ShowCashierReport();
    void cmdReport_Click(int index);
    static void SelectAll(QLineEdit *box);

    QDateEdit *dtReportDate = nullptr;
    QDateEdit *dtReportEndDate = nullptr;
    QLineEdit *mskBalance = nullptr;
    QLineEdit *mskUncollectedCC = nullptr;
    QLineEdit *mskCollectedCC = nullptr;
    QLineEdit *mskDeposit = nullptr;
    QLineEdit *txtEncoder = nullptr;
    QLabel *lblBalance[6] = {};
    QPushButton *cmdReport[2] = {};

private:
    void Build(bool yok);
    virtual bool CheckAmounts();
};
