#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class SaveHooks;
struct DebitCardAnswer;
struct DebitCardRequest;
namespace db {
class Connection;
}

// The debit card of a receipt being saved: the cashier names the card the receipt's cash goes onto (RevenueID
// "DE") or comes from ("PY"), or ticks "Without Debit Card". The caller sets Amount, RefNum and RevenueID and
// calls Show; afterwards Accept says whether the cashier accepted (false: the save stops) and DebitDeposit
// whether a movement row was written. One object serves every receipt; each showing starts from the design
// state. The look-ups, the balance check and the row run on the connection given to SetConnection (the save's,
// inside its transaction), else on the shared connection. The balance is read again at Accept under an
// exclusive lock and compared with Amount at full precision, so two workstations cannot overdraw one card.
class frmDebitCardInfo : public QDialog
{
    Q_OBJECT

public:
    explicit frmDebitCardInfo(QWidget *parent = nullptr);
    static frmDebitCardInfo &Default();

    double Amount = 0;
    QString RefNum;
    QString RevenueID;
    bool Accept = false;
    bool DebitDeposit = false;

    void SetConnection(db::Connection *connection) { m_connection = connection; }
    // Loads the design state and shows the dialog modally.
    void Show();

private:
    void Form_Load();
    void txtCardNum_Change();
    void txtCardNum_KeyPress(int &KeyAscii);
    void cmdAccept_Click();
    void cmdCancel_Click();
    void ShowCardInfo();
    QString GetCardHolder(const QString &cardNumber);
    QString GetCardBalance(const QString &cardNumber);
    db::Connection &Connection() const;

    db::Connection *m_connection = nullptr;
    QString m_cardNumber; // the trimmed number whose holder was last found: the one written into the row

    QLineEdit *txtCardNum = nullptr;
    QLineEdit *txtCardHolder = nullptr;
    QLineEdit *txtCardBalance = nullptr;
    QLineEdit *txtAmount = nullptr;
    QCheckBox *chkDeposit = nullptr;
    QPushButton *cmdAccept = nullptr;
    QPushButton *cmdCancel = nullptr;
};

// The receipt save's debit-card dialog: frmDebitCardInfo with the request's values, its look-ups and row on the
// save's connection; the answer is what the cashier accepted.
DebitCardAnswer AskDebitCard(db::Connection &connection, const DebitCardRequest &request);
void RegisterDebitCardDialog(SaveHooks &hooks);
