#pragma once

#include <QDialog>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

// "Prepare Data for Accounting": hands one day's cash receipts to accounting's cash receipts book
// (clsAcctgPrepare) unless accounting has already entered that day's cash-receipts batch in its books. Opens on
// the day before the log-in's collection date; leaving the date picker checks the day (except for E&xit), and
// Process checks it again before it runs. A database error is shown and the window stays open. Nothing in the
// workstation opens it yet; shown modally by whoever does.
class frmAcctgPrepare : public QDialog
{
    Q_OBJECT

public:
    explicit frmAcctgPrepare(QWidget *parent = nullptr);

    // True when the chosen day's cash-receipts batch is not yet entered in the books.
    bool IsBatchOpen();

private:
    void Form_Load();
    void dtpReportDate_Validate(bool &cancel);
    void cmdProcess_Click();
    void cmdExit_Click();
    // IsBatchOpen, with the refusal shown when the batch is in the books; false too after a database error.
    bool CheckBatchOpen();

    QGroupBox *fraReportDate = nullptr;
    QDateEdit *dtpReportDate = nullptr;
    QGroupBox *fraOptions = nullptr;
    QPushButton *cmdProcess = nullptr;
    QPushButton *cmdExit = nullptr;
    QGroupBox *fraNotes = nullptr;
    QLabel *lblNotes = nullptr;
};
