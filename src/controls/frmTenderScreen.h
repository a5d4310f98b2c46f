#pragma once

#include <QWidget>

class MainHooks;
class QFrame;
class QLabel;

// "Tender Screen", the customer display of a workstation with a second screen: the amount to pay, the cash
// tendered and the change in large type, readable by the customer while the cashier works. Modeless and top
// level; it opens at the system's default position and is then moved to the placement stored for its caption
// (Remember Settings stores it), which decides the screen it is on. The white panel stays centred
// horizontally at any width, at a fixed distance from the top.
//
// There is one display at a time: TenderScreen() loads it (hidden) when it is not there yet, ShowTenderScreen()
// shows it. Closing it discards it and the amounts written into it.
class frmTenderScreen : public QWidget
{
    Q_OBJECT

public:
    explicit frmTenderScreen(QWidget *parent = nullptr);

    // The three amount labels: texts as their writer gives them, empty when the display opens.
    QString Amount() const;
    void SetAmount(const QString &text);
    QString Paid() const;
    void SetPaid(const QString &text);
    QString Change() const;
    void SetChange(const QString &text);

    // Kept as last written; they change nothing on the display.
    QString AmountType() const { return m_amountType; }
    void SetAmountType(const QString &value) { m_amountType = value; }
    QString ChangeType() const { return m_changeType; }
    void SetChangeType(const QString &value) { m_changeType = value; }
    QString PaidType() const { return m_paidType; }
    void SetPaidType(const QString &value) { m_paidType = value; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Load();
    void Form_Resize();

    QString m_amountType;
    QString m_changeType;
    QString m_paidType;

    QFrame *Frame1 = nullptr;
    QFrame *Shape1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *lblAmount = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblPaid = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *lblChange = nullptr;
};

// The display, loaded hidden when it is not there (loading restores its stored placement).
frmTenderScreen *TenderScreen();
// Shows the display modeless, loading it first when needed, and brings it to the front.
void ShowTenderScreen();

// Puts the display behind the main window's hooks (Auto-Show and Remember Settings of the Dual Screen menu).
void RegisterTenderScreen(MainHooks &hooks);
