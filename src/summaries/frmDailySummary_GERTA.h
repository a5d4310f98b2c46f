#pragma once

#include "printing/ReportEncoderBox.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The daily summary by shift and encoder: "CashierReport.rpt" with the in-patient amount of a period and one
// collector (or every collector with "All Encoders"), shown in the modal frmReport. The window stays open after a
// report. The shift list is offered but feeds neither the query nor the report.
class frmDailySummary_GERTA : public QDialog
{
    Q_OBJECT

public:
    explicit frmDailySummary_GERTA(QWidget *parent = nullptr);

private:
    void Form_Load();
    void LoadShifts();
    void optReportOption_Click();
    void optShift_Click();
    void cmdReport_Click(int index);
    void ShowCashierReport();

    QDateEdit *dtReportDateStart = nullptr;
    QDateEdit *dtReportDateEnd = nullptr;
    QLineEdit *mskBalance = nullptr;
    QLineEdit *mskUncollectedCC = nullptr;
    QLineEdit *mskCollectedCC = nullptr;
    QLineEdit *mskDeposit = nullptr;
    QLabel *lblBalance[5] = {};
    QRadioButton *optReportOption[2] = {};
    ReportEncoderBox m_collector;
    QRadioButton *optShift[2] = {};
    QComboBox *cmbShift = nullptr;
    QLineEdit *txtEncoder = nullptr;
    QPushButton *cmdReport[2] = {};
};
