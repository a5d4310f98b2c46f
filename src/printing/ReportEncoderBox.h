#pragma once

#include <QString>

class QLineEdit;

// The encoder box of the report dialogs and windows: txtCollectorID (the encoder's employee code) with the
// locked txtCollectorName beside it. Load puts the current user's EmployeeCode and the log-in's CollectorName
// in them, without a look-up. Enter in the code box moves on as Tab. Leaving the box checks the code
// (CollectorOnFile): a code not on file empties the name, shows "Collector not found on file." and keeps the
// focus in the box; a code on file shows that employee's name (GetEmployeeName). A check that fails (a database
// error) is shown (ui::ShowFailure) and keeps the focus in the box too.
class ReportEncoderBox
{
public:
    struct Options
    {
        // Typing in the code box empties the name box.
        bool ClearNameOnChange = true;
        // An empty box is checked like any code (and so refused); otherwise it passes unchecked.
        bool CheckEmpty = false;
    };

    // Creates both boxes (the caller lays them out) and wires their events.
    ReportEncoderBox();
    explicit ReportEncoderBox(Options options);

    void Load();

    // The code box's text without leading and trailing blanks.
    QString Collector() const;

    QLineEdit *txtCollectorID = nullptr;
    QLineEdit *txtCollectorName = nullptr;

private:
    void txtCollectorID_Change();
    void txtCollectorID_Validate(bool &cancel);

    Options m_options;
};
