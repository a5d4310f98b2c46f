/*
 * Tests the refund path of the receipt adjustment window against a seeded billing database:
 * accepting a receipt number, picking items into the refund grid, the command texts a posting
 * builds, and what a posting writes or refuses. The fixture adds an in-patient receipt to
 * InquiryTest's data. Its helpers answer the item picker through ModalScript, fill a GridModel the
 * way the window's list is filled, and join the tables a refund may touch into one string. Most
 * tests take that string before and after a posting to show that a refused or failed posting wrote
 * nothing. Injected command failures, changes made after the check, two windows, and races with a
 * peer run through RaceWithPeer cover the refusal paths.
 */
#include "maintenance/InquiryTest.h"
#include "maintenance/PeerRace.h"

#include "common/Find.h"
#include "fixtures/SqlTrace.h"
#include "maintenance/frmReceiptAdjustment.h"
#include "maintenance/modReceiptAdjustment.h"
#include "platform/db/TestSeam.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/support/ShownFailure.h"
#include "printing/clsReceiptDetails.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

namespace C = adjustment::RefundCol;

// OR0094004 besides: in-patient 1002's receipt of today by C001, 330.00 for assessment AS-95, a laboratory test
// (A951, 250.00) and a stocked medicine (A952, MED2, three at 90.00 less a 10.00 senior citizen's discount). The
// pharmacy items of both receipts carry their department, PHA.
class Refund : public InquiryTest
{
protected:
    void SetUp() override
    {
        InquiryTest::SetUp();
        // When the base setup has already failed, the receipt is not written on top of an
        // incomplete database.
        if (HasFatalFailure())
            return;
        receipts::Receipt inpatient;
        inpatient.Number = QStringLiteral("OR0094004");
        inpatient.IDNum = QStringLiteral("1002");
        inpatient.Payor = QStringLiteral("GARCIA, JOSE");
        inpatient.Employee = QString::fromLatin1(Cashier);
        inpatient.Lines = {
            receipts::AssessmentLine(*this, QStringLiteral("AS-95"),
                                     {{QStringLiteral("LB"), QStringLiteral("CBC"), 1, 250, QStringLiteral("A951")},
                                      {QStringLiteral("PH"), QStringLiteral("MED2"), 3, 90, QStringLiteral("A952")}})};
        // The receipt is saved first with plain amounts, and the updates below then add the
        // department and the discount that the seeding does not set.
        receipts::Save(*this, inpatient);
        // No RefNum filter is used, so every pharmacy line gets PHA, including those of
        // InquiryTest's receipts.
        Exec(QStringLiteral("update BILLING..tbCashTrans set LocationID = 'PHA' where RevenueID = 'PH'"));
        // MED2's line is 90.00 for its three units, so a 10.00 discount leaves a net of 80.00.
        Exec(QStringLiteral("update BILLING..tbCashTrans set DiscountType = 'SC', DiscountAmount = 10, NetAmount = 80 "
                            "where AssessID = 'A952'"));
        // The slip's net is its two lines less the discount: 250 + 90 = 340 gross, less 10, gives
        // 330.
        Exec(QStringLiteral("update BILLING..tbCashChargeSlips set DiscAmount = 10, NetAmount = 330 where RefNum = "
                            "'OR0094004'"));
        // The master amount is set to the slip's net so that a refund's deduction starts from 330.
        Exec(QStringLiteral("update BILLING..tbCashORMaster set Amount = 330 where RefNum = 'OR0094004'"));
    }

    // What a refund may write, table by table.
    QString Written()
    {
        // Each part is a query's rows, and the parts are joined with " / ", so any write to these
        // tables changes the string. The stock card and payment-discount tables are compared by
        // row count only, since a posting adds rows there.
        return Rows(QStringLiteral("select RefNum, Amount from BILLING..tbCashORMaster order by RefNum")) +
               QStringLiteral(" / ") +
               Rows(QStringLiteral("select TransID, Amount, Refunded from BILLING..tbCashTrans order by TransID")) +
               QStringLiteral(" / ") +
               Rows(QStringLiteral("select RefNum, Reference, Amount, DiscAmount, NetAmount from "
                                   "BILLING..tbCashChargeSlips order by RefNum")) +
               QStringLiteral(" / ") + Rows(QStringLiteral("select count(*) from INVENTORY..tbInvStockCard")) +
               QStringLiteral(" / ") + Rows(QStringLiteral("select count(*) from BILLING..tbCashPaymentDiscount")) +
               QStringLiteral(" / ") +
               Rows(QStringLiteral("select AssessID, ORNumber from BILLING..tbCashAssessment order by AssessID"));
    }

    // The receipt's line of that assessment item, as the picker gives it.
    clsReceiptDetails Line(const QString &receipt, const QString &assessID)
    {
        // The TransID of the receipt's line for that assessment item is looked up first, and the
        // picker then chooses by that key.
        return LineOfKey(receipt,
                         Scalar(QStringLiteral("select TransID from BILLING..tbCashTrans where RefNum = '") + receipt +
                                QStringLiteral("' and AssessID = '") + assessID + QStringLiteral("'")));
    }

    // The receipt's line whose key (TransID) is given, as the picker gives it.
    clsReceiptDetails LineOfKey(const QString &receipt, const QString &key)
    {
        clsReceiptDetails line;
        // The handler is registered before Validate runs, because Validate is where the picker
        // dialog is expected to open.
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmReceiptDetails"), [&](QDialog &dialog) {
            auto *grid = dialog.findChild<ui::Grid *>(QStringLiteral("grdDispWindow"));
            // Row 0 is the header and column 1 holds the TransID. When several rows match, the
            // last one stays selected.
            for (int row = 1; row < grid->Rows(); ++row) {
                if (grid->TextMatrix(row, 1) == key)
                    grid->SetRow(row);
            }
            dialog.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click();
        });
        // Validate must report success, so a wrong key or a cancelled pick fails the test here
        // rather than in a later step.
        EXPECT_TRUE(line.Validate(receipt));
        return line;
    }

    // A receipt of today by C001 paying charge slip CS-<number's last two digits> for items that carry no
    // assessment key: a fasting blood sugar (150.00) and two complete blood counts (250.00 each), 650.00 in all.
    // Gives the keys (TransID) of the three lines in that order.
    QStringList SlipReceipt(const QString &number, const QString &idNum)
    {
        receipts::Receipt receipt;
        receipt.Number = number;
        receipt.IDNum = idNum;
        receipt.Payor = QStringLiteral("VILLAR, ANA");
        receipt.Employee = QString::fromLatin1(Cashier);
        // The slip is named from the number's last two digits: "OR0094007" gives "CS-07".
        const QString slip = QStringLiteral("CS-") + number.right(2);
        // The three items sum to the line's 650: 150 + 250 + 250. The empty assessment fields
        // leave every line without an assessment key.
        receipt.Lines = {receipts::Line{slip,
                                        QStringLiteral("LB"),
                                        QString(),
                                        650,
                                        {{QStringLiteral("LB"), QStringLiteral("FBS"), 1, 150, QString()},
                                         {QStringLiteral("LB"), QStringLiteral("CBC"), 1, 250, QString()},
                                         {QStringLiteral("LB"), QStringLiteral("CBC"), 1, 250, QString()}},
                                        false}};
        receipts::Save(*this, receipt);
        // A line of no assessment names its charge slip itself.
        Exec(QStringLiteral("update BILLING..tbCashTrans set ChargeSlip = '") + slip +
             QStringLiteral("' where RefNum = '") + number + QStringLiteral("'"));
        // Rows separates rows with ';', so splitting on it gives one TransID per line, ordered as
        // the query orders them.
        return Rows(QStringLiteral("select TransID from BILLING..tbCashTrans where RefNum = '") + number +
                    QStringLiteral("' order by TransID"))
            .split(QLatin1Char(';'));
    }

    // The receipt master's Amount is what each refund deducts from, so the tests use it to count
    // how much was taken back.
    double ReceiptAmount(const QString &number)
    {
        return Scalar(QStringLiteral("select Amount from BILLING..tbCashORMaster where RefNum = '") + number +
                      QStringLiteral("'"))
            .toDouble();
    }

    // Shows the window and accepts the receipt typed in its number box; the box is returned.
    QLineEdit *Accept(frmReceiptAdjustment &window, const QString &receipt)
    {
        window.show();
        // The window is made active so that the focus change and the key click go to its number
        // box.
        QApplication::setActiveWindow(&window);
        auto *number = Find<QLineEdit>(window, "txtRefNum");
        number->setFocus();
        number->setText(receipt);
        // Return is what makes the window check and load the typed number. The box is returned so
        // that tests can retype or clear it later.
        QTest::keyClick(number, Qt::Key_Return);
        return number;
    }

    // A grid holding the items, one row each, and the empty row below them.
    void Fill(ui::GridModel &grid, const QString &receipt, const QStringList &assessIDs)
    {
        // The grid is laid out as the window lays it out. Each item then fills the current last
        // row, and a new empty row is added after it, so the list always ends in an empty row.
        adjustment::PrepareRefundGrid(grid);
        for (const QString &id : assessIDs) {
            adjustment::FillRefundRow(grid, grid.Rows() - 1, Line(receipt, id));
            grid.SetRows(grid.Rows() + 1);
        }
    }
};

// The picker handler choosing the row of the listed line whose description is given, or cancelling.
ui::ModalScript::Handler Pick(const char *description)
{
    // A null description cancels the picker. Otherwise the row whose column 3 equals the
    // description is selected, or the last such row when there are several, and Select is clicked.
    return [description](QDialog &dialog) {
        auto *grid = dialog.findChild<ui::Grid *>(QStringLiteral("grdDispWindow"));
        if (!description) {
            dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
            return;
        }
        for (int row = 1; row < grid->Rows(); ++row) {
            if (grid->TextMatrix(row, 3) == QLatin1String(description))
                grid->SetRow(row);
        }
        dialog.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click();
    };
}

TEST_F(Refund, AcceptsOnlyTheCashiersOwnUnreportedReceipt)
{
    // Each case is the text typed, the text the box must hold after the check, the refusal
    // message, and that message's icon.
    const struct
    {
        const char *typed;
        const char *shown;   // the box after the check
        const char *message; // empty: accepted
        int icon;
    } cases[] = {
        {"94001", "OR0094001", "", 0},                                            // digits alone: "OR" and seven digits
        {"OR94001", "OR94001", "The receipt is not on file.", ui::vbExclamation}, // "OR" typed: not padded
        {"OR0094003", "OR0094003", "You are only allowed to adjust your own receipts.", ui::vbInformation},
        {"OR0094002", "OR0094002", "The receipt is already reported.", ui::vbInformation},
        // refused when it loads, as the posting would refuse it
        {"OR0094004", "OR0094004", "OR0094004 is already cancelled.", ui::vbExclamation},
    };
    // OR0094004 is marked cancelled before the loop, so that only the last case meets a cancelled
    // receipt.
    Exec(QStringLiteral("update BILLING..tbCashORMaster set Status = 'C' where RefNum = 'OR0094004'"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // A new window for each case keeps one case's loaded receipt from affecting the next.
        frmReceiptAdjustment window;
        window.show();
        QApplication::setActiveWindow(&window);
        auto *box = Find<QLineEdit>(window, "txtRefNum");
        box->setFocus();
        box->setText(QLatin1String(c.typed));
        // The trace covers only the Return key, so it holds just the check and load statements.
        SqlTrace trace;
        trace.Start();
        ui::MessageScript script;
        // Only refused cases expect a prompt. An accepted case must show none.
        if (*c.message)
            script.Expect(QLatin1String(c.message));
        QTest::keyClick(box, Qt::Key_Return);
        SqlTrace::Stop();
        EXPECT_EQ(box->text(), QLatin1String(c.shown));
        // A refusal returns the focus to the number box, while an acceptance moves it on, so the
        // focus tells the two outcomes apart.
        EXPECT_EQ(QApplication::focusWidget() == box, *c.message != 0);
        if (*c.message) {
            EXPECT_EQ(script.Prompts().value(0).icon, c.icon);
            continue;
        }
        // The pay mode is read for the number the receipt is read by.
        EXPECT_TRUE(trace.Lines().contains(QStringLiteral("billing..spCash_GetPayMode'OR0094001'")))
            << qPrintable(trace.Lines().join(QLatin1Char('\n')));
        // The payor, cashier and amount are InquiryTest's data for OR0094001.
        EXPECT_EQ(Find<QLineEdit>(window, "txtPaymentFrom")->text(), QStringLiteral("SANTOS, MARIA"));
        EXPECT_EQ(Find<QLineEdit>(window, "txtUserID")->text(), QStringLiteral("C001"));
        EXPECT_EQ(Find<QLineEdit>(window, "txtCashierName")->text(), QStringLiteral("Ana L. Reyes"));
        EXPECT_EQ(Find<QLineEdit>(window, "txtAmount")->text(), QStringLiteral("100.00"));
    }
}

TEST_F(Refund, ItemsArePickedFromTheReceiptOnceEachAndTotalled)
{
    frmReceiptAdjustment window;
    Accept(window, QStringLiteral("OR0094004"));
    auto *grid = Find<ui::Grid>(window, "flexDetails");
    auto *entry = Find<QLineEdit>(window, "txtEntry");
    auto *total = Find<QLineEdit>(window, "txtRefund");
    // After a receipt is accepted, the grid's first cell opens the entry box and gives it the
    // focus.
    ASSERT_EQ(QApplication::focusWidget(), entry); // the grid's first cell opens the entry box
    EXPECT_TRUE(Find<QLabel>(window, "lblReminder")->isVisible());

    ui::ModalScript modals;
    // F1 picks; the typed text is never written.
    modals.On(QStringLiteral("frmReceiptDetails"), Pick("AMOXICILLIN 500MG"));
    // The typed "XYZ" is discarded. Only F1's pick fills the row.
    QTest::keyClicks(entry, QStringLiteral("XYZ"));
    QTest::keyClick(entry, Qt::Key_F1);
    // The charge slip column holds the assessment number AS-95, and the net is MED2's 90 less its
    // 10.00 discount.
    EXPECT_EQ(grid->TextMatrix(1, C::ChargeSlip), QStringLiteral("AS-95"));
    EXPECT_EQ(grid->TextMatrix(1, C::NetAmount), QStringLiteral("80.00"));
    EXPECT_EQ(grid->TextMatrix(1, C::Quantity), QStringLiteral("3"));
    EXPECT_EQ(grid->TextMatrix(1, C::AssessID), QStringLiteral("A952"));
    // The total sums the listed nets, here 80.00 for the single item.
    EXPECT_EQ(total->text(), QStringLiteral("80.00"));
    ASSERT_EQ(QApplication::focusWidget(), entry);
    EXPECT_EQ(grid->Model()->Row(), 2);

    // The same line again is refused in another row; the focus stays and the row is left empty.
    ui::MessageScript script;
    // Picking the line already listed in row 1 from row 2 must raise this prompt, leave row 2
    // empty and keep the current row.
    script.Expect(QStringLiteral("This item is already entered for refund. Please select another."));
    modals.On(QStringLiteral("frmReceiptDetails"), Pick("AMOXICILLIN 500MG"));
    QTest::keyClick(entry, Qt::Key_Return);
    EXPECT_EQ(script.Prompts().value(0).icon, ui::vbInformation);
    EXPECT_EQ(grid->TextMatrix(2, C::ChargeSlip), QString());
    EXPECT_EQ(grid->Model()->Row(), 2);
    ASSERT_EQ(QApplication::focusWidget(), entry);

    modals.On(QStringLiteral("frmReceiptDetails"), Pick("COMPLETE BLOOD COUNT"));
    QTest::keyClick(entry, Qt::Key_Return);
    // Adding the blood count's 250 to the medicine's 80 gives a total of 330.00.
    EXPECT_EQ(total->text(), QStringLiteral("330.00"));
    // The picker cancelled in the last, empty row still adds a row and moves down.
    modals.On(QStringLiteral("frmReceiptDetails"), Pick(nullptr));
    // Rows 1 and 2 are filled and row 3 is empty. Cancelling there still adds row 4 and moves
    // down, so the grid has 5 rows.
    QTest::keyClick(entry, Qt::Key_Return);
    EXPECT_EQ(grid->Rows(), 5);
    EXPECT_EQ(grid->Model()->Row(), 4);

    // Picking again over a listed row replaces its item: the duplicate test skips the current row.
    grid->Model()->SetRow(1);
    grid->Model()->SetCol(C::ChargeSlip);
    grid->setFocus();
    modals.On(QStringLiteral("frmReceiptDetails"), Pick("AMOXICILLIN 500MG"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // Picking row 1's own item over row 1 is accepted, because the duplicate test leaves out the
    // current row.
    EXPECT_EQ(grid->TextMatrix(1, C::AssessID), QStringLiteral("A952"));

    // Remove Line removes a row above the last, and empties the last one.
    grid->Model()->SetRow(2);
    Find<QPushButton>(window, "cmdRemove")->click();
    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_EQ(total->text(), QStringLiteral("80.00"));
    grid->Model()->SetRow(1);
    // The grid is cut to the header and row 1, so row 1 is now the last row. Removing it empties
    // the row instead of deleting it.
    grid->Model()->SetRows(2);
    Find<QPushButton>(window, "cmdRemove")->click();
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, C::AssessID), QString());
    EXPECT_EQ(total->text(), QStringLiteral("0.00"));
}

TEST_F(Refund, AnotherReceiptStartsAnEmptyListAndAnEmptyListIsRefused)
{
    frmReceiptAdjustment window;
    auto *number = Accept(window, QStringLiteral("OR0094004"));
    auto *grid = Find<ui::Grid>(window, "flexDetails");
    // The row is filled directly rather than through the picker, which is enough to show that
    // accepting another receipt clears it.
    adjustment::FillRefundRow(*grid->Model(), 1, Line(QStringLiteral("OR0094004"), QStringLiteral("A951")));

    number->setFocus();
    number->setText(QStringLiteral("OR0094001"));
    QTest::keyClick(number, Qt::Key_Return);
    // The new receipt leaves only the header and one empty row.
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, C::ChargeSlip), QString());

    // The snapshot and the trace are both taken after the list is emptied, so they measure only
    // the Save click.
    const QString before = Written();
    SqlTrace trace;
    trace.Start();
    ui::MessageScript script;
    script.Expect(QStringLiteral("There are no items to refund."));
    Find<QPushButton>(window, "cmdSave")->click();
    SqlTrace::Stop();
    // An empty list is refused before any statement is sent: the trace is empty, nothing is
    // written and the window stays open.
    EXPECT_TRUE(trace.Lines().isEmpty());
    EXPECT_EQ(Written(), before);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(Refund, PostingTextsForCashAndOtherPayors)
{
    const struct
    {
        // Each case is the receipt, the assessment keys to list, and the command texts expected in
        // order.
        const char *receipt;
        QStringList items;
        QStringList sent;
    } cases[] = {
        // A walk-in's two stocked items of one slip: the discount without a type is taken back as "SE".
        {"OR0094001",
         {QStringLiteral("A941"), QStringLiteral("A942")},
         {
             QStringLiteral("BILLING..spCash_SaveToCashTrans2 'PH', 'OR0094001', '12/13/2026', '-60.00', '-2.00', "
                            "'C001', 'MED1', '', '', 'A941', '', '', '-48.00', '', '', '','False'"),
             QStringLiteral("BILLING..spCash_SaveToStockCard 'PH','','CASH','MED1','12/13/2026 08:30AM','PH',"
                            "'OR0094001','-2','0','-48','C001','','','D','','PHA','','OPD','','AS-94','O','0','1','',"
                            "'0','0','12.00'"),
             QStringLiteral("BILLING..spCash_SaveToCashTrans2 'SE', 'OR0094001', '12/13/2026', '12.00', '0.00', "
                            "'C001', '', '', '', 'A941', '', '', '0.00', '', '', '','False'"),
             QStringLiteral("BILLING..spCash_RevokePaidItem 'A941','OR0094001'"),
             QStringLiteral("BILLING..spCash_SaveToCashTrans2 'PH', 'OR0094001', '12/13/2026', '-40.00', '-1.00', "
                            "'C001', 'MED2', '', '', 'A942', '', '', '-40.00', '', '', '','False'"),
             QStringLiteral("BILLING..spCash_SaveToStockCard 'PH','','CASH','MED2','12/13/2026 08:30AM','PH',"
                            "'OR0094001','-1','0','-40','C001','','','D','','PHA','','OPD','','AS-94','O','0','1','',"
                            "'0','0','0.00'"),
             QStringLiteral("BILLING..spCash_RevokePaidItem 'A942','OR0094001'"),
             QStringLiteral("BILLING..spCash_DeductChargeSlips 'OR0094001','AS-94','100.00','12.00','88.00'"),
             QStringLiteral("BILLING..spCash_DeductORMaster 'OR0094001','88.00'"),
         }},
        // An in-patient's items: payment lines under the "AS" number, the slip's three lines, the stocked item's
        // stock card with its discount flag.
        {"OR0094004",
         {QStringLiteral("A951"), QStringLiteral("A952")},
         {
             QStringLiteral("billing..spCash_SavePayment_Discount 'GARCIA, JOSE', '', '', '-250', 'C001', 'D', '', "
                            "'', '', '', '12/13/2026', 'CASH', 'LB', 'CBC', 'I', 'AS0094004', '', 'AS-95',  -1.00, "
                            "'', -250.00, 'C', '', '1002', 'N', 'N', '', '', '','','','False'"),
             QStringLiteral("BILLING..spCash_RevokePaidItem 'A951','OR0094004'"),
             QStringLiteral("billing..spCash_SavePayment_Discount 'GARCIA, JOSE', '', '', '-90', 'C001', 'D', '', "
                            "'', '', '', '12/13/2026', 'CASH', 'PH', 'MED2', 'I', 'AS0094004', '', 'AS-95',  -3.00, "
                            "'SC', -80.00, 'C', '', '1002', 'N', 'N', '', '', '','','','False'"),
             QStringLiteral("BILLING..spCash_SaveToStockCard 'PH','','1002','MED2','12/13/2026 08:30AM','PH',"
                            "'AS0094004','-3','0','-90','C001','','SC','D','','PHA','','OPD','','AS-95','O','0','1',"
                            "'','0','1','0.00'"),
             QStringLiteral("BILLING..spCash_RevokePaidItem 'A952','OR0094004'"),
             QStringLiteral("BILLING..spCash_DeductChargeSlips 'OR0094004','AS-95','340.00','10.00','330.00'"),
             QStringLiteral("billing..spCash_SavePayment_Discount 'GARCIA, JOSE', '', '', '-330', 'C001', 'C', '', "
                            "'', '', '', '12/13/2026', 'CASH', 'CB', '', 'I', 'OR0094004', '', 'AS-95',  0.00, '', "
                            "0.00, 'C', '', '1002', 'N', 'N', '', '', '','','','False'"),
             QStringLiteral("billing..spCash_SavePayment_Discount 'GARCIA, JOSE', '', '', '10', 'C001', 'D', '', "
                            "'', '', '', '12/13/2026', 'CASH', '', '', 'I', 'OR0094004', '', 'AS-95',  0.00, '', "
                            "0.00, 'C', '', '1002', 'N', 'N', '', '', '','','','False'"),
             QStringLiteral("billing..spCash_SavePayment_Discount 'GARCIA, JOSE', '', '', '-10', 'C001', 'D', '', "
                            "'', '', '', '12/13/2026', 'CASH', 'IN', '', 'O', 'OR0094004', '', 'AS-95',  0.00, '', "
                            "0.00, 'C', '', 'CASH', 'N', 'N', '', '', '','','','False'"),
             QStringLiteral("BILLING..spCash_DeductORMaster 'OR0094004','330.00'"),
         }},
    };
    // A941 is given a 12.00 discount with no discount type and a net of 48 of its 60. That is the
    // discount the walk-in case expects to see returned as "SE".
    Exec(QStringLiteral("update BILLING..tbCashTrans set DiscountAmount = 12, NetAmount = 48 where AssessID = 'A941'"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.receipt);
        ui::GridModel grid;
        // In the walk-in case the slip deduction is 60 + 40 = 100 gross, less 12, which gives 88.
        // In the in-patient case it is 250 + 90 = 340, less 10, which gives 330.
        Fill(grid, QLatin1String(c.receipt), c.items);
        adjustment::RefundPosting posting;
        posting.Number = QLatin1String(c.receipt);
        posting.PaymentFrom =
            Scalar(QStringLiteral("select PaymentFrom from BILLING..tbCashORMaster where RefNum = '") + posting.Number +
                   QStringLiteral("'"));
        posting.PayMode = QStringLiteral("C");
        posting.Items = &grid;
        // The texts are compared as a whole list, so a change in their order, number or formatting
        // fails the case. The joined list is printed on failure.
        const QStringList sent = adjustment::RefundCommands(posting);
        EXPECT_EQ(sent, c.sent) << qPrintable(sent.join(QLatin1Char('\n')));
    }
}

TEST_F(Refund, PostingTakesTheItemsBackAndOffersThemNoMore)
{
    frmReceiptAdjustment window;
    auto *number = Accept(window, QStringLiteral("OR0094004"));
    auto *grid = Find<ui::Grid>(window, "flexDetails");
    // Only MED2's line is listed, so the refund is 80.00 of the receipt's 330.
    adjustment::FillRefundRow(*grid->Model(), 1, Line(QStringLiteral("OR0094004"), QStringLiteral("A952")));
    // An emptied box checks nothing; the refund still belongs to the receipt accepted.
    number->setFocus();
    // Clearing the box is not a new check, so Save still posts against OR0094004, the receipt last
    // accepted.
    number->clear();

    ui::MessageScript script;
    script.Expect(QStringLiteral("Refund has been posted and receipt has been updated."));
    Find<QPushButton>(window, "cmdSave")->click();
    EXPECT_EQ(script.Prompts().value(0).icon, ui::vbInformation);
    // A successful posting closes the window after its prompt.
    EXPECT_FALSE(window.isVisible());
    // The receipt loses the line's net once: 330 - 80 = 250.
    EXPECT_EQ(
        Scalar(QStringLiteral("select Amount from BILLING..tbCashORMaster where RefNum = 'OR0094004'")).toDouble(),
        250);
    // The slip loses MED2's gross and its discount: 340 - 90 = 250 gross, 10 - 10 = 0 discount,
    // and a net of 250.
    EXPECT_EQ(Rows(QStringLiteral("select Amount, DiscAmount, NetAmount from BILLING..tbCashChargeSlips where RefNum "
                                  "= 'OR0094004'")),
              QStringLiteral("250|0|250"));
    // A952's ORNumber is emptied while A951 keeps it, which is how the item drops out of what the
    // receipt still offers.
    EXPECT_EQ(Rows(QStringLiteral("select AssessID, ORNumber from BILLING..tbCashAssessment where RefNum = 'AS-95' "
                                  "order by AssessID")),
              QStringLiteral("A951|OR0094004;A952|"));
    // The receipt's detail search must now give exactly "1" from column 17 of its rows.
    EXPECT_EQ(receipts::Rows(Query(QStringLiteral("billing..spCash_SearchReceiptDetails '2','OR0094004','0'")), {17}),
              QStringLiteral("1"));
}

TEST_F(Refund, EachCommandFailedInTurnLeavesNothingWrittenAndTheWindowOpen)
{
    ui::GridModel grid;
    // Two items are listed, so every kind of command the posting sends is reached by some n.
    Fill(grid, QStringLiteral("OR0094004"), {QStringLiteral("A951"), QStringLiteral("A952")});
    adjustment::RefundPosting posting{QStringLiteral("OR0094004"), QStringLiteral("GARCIA, JOSE"), QStringLiteral("C"),
                                      &grid};
    const QString nothing = Written();
    // Each pass fails the nth command text. The loop ends on the first n that the posting
    // outlives, meaning n is past its last text.
    int n = 1;
    for (;; ++n) {
        SCOPED_TRACE(n);
        db::testing::FailNthText(n);
        bool failed = false;
        try {
            adjustment::PostRefund(posting);
        } catch (const std::exception &) {
            failed = true;
        }
        // The count is read before Disarm, so it reflects the failed attempt only.
        const int sent = db::testing::TextsSent();
        db::testing::Disarm();
        if (!failed)
            break;
        // A failed attempt must leave every table as it was. The next attempt therefore starts
        // from the same state.
        EXPECT_EQ(Written(), nothing);
        // At least n texts must have gone out, which proves that the nth text was actually reached
        // before the failure.
        ASSERT_GE(sent, n);
    }
    // Passes 1 to 10 failed, so the posting sent at least ten texts and the failure-free pass came
    // no earlier than the eleventh.
    EXPECT_GE(n, 11); // ten commands and the stock-card revenue look-up were each failed once
    // The pass that was not failed did write.
    EXPECT_NE(Written(), nothing);
}

TEST_F(Refund, AFailedPostingShowsItsErrorOnceAndKeepsTheWindow)
{
    frmReceiptAdjustment window;
    Accept(window, QStringLiteral("OR0094004"));
    auto *grid = Find<ui::Grid>(window, "flexDetails");
    // A951 is listed before the failure is armed, so the posting has an item to send.
    adjustment::FillRefundRow(*grid->Model(), 1, Line(QStringLiteral("OR0094004"), QStringLiteral("A951")));
    const QString nothing = Written();
    ui::MessageScript script;
    // The prompt is expected to carry the failure text of the injected error, which is registered
    // once. A second prompt would break that expectation.
    script.Expect(ui::FailureText(db::testing::InjectedError()));
    // The second command text fails, so the posting has already sent at least one statement before
    // it stops.
    db::testing::FailNthText(2);
    Find<QPushButton>(window, "cmdSave")->click();
    db::testing::Disarm();
    EXPECT_EQ(script.Prompts().value(0).icon, ui::vbCritical);
    EXPECT_TRUE(ShowsDatabaseFailure(script.Prompts().value(0), db::testing::InjectedError()));
    EXPECT_EQ(Written(), nothing);
    EXPECT_TRUE(window.isVisible());
    // The list survives the failure, so the cashier can save again without picking again.
    EXPECT_EQ(grid->TextMatrix(1, C::AssessID), QStringLiteral("A951"));
}

// Two cashiers' windows refunding one item: the second, whose item the first refunded meanwhile, writes
// nothing, says why and stays open; the receipt loses the item's amount once.
TEST_F(Refund, AnItemRefundedFromTwoWindowsIsRefundedOnce)
{
    frmReceiptAdjustment first;
    frmReceiptAdjustment second;
    // Both windows accept the receipt and list A952 before either saves, so the second list is
    // already stale when the first posts.
    for (frmReceiptAdjustment *window : {&first, &second}) {
        Accept(*window, QStringLiteral("OR0094004"));
        adjustment::FillRefundRow(*Find<ui::Grid>(*window, "flexDetails")->Model(), 1,
                                  Line(QStringLiteral("OR0094004"), QStringLiteral("A952")));
    }
    {
        ui::MessageScript script;
        script.Expect(QStringLiteral("Refund has been posted and receipt has been updated."));
        Find<QPushButton>(first, "cmdSave")->click();
    }
    const QString once = Written();
    ui::MessageScript script;
    script.Expect(QStringLiteral("This item is already entered for refund. Please select another."));
    // The second save meets the item that is no longer open and is refused with the duplicate
    // message.
    Find<QPushButton>(second, "cmdSave")->click();
    EXPECT_EQ(Written(), once);
    EXPECT_TRUE(second.isVisible());
    // The receipt loses MED2's 80.00 only once: 330 - 80 = 250.
    EXPECT_EQ(
        Scalar(QStringLiteral("select Amount from BILLING..tbCashORMaster where RefNum = 'OR0094004'")).toDouble(),
        250);
}

// What changed since the window checked the receipt refuses the refund with that check's message.
TEST_F(Refund, AReceiptOrItemChangedSinceTheCheckIsNotRefunded)
{
    const struct
    {
        // Each case is a label, a statement that changes the database after the check, and the
        // refusal message PostRefund must carry.
        const char *name;
        const char *change;
        const char *message;
    } cases[] = {
        {"cancelled", "update BILLING..tbCashORMaster set Status = 'C' where RefNum = 'OR0094004'",
         "OR0094004 is already cancelled."},
        {"reported", "update BILLING..tbCashORMaster set CutOffDate = '12/12/2026' where RefNum = 'OR0094004'",
         "The receipt is already reported."},
        {"credited",
         "insert into BILLING..tbBillOPDailyOut (RefNum, RevenueID, ItemID, ORNumber) values ('CM9', 'CM', "
         "'MED2', 'OR0094004')",
         "OR0094004 is already processed as Credit Memo or Refunded."},
        {"credited through the stock card",
         "insert into INVENTORY..tbInvStockCard (REFNUM, ITEMID, CreditMemoNum) values ('OR0094004', 'MED2', 'CM9')",
         "OR0094004 is already processed as Credit Memo or Refunded."},
    };
    // The grid is filled once, while the receipt is still open to a refund. Each case then changes
    // the database underneath it.
    ui::GridModel grid;
    Fill(grid, QStringLiteral("OR0094004"), {QStringLiteral("A952")});
    const adjustment::RefundPosting posting{QStringLiteral("OR0094004"), QStringLiteral("GARCIA, JOSE"),
                                            QStringLiteral("C"), &grid};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Exec(QLatin1String(c.change));
        // The snapshot is taken after the change, so only the posting's own writes are compared.
        const QString before = Written();
        QString refusal;
        try {
            adjustment::PostRefund(posting);
        } catch (const PostingRefused &refused) {
            refusal = refused.Message;
        }
        EXPECT_EQ(refusal, QLatin1String(c.message));
        EXPECT_EQ(Written(), before);
        // The status is cleared, the cutoff date is set back and the CM9 rows are removed, so the
        // next case meets only its own change.
        Exec(QStringLiteral("update BILLING..tbCashORMaster set Status = NULL, CutOffDate = '12/13/2026' where RefNum "
                            "= 'OR0094004'"));
        Exec(QStringLiteral("delete from BILLING..tbBillOPDailyOut where RefNum = 'CM9'"));
        Exec(QStringLiteral("delete from INVENTORY..tbInvStockCard where CreditMemoNum = 'CM9'"));
    }
}

TEST_F(Refund, TwoWorkstationsRefundOneItemOnce)
{
    ui::GridModel grid;
    Fill(grid, QStringLiteral("OR0094004"), {QStringLiteral("A952")});
    const adjustment::RefundPosting posting{QStringLiteral("OR0094004"), QStringLiteral("GARCIA, JOSE"),
                                            QStringLiteral("C"), &grid};
    // The peer is given the folder, the action, the user, the receipt and the assessment key. This
    // side posts the same item through PostRefund while the peer runs.
    const PeerRace race = RaceWithPeer(QStringLiteral(CANCEL_PEER),
                                       {Folder(), QStringLiteral("refund"), QStringLiteral("cashier1"),
                                        QStringLiteral("OR0094004"), QStringLiteral("A952")},
                                       [&] { return adjustment::PostRefund(posting); });
    // Exactly one side must succeed and the other must be refused with the duplicate message. Both
    // sides' outcomes are printed on failure.
    EXPECT_TRUE(
        race.OneDoneOneRefused(QStringLiteral("This item is already entered for refund. Please select another.")))
        << qPrintable(race.Here) << " / " << qPrintable(race.There);
    // One refund took MED2's 80.00 from 330, so the amount is 250.
    EXPECT_EQ(
        Scalar(QStringLiteral("select Amount from BILLING..tbCashORMaster where RefNum = 'OR0094004'")).toDouble(),
        250);
}

// An item without an assessment key is never marked refunded by the hospital's procedure: what the earlier
// refunds of the receipt took back of that item decides, whichever window posted them.
TEST_F(Refund, AnItemWithoutAnAssessmentKeyIsRefundedNoMoreThanWasPaid)
{
    const struct
    {
        const char *payor;
        const char *receipt;
        const char *idNum;
    } cases[] = {
        {"a walk-in (a cash transaction per refund)", "OR0094007", "CASH"},
        {"an in-patient (a payment line per refund)", "OR0094008", "1002"},
    };
    // This is the refusal expected whenever an item has nothing left to take back.
    const QString already = QStringLiteral("This item is already entered for refund. Please select another.");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.payor);
        const QString number = QLatin1String(c.receipt);
        // The keys are the blood sugar, then the two blood counts, in TransID order.
        const QStringList keys = SlipReceipt(number, QLatin1String(c.idNum));
        ASSERT_EQ(keys.size(), 3);
        // The refund list of a window that picked the line: every window is loaded before any posts.
        QList<std::shared_ptr<ui::GridModel>> windows;
        // There are five lists: the blood sugar twice, the first count twice, and the second count
        // once. All of them are filled before any posting.
        for (const QString &key : {keys[0], keys[0], keys[1], keys[1], keys[2]}) {
            windows << std::make_shared<ui::GridModel>();
            adjustment::PrepareRefundGrid(*windows.last());
            adjustment::FillRefundRow(*windows.last(), 1, LineOfKey(number, key));
        }
        // A success returns PostRefund's own result, and a refusal returns its message, so each
        // call can be compared as one string.
        const auto post = [&](int window) {
            try {
                return adjustment::PostRefund(
                    {number, QStringLiteral("VILLAR, ANA"), QStringLiteral("C"), windows[window].get()});
            } catch (const PostingRefused &refused) {
                return refused.Message;
            }
        };
        // The blood sugar from two windows: once.
        EXPECT_EQ(post(0), QString());
        // Taking back the 150.00 blood sugar leaves 650 - 150 = 500.
        EXPECT_EQ(ReceiptAmount(number), 500);
        QString written = Written();
        // The second list of the blood sugar is refused, and nothing is written.
        EXPECT_EQ(post(1), already);
        EXPECT_EQ(Written(), written);

        // The two counts are one item without a key, counted together (a refund's cash transaction names no
        // line): the first count listed twice takes the receipt's two counts back, and then nothing more.
        EXPECT_EQ(post(2), QString());
        // The first count's key posted twice is accepted both times, since the two counts are
        // pooled: 500 - 250 - 250 = 0.
        EXPECT_EQ(post(3), QString());
        EXPECT_EQ(ReceiptAmount(number), 0);
        written = Written();
        // The second count's own key is refused, because the pooled count was already taken back
        // in full.
        EXPECT_EQ(post(4), already);
        EXPECT_EQ(Written(), written);
    }
}

TEST_F(Refund, TwoWorkstationsRefundAnItemWithoutAnAssessmentKeyOnce)
{
    const QStringList keys = SlipReceipt(QStringLiteral("OR0094007"), QStringLiteral("CASH"));
    ui::GridModel grid;
    adjustment::PrepareRefundGrid(grid);
    // Only the blood sugar's line is listed on this side.
    adjustment::FillRefundRow(grid, 1, LineOfKey(QStringLiteral("OR0094007"), keys.value(0)));
    const adjustment::RefundPosting posting{QStringLiteral("OR0094007"), QStringLiteral("VILLAR, ANA"),
                                            QStringLiteral("C"), &grid};
    // The peer lists the receipt's first line without an assessment key: the same blood sugar.
    const PeerRace race = RaceWithPeer(
        QStringLiteral(CANCEL_PEER),
        {Folder(), QStringLiteral("refund"), QStringLiteral("cashier1"), QStringLiteral("OR0094007"), QString()},
        [&] { return adjustment::PostRefund(posting); });
    EXPECT_TRUE(
        race.OneDoneOneRefused(QStringLiteral("This item is already entered for refund. Please select another.")))
        << qPrintable(race.Here) << " / " << qPrintable(race.There);
    // The blood sugar's 150.00 is taken from 650 only once, which leaves 500.
    EXPECT_EQ(ReceiptAmount(QStringLiteral("OR0094007")), 500);
}

} // namespace
