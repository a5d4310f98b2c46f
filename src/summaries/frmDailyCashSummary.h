#pragma once

#include "printing/ReportEncoderBox.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The daily cash collection summary of one collection date, for one collector or all: the three amounts the
// cashier types go with the date and collector to "DailyCashCollectionReportSummary.rpt" and its sub-reports
// (client TAVIN: "CashierReport.rpt" with its own) through the report runner; the report opens in the modeless
// viewer and the window closes.
class frmDailyCashSummary : public QDialog
{
    Q_OBJECT

public:
    explicit frmDailyCashSummary(QWidget *parent = nullptr);

private:
    void Form_Load();
    void cmdReport_Click(int index);
    void optReportOption_Click();
    void ShowDailyCollectionReport();

    QDateEdit *dtReportDate = nullptr;
    QRadioButton *optReportOption[2] = {};
    ReportEncoderBox m_collector;
    QLineEdit *mskBalance = nullptr;
    QLineEdit *mskAR = nullptr;
    QLineEdit *mskExpenses = nullptr;
    QLineEdit *txtEncoder = nullptr;
    QLabel *lblBalance[3] = {};
    QPushButton *cmdReport[2] = {};
};
