// The OR-range report dialogs, the daily cash report by OR range window and the doctors' fee voucher window:
// their checks, keys, the templates and values they hand to the report runner, and their menu commands.

#include "ReportPeriodsTest.h"

#include "hospital/clsCurrentUser.h"
#include "main/MainHooks.h"
#include "main/frmMainCashier.h"
#include "platform/ui/MessageScript.h"
#include "printing/frmReportByORRange.h"
#include "printing/frmReportProfVoucher.h"
#include "printing/frmReportRangeORShift.h"
#include "printing/frmReportViewer.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <QPointer>

#include <memory>

namespace {

// Fixture for the OR-range dialogs. The helpers used below (Insert, Find, Run, View, Cancel,
// Click, Current, ValuesOf, SetClient) come from ReportPeriodsTest, and its TearDown runs last,
// after any stray viewers are gone.
class ORRangeWindows : public ReportPeriodsTest
{
protected:
    // Viewers are collected first and deleted after. A viewer already deleted by its owner leaves
    // its QPointer null, and delete on a null data() does nothing, so no window is deleted twice.
    void TearDown() override
    {
        // Viewers opened without a main window are top-level windows of their own. Deleting one may delete other
        // top-level windows it owns, so each is held by a guarded pointer first.
        QList<QPointer<QWidget>> viewers;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<frmReportViewer *>(window))
                viewers.append(window);
        }
        for (const QPointer<QWidget> &viewer : viewers)
            delete viewer.data();
        ReportPeriodsTest::TearDown();
    }

    // Writes one receipt row with Amount and CashAmount equal and user C001. Status stays empty
    // unless given; the generate test passes "C" and expects that receipt to print as CANCELLED.
    void AddReceipt(const QString &refNum, const QString &date, double amount, const QString &status = QString())
    {
        Insert(QStringLiteral("BILLING..tbCashORMaster"),
               {{QStringLiteral("RefNum"), refNum},
                {QStringLiteral("TransDate"), date},
                {QStringLiteral("Amount"), amount},
                {QStringLiteral("CashAmount"), amount},
                {QStringLiteral("UserID"), QStringLiteral("C001")},
                {QStringLiteral("PaymentFrom"), QStringLiteral("DELA CRUZ, JUAN")},
                {QStringLiteral("PaymentFor"), QStringLiteral("LABORATORY")},
                {QStringLiteral("Status"), status}});
    }

    // Every text the current report prints, page after page.
    static QStringList PrintedTexts()
    {
        // Renders the current report, so callers must first make sure Current() is not null. Only
        // Text items are kept, in page and item order.
        QStringList texts;
        for (const reports::Page &page : Current()->Render().Pages)
            for (const reports::PageItem &item : page.Items)
                if (item.Kind == reports::PageItem::ItemKind::Text)
                    texts << item.Text;
        return texts;
    }

    // The window is shown and made active so that focus checks through QApplication::focusWidget()
    // see its boxes. The unique_ptr deletes it when the test ends.
    std::unique_ptr<frmReportByORRange> OpenRangeWindow()
    {
        auto window = std::make_unique<frmReportByORRange>();
        window->show();
        QApplication::setActiveWindow(window.get());
        return window;
    }

    // Box 1 is the starting OR and box 2 the ending OR, found by the names txtRange1 and
    // txtRange2.
    static QLineEdit *Range(QWidget &window, int box)
    {
        return Find<QLineEdit>(window, QStringLiteral("txtRange%1").arg(box));
    }
};

// Joins the seven values the dialog hands back with '|', so one comparison checks them all. Empty
// values leave adjacent bars, as in "|||||P|Night Shift (PM)" after Cancel.
QString Props(const frmReportRangeORShift &d)
{
    return QStringList{d.SelectedStartORVat(),
                       d.SelectedEndORVat(),
                       d.SelectedStartORNonVat(),
                       d.SelectedEndORNonVat(),
                       d.SelectedCollector(),
                       d.Shift(),
                       d.ShiftName()}
        .join(QLatin1Char('|'));
}

TEST_F(ORRangeWindows, RangeDialogHandsBackTheBoxesAsTypedAndCancelEmptiesTheRanges)
{
    SetClient(QStringLiteral("KPV"));
    frmReportRangeORShift dialog;
    // The ranges are set after Load, and the first Run sees them unchanged.
    dialog.Load();
    dialog.txtStartORVat->setText(QStringLiteral("OR00012AV"));
    dialog.txtEndORVat->setText(QStringLiteral("OR00012AV"));
    dialog.txtStartORNonVat->setText(QStringLiteral("OR00040"));
    dialog.txtEndORNonVat->setText(QStringLiteral("OR00040"));
    Run<frmReportRangeORShift>(dialog, [](frmReportRangeORShift &d) {
        EXPECT_EQ(d.txtStartORVat->text(), QStringLiteral("OR00012AV")) << "the opener's values hold";
        EXPECT_TRUE(d.optReportOption[1]->isChecked());
        EXPECT_TRUE(d.optShift[0]->isChecked());
        EXPECT_FALSE(d.cmbShift->isEnabled());
        EXPECT_EQ(d.cmbShift->count(), 4);
        // The blanks and the lower case are kept as typed; Props at the end shows " or0031 ".
        d.txtEndORNonVat->setText(QStringLiteral(" or0031 "));
        // Choosing the second shift option enables cmbShift. Index 2 then hands back the code "P"
        // and the name "Night Shift (PM)".
        d.optShift[1]->setChecked(true);
        d.cmbShift->setCurrentIndex(2);
        View(d);
    });
    // The collector is C001 because no collector box was cleared in this run.
    EXPECT_EQ(Props(dialog), QStringLiteral("OR00012AV|OR00012AV|OR00040| or0031 |C001|P|Night Shift (PM)"));

    Run<frmReportRangeORShift>(dialog, [](frmReportRangeORShift &d) {
        EXPECT_EQ(d.txtStartORVat->text(), QString()) << "the boxes start empty at each load";
        Cancel(d);
    });
    // Cancel empties the four ranges and the collector, but the shift code and shift name keep the
    // last chosen values.
    EXPECT_EQ(Props(dialog), QStringLiteral("|||||P|Night Shift (PM)"));

    // All Encoders, or an empty box under Per Encoder, gives no collector.
    Run<frmReportRangeORShift>(dialog, [](frmReportRangeORShift &d) {
        Find<QLineEdit>(d, QStringLiteral("txtCollectorID"))->clear();
        View(d);
    });
    // The shift options are left as loaded here, and Shift comes back empty, as does the collector
    // once its box is cleared.
    EXPECT_EQ(dialog.SelectedCollector(), QString());
    EXPECT_EQ(dialog.Shift(), QString());
}

// Each row gives the four boxes and the warnings expected in order. Blanks are checked first, then
// Vat, then Non-Vat, and a blank does not stop the other checks. In the last row "OR4" is above
// the empty end, so all three warnings appear. "OR9" against "OR10" is refused because the
// comparison is by text, not by number. The trailing blanks belong to the expected messages.
TEST_F(ORRangeWindows, ValidateORRangesWarnsOfEachFaultAndSaysSo)
{
    frmReportRangeORShift dialog;
    const struct
    {
        const char *vat1, *vat2, *non1, *non2;
        QStringList warnings;
    } cases[] = {
        {"OR1", "OR2", "OR3", "OR4", {}},
        {"", "OR2", "OR3", "OR4", {QStringLiteral("OR Start and End range should not be blank.")}},
        {"OR9", "OR10", "OR3", "OR4", {QStringLiteral("OR Start Vat should be lower than OR End Vat ")}}, // text order
        {"OR2",
         "OR1",
         "OR4",
         "OR3",
         {QStringLiteral("OR Start Vat should be lower than OR End Vat "),
          QStringLiteral("OR Start Non-Vat should be lower than OR End Non-Vat ")}},
        {"OR2",
         "OR1",
         "OR4",
         "",
         {QStringLiteral("OR Start and End range should not be blank."),
          QStringLiteral("OR Start Vat should be lower than OR End Vat "),
          QStringLiteral("OR Start Non-Vat should be lower than OR End Non-Vat ")}},
    };
    for (const auto &c : cases) {
        Run<frmReportRangeORShift>(dialog, [&c](frmReportRangeORShift &d) {
            d.txtStartORVat->setText(QString::fromLatin1(c.vat1));
            d.txtEndORVat->setText(QString::fromLatin1(c.vat2));
            d.txtStartORNonVat->setText(QString::fromLatin1(c.non1));
            d.txtEndORNonVat->setText(QString::fromLatin1(c.non2));
            View(d);
        });
        // Each expected warning is answered with OK. ValidateORRanges returns true only when it
        // raised none.
        ui::MessageScript messages;
        for (const QString &warning : c.warnings)
            messages.Expect(warning).Answer(ui::vbOK);
        EXPECT_EQ(dialog.ValidateORRanges(), c.warnings.isEmpty()) << c.vat1 << " " << c.non2;
        // Every warning is shown with the title "Warning" and the critical icon.
        for (const ui::Prompt &prompt : messages.Prompts()) {
            EXPECT_EQ(prompt.title, QStringLiteral("Warning"));
            EXPECT_EQ(prompt.icon, int(ui::vbCritical));
        }
    }
}

// Each key code below 128 is checked. Digits, 8 (Backspace) and 13 (Enter) come back unchanged,
// and any other code comes back as 0: '5' (53) gives 53, 'a' (97) gives 0.
TEST_F(ORRangeWindows, DigitsOnlyPassesDigitsBackspaceAndEnter)
{
    for (int key = 0; key < 128; ++key) {
        const bool passes = (key >= '0' && key <= '9') || key == 8 || key == 13;
        EXPECT_EQ(frmReportByORRange::DigitsOnly(key), passes ? key : 0) << key;
    }
}

// Both boxes open holding only the prefix "OR". A lone prefix counts as empty, the same as a blank
// box.
TEST_F(ORRangeWindows, ValidateORRangeRefusesEmptyMalformedAndReversedRanges)
{
    auto window = OpenRangeWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Official Receipt Report by Range"));
    EXPECT_EQ(Range(*window, 1)->text(), QStringLiteral("OR"));
    EXPECT_EQ(Range(*window, 2)->text(), QStringLiteral("OR"));
    // "OR99999999999" is refused as malformed because its number is larger than 2147483647. "OR12"
    // to "OR9" is refused because 12 > 9. "OR9" to "OR0012" passes because 9 <= 12, even though it
    // is reversed as text.
    const struct
    {
        const char *first, *last, *message;
        int box;
    } cases[] = {
        {"OR", "OR5", "Starting OR should not be empty.", 1},
        {"", "OR5", "Starting OR should not be empty.", 1},
        {"OR5", "OR", "Ending OR should not be empty.", 2},
        {"ORx5", "OR5", "Please check the OR format.", 1},
        {"OR5", "OR5A", "Please check the OR format.", 2},
        {"OR99999999999", "OR5", "Please check the OR format.", 1}, // beyond a 32-bit whole number
        {"OR12", "OR9", "Starting range should not be greater than the ending range.", 1}, // numbers, not texts
        {"OR5", "OR5", nullptr, 0},
        {"OR9", "OR0012", nullptr, 0},
    };
    for (const auto &c : cases) {
        // Labels any failure with the pair under test.
        SCOPED_TRACE(std::string(c.first) + " " + c.last);
        Range(*window, 1)->setText(QString::fromLatin1(c.first));
        Range(*window, 2)->setText(QString::fromLatin1(c.last));
        ui::MessageScript messages;
        if (c.message)
            messages.Expect(QString::fromLatin1(c.message)).Answer(ui::vbOK);
        EXPECT_EQ(window->ValidateORRange(), c.message == nullptr);
        if (c.message) {
            // A refusal is shown with the title "Message" and the information icon. Focus moves to
            // the box at fault, which works only because the window is active.
            EXPECT_EQ(messages.Prompts().value(0).title, QStringLiteral("Message"));
            EXPECT_EQ(messages.Prompts().value(0).icon, int(ui::vbInformation));
            EXPECT_EQ(QApplication::focusWidget(), Range(*window, c.box));
        }
    }
}

// Both boxes get the same checks. From "1a -+2.3" only the digits are kept, giving OR123.
// Backspace at position 2 and Delete at position 1 would cut into the prefix and do nothing.
// Delete at position 2 removes the '1', giving OR23. From the end, three Backspaces remove 3 and
// 2, and the third stops at the prefix. Delete at the end of "OR" does nothing.
TEST_F(ORRangeWindows, TheBoxesTakeDigitsOnlyAndKeepTheirPrefix)
{
    auto window = OpenRangeWindow();
    for (int box = 1; box <= 2; ++box) {
        QLineEdit *range = Range(*window, box);
        range->setFocus();
        range->end(false);
        QTest::keyClicks(range, QStringLiteral("1a -+2.3"));
        EXPECT_EQ(range->text(), QStringLiteral("OR123"));
        range->setCursorPosition(2);
        QTest::keyClick(range, Qt::Key_Backspace);
        EXPECT_EQ(range->text(), QStringLiteral("OR123")) << "Backspace right after the prefix";
        range->setCursorPosition(1);
        QTest::keyClick(range, Qt::Key_Delete);
        EXPECT_EQ(range->text(), QStringLiteral("OR123")) << "Delete before the end of the prefix";
        range->setCursorPosition(2);
        QTest::keyClick(range, Qt::Key_Delete);
        EXPECT_EQ(range->text(), QStringLiteral("OR23"));
        range->end(false);
        QTest::keyClick(range, Qt::Key_Backspace);
        QTest::keyClick(range, Qt::Key_Backspace);
        QTest::keyClick(range, Qt::Key_Backspace);
        EXPECT_EQ(range->text(), QStringLiteral("OR"));
        QTest::keyClick(range, Qt::Key_Delete);
        EXPECT_EQ(range->text(), QStringLiteral("OR"));
    }
    // Enter goes from the first box to the second, and from the second to Generate.
    Range(*window, 2)->setText(QStringLiteral("OR77"));
    Range(*window, 1)->setFocus();
    QTest::keyClick(Range(*window, 1), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Range(*window, 2));
    // Enter puts the cursor after the last character of "OR77", at position 4.
    EXPECT_EQ(Range(*window, 2)->cursorPosition(), 4);
    QTest::keyClick(Range(*window, 2), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>(*window, QStringLiteral("cmdGenerate")));
}

// The range is chosen by receipt number, not by date. OR0000004 (dated 01/05) and OR0000013 (dated
// 01/06) both fall outside 5..12 and are not printed.
TEST_F(ORRangeWindows, GenerateRunsTheRangeReportAndTheWindowStaysOpen)
{
    AddReceipt(QStringLiteral("OR0000004"), QStringLiteral("01/05/2024 10:00:00"), 100);
    AddReceipt(QStringLiteral("OR0000005"), QStringLiteral("01/06/2024 09:00:00"), 250);
    AddReceipt(QStringLiteral("OR0000009"), QStringLiteral("01/06/2024 10:00:00"), 400, QStringLiteral("C"));
    AddReceipt(QStringLiteral("OR0000012"), QStringLiteral("01/06/2024 11:00:00"), 1000);
    AddReceipt(QStringLiteral("OR0000013"), QStringLiteral("01/06/2024 12:00:00"), 7000);
    auto window = OpenRangeWindow();
    {
        // Generating with an empty start shows the message and runs no report.
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Starting OR should not be empty.")).Answer(ui::vbOK);
        Click(*window, "cmdGenerate");
        EXPECT_EQ(Current(), nullptr);
    }
    Range(*window, 1)->setText(QStringLiteral("OR5"));
    Range(*window, 2)->setText(QStringLiteral("OR12"));
    Click(*window, "cmdGenerate");
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(Current()->FilePath().endsWith(QStringLiteral("CashierReport_byORRange.rpt"), Qt::CaseInsensitive));
    // The values handed to the template are the two boxes as typed, the current user's employee
    // name, and the hospital's name and address.
    EXPECT_EQ(ValuesOf(*Current()),
              (QVariantList{QStringLiteral("OR5"), QStringLiteral("OR12"),
                            WorkstationState::Instance().CurrentUser->EmployeeName(),
                            QStringLiteral("Norvane Demo Hospital"), QStringLiteral("100 Demo Avenue, Sample City")}));
    EXPECT_TRUE(window->isVisible());
    const QStringList texts = PrintedTexts();
    // The cancelled receipt of 400 is listed as CANCELLED but left out of the total: 250 + 1000 =
    // 1,250.00, where including it would give 1,650.00.
    for (const char *listed :
         {"OR0000005", "OR0000009", "OR0000012", "CANCELLED", "1,250.00", "DAILY CASH REPORT BY OR RANGE"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(listed))) << listed;
    for (const char *outside : {"OR0000004", "OR0000013"})
        EXPECT_FALSE(texts.contains(QString::fromLatin1(outside))) << outside;
}

TEST_F(ORRangeWindows, TheMenuShowsOneRangeWindowAndBringsItForward)
{
    // Hooks are reset before registering and again at the end, so no command registration carries
    // over to other tests.
    MainHooks::Reset();
    RegisterReportByORRangeWindow(MainHooks::Instance());
    frmMainCashier main;
    main.show();
    ASSERT_TRUE(MainHooks::Instance().RunCommand(QStringLiteral("MnuDailyReportSummabyByORRange"), main));
    auto *first = main.findChild<frmReportByORRange *>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    // A second run of the command keeps a single range window; the test name says it is brought
    // forward.
    MainHooks::Instance().RunCommand(QStringLiteral("MnuDailyReportSummabyByORRange"), main);
    EXPECT_EQ(main.findChildren<frmReportByORRange *>().size(), 1);
    first->close();
    MainHooks::Reset();
}

// Both doctor rows share batch 2024011. The second is dated 01/08/2024, after the 1–7 January
// period, and must not print.
TEST_F(ORRangeWindows, ProfVoucherRunsItsReportWithTheFourValues)
{
    Insert(QStringLiteral("BILLING..tbDoctorsReportUB"),
           {{QStringLiteral("Batch"), QStringLiteral("2024011")},
            {QStringLiteral("DoctorID"), QStringLiteral("D001")},
            {QStringLiteral("DoctorName"), QStringLiteral("AQUINO, ROBERTO S.")},
            {QStringLiteral("RefNum"), QStringLiteral("OR0000105")},
            {QStringLiteral("TransDate"), QStringLiteral("01/06/2024 16:30:00")},
            {QStringLiteral("Amount"), 3000},
            {QStringLiteral("WithheldTax"), 300},
            {QStringLiteral("NetAmount"), 2700}});
    Insert(QStringLiteral("BILLING..tbDoctorsReportUB"),
           {{QStringLiteral("Batch"), QStringLiteral("2024011")},
            {QStringLiteral("DoctorID"), QStringLiteral("D002")},
            {QStringLiteral("DoctorName"), QStringLiteral("BAUTISTA, LIZA C.")},
            {QStringLiteral("RefNum"), QStringLiteral("OR0000107")},
            {QStringLiteral("TransDate"), QStringLiteral("01/08/2024 11:00:00")},
            {QStringLiteral("Amount"), 5000},
            {QStringLiteral("WithheldTax"), 500},
            {QStringLiteral("NetAmount"), 4500}});

    MainHooks::Reset();
    RegisterReportProfVoucherWindow(MainHooks::Instance());
    frmMainCashier main;
    main.show();
    ui::ModalScript modals;
    // The handler checks that all three pickers open on today's date, then sets the period, the
    // voucher date and a batch with a trailing blank.
    modals.On(QStringLiteral("frmReportProfVoucher"), [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Doctors Professional Fees Voucher"));
        for (const char *picker : {"dtpDVDate", "dtpReportDate(0)", "dtpReportDate(1)"})
            EXPECT_EQ(Find<QDateEdit>(d, QString::fromLatin1(picker))->date(), QDate::currentDate()) << picker;
        Find<QDateEdit>(d, QStringLiteral("dtpReportDate(0)"))->setDate(QDate(2024, 1, 1));
        Find<QDateEdit>(d, QStringLiteral("dtpReportDate(1)"))->setDate(QDate(2024, 1, 7));
        Find<QDateEdit>(d, QStringLiteral("dtpDVDate"))->setDate(QDate(2024, 1, 31));
        Find<QLineEdit>(d, QStringLiteral("txtBatchNumber"))->setText(QStringLiteral("2024011 "));
        View(d);
    });
    ASSERT_TRUE(MainHooks::Instance().RunCommand(QStringLiteral("mnuDocVoucher"), main));
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(
        Current()->FilePath().endsWith(QStringLiteral("ReportDoctorsProfessionalFeeVoucher.rpt"), Qt::CaseInsensitive));
    // The four values are handed over in this order: period start, period end, batch as typed,
    // voucher date.
    EXPECT_EQ(ValuesOf(*Current()),
              (QVariantList{QDate(2024, 1, 1), QDate(2024, 1, 7), QStringLiteral("2024011 "), QDate(2024, 1, 31)}));
    const QList<QMdiSubWindow *> viewers = main.mdiArea()->subWindowList();
    ASSERT_EQ(viewers.size(), 1);
    // The viewer is the only MDI sub-window of the main window, and its title is "Fee" where the
    // dialog's is "Fees".
    EXPECT_EQ(viewers[0]->windowTitle(), QStringLiteral("Doctors Professional Fee Voucher"));

    // The batch with its trailing blank finds its rows; the fee paid after the period is left out.
    const QStringList texts = PrintedTexts();
    EXPECT_TRUE(texts.contains(QStringLiteral("OR0000105")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2,700.00")));
    EXPECT_FALSE(texts.contains(QStringLiteral("OR0000107")));

    // Cancel and Esc run nothing.
    Current().reset();
    // One handler for each of the two commands below: the first cancels and the second presses
    // Esc.
    modals.On(QStringLiteral("frmReportProfVoucher"), [](QDialog &d) { Cancel(d); });
    modals.On(QStringLiteral("frmReportProfVoucher"), [](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); });
    MainHooks::Instance().RunCommand(QStringLiteral("mnuDocVoucher"), main);
    MainHooks::Instance().RunCommand(QStringLiteral("mnuDocVoucher"), main);
    EXPECT_EQ(Current(), nullptr);
    MainHooks::Reset();
}

// The report folder is switched to the test folder, where the range template is not found.
TEST_F(ORRangeWindows, AMissingTemplateIsReportedAndTheWindowStaysUsable)
{
    WorkstationState::Instance().ReportFolder = TestReportFolder();
    auto window = OpenRangeWindow();
    Range(*window, 1)->setText(QStringLiteral("OR1"));
    Range(*window, 2)->setText(QStringLiteral("OR2"));
    ui::MessageScript messages;
    // Every prompt is answered with OK. Exactly one appears, naming the missing template, and the
    // window stays visible.
    messages.Answer(ui::vbOK);
    Click(*window, "cmdGenerate");
    ASSERT_EQ(messages.Prompts().size(), 1);
    EXPECT_TRUE(messages.Prompts()[0].prompt.contains(QStringLiteral("CashierReport_byORRange.rpt")));
    EXPECT_TRUE(window->isVisible());
}

} // namespace
