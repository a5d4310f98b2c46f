#pragma once

#include <QDialog>
#include <memory>

class clsRevenue;
class QLabel;
class QLineEdit;
class QPushButton;

// "Price Inquiry": the price of an examination or other service, without entering a receipt line. The cashier
// picks a department (revenue code, through the patient-listing component), then an examination of it (through
// the window's revenue look-up), and the window shows the examination's name and its room-class-A rate.
// Modal from the OR windows (F4); nothing is written anywhere. Leaving a box runs its look-up; Enter in a box
// moves on as Tab (running it); Esc closes the window. An examination found or refused puts the focus back in
// the examination box, so that the next one of the same department can be looked up at once.
class frmPriceInquiry : public QDialog
{
    Q_OBJECT

public:
    explicit frmPriceInquiry(QWidget *parent = nullptr);
    ~frmPriceInquiry() override;

private:
    void txtTransCode_Validate(bool &Cancel);
    void txtItemCode_Validate(bool &Cancel);
    void cmdTransactionCode_Click();
    void cmdItemCode_Click();
    void cmdClose_Click();
    clsRevenue &Revenue();

    std::unique_ptr<clsRevenue> m_revenue;

    QLineEdit *txtTransCode = nullptr;
    QPushButton *cmdTransactionCode = nullptr;
    QLabel *lblRevenue = nullptr;
    QLineEdit *txtItemCode = nullptr;
    QPushButton *cmdItemCode = nullptr;
    QLabel *lblItem = nullptr;
    QLabel *lblPrice = nullptr;
    QPushButton *cmdClose = nullptr;
};
