#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// A patient's loyalty card looked up: its holder and the points it can redeem (its whole balance, in whole
// points). Shown modally from the tool bar's "Card Inquiry"; nothing goes in or comes back, nothing is written.
class frmLoyaltyCardInquiry : public QDialog
{
    Q_OBJECT

public:
    explicit frmLoyaltyCardInquiry(QWidget *parent = nullptr);

private:
    void txtCardNo_Validate(bool &cancel);
    void cmdReject_Click();
    void LoadPatientCardPoints(bool &cancel);

    QLineEdit *txtCardNo = nullptr;
    QLineEdit *txtCardHolder = nullptr;
    QLineEdit *txtPoints = nullptr;
    QPushButton *cmdReject = nullptr;
};
