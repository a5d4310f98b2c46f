#pragma once

#include "printing/frmSelectPeriodBase.h"

class QDateEdit;
class QLabel;

// One report date. An opener may change the captions of Label1 and cmdView after Load; the next load restores
// them. Enter presses View. An empty SelectedDate means Cancel.
class frmSelectDate : public frmSelectPeriodBase
{
    Q_OBJECT

public:
    explicit frmSelectDate(QWidget *parent = nullptr);
    static frmSelectDate &Default();

    QString SelectedDate() const { return m_selectedDate; } // "MM/dd/yyyy"

    QLabel *Label1 = nullptr;
    QDateEdit *dtpReportDate = nullptr;
    QPushButton *ViewButton() const { return cmdView; }

protected:
    void Form_Load() override;
    void CloseBox() override;
    void cmdView_Click() override;
    void cmdCancel_Click() override;

private:
    QString m_selectedDate;
};
