#pragma once

#include <QPointer>
#include <QWidget>

class MainHooks;
class QLabel;
class QLineEdit;
class QPushButton;

// The daily cash report by OR range: a modeless window that asks for a first and a last OR number (each the
// prefix "OR" and digits), checks the range and runs "CashierReport_byORRange.rpt" in a report viewer. It
// stays open for further reports until Exit. One window at a time: asking for it again brings it forward.
class frmReportByORRange : public QWidget
{
    Q_OBJECT

public:
    explicit frmReportByORRange(QWidget *parent = nullptr);

    // Shows the window of the run, made when there is none, and brings it forward.
    static frmReportByORRange *ShowWindow(QWidget *owner = nullptr);

    // The key filter of both boxes: the character code when it is a digit, Backspace (8) or Enter (13); else 0.
    static int DigitsOnly(int keyAscii);

    // True when the range may be reported; otherwise shows why, puts the focus in the box concerned and gives
    // false.
    bool ValidateORRange();

protected:
    void changeEvent(QEvent *event) override;

private:
    void Form_Activate();
    void txtRange_KeyDown(QLineEdit *box, int &keyCode);
    void txtRange_KeyPress(QLineEdit *box, int &keyAscii);
    void cmdGenerate_Click();
    void cmdExit_Click();
    // Shows a refusal and puts the focus in the box.
    bool Refuse(const QString &message, QLineEdit *box);

    // Set while a message box has the activation, so that coming back from it is not a new activation.
    bool m_leftForMessage = false;

    QLabel *Label2 = nullptr;
    QLineEdit *txtRange1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *txtRange2 = nullptr;
    QPushButton *cmdGenerate = nullptr;
    QPushButton *cmdExit = nullptr;
};

// Puts "Daily Cash Report Summary By OR Range" (MnuDailyReportSummabyByORRange) behind the main window's hooks.
void RegisterReportByORRangeWindow(MainHooks &hooks);
