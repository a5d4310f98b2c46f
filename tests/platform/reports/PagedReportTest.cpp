// Pages laid out as they are asked for are exactly those of the whole layout: the same items on the same pages,
// the same page count and group tree, whichever page is asked for first, and a streamed pass gives them again.
// Each runs with DejaVu Sans (the font that stands in for Arial where Arial is missing) and with Nimbus Sans (a
// font with Arial's metrics), since where text wraps and pages break depends on the font.

#include "ReportDataFixture.h"

#include "platform/db/SqlQuote.h"
#include "platform/reports/PagePainter.h"
#include "platform/reports/Renderer.h"
#include "platform/reports/ReportError.h"

#include <QFontDatabase>

#include <stdexcept>

using namespace reports;

namespace {

bool SameItem(const PageItem &a, const PageItem &b)
{
    return a.Kind == b.Kind && a.Rect == b.Rect && a.From == b.From && a.To == b.To && a.Text == b.Text &&
           a.Font.Family == b.Font.Family && a.Font.Size == b.Font.Size && a.Font.Bold == b.Font.Bold &&
           a.Font.Italic == b.Font.Italic && a.Font.Underline == b.Font.Underline && a.Align == b.Align &&
           a.LineWidth == b.LineWidth && a.Value == b.Value && a.Format == b.Format && a.PageBand == b.PageBand;
}

void ExpectSamePage(const Page &expected, const Page &actual, int number)
{
    SCOPED_TRACE(QStringLiteral("page %1").arg(number).toStdString());
    ASSERT_EQ(expected.Items.size(), actual.Items.size());
    for (qsizetype i = 0; i < expected.Items.size(); ++i)
        EXPECT_TRUE(SameItem(expected.Items[i], actual.Items[i]))
            << "item " << i << ": \"" << expected.Items[i].Text.toStdString() << "\"";
}

void ExpectSameGroups(const QList<GroupNode> &expected, const QList<GroupNode> &actual)
{
    ASSERT_EQ(expected.size(), actual.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].Text, actual[i].Text);
        EXPECT_EQ(expected[i].PageNumber, actual[i].PageNumber) << expected[i].Text.toStdString();
        ExpectSameGroups(expected[i].Children, actual[i].Children);
    }
}

// Lines by department over many short pages: group headers and footers with totals, a detail whose text grows
// on some rows (or never), "Page n of m", and the payments sub-report in the report footer.
QString LinesTemplate(bool growing, int pageHeight = 3600)
{
    return QStringLiteral(R"XML(<?xml version="1.0"?>
<Report font="Arial" size="10">
  <Page width="8640" height="%2" topMargin="360" bottomMargin="360"/>
  <Tables><Table name="Lines" location="BILLING.tbReportLines"/></Tables>
  <Parameters><Parameter name="Caption" type="string"/></Parameters>
  <Query>SELECT Dept, Item, Amount FROM {Lines} ORDER BY Item</Query>
  <ReportHeader height="240"><Field x="0" y="0" width="6000" height="240" value="{?Caption}"/></ReportHeader>
  <PageHeader height="240"><Text x="0" y="0" width="2400" height="240">Item</Text></PageHeader>
  <Group key="{Dept}">
    <GroupHeader height="240"><Field x="0" y="0" width="2400" height="240" value="{Dept}"/></GroupHeader>
    <GroupFooter height="300">
      <Line x1="0" y1="10" x2="7000" y2="10"/>
      <Field x="4800" y="40" width="2400" height="240" value="Sum({Amount})" format="#,##0.00" align="right"/>
    </GroupFooter>
  </Group>
  <Detail height="240">
    <Field x="240" y="0" width="2000" height="240" value="{Item}" canGrow="%1"/>
    <Field x="4800" y="0" width="2400" height="240" value="{Amount}" format="#,##0.00" align="right"/>
  </Detail>
  <PageFooter height="240">
    <Field x="0" y="0" width="7000" height="240" align="right"
           value="&quot;Page &quot; &amp; PageNumber &amp; &quot; of &quot; &amp; TotalPageCount"/>
  </PageFooter>
  <ReportFooter height="480">
    <Field x="4800" y="0" width="2400" height="240" value="Sum({Amount})" format="#,##0.00" align="right"/>
    <Subreport name="Payments" x="240" y="240" width="4800" height="240"/>
  </ReportFooter>
  <Subreports>
    <Subreport name="Payments">
      <Report>
        <Tables><Table name="Pay" location="BILLING.tbReportPayments"/></Tables>
        <Query>SELECT Mode, Paid FROM {Pay} ORDER BY Mode</Query>
        <PageHeader height="240"><Text x="0" y="0" width="1440" height="240">Paid by</Text></PageHeader>
        <Detail height="240">
          <Field x="0" y="0" width="1440" height="240" value="{Mode}"/>
          <Field x="1440" y="0" width="1440" height="240" value="{Paid}" format="0.00" align="right"/>
        </Detail>
      </Report>
    </Subreport>
  </Subreports>
</Report>)XML")
        .arg(growing ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(pageHeight);
}

// The first page (from 1) holding a text of the body (not of a page header or footer) that reads text, and
// whether that text is the first of the page's body.
std::pair<int, bool> FirstBodyText(const RenderedReport &report, const QString &text)
{
    for (int p = 0; p < report.Pages.size(); ++p) {
        bool first = true;
        for (const PageItem &item : report.Pages[p].Items) {
            if (item.Kind != PageItem::ItemKind::Text || item.PageBand)
                continue;
            if (item.Text == text)
                return {p + 1, first};
            first = false;
        }
    }
    return {0, false};
}

class PagedLayout : public ReportData, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        ReportData::SetUp();
        const QString family = QString::fromLatin1(GetParam());
        ASSERT_TRUE(QFontDatabase::hasFamily(family))
            << GetParam() << " is missing: scripts/setup installs it (fonts-dejavu-core, fonts-urw-base35)";
        SetFontFamilyOverride(family);
        for (int i = 1; i <= 60; ++i) {
            // Every seventh item is long enough to wrap onto several lines where the text may grow.
            const QString item = i % 7 == 0 ? QStringLiteral("Item %1 with a description that runs on and on").arg(i)
                                            : QStringLiteral("Item %1").arg(i);
            connection->Execute(QStringLiteral("INSERT INTO BILLING.tbReportLines VALUES ('OR9', %1, %2, %3)")
                                    .arg(db::SqlQuote(i % 3 == 0 ? QStringLiteral("LAB") : QStringLiteral("XRAY")),
                                         db::SqlQuote(QStringLiteral("%1").arg(item)), QString::number(i * 10)));
        }
        for (int i = 1; i <= 12; ++i)
            connection->Execute(QStringLiteral("INSERT INTO BILLING.tbReportPayments VALUES ('OR9', 'CARD %1', 5)")
                                    .arg(i, 2, 10, QLatin1Char('0')));
    }
    void TearDown() override
    {
        SetFontFamilyOverride(QString());
        ReportData::TearDown();
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Fonts, PagedLayout, ::testing::Values("DejaVu Sans", "Nimbus Sans"));

// The group tree names the page on which each group's header prints, also where the header is the first band of
// a new page; the counting pass of the pages laid out on demand names the same pages.
TEST_P(PagedLayout, EachGroupOfTheTreeBeginsOnThePageThatPrintsItsHeader)
{
    int headersStartingAPage = 0;
    for (const bool growing : {false, true}) {
        for (int height = 2400; height <= 3600; height += 40) {
            SCOPED_TRACE(QStringLiteral("%1 detail, page height %2")
                             .arg(growing ? QStringLiteral("growing") : QStringLiteral("fixed"))
                             .arg(height)
                             .toStdString());
            auto report = Report::Open(WriteFile(dir, QStringLiteral("Paged.rpt"), LinesTemplate(growing, height)));
            const RenderedReport whole = report->Render();
            ASSERT_EQ(whole.Groups.size(), 3); // ER, LAB and XRAY
            for (const GroupNode &group : whole.Groups) {
                const auto [page, first] = FirstBodyText(whole, group.Text);
                EXPECT_EQ(group.PageNumber, page) << group.Text.toStdString();
                headersStartingAPage += first ? 1 : 0;
            }
            ExpectSameGroups(whole.Groups, PagedReport(*report).Groups());
        }
    }
    // The heights put a group header at the top of a page more than once.
    EXPECT_GT(headersStartingAPage, 2);
}

TEST_P(PagedLayout, PagesLaidOutOnDemandAreThoseOfTheWholeLayout)
{
    const auto lines = [this](bool growing) {
        auto report = Report::Open(WriteFile(dir, QStringLiteral("Paged.rpt"), LinesTemplate(growing)));
        report->ParameterFields()[0].SetCurrentValue(QStringLiteral("Lines"));
        return report;
    };
    const std::pair<const char *, std::shared_ptr<Report>> cases[] = {
        {"fixed bands", lines(false)},
        {"growing detail", lines(true)},
        {"receipt", OpenReceipt(dir, QStringLiteral(R"(<Page height="2160" topMargin="240" bottomMargin="240"/>)"))},
    };
    for (const auto &[name, report] : cases) {
        SCOPED_TRACE(name);
        const RenderedReport whole = report->Render();
        ASSERT_GE(whole.Pages.size(), 2);

        PagedReport paged(*report);
        EXPECT_EQ(paged.PageCount(), whole.Pages.size());
        ExpectSameGroups(whole.Groups, paged.Groups());
        // The last page first, then the rest: each is the page of the whole layout.
        ExpectSamePage(whole.Pages.last(), paged.PageAt(int(whole.Pages.size()) - 1), int(whole.Pages.size()));
        for (int p = 0; p < whole.Pages.size(); ++p)
            ExpectSamePage(whole.Pages[p], paged.PageAt(p), p + 1);
        ASSERT_EQ(paged.Headings().size(), whole.Headings.size());
        for (qsizetype i = 0; i < whole.Headings.size(); ++i)
            EXPECT_TRUE(SameItem(whole.Headings[i], paged.Headings()[i]));

        int streamed = 0;
        paged.ForEachPage([&](const Page &page) {
            if (streamed < whole.Pages.size())
                ExpectSamePage(whole.Pages[streamed], page, streamed + 1);
            ++streamed;
        });
        EXPECT_EQ(streamed, whole.Pages.size());
    }
}

// Pages laid out after the caller changed the report (a parameter, the data) print what the report held when it
// was read: the viewer keeps showing the report it was asked to view.
TEST_P(PagedLayout, PagesLaidOutLaterPrintTheValuesTheReportWasReadWith)
{
    auto report = Report::Open(WriteFile(dir, QStringLiteral("Paged.rpt"), LinesTemplate(false)));
    report->ParameterFields()[0].SetCurrentValue(QStringLiteral("FIRST"));
    const RenderedReport whole = report->Render();
    PagedReport paged(*report);
    report->ParameterFields()[0].SetCurrentValue(QStringLiteral("CHANGED"));
    connection->Execute(QStringLiteral("DELETE FROM BILLING.tbReportLines"));

    ExpectSamePage(whole.Pages.first(), paged.PageAt(0), 1);
    ExpectSamePage(whole.Pages.last(), paged.PageAt(int(whole.Pages.size()) - 1), int(whole.Pages.size()));
    EXPECT_EQ(TextsOf(paged.PageAt(0)).value(0).Text, QStringLiteral("FIRST"));
}

// A streamed pass hands over the pages laid out before a failure and then the failure itself, whether the layout
// fails part-way (a division by zero on one row, which only laying the detail out finds) or the caller stops it
// (a page that cannot be painted); either way the pass ends.
TEST_P(PagedLayout, AStreamedPassEndsWithTheFailureOfTheLayoutOrOfTheCaller)
{
    QString failing = LinesTemplate(false);
    failing.replace(QStringLiteral("value=\"{Amount}\""), QStringLiteral("value=\"1 / ({Amount} - 600)\""));
    auto report = Report::Open(WriteFile(dir, QStringLiteral("Failing.rpt"), failing));
    PagedReport paged(*report);
    ASSERT_GE(paged.PageCount(), 3);
    int handed = 0;
    EXPECT_THROW(paged.ForEachPage([&](const Page &) { ++handed; }), ReportError);
    EXPECT_GE(handed, 1);
    EXPECT_LT(handed, paged.PageCount());

    auto whole = Report::Open(WriteFile(dir, QStringLiteral("Paged.rpt"), LinesTemplate(false)));
    PagedReport stopped(*whole);
    ASSERT_GE(stopped.PageCount(), 3);
    handed = 0;
    EXPECT_THROW(stopped.ForEachPage([&](const Page &) {
        if (++handed == 2)
            throw std::runtime_error("the printer went away");
    }),
                 std::runtime_error);
    EXPECT_EQ(handed, 2);
}
