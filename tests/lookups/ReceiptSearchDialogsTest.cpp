// The receipt-line, voucher and card-batch search dialogs: what each lists, how it chooses, and where each
// differs from the general search dialog.

#include "LookupsTest.h"
#include "lookups/clsOR.h"
#include "lookups/frmReceiptDetails.h"
#include "lookups/frmSearchBatch.h"
#include "lookups/frmSearchVoucher.h"
#include "platform/ui/ModalScript.h"

#include <QTest>
#include <QTreeWidget>

namespace {

// Seeds three receipts whose RefNum all begin with "OR": two under "OR1" and one under "OR2". The
// amounts 12.5, 100 and 1234.5 let the tests check two decimals and the thousands separator.
class ReceiptSearchDialogs : public LookupsTest
{
protected:
    void SetUp() override
    {
        // Runs the shared setup before seeding, so the inserts go into the fixture's database.
        LookupsTest::SetUp();
        for (const auto &[ref, payor, amount] :
             {std::tuple{"OR101A", "ABAD, RITA", 12.5}, std::tuple{"OR102A", "BAUTISTA, LEO", 100.0},
              std::tuple{"OR201A", "CRUZ, ANA", 1234.5}}) {
            Insert(QStringLiteral("BILLING..tbCashORMaster"),
                   {{QStringLiteral("RefNum"), QString::fromLatin1(ref)},
                    {QStringLiteral("PaymentFrom"), QString::fromLatin1(payor)},
                    {QStringLiteral("Amount"), amount}});
        }
        // Clears the trace of the seeding so tests can count exactly the statements the dialogs
        // run, as Trace().size() checks do.
        ClearTrace();
    }

    // Fills caption, criteria and query on the dialog's single instance, then shows it. The tests
    // read Valid() and ResultCode() right after this returns, so Show() returns only once the
    // scripted handler has closed the dialog. Each call reuses the same instance, so earlier
    // results can carry over.
    template <typename Dialog>
    static Dialog &ShowDialog(const QString &caption, const QString &criteria, const QString &query)
    {
        Dialog &dialog = Dialog::Instance();
        dialog.SearchCaption = caption;
        dialog.Criteria = criteria;
        dialog.Query = query;
        dialog.Show();
        return dialog;
    }

    // Row 0 is the header row, so the loop starts at 1. It returns the texts of column col for the
    // data rows only, for example three texts for the three seeded receipts.
    static QStringList Column(QDialog &dialog, int col)
    {
        QStringList texts;
        ui::Grid *grid = List(dialog);
        for (int row = 1; row < grid->Rows(); ++row)
            texts << grid->TextMatrix(row, col);
        return texts;
    }
};

// The receipt's lines: the key, the payor as description, the amount, a text and a number.
const QString LinesQuery = QStringLiteral(
    "select RefNum as LineKey, 'CS' as ChargeSlip, PaymentFrom as ExamName, Amount, 'n/a' as Discount, Amount as Net "
    "from BILLING..tbCashORMaster where RefNum like '##%' order by RefNum");

// frmReceiptDetails hides the key column, formats numeric columns and ignores typing. Select still
// returns the hidden key, not the shown description.
TEST_F(ReceiptSearchDialogs, ReceiptDetailsHidesTheKeyFormatsTheAmountsAndCannotBeTypedIn)
{
    ui::ModalScript modals;
    // The handler runs while the dialog is shown modally. It captures this so it can use
    // ClearTrace and Trace on the fixture.
    modals.On(QStringLiteral("frmReceiptDetails"), [this](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Receipt Items"));
        EXPECT_EQ(LabelText(dialog, "lblTitle"), QStringLiteral("Receipt Items"));
        EXPECT_EQ(LabelText(dialog, "lblHospital"), QStringLiteral("NORVANE TEST HOSPITAL"));
        ui::Grid *grid = List(dialog);
        // Width 0 hides column 1, the LineKey; column 3 holds the payor as description.
        EXPECT_EQ(grid->ColWidth(1), 0);
        EXPECT_EQ(grid->ColWidth(3), 4150);
        // The numeric Amount column is formatted: 1234.5 becomes "1,234.50" and 12.5 becomes
        // "12.50".
        EXPECT_EQ(Column(dialog, 4),
                  QStringList({QStringLiteral("12.50"), QStringLiteral("100.00"), QStringLiteral("1,234.50")}));
        // A text that is not a number stays as it is.
        EXPECT_EQ(Column(dialog, 5),
                  QStringList({QStringLiteral("n/a"), QStringLiteral("n/a"), QStringLiteral("n/a")}));
        // The box starts on the description of row 1, the first receipt by RefNum.
        EXPECT_EQ(SearchBox(dialog)->text(), QStringLiteral("ABAD, RITA"));

        // Typing changes nothing and lists nothing again; moving shows the description.
        ClearTrace();
        QTest::keyClicks(SearchBox(dialog), QStringLiteral("zz"));
        EXPECT_EQ(SearchBox(dialog)->text(), QStringLiteral("ABAD, RITA"));
        grid->SetRow(3);
        EXPECT_EQ(SearchBox(dialog)->text(), QStringLiteral("CRUZ, ANA"));
        // Neither typing nor moving the row ran any statement.
        EXPECT_TRUE(Trace().isEmpty());

        // Select on the header row takes row 1, and gives back the hidden key.
        grid->SetRow(0);
        SelectButton(dialog)->click();
    });

    frmReceiptDetails &dialog =
        ShowDialog<frmReceiptDetails>(QStringLiteral("Receipt Items"), QStringLiteral("OR"), LinesQuery);
    // Valid is true because Select was clicked. The result is row 1's key, since the header row
    // was current.
    EXPECT_TRUE(dialog.Valid());
    EXPECT_EQ(dialog.ResultCode(), QStringLiteral("OR101A"));
}

// The three handlers are used in turn, one for each showing below. Enter chooses, the close box
// cancels, and an empty list refuses Enter.
TEST_F(ReceiptSearchDialogs, ReceiptDetailsEnterInTheBoxTakesTheTopRowAndTheCloseBoxIsCancel)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmReceiptDetails"), [](QDialog &dialog) {
        // Row 2 is current, yet the result is "OR101A" from row 1. In this dialog, Enter in the
        // box takes the top row.
        List(dialog)->SetRow(2);
        QTest::keyClick(SearchBox(dialog), Qt::Key_Return);
    });
    // Closing the window counts as cancel: the second showing ends with Valid() false.
    modals.On(QStringLiteral("frmReceiptDetails"), [](QDialog &dialog) { dialog.close(); });
    // The third showing uses criteria "XX", which fills the query's "##" so that no RefNum
    // matches.
    modals.On(QStringLiteral("frmReceiptDetails"), [](QDialog &dialog) {
        // An empty list: nothing can be chosen.
        EXPECT_FALSE(SelectButton(dialog)->isEnabled());
        QTest::keyClick(SearchBox(dialog), Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(SearchBox(dialog), Qt::Key_Escape);
    });

    frmReceiptDetails &dialog =
        ShowDialog<frmReceiptDetails>(QStringLiteral("Receipt Items"), QStringLiteral("OR"), LinesQuery);
    EXPECT_TRUE(dialog.Valid());
    EXPECT_EQ(dialog.ResultCode(), QStringLiteral("OR101A"));
    // Cancelling leaves ResultCode as the earlier choice: Valid() turns false but "OR101A"
    // remains.
    ShowDialog<frmReceiptDetails>(QStringLiteral("Receipt Items"), QStringLiteral("OR"), LinesQuery);
    EXPECT_FALSE(dialog.Valid());
    EXPECT_EQ(dialog.ResultCode(), QStringLiteral("OR101A"));
    ShowDialog<frmReceiptDetails>(QStringLiteral("Receipt Items"), QStringLiteral("XX"), LinesQuery);
    EXPECT_FALSE(dialog.Valid());
}

// The voucher list has three columns: the code, the payor and the amount. The "##" is filled from
// the criteria and later from the typed text.
const QString VouchersQuery = QStringLiteral(
    "select RefNum, PaymentFrom, Amount from BILLING..tbCashORMaster where RefNum like '##%' order by RefNum");

// frmSearchVoucher runs the query again on each typed character. It counts the rows in lblTotal,
// and Enter takes the current row, not the top.
TEST_F(ReceiptSearchDialogs, VoucherListsAgainOnTypedCharactersOnlyAndCountsTheRows)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearchVoucher"), [this](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vouchers of the day"));
        EXPECT_EQ(LabelText(dialog, "lblSTitle"), QStringLiteral("Refund Vouchers"));
        EXPECT_EQ(LabelText(dialog, "lblTotalCap"), QStringLiteral("Total Records:"));
        EXPECT_EQ(LabelText(dialog, "lblTotal"), QStringLiteral("3"));
        ui::Grid *grid = List(dialog);
        EXPECT_EQ(grid->ColWidth(2), 4000);
        // The box starts on the code of row 1.
        EXPECT_EQ(SearchBox(dialog)->text(), QStringLiteral("OR101A"));
        QLineEdit *box = SearchBox(dialog);

        // A text that matches nothing: Select disabled, "0", the header and one blank row; Enter chooses nothing.
        box->selectAll();
        ClearTrace();
        // The input is upper-cased, and each of the three characters runs the query once, giving
        // three trace entries.
        QTest::keyClicks(box, QStringLiteral("or9"));
        EXPECT_EQ(box->text(), QStringLiteral("OR9"));
        EXPECT_EQ(Trace().size(), 3);
        EXPECT_FALSE(SelectButton(dialog)->isEnabled());
        EXPECT_EQ(LabelText(dialog, "lblTotal"), QStringLiteral("0"));
        // With no match, the grid keeps two rows: the header and one blank row.
        EXPECT_EQ(grid->Rows(), 2);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());

        // Backspace lists again; Delete changes the text without listing.
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(Trace().size(), 4);
        EXPECT_TRUE(SelectButton(dialog)->isEnabled());
        EXPECT_EQ(LabelText(dialog, "lblTotal"), QStringLiteral("3"));
        EXPECT_EQ(grid->Row(), 1);
        // Either the whole row or its column-3 cell counts as selected.
        EXPECT_TRUE(grid->selectionModel()->isRowSelected(1, QModelIndex()) ||
                    grid->selectionModel()->isSelected(grid->Model()->index(1, 3)));
        box->setCursorPosition(0);
        // Delete at position 0 removes the "O" of "OR", leaving "R", and the trace stays at 4.
        QTest::keyClick(box, Qt::Key_Delete);
        EXPECT_EQ(box->text(), QStringLiteral("R"));
        EXPECT_EQ(Trace().size(), 4);

        // Down keeps the current row; the arrows in the list show the code and never list again.
        grid->SetRow(2);
        // Down in the box moves focus to the grid without changing row 2. Down in the grid then
        // moves to row 3 and copies its code into the box.
        QTest::keyClick(box, Qt::Key_Down);
        EXPECT_TRUE(grid->hasFocus());
        EXPECT_EQ(grid->Row(), 2);
        QTest::keyClick(grid, Qt::Key_Down);
        EXPECT_EQ(box->text(), QStringLiteral("OR201A"));
        EXPECT_EQ(Trace().size(), 4);

        // Enter in the box chooses the current row, not the top one.
        box->setFocus();
        // Row 3 is current, so the result is "OR201A".
        QTest::keyClick(box, Qt::Key_Return);
    });

    frmSearchVoucher &dialog =
        ShowDialog<frmSearchVoucher>(QStringLiteral("Vouchers of the day"), QStringLiteral("OR"), VouchersQuery);
    EXPECT_TRUE(dialog.Valid());
    EXPECT_EQ(dialog.ResultCode(), QStringLiteral("OR201A"));
    // Typing changes only the box; the Criteria given by the caller is left unchanged.
    EXPECT_EQ(dialog.Criteria, QStringLiteral("OR"));
}

TEST_F(ReceiptSearchDialogs, VoucherSelectOnTheHeaderRowDoesNothingAndTheCloseBoxIsCancel)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearchVoucher"), [](QDialog &dialog) {
        List(dialog)->SetRow(0);
        SelectButton(dialog)->click();
        // The header row is not a choice, so Select leaves the dialog open.
        EXPECT_TRUE(dialog.isVisible());
        dialog.close();
    });
    // An empty caption is accepted. Closing the window leaves Valid() false.
    frmSearchVoucher &dialog = ShowDialog<frmSearchVoucher>(QString(), QStringLiteral("OR"), VouchersQuery);
    EXPECT_FALSE(dialog.Valid());
}

// The doctors' fee receipts list the first page of a beginning by number, and say that more of the number narrows it.
TEST_F(ReceiptSearchDialogs, TheFeeReceiptsListSaysAFullPageIsNarrowedByMoreOfTheNumber)
{
    // Inserts ListPage+5 receipts, OR1000 upward, each with one tbCashTrans line under revenue
    // "MD". That is five more than one page.
    for (int i = 0; i < clsOR::ListPage + 5; ++i) {
        const QString number = QStringLiteral("OR%1").arg(1000 + i);
        Insert(QStringLiteral("BILLING..tbCashORMaster"),
               {{QStringLiteral("RefNum"), number}, {QStringLiteral("PaymentFrom"), QStringLiteral("SANTOS, MARIA")}});
        Insert(QStringLiteral("BILLING..tbCashTrans"), {{QStringLiteral("TransID"), 10 + i},
                                                        {QStringLiteral("RefNum"), number},
                                                        {QStringLiteral("RevenueID"), QStringLiteral("MD")},
                                                        {QStringLiteral("ItemID"), QStringLiteral("D001")},
                                                        {QStringLiteral("Amount"), 100}});
    }
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearchVoucher"), [](QDialog &dialog) {
        EXPECT_EQ(LabelText(dialog, "lblTotal"),
                  QStringLiteral("200 (the first by number: type more of the number to narrow the list)"));
        // The test expects a page of 200 rows. Row 200 is the 200th number from OR1000, which is
        // OR1199; the five extra rows are cut off and the label says so.
        EXPECT_EQ(List(dialog)->TextMatrix(200, 1), QStringLiteral("OR1199"));
        QLineEdit *box = SearchBox(dialog);
        box->selectAll();
        // "or12" becomes "OR12", which matches only OR1200 to OR1204. That is five rows, under a
        // full page, so the label shows the plain count.
        QTest::keyClicks(box, QStringLiteral("or12"));
        EXPECT_EQ(LabelText(dialog, "lblTotal"), QStringLiteral("5"));
        // Escape cancels the dialog.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    ShowDialog<frmSearchVoucher>(QString(), QStringLiteral("OR1"), clsOR::ListQuery());
}

// Adds two card batches. B1 has a date-only report date and shift "07". B2 has a date with a time
// and a null shift.
class CardBatches : public ReceiptSearchDialogs
{
protected:
    void SetUp() override
    {
        ReceiptSearchDialogs::SetUp();
        Insert(QStringLiteral("BILLING..tbCashPrincipalOR"), {{QStringLiteral("PrincipalOR"), QStringLiteral("B1")},
                                                              {QStringLiteral("ReportDate"), QDate(2024, 1, 5)},
                                                              {QStringLiteral("Shift"), QStringLiteral("07")}});
        Insert(QStringLiteral("BILLING..tbCashPrincipalOR"),
               {{QStringLiteral("PrincipalOR"), QStringLiteral("B2")},
                {QStringLiteral("ReportDate"), QDateTime(QDate(2024, 1, 6), QTime(14, 30))},
                {QStringLiteral("Shift"), QVariant()}});
        ClearTrace();
    }

    // Finds the batch list by object name; it returns null if the dialog has no such tree.
    static QTreeWidget *Items(QDialog &dialog)
    {
        return dialog.findChild<QTreeWidget *>(QStringLiteral("lvwDispWindow"));
    }
};

// Description is the report date and Code is the shift. The criteria fills "##" to pick batches by
// PrincipalOR.
const QString BatchesQuery = QStringLiteral(
    "select ReportDate as Description, Shift as Code from BILLING..tbCashPrincipalOR where PrincipalOR like '##%' "
    "order by PrincipalOR");

// frmSearchBatch fills a tree once at load. It shows a date-only value without a time, a date with
// a time in 12-hour form with seconds, and a null shift as empty text.
TEST_F(CardBatches, ListsDatesAsGeneralDatesAndANullBatchAsEmpty)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearchBatch"), [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Search Listing"));
        EXPECT_EQ(LabelText(dialog, "lblTitle"), QStringLiteral("CARD BATCHES"));
        EXPECT_EQ(LabelText(dialog, "lblHospital"), QString());
        QTreeWidget *items = Items(dialog);
        EXPECT_EQ(items->headerItem()->text(0), QStringLiteral("Report Date"));
        EXPECT_EQ(items->headerItem()->text(1), QStringLiteral("Batch"));
        ASSERT_EQ(items->topLevelItemCount(), 2);
        EXPECT_EQ(items->topLevelItem(0)->text(0), QStringLiteral("1/5/2024"));
        EXPECT_EQ(items->topLevelItem(0)->text(1), QStringLiteral("07"));
        EXPECT_EQ(items->topLevelItem(1)->text(0), QStringLiteral("1/6/2024 2:30:00 PM"));
        EXPECT_EQ(items->topLevelItem(1)->text(1), QString());
        // The text box does nothing: no upper case, no listing again.
        auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("txtSearchStr1"));
        ASSERT_NE(box, nullptr);
        // Typing "b1" is neither upper-cased nor used to run the query again, and the count stays
        // 2.
        QTest::keyClicks(box, QStringLiteral("b1"));
        EXPECT_EQ(box->text(), QStringLiteral("b1"));
        EXPECT_EQ(items->topLevelItemCount(), 2);
        items->setCurrentItem(items->topLevelItem(1));
        // Choosing the batch with the null shift still counts as a choice: Valid() is true and
        // ResultCode is empty.
        SelectButton(dialog)->click();
    });
    frmSearchBatch &dialog =
        ShowDialog<frmSearchBatch>(QStringLiteral("CARD BATCHES"), QStringLiteral("B"), BatchesQuery);
    EXPECT_TRUE(dialog.Valid());
    EXPECT_EQ(dialog.ResultCode(), QString());
    // Exactly one select ran, the one made when the list was filled.
    EXPECT_EQ(TraceStartingWith(QStringLiteral("select")).size(), 1);
}

TEST_F(CardBatches, AnEmptyListDisablesSelectAndEscGivesFalse)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearchBatch"), [](QDialog &dialog) {
        // Criteria "Z" matches neither B1 nor B2.
        ASSERT_EQ(Items(dialog)->topLevelItemCount(), 0);
        EXPECT_FALSE(SelectButton(dialog)->isEnabled());
        Items(dialog)->setFocus();
        QTest::keyClick(Items(dialog), Qt::Key_Return);
        // Neither Enter nor a double-click in the empty list chooses anything; only Escape ends
        // the showing, with Valid() false.
        QTest::mouseDClick(Items(dialog)->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(Items(dialog), Qt::Key_Escape);
    });
    // A list filled once at load: a later showing with rows enables Select again.
    modals.On(QStringLiteral("frmSearchBatch"), [](QDialog &dialog) {
        EXPECT_TRUE(SelectButton(dialog)->isEnabled());
        EXPECT_EQ(Items(dialog)->topLevelItemCount(), 2);
        Items(dialog)->setFocus();
        QTest::keyClick(Items(dialog), Qt::Key_Return);
    });
    frmSearchBatch &dialog =
        ShowDialog<frmSearchBatch>(QStringLiteral("CARD BATCHES"), QStringLiteral("Z"), BatchesQuery);
    EXPECT_FALSE(dialog.Valid());
    // Empty criteria lists both batches. Enter on the current first item gives B1's shift "07".
    ShowDialog<frmSearchBatch>(QStringLiteral("CARD BATCHES"), QString(), BatchesQuery);
    EXPECT_TRUE(dialog.Valid());
    EXPECT_EQ(dialog.ResultCode(), QStringLiteral("07"));
}

} // namespace
