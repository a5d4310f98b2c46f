#pragma once

#include "platform/text/Currency.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The loyalty card that earns a receipt's points, asked for while the receipt is saved. The caller sets Amount
// (the points the receipt earns), shows the dialog modally and reads Accepted, then CardNo and Amount: Accept
// with "With Loyalty Card" ticked and a card gives the card and the amount as shown (two decimals); Accept
// unticked gives no card and 0; Reject, Esc and the close box give Accepted false and 0, CardNo untouched. The
// typed card is looked up on the shared connection when its box is left; the dialog writes nothing. Each
// showing starts from the design state and the caller's Amount.
class frmLoyaltyCard : public QDialog
{
    Q_OBJECT

public:
    explicit frmLoyaltyCard(QWidget *parent = nullptr);

    text::Currency Amount;
    bool Accepted = false;
    QString CardNo;

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void chkWithCard_Click();
    void txtCardNo_Validate(bool &cancel);
    void cmdAccept_Click();
    void cmdReject_Click();

    QCheckBox *chkWithCard = nullptr;
    QLineEdit *txtCardNo = nullptr;
    QLineEdit *txtCardHolder = nullptr;
    QLineEdit *txtAmount = nullptr;
    QPushButton *cmdAccept = nullptr;
    QPushButton *cmdReject = nullptr;
};
