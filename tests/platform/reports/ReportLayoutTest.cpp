// Layout that keeps every figure: numbers made to fit their boxes, bands longer than a page continued on the
// next, a sub-report's column headings repeated on each page it runs onto, and exports that carry what the pages
// carry. Texts are laid out in DejaVu Sans, the font the project installs, whatever fonts the machine has.

#include "ReportDataFixture.h"
#include "XlsReader.h"

#include "platform/reports/PagePainter.h"
#include "platform/reports/Renderer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRegularExpression>

using namespace reports;

namespace {

class Layout : public ReportData
{
protected:
    void SetUp() override
    {
        ReportData::SetUp();
        ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
            << "DejaVu Sans is missing: scripts/setup installs it (fonts-dejavu-core)";
        SetFontFamilyOverride(QStringLiteral("DejaVu Sans"));
    }
    void TearDown() override
    {
        SetFontFamilyOverride(QString());
        ReportData::TearDown();
    }

    // A report of one page-header line, a report header and one detail row, from the given bands' XML.
    std::shared_ptr<Report> Open(const QString &bands, const QString &page = QString())
    {
        return Report::Open(WriteFile(dir, QStringLiteral("Layout.rpt"),
                                      QStringLiteral(R"(<?xml version="1.0"?>
<Report font="Arial" size="10">%1
  <Parameters><Parameter name="Amount" type="currency"/><Parameter name="Long" type="string"/></Parameters>
  %2
</Report>)")
                                          .arg(page, bands)));
    }

    static double Advance(const PageItem &item)
    {
        return QFontMetricsF(FontFor(item.Font)).horizontalAdvance(item.Text);
    }

    static const PageItem *Find(const RenderedReport &r, const QString &text)
    {
        for (const Page &page : r.Pages) {
            for (const PageItem &item : page.Items) {
                if (item.Kind == PageItem::ItemKind::Text && item.Text == text)
                    return &item;
            }
        }
        return nullptr;
    }
};

// The TOTAL box of the receipt (bold 10 pt, 1500 twips) and narrower ones.
TEST_F(Layout, ANumberWiderThanItsBoxIsMadeSmallerOrShownAsMarksNeverCut)
{
    struct Case
    {
        int width;
        double amount;
        const char *printed; // the text on the page
        bool smaller;        // in a smaller size than the template's
    } cases[] = {
        {2400, 12345677.90, "12,345,677.90", false}, // fits as it is
        {1500, 12345677.90, "12,345,677.90", true},  // the fault: was cut to ".2,345,677.90"
        {1200, 999999999.99, "999,999,999.99", true},
        {600, 999999999.99, "###", false}, // half the size is still too wide: marks fill the box
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        auto report = Open(QStringLiteral(R"(<Detail height="300"><Field x="0" y="0" width="%1" height="260"
            value="{?Amount}" format="#,##0.00" align="right" bold="true"/></Detail>)")
                               .arg(c.width));
        report->ParameterFields()[0].SetCurrentValue(c.amount);
        const RenderedReport r = report->Render();
        const PageItem *item = Find(r, QString::fromLatin1(c.printed));
        ASSERT_TRUE(item) << "not printed as " << c.printed;
        EXPECT_LE(Advance(*item), c.width);
        EXPECT_EQ(item->Font.Size < 10, c.smaller) << item->Font.Size;
        EXPECT_GE(item->Font.Size, 5);
    }
}

// A report header far longer than the page (a long particulars text): it goes on over the following pages
// between the page header and footer, every word once, in order.
TEST_F(Layout, ABandLongerThanThePageGoesOnOnTheNextPages)
{
    QStringList words;
    for (int i = 1; i <= 400; ++i)
        words.append(QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0')));
    auto report = Open(QStringLiteral(R"(
  <ReportHeader height="480">
    <Text x="0" y="0" width="2000" height="240">Particulars</Text>
    <Field x="0" y="240" width="4000" height="240" value="{?Long}" canGrow="true"/>
  </ReportHeader>
  <PageHeader height="240"><Text x="0" y="0" width="2000" height="240">HEADING</Text></PageHeader>
  <Detail height="240"><Text x="0" y="0" width="2000" height="240">After</Text></Detail>
  <PageFooter height="240"><Field x="0" y="0" width="4000" height="240"
    value="&quot;Page &quot; &amp; PageNumber &amp; &quot; of &quot; &amp; TotalPageCount"/></PageFooter>)"),
                       QStringLiteral(R"(<Page width="6480" height="4320" topMargin="360" bottomMargin="360"/>)"));
    report->ParameterFields()[1].SetCurrentValue(words.join(QLatin1Char(' ')));
    const RenderedReport r = report->Render();
    ASSERT_GE(r.Pages.size(), 3);

    QStringList printed;
    const int footerTop = 4320 - 360 - 240;
    for (int p = 0; p < r.Pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        bool footer = false;
        for (const PageItem &item : r.Pages[p].Items) {
            if (item.Text.startsWith(QLatin1String("Page "))) {
                footer = true;
                EXPECT_EQ(item.Text, QStringLiteral("Page %1 of %2").arg(p + 1).arg(r.Pages.size()));
                continue;
            }
            EXPECT_LE(item.Rect.top() + item.Rect.height(), footerTop) << qPrintable(item.Text.left(20));
            if (item.Text.startsWith(QLatin1Char('w')))
                printed.append(item.Text.split(QRegularExpression(QStringLiteral("\\s+"))));
        }
        EXPECT_TRUE(footer);
        if (p > 0) {
            EXPECT_EQ(TextsOf(r.Pages[p]).value(0).Text, QStringLiteral("HEADING"));
        }
    }
    EXPECT_EQ(printed, words);
    bool after = false;
    for (const PlacedText &t : TextsOf(r.Pages.last()))
        after = after || t.Text == QLatin1String("After");
    EXPECT_TRUE(after) << "the detail follows the header on its last page";
}

// A sub-report whose rows run over several pages prints its column headings (its page header) above its first
// row and again at the top of each page it continues on.
TEST_F(Layout, ASubreportRepeatsItsColumnHeadingsOnEveryPageItRunsOnto)
{
    connection->Execute(QStringLiteral("DELETE FROM BILLING.tbReportLines"));
    for (int i = 1; i <= 30; ++i)
        connection->Execute(QStringLiteral("INSERT INTO BILLING.tbReportLines VALUES ('OR1', 'LAB', 'Item %1', %1)")
                                .arg(i, 2, 10, QLatin1Char('0')));
    auto report = Report::Open(WriteFile(dir, QStringLiteral("Main.rpt"), QStringLiteral(R"(<?xml version="1.0"?>
<Report font="Arial" size="10">
  <Page width="6480" height="2880" topMargin="360" bottomMargin="360"/>
  <ReportHeader height="240"><Text x="0" y="0" width="3000" height="240">RECEIPT</Text></ReportHeader>
  <Detail height="240"><Subreport name="Lines" x="0" y="0" width="5000" height="240"/></Detail>
  <Subreports><Subreport name="Lines"><Report>
    <Tables><Table name="L" location="BILLING.tbReportLines"/></Tables>
    <Query>SELECT Item, Amount FROM {L} ORDER BY Item</Query>
    <PageHeader height="240">
      <Text x="0" y="0" width="2000" height="240">Particulars</Text>
      <Text x="3000" y="0" width="2000" height="240" align="right">Amount</Text>
    </PageHeader>
    <Detail height="240">
      <Field x="0" y="0" width="2000" height="240" value="{Item}"/>
      <Field x="3000" y="0" width="2000" height="240" value="{Amount}" format="#,##0.00" align="right"/>
    </Detail>
  </Report></Subreport></Subreports>
</Report>)")));
    const RenderedReport r = report->Render();
    ASSERT_GE(r.Pages.size(), 3);
    int rows = 0;
    for (int p = 0; p < r.Pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        const QList<PlacedText> texts = TextsOf(r.Pages[p]);
        const int first = p == 0 ? 1 : 0; // below the report header on the first page
        ASSERT_GT(texts.size(), first + 2);
        EXPECT_EQ(texts[first].Text, QStringLiteral("Particulars"));
        EXPECT_EQ(texts[first + 1].Text, QStringLiteral("Amount"));
        EXPECT_EQ(texts[first].Y, p == 0 ? 600 : 360);
        for (const PlacedText &t : texts)
            rows += t.Text.startsWith(QLatin1String("Item ")) ? 1 : 0;
    }
    EXPECT_EQ(rows, 30);
}

// Objects in adjoining cells of the text export's grid keep a blank between them; a right-aligned number wider
// than its cells moves right rather than overwrite the caption before it.
TEST_F(Layout, PlainTextKeepsABlankBetweenNeighboursAndOverwritesNothing)
{
    auto report = Open(QStringLiteral(R"(<Detail height="480">
    <Text x="0" y="0" width="1600" height="240">Received from:</Text>
    <Field x="1650" y="0" width="3000" height="240" value="'SANTOS'"/>
    <Text x="0" y="240" width="1440" height="240">Total amount</Text>
    <Field x="1440" y="240" width="600" height="240" value="{?Amount}" format="#,##0.00" align="right"/>
  </Detail>)"));
    report->ParameterFields()[0].SetCurrentValue(1234567.0);
    const QString file = dir.filePath(QStringLiteral("out.txt"));
    report->ExportOptions().FormatType = ExportFormat::Text;
    report->ExportOptions().DiskFileName = file;
    report->Export();
    EXPECT_EQ(QString::fromUtf8(ReadAll(file)),
              QStringLiteral("Received from: SANTOS\r\nTotal amount 1,234,567.00\r\n"));
}

} // namespace
