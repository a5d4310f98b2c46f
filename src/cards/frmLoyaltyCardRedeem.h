#pragma once

#include "platform/text/Currency.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// Paying part of a receipt with loyalty points. The caller sets LoyaltyCode ("VR" the patients' card, any other
// code the doctors' programme, whose caption is "Doctors' Loyalty Program" for "DL"), UsedPoints, Amount (0),
// ChargeSlip and CardNo, shows the dialog modally and reads Accepted, then CardNo and Amount (the typed points).
// Leaving the card box looks the card up, shows its holder and redeemable points and proposes the points to
// apply; the points are held to the charge slip, the redeemable points, 50,000 and 0 when the amount box is
// left and again at Accept. Reject, Esc and the close box give Accepted false and 0. Writes nothing.
class frmLoyaltyCardRedeem : public QDialog
{
    Q_OBJECT

public:
    explicit frmLoyaltyCardRedeem(QWidget *parent = nullptr);

    QString LoyaltyCode;
    text::Currency ChargeSlip;
    text::Currency UsedPoints;
    text::Currency Amount;
    QString CardNo;
    bool Accepted = false;

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void chkWithCard_Click();
    void txtCardNo_Validate(bool &cancel);
    void txtAmount_GotFocus();
    void txtAmount_Validate(bool &cancel);
    void cmdAccept_Click();
    void cmdReject_Click();
    void LoadPatientCardPoints(bool &cancel);
    void LoadDoctorCardPoints(bool &cancel);
    void LoadCardPoints(bool patient, bool &cancel);
    // The limits' message for the amount box as it stands, shown when a limit is broken; true when it passes.
    bool AmountPasses();

    QCheckBox *chkWithCard = nullptr;
    QLineEdit *txtCardNo = nullptr;
    QLineEdit *txtCardHolder = nullptr;
    QLineEdit *txtPoints = nullptr;
    QLineEdit *txtChargeSlip = nullptr;
    QLineEdit *txtAmount = nullptr;
    QPushButton *cmdAccept = nullptr;
    QPushButton *cmdReject = nullptr;
};
