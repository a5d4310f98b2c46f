// The pickers: names by window, the slip patient and its particulars, the cash slip and the count of a
// patient's company accounts.

#include "PayorTest.h"

#include "entry/payor/PayorEntry.h"
#include "entry/payor/modPatientCompanies.h"
#include "entry/payor/modPayorPickers.h"
#include "main/WorkstationState.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Pickers adds nothing to PayorTest; it only groups these tests under one name.
class Pickers : public PayorTest
{};

// The standard window joins the names as "last, first middle", so an empty middle name leaves a
// trailing blank. Every other window drops the middle name, given or not.
TEST_F(Pickers, PatientNamesByWindow)
{
    EXPECT_EQ(payor::PatientNameOf(EntryWindowKind::Standard, "SANTOS", "PEDRO", ""), "SANTOS, PEDRO ")
        << "the standard window keeps the trailing blank";
    EXPECT_EQ(payor::PatientNameOf(EntryWindowKind::Standard, "SANTOS", "MARIA", "LOPEZ"), "SANTOS, MARIA LOPEZ");
    for (EntryWindowKind kind : {EntryWindowKind::SequenceMode, EntryWindowKind::Manual, EntryWindowKind::Temporary})
        EXPECT_EQ(payor::PatientNameOf(kind, "SANTOS", "MARIA", "LOPEZ"), "SANTOS, MARIA");
}

// SelectPatientForSlip strips only the given capital letter from the slip text, so I100I2 becomes
// 1002. It shows H2's admission and discharge dates after the name, and only the admission date
// for the out-patient 5001B. A lower-case i stays, finds no patient and returns false once the
// pick list is rejected.
TEST_F(Pickers, SlipPatientLosesOnlyCapitalLettersOfItsKindAndGetsDatedParticulars)
{
    auto window = Open(EntryWindowKind::Standard);
    Choose(*window, "COMPANY PAYMENT");
    window->Engine().CurrentLine = 1;
    window->txtChargeSlip->setText("I100I2"); // "1002" once the capital I's are gone
    lineLookups->acceptAccount = false;       // the slip picker goes on all the same

    EXPECT_TRUE(payor::SelectPatientForSlip(*window, "I"));
    EXPECT_EQ(window->txtChargeSlip->text(), "1002");
    EXPECT_EQ(window->txtParticulars->text(), "SANTOS, PEDRO (12/28/2023 - 01/04/2024)");
    EXPECT_EQ(lineLookups->calls, QStringList{"LoadPatientOtherInfo 1002"});
    EXPECT_FALSE(window->txtPatientName->isEnabled());
    EXPECT_TRUE(window->txtTransCode->isEnabled());
    EXPECT_TRUE(window->txtTotalAmount->isEnabled());
    EXPECT_FALSE(window->txtTotalAmount->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), window->txtTransCode);

    window->txtChargeSlip->setText("O5001B");
    EXPECT_TRUE(payor::SelectPatientForSlip(*window, "O"));
    EXPECT_EQ(window->txtParticulars->text(), "REYES, JUAN (01/06/2024)");

    window->txtChargeSlip->setText("i1001"); // a lower-case letter stays: no such patient
    ui::ModalScript modals;
    modals.On("frmPickList", [](QDialog &dialog) { dialog.reject(); });
    EXPECT_FALSE(payor::SelectPatientForSlip(*window, "I"));
    EXPECT_EQ(window->txtChargeSlip->text(), "i1001");
}

// SetCashSlip writes CASH as a disabled slip, disables its button, the name and the bill, returns
// to the first tab and sends focus to the transaction code.
TEST_F(Pickers, CashSlipClosesThePayorAndPutsCashAsTheSlip)
{
    auto window = Open(EntryWindowKind::Standard);
    Choose(*window, "CASH TRANS / WALK IN");
    payor::SetCashSlip(*window);
    EXPECT_EQ(window->txtChargeSlip->text(), "CASH");
    EXPECT_FALSE(window->txtChargeSlip->isEnabled());
    EXPECT_FALSE(window->cmdChargeSlip->isEnabled());
    EXPECT_FALSE(window->txtPatientName->isEnabled());
    EXPECT_FALSE(window->txtTotalHospbill->isEnabled());
    EXPECT_EQ(window->SSTab1->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), window->txtTransCode);
}

// The query doubles an embedded quote (10'01 gives '10''01'). The count answers true only for more
// than one account: one row gives false and two give true. The ID is trimmed, so " 1001 " matches,
// while 10'01 has no rows.
TEST_F(Pickers, CountPatientCompaniesCountsOnTheUsersConnectionWithTheQuotedNumber)
{
    EXPECT_EQ(payor::PatientCompanyCountQuery("10'01"),
              "Select count(AccountNum) as CompanyCount from Billing..tbDelkMultipleCompany where IDNum = '10''01'");

    LogIn("E1");
    Exec("INSERT INTO BILLING..tbDelkMultipleCompany (IDNum, AccountNum) VALUES ('1001', 'C001')");
    auto window = Open(EntryWindowKind::Temporary);
    clsPayorSlice slice;
    window->txtIDNum->setText(" 1001 ");
    EXPECT_FALSE(slice.CountPatientCompanies(*window)) << "one account";
    Exec("INSERT INTO BILLING..tbDelkMultipleCompany (IDNum, AccountNum) VALUES ('1001', 'C002')");
    EXPECT_TRUE(slice.CountPatientCompanies(*window)) << "two accounts";
    window->txtIDNum->setText("10'01");
    EXPECT_FALSE(slice.CountPatientCompanies(*window)) << "none";
}

} // namespace
