#pragma once

#include "summaries/clsCashRegister.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The daily cash register of one report date, collector (empty: all) and shift (empty: all): the day's
// collection from the database (section A and the first part of B), what the cashier types (the rest of B, the
// undeposited collections with their reasons, the revolving fund), saved under its key (with all shifts, under the
// cashier's own shift of the log-in) by Save & Print, which then
// shows "DailyRegisterReport.rpt" and unloads the window. The opener sets ReportDate, UserID and Shift, then calls
// Load (which may ask whether to edit a register already on file) and shows the window modeless.
class frmRegister : public QWidget
{
    Q_OBJECT

public:
    explicit frmRegister(QWidget *parent = nullptr);

    QString ReportDate;
    QString UserID;
    QString Shift;

    void Load();

    // Box i's text (the remarks box 19 is several lines).
    QString BoxText(int index) const;
    void SetBoxText(int index, const QString &text);

private:
    void Form_Load();
    bool ComputeRegisterSummary();
    int ValidateRegister() const;
    void cmdRecompute_Click();
    void cmdSave_Click();
    void cmdClose_Click();
    void txtAmount_Change(int index);
    void txtAmount_KeyPress(int index, int &keyAscii);
    clsCashRegister::Boxes Boxes() const;

    QWidget *txtAmount[clsCashRegister::BoxCount] = {};
    QLabel *Label1[2] = {};
    QPushButton *cmdRecompute = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr;
};
