#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The cash position of one date: the balance forwarded, the date's receipts and the cheques disbursed give the
// net cash. The caller sets ReportDate, calls Load (which reads what the database proposes and what was saved)
// and shows the window. "&Save && Print" saves the position, shows "ReportCashPosition.rpt" in the modal
// frmReport and closes the window; Close (Esc) closes it without saving.
class frmCashPosition : public QDialog
{
    Q_OBJECT

public:
    explicit frmCashPosition(QWidget *parent = nullptr);

    QString ReportDate;

    void Load();

private:
    void Form_Load();
    void ComputeNetCash();
    void AmountBox_Validate(QLineEdit *box, bool &cancel);
    void cmdSave_Click();
    void cmdClose_Click();
    void PrintCashPosition();

    QLineEdit *txtBalance = nullptr;
    QLineEdit *txtReceiptSeries = nullptr;
    QLineEdit *txtReceiptAmount = nullptr;
    QPlainTextEdit *txtReceiptNotes = nullptr;
    QLineEdit *txtCheckSeries = nullptr;
    QLineEdit *txtCheckAmount = nullptr;
    QPlainTextEdit *txtNotes = nullptr;
    QLineEdit *txtNetCash = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr;
};
