/*
 * Checks receipt inquiry against InquiryTest's receipts and card transactions. SearchReceipts is
 * traced to show the spCash_InquiryList call it sends: the collection date, the text as typed with
 * apostrophes doubled, and '1' or '0' for past issuances. The test also checks the receipt numbers
 * the call returns, and that every search, even one that finds nothing, adds to the cashier's
 * audit line. InquiryDetails lists the lines of a receipt or a card transaction. The
 * frmReceiptInquiry window is driven by keys: Enter in the search box searches, Enter in the
 * issued list loads the details frame, and the past checkbox widens the search.
 */
#include "maintenance/InquiryTest.h"

#include "common/Find.h"
#include "fixtures/SqlTrace.h"
#include "maintenance/frmReceiptInquiry.h"
#include "maintenance/modReceiptInquiry.h"
#include "platform/ui/MessageScript.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class ReceiptInquiry : public InquiryTest
{
protected:
    // Each row becomes its cells joined with "|", with blank cells kept, so a whole list compares
    // as one QStringList.
    static QStringList Texts(const QTreeWidget &list)
    {
        QStringList rows;
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            QStringList cells;
            for (int col = 0; col < list.columnCount(); ++col)
                cells << list.topLevelItem(i)->text(col);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
};

TEST_F(ReceiptInquiry, SearchesTheTextAsTypedOfTheCollectionDateOrOfEveryDate)
{
    // Without past, only receipts of the collection date come back, so OR0094002 of 12/12/2026
    // appears only in the past case. Results run from the highest number down.
    struct
    {
        const char *search;
        bool past;
        const char *sent;
        QStringList found; // the receipt numbers
    } cases[] = {
        {"OR00940", false, "BILLING..spCash_InquiryList '12/13/2026','OR00940','0'", {"OR0094003", "OR0094001"}},
        {"OR00940",
         true,
         "BILLING..spCash_InquiryList '12/13/2026','OR00940','1'",
         {"OR0094003", "OR0094002", "OR0094001"}},
        // Blanks around the text are sent with it.
        {" SANTOS ", false, "BILLING..spCash_InquiryList '12/13/2026',' SANTOS ','0'", {"OR0094001"}},
        // An apostrophe is searched for as typed and cannot end the text.
        {"O'BRIEN", true, "BILLING..spCash_InquiryList '12/13/2026','O''BRIEN','1'", {"OR0094003", "OR0094002"}},
        {"NOBODY", false, "BILLING..spCash_InquiryList '12/13/2026','NOBODY','0'", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.search);
        SqlTrace trace;
        trace.Start();
        const QList<inquiry::IssuedRow> rows =
            inquiry::SearchReceipts(SharedConnection(), QLatin1String(c.search), c.past);
        SqlTrace::Stop();
        // The first traced statement is the search call itself.
        EXPECT_EQ(trace.Lines().value(0), QLatin1String(c.sent));
        QStringList numbers;
        for (const inquiry::IssuedRow &row : rows)
            numbers << row.value(0);
        EXPECT_EQ(numbers, c.found);
    }
    // Every search is on the audit line, also the one that found nothing.
    EXPECT_EQ(AuditLine(),
              QStringLiteral("LogIn (CASHIER):Open Receipt Inquiry for OR#OR00940;Open Receipt Inquiry for "
                             "OR#OR00940;Open Receipt Inquiry for OR# SANTOS ;Open Receipt Inquiry for "
                             "OR#O'BRIEN;Open Receipt Inquiry for OR#NOBODY;"));
}

TEST_F(ReceiptInquiry, ListsTheSixFieldsAndTheLinesOfAReceiptOrACardTransaction)
{
    const QList<inquiry::IssuedRow> rows =
        inquiry::SearchReceipts(SharedConnection(), QStringLiteral("OR0094001"), false);
    ASSERT_EQ(rows.size(), 1);
    // The row has six fields: the number, the payor, the date, a blank, the cashier and a blank.
    EXPECT_EQ(rows[0].join(QLatin1Char('|')), QStringLiteral("OR0094001|SANTOS, MARIA|12/13/2026||C001|"));
    // A942 is raised to 1234.5 to show the amount format, with a thousands comma and two decimals
    // ("1,234.50"). Each line's code is its revenue and item joined by "-".
    Exec(QStringLiteral("update BILLING..tbCashTrans set Amount = 1234.5, NetAmount = 1234.5 where AssessID = 'A942'"));
    QStringList lines;
    for (const inquiry::DetailRow &line : inquiry::InquiryDetails(SharedConnection(), QStringLiteral("OR0094001")))
        lines << line.join(QLatin1Char('|'));
    EXPECT_EQ(lines, QStringList({QStringLiteral("PH-MED1|PARACETAMOL 500MG|60.00"),
                                  QStringLiteral("PH-MED2|AMOXICILLIN 500MG|1,234.50")}));
    lines.clear();
    // A card transaction number goes through the same call and lists its own lines: CC000701's CBC
    // at 250.00 and MED1 at 1,400.00.
    for (const inquiry::DetailRow &line : inquiry::InquiryDetails(SharedConnection(), QStringLiteral("CC000701")))
        lines << line.join(QLatin1Char('|'));
    EXPECT_EQ(lines, QStringList({QStringLiteral("LB-CBC|COMPLETE BLOOD COUNT|250.00"),
                                  QStringLiteral("PH-MED1|PARACETAMOL 500MG|1,400.00")}));
}

TEST_F(ReceiptInquiry, WindowRefusesABlankSearchAndKeepsTheDetailsAcrossSearches)
{
    frmReceiptInquiry window;
    window.show();
    QApplication::setActiveWindow(&window);
    auto *search = Find<QLineEdit>(window, "txtSearch");
    auto *issued = Find<QTreeWidget>(window, "lvwIssued");
    auto *details = Find<QTreeWidget>(window, "lvwDetails");
    auto *frame = Find<QGroupBox>(window, "fraReceiptDetails");

    {
        SqlTrace trace;
        trace.Start();
        ui::MessageScript script;
        script.Expect(QStringLiteral("Please enter Receipt Number for searching."));
        // A search of blanks alone counts as empty: it is refused before any statement is sent,
        // with no icon (0) and only an OK button.
        search->setText(QStringLiteral("   "));
        Find<QToolButton>(window, "cmdSearch")->click();
        SqlTrace::Stop();
        EXPECT_TRUE(trace.Lines().isEmpty());
        EXPECT_EQ(script.Prompts().value(0).icon, 0);
        EXPECT_EQ(script.Prompts().value(0).buttons, ui::vbOKOnly);
    }

    // Typed letters come in upper case, and Enter searches.
    search->clear();
    search->setFocus();
    // Letters typed in lower case appear in upper case.
    QTest::keyClicks(search, QStringLiteral("or00940"));
    EXPECT_EQ(search->text(), QStringLiteral("OR00940"));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(Texts(*issued), QStringList({QStringLiteral("OR0094003|O'BRIEN, ANN|12/13/2026||C002|"),
                                           QStringLiteral("OR0094001|SANTOS, MARIA|12/13/2026||C001|")}));

    // Row 1 is OR0094001, because rows run from the highest number down, and Enter on it fills the
    // frame with its two lines.
    issued->setCurrentItem(issued->topLevelItem(1));
    issued->setFocus();
    QTest::keyClick(issued, Qt::Key_Return);
    EXPECT_EQ(frame->title(), QStringLiteral("Receipt Details: OR0094001"));
    EXPECT_EQ(details->topLevelItemCount(), 2);

    // A search that finds nothing leaves the lines of the chosen receipt on screen; Enter in the empty list
    // does nothing.
    search->setFocus();
    search->setText(QStringLiteral("NOBODY"));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(issued->topLevelItemCount(), 0);
    issued->setFocus();
    QTest::keyClick(issued, Qt::Key_Return);
    EXPECT_EQ(frame->title(), QStringLiteral("Receipt Details: OR0094001"));
    EXPECT_EQ(details->topLevelItemCount(), 2);

    // Ticked, the past issuances are searched too.
    Find<QCheckBox>(window, "chkPast")->setChecked(true);
    search->setFocus();
    search->setText(QStringLiteral("O'BRIEN"));
    QTest::keyClick(search, Qt::Key_Return);
    // With past ticked, O'BRIEN finds both of its receipts, including the one from the day before.
    EXPECT_EQ(issued->topLevelItemCount(), 2);
}

} // namespace
