#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Assessment Slip Reprinting": reprints an assessment slip, or with ReportType 1 a credit memo, for the number
// typed (unchecked, at most 10 characters) through the report runner (modSlipReprint.h). "&View" unloads the
// window and then shows the report; "C&lose" unloads it. The opener sets ReportType and may relabel the number
// through NumberCaption() ("CM Number:") before showing it; both start afresh at each opening.
class frmReprintSlip : public QDialog
{
    Q_OBJECT

public:
    explicit frmReprintSlip(QWidget *parent = nullptr);

    int ReportType = 0;
    QLabel *NumberCaption() const { return Label3_0; }

private:
    void cmdView_Click();
    void cmdClose_Click();

    QLabel *Label3_0 = nullptr; // Label3(0)
    QLineEdit *txtRefNum = nullptr;
    QLabel *Label3_2 = nullptr; // Label3(2)
    QPushButton *cmdView = nullptr;
    QPushButton *cmdClose = nullptr;
};
