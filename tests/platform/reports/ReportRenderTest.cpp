// Laying reports out on pages: what each band prints and where, groups and their totals, sub-reports, page
// breaks and page numbers, text that grows, and what the database is asked.

#include "ReportDataFixture.h"

#include "platform/reports/Renderer.h"
#include "platform/reports/ReportError.h"

#include <QFile>

using namespace reports;

namespace {

// With the fixture's letter page the whole receipt fits on one page, so every placed text can be
// compared with one list. The page footer's y of 14880 is the 15840-twip page height less the 720
// bottom margin and the footer's own 240-twip band.
TEST_F(ReportData, PrintsEveryBandAtItsPlaceWithFormattedValues)
{
    const RenderedReport r = OpenReceipt(dir)->Render();
    ASSERT_EQ(r.Pages.size(), 1);
    // Letter paper, half-inch margins: bands stack from y 720, objects measured from x 720.
    const QList<PlacedText> expected = {
        {"General Hospital", 720, 720},
        {"03/15/2024", 720, 960},
        {"1,370.50", 7920, 960}, // report header
        {"Item", 720, 1200},
        {"Amount", 7920, 1200}, // page header
        {"LAB", 720, 1440},     // group header
        {"CBC", 960, 1680},
        {"250.00", 7920, 1680}, // details, sorted by
        {"Urinalysis", 960, 1920},
        {"120.50", 7920, 1920}, //   group, then as queried
        {"Subtotal", 2160, 2160},
        {"370.50", 7920, 2160},
        {"2", 10560, 2160}, // group footer
        {"XRAY", 720, 2400},
        {"Chest PA", 960, 2640},
        {"1,000.00", 7920, 2640},
        {"Subtotal", 2160, 2880},
        {"1,000.00", 7920, 2880},
        {"1", 10560, 2880},
        {"Total", 2160, 3120},
        {"1,370.50", 7920, 3120}, // report footer
        {"CASH", 2160, 3360},
        {"1000.00", 3600, 3360},
        {"Paid by", 720, 3360}, // sub-report at its
        {"CHECK", 2160, 3600},
        {"370.50", 3600, 3600},      //   object's place,
        {"Thank you", 720, 3840},    //   pushing what is below
        {"Page 1 of 1", 720, 14880}, // page footer
    };
    // The whole list is compared, so order counts. The sub-report's two rows come before "Paid
    // by", which stands beside the sub-report on the footer's first line. Amounts inside the
    // sub-report print without the main report's thousands separator.
    EXPECT_EQ(TextsOf(r.Pages[0]), expected);
}

// With 240 twips per line, page 1 holds the report header at 240 and 480, the page header at 720,
// LAB at 960, CBC at 1200 and Urinalysis at 1440, and then the footer at 1680 (2160 less 240 less
// 240). Page 2 restarts at 240 with the page header and ends with Total at 1440. The sub-report's
// first row, due at 1680, therefore moves to page 3.
TEST_F(ReportData, BreaksPagesAboveThePageFooterAndNumbersThem)
{
    // Paper 2160 twips tall with 240-twip margins: the body ends at 1680, above the page footer.
    const RenderedReport r =
        OpenReceipt(dir, QStringLiteral(R"(<Page height="2160" topMargin="240" bottomMargin="240"/>)"))->Render();
    ASSERT_EQ(r.Pages.size(), 3);
    const QList<PlacedText> page2 = TextsOf(r.Pages[1]);
    const QList<PlacedText> page3 = TextsOf(r.Pages[2]);
    EXPECT_TRUE(TextsOf(r.Pages[0]).contains(PlacedText{"Urinalysis", 960, 1440}));
    EXPECT_TRUE(TextsOf(r.Pages[0]).contains(PlacedText{"Page 1 of 3", 720, 1680}));
    EXPECT_EQ(page2.first(), (PlacedText{"Item", 720, 240})) << "the page header repeats";
    EXPECT_TRUE(page2.contains(PlacedText{"Subtotal", 2160, 480}));
    EXPECT_TRUE(page2.contains(PlacedText{"Total", 2160, 1440}));
    // The sub-report does not fit under the report footer's first part: it goes on, band by band, overleaf.
    EXPECT_TRUE(page3.contains(PlacedText{"CASH", 2160, 480}));
    EXPECT_TRUE(page3.contains(PlacedText{"Paid by", 720, 480})) << "what stands beside it goes with it";
    EXPECT_TRUE(page3.contains(PlacedText{"CHECK", 2160, 720}));
    EXPECT_TRUE(page3.contains(PlacedText{"Thank you", 720, 960}));
    EXPECT_TRUE(page3.contains(PlacedText{"Page 3 of 3", 720, 1680}));
    // The group tree points at the page where each group begins.
    ASSERT_EQ(r.Groups.size(), 2);
    EXPECT_EQ(r.Groups[0].Text, QStringLiteral("LAB"));
    // LAB's subtotal falls on page 2, yet the tree keeps page 1, where LAB's header printed.
    EXPECT_EQ(r.Groups[0].PageNumber, 1);
    EXPECT_EQ(r.Groups[1].Text, QStringLiteral("XRAY"));
    EXPECT_EQ(r.Groups[1].PageNumber, 2);
}

TEST_F(ReportData, ReadsEachTableAtItsCurrentLocationWithItsLogOn)
{
    // Tables()[0] is the detail table whose SELECT comes first in the trace; the sub-report's
    // payments table keeps its BILLING location.
    auto report = OpenReceipt(dir);
    // The runner's relocation: the database name, then the old location from its first dot on.
    Table &lines = report->Tables()[0];
    // With BILLING.tbReportLines the first dot is at index 7, so mid keeps ".tbReportLines" and
    // the result is INVENTORY.tbReportLines, the name the trace then shows.
    lines.SetLocation(QStringLiteral("INVENTORY") + lines.Location().mid(lines.Location().indexOf(QLatin1Char('.'))));
    lines.LogOn(QStringLiteral("HOSPSRV"), QStringLiteral("INVENTORY"), QStringLiteral("cashier1"),
                QStringLiteral("pw"));
    const QString trace = dir.filePath(QStringLiteral("trace.sql"));
    // The file named by this variable receives the queries sent, one per line; the variable is
    // unset right after rendering so later renders write no trace.
    qputenv("NORVANE_SQL_TRACE", trace.toUtf8());
    const RenderedReport r = report->Render();
    qunsetenv("NORVANE_SQL_TRACE");

    const QList<PlacedText> texts = TextsOf(r.Pages[0]);
    // Paracetamol at CBC's place shows the rows came from the relocated database, not from
    // BILLING.
    EXPECT_TRUE(texts.contains(PlacedText{"Paracetamol", 960, 1680}));
    EXPECT_FALSE(texts.contains(PlacedText{"CBC", 960, 1680}));
    // Both queries appear in order, detail then sub-report, each with the receipt number inlined
    // as a quoted literal.
    EXPECT_EQ(
        QString::fromUtf8(ReadAll(trace)),
        QStringLiteral("SELECT Dept, Item, Amount FROM INVENTORY.tbReportLines WHERE RefNum = 'OR1' ORDER BY Item\n"
                       "SELECT Mode, Paid FROM BILLING.tbReportPayments WHERE RefNum = 'OR1' ORDER BY Mode\n"));
    // Two log-ons are recorded in query order: the main table's with the values given here, then
    // the sub-report table's own, whose database name differs in case from its query location.
    ASSERT_EQ(logOns.size(), 2);
    EXPECT_EQ(logOns[0].DatabaseName, QStringLiteral("INVENTORY"));
    EXPECT_EQ(logOns[0].UserID, QStringLiteral("cashier1"));
    EXPECT_EQ(logOns[1].DatabaseName, QStringLiteral("Billing")) << "the sub-report reads with its own log-on";
}

TEST_F(ReportData, ParameterValuesEnterTheQueryQuoted)
{
    auto report = OpenReceipt(dir);
    const QString trace = dir.filePath(QStringLiteral("trace.sql"));
    qputenv("NORVANE_SQL_TRACE", trace.toUtf8());
    // The quotes in the typed value are doubled, as the trace shows, so the whole text becomes one
    // literal compared with RefNum instead of extra conditions in the WHERE clause.
    report->ParameterFields()[0].SetCurrentValue(QStringLiteral("OR1' OR '1'='1"));
    // The same report is rendered twice, and each Render reads the parameter's current value.
    const RenderedReport tricked = report->Render();
    report->ParameterFields()[0].SetCurrentValue(QStringLiteral("O'B"));
    const RenderedReport apostrophe = report->Render();
    qunsetenv("NORVANE_SQL_TRACE");

    // Both renders append to one trace, so only its start is checked, which holds the first
    // render's detail query.
    EXPECT_TRUE(QString::fromUtf8(ReadAll(trace))
                    .startsWith(QStringLiteral("SELECT Dept, Item, Amount FROM BILLING.tbReportLines "
                                               "WHERE RefNum = 'OR1'' OR ''1''=''1' ORDER BY Item\n")));
    auto texts = [](const RenderedReport &r) {
        QStringList t;
        for (const PlacedText &p : TextsOf(r.Pages[0]))
            t << p.Text;
        return t;
    };
    // A literal that no receipt number equals yields no detail rows, so CBC, one of OR1's lines,
    // is absent.
    EXPECT_FALSE(texts(tricked).contains(QStringLiteral("CBC"))) << "the typed text matched no receipt";
    // O'B goes in as 'O''B' and still matches, so the doubling keeps values that really hold an
    // apostrophe.
    EXPECT_TRUE(texts(apostrophe).contains(QStringLiteral("Suture")));
}

TEST_F(ReportData, AReportWithNoRowsPrintsItsHeadersAndZeroTotals)
{
    auto report = OpenReceipt(dir);
    // OR9 has no detail rows. Once the second parameter is cleared, 03/15/2024 no longer appears
    // in the header.
    report->ParameterFields()[0].SetCurrentValue(QStringLiteral("OR9"));
    report->ParameterFields()[1].ClearCurrentValue();
    const QList<PlacedText> texts = TextsOf(report->Render().Pages[0]);
    // With no rows there are no group headers, details or footers. The report footer's Total moves
    // up to 1440, right under the page header at 1200, and sums to 0.00, while the sub-report
    // still prints its two payment rows below it.
    const QList<PlacedText> expected = {
        {"General Hospital", 720, 720}, {"1,370.50", 7920, 960}, {"Item", 720, 1200},    {"Amount", 7920, 1200},
        {"Total", 2160, 1440},          {"0.00", 7920, 1440},    {"CASH", 2160, 1680},   {"1000.00", 3600, 1680},
        {"Paid by", 720, 1680},         {"CHECK", 2160, 1920},   {"370.50", 3600, 1920}, {"Thank you", 720, 2160},
        {"Page 1 of 1", 720, 14880},
    };
    EXPECT_EQ(texts, expected) << "a parameter without a value prints nothing";
}

TEST_F(ReportData, DatabaseAndProviderFailuresReachTheCaller)
{
    auto report = OpenReceipt(dir);
    // A missing table makes the database fail, and its DbError passes through Render as it is
    // rather than as a ReportError.
    report->Tables()[0].SetLocation(QStringLiteral("BILLING.tbNoSuchTable"));
    EXPECT_THROW(report->Render(), db::DbError);
    // With no connection provider, and then with one that hands back an empty connection, Render
    // has no database to read and throws ReportError.
    SetConnectionProvider(nullptr);
    EXPECT_THROW(report->Render(), ReportError);
    SetConnectionProvider([](const LogOnInfo &) { return db::ConnectionPtr(); });
    EXPECT_THROW(report->Render(), ReportError);
}

TEST(ReportLayout, TextThatGrowsPushesTheObjectsBelowItDown)
{
    QTemporaryDir dir;
    const QString words = QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
    // One field wraps inside a one-inch (1440-twip) box, with one object level with it and one
    // below it, so growth is checked against both.
    auto report = Report::Open(WriteFile(dir, QStringLiteral("grow.rpt"), QStringLiteral(R"(<Report>
      <Parameters><Parameter name="Remarks" type="string"/></Parameters>
      <Detail height="600">
        <Field x="0" y="0" width="1440" height="240" value="{?Remarks}" canGrow="true"/>
        <Text x="3000" y="0" width="1000" height="240">Beside</Text>
        <Text x="0" y="360" width="1000" height="240">Below</Text>
      </Detail>
      <ReportFooter height="240"><Text x="0" y="0" width="1000" height="240">End</Text></ReportFooter>
    </Report>)")));
    report->ParameterFields()[0].SetCurrentValue(words);
    const RenderedReport r = report->Render();
    ASSERT_EQ(r.Pages.size(), 1);

    FontSpec font;
    // The expected layout comes from WrapText and LineHeight for a default FontSpec rather than
    // fixed numbers, so the checks follow the font metrics of the machine running them.
    const QStringList lines = WrapText(words, font, 1440);
    ASSERT_GT(lines.size(), 2) << "the remark needs several lines in a one-inch box";
    EXPECT_EQ(lines.join(QLatin1Char(' ')), words) << "wrapping keeps every word";
    const int grown = int(lines.size()) * LineHeight(font);
    // For example, 4 lines of 200 twips give grown 800 and growth 560: Below moves from 1080 to
    // 1640 and the footer from 1320 to 1880.
    const int growth = grown - 240;

    const QList<PageItem> &items = r.Pages[0].Items;
    // The items are the grown field, Beside, Below and the footer's End. With no Page element the
    // margins are 720, so Beside at x 3000 lands at 3720.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0].Text, lines.join(QLatin1Char('\n')));
    EXPECT_EQ(items[0].Rect, QRect(720, 720, 1440, grown));
    EXPECT_EQ(items[1].Rect.topLeft(), QPoint(3720, 720)) << "an object beside it stays";
    EXPECT_EQ(items[2].Rect.topLeft(), QPoint(720, 720 + 360 + growth)) << "an object below it moves down";
    EXPECT_EQ(items[3].Rect.topLeft(), QPoint(720, 720 + 600 + growth)) << "and the band grows";
}

} // namespace

namespace {

TEST(ReportLayout, AFormulaThatRefersToItselfIsAnErrorNotAHang)
{
    QTemporaryDir dir;
    // A and B each refer to the other, so evaluating either never bottoms out. Open is outside
    // EXPECT_THROW and must accept the template, and only Render refuses it.
    auto report = Report::Open(WriteFile(dir, QStringLiteral("loop.rpt"), QStringLiteral(R"XML(<Report>
      <Formulas><Formula name="A">{@B} + 1</Formula><Formula name="B">{@A} + 1</Formula></Formulas>
      <Detail height="240"><Field x="0" y="0" width="1000" height="240" value="{@A}"/></Detail>
    </Report>)XML")));
    EXPECT_THROW(report->Render(), ReportError);
}

} // namespace

namespace {

TEST(ReportLayout, PositionsInPointsAreTwentyTwipsEach)
{
    QTemporaryDir dir;
    // With units in points every figure is multiplied by 20: the 612 by 396 page becomes 12240 by
    // 7920 twips, the margins 18 and 9 become 360 and 180, and a fractional 4.5 is accepted.
    auto report = Report::Open(WriteFile(dir, QStringLiteral("points.rpt"), QStringLiteral(R"XML(<Report units="points">
      <Page width="612" height="396" leftMargin="18" topMargin="9" rightMargin="18" bottomMargin="9"/>
      <Detail height="12"><Text x="36" y="4.5" width="72" height="12">Form</Text><Box x="0" y="0" width="540" height="12"/></Detail>
    </Report>)XML")));
    const RenderedReport r = report->Render();
    EXPECT_EQ(r.Setup.Width, 12240);
    EXPECT_EQ(r.Setup.Height, 7920);
    ASSERT_EQ(r.Pages.size(), 1);
    // Items[0] is the box, although the text is declared first in the band.
    ASSERT_EQ(r.Pages[0].Items.size(), 2);
    EXPECT_EQ(r.Pages[0].Items[0].Rect, QRect(360, 180, 10800, 240));           // the box
    // The text's 36-point x adds 720 to the 360 left margin, and its 4.5-point y adds 90 to the
    // 180 top margin.
    EXPECT_EQ(r.Pages[0].Items[1].Rect, QRect(360 + 720, 180 + 90, 1440, 240)); // the text
}

} // namespace
