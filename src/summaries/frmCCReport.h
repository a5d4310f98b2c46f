#pragma once

#include <QDialog>

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The credit-card transactions report: the period by collection or transaction date and an optional card type.
// View Report has the database prepare the data for the mode (the daily mode unless the hidden batch controls
// chose another), opens "ReportCreditCardTrans.rpt" with its two sub-reports through the runner, offers the
// Excel export to the documents folder, closes the dialog and shows the report modeless.
class frmCCReport : public QDialog
{
    Q_OBJECT

public:
    explicit frmCCReport(QWidget *parent = nullptr);

    QString SelectedDate() const { return m_selectedDate; } // "MM/dd/yyyy" after a daily View; empty after Cancel

    void reject() override;

private:
    void Form_Load();
    void cmdView_Click();
    void cmdCancel_Click();
    void txtCardID_KeyPress(int &keyAscii);
    void txtBatch_Validate(bool &cancel);
    void cmdBatch_Click();
    void PrintCreditCardReport();

    QLabel *Image1 = nullptr;
    QRadioButton *optCollection = nullptr;
    QRadioButton *Option1 = nullptr;
    QDateEdit *dtpReportDate[2] = {};
    QLineEdit *txtCardID = nullptr;
    QLineEdit *txtCardName = nullptr;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdCancel = nullptr;
    // The batch modes, built hidden.
    QRadioButton *optDaily = nullptr;
    QRadioButton *optPreview = nullptr;
    QRadioButton *optFinal = nullptr;
    QRadioButton *optBatch = nullptr;
    QFrame *Frame1 = nullptr;
    QLineEdit *txtBatch = nullptr;
    QPushButton *cmdBatch = nullptr;
    QLineEdit *txtReportDate = nullptr;
    QLineEdit *txtPrintDate = nullptr;

    QString m_selectedDate;
    QString m_lastDate;
};
