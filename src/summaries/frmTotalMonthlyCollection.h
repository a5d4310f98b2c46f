#pragma once

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;

// The total monthly collection: the cashier picks a month (from the server date), the head cashier is shown, and
// leaving the picker proposes the receipts used in the month, which may be edited. "&View Report" closes the
// window and shows "ReportTotalMonthlyCollection.rpt" in the modeless viewer; "&Cancel" (Esc) closes it. The
// caller only shows it; SelectedDate then tells the month chosen ("MM/01/yyyy"), empty after Cancel.
class frmTotalMonthlyCollection : public QDialog
{
    Q_OBJECT

public:
    explicit frmTotalMonthlyCollection(QWidget *parent = nullptr);

    QString SelectedDate() const { return m_selectedDate; }

    // Esc and Cancel leave no month chosen.
    void reject() override;

private:
    void Form_Load();
    void dtpReportDate_Validate(bool &cancel);
    void cmdView_Click();
    void cmdCancel_Click();

    QDateEdit *dtpReportDate = nullptr;
    QLineEdit *txtCollectorName = nullptr;
    QLineEdit *txtReceipt = nullptr;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdCancel = nullptr;
    QString m_selectedDate;
};
