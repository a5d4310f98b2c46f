// Pages laid out as they are asked for are exactly those of the whole layout: the same items on the same pages,
// the same page count and group tree, whichever page is asked for first, and a streamed pass gives them again.

#include "ReportDataFixture.h"

#include "platform/db/SqlQuote.h"
#include "platform/reports/Renderer.h"
#include "platform/reports/ReportError.h"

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
QString LinesTemplate(bool growing)
{
    return QStringLiteral(R"XML(<?xml version="1.0"?>
<Report font="Arial" size="10">
  <Page width="8640" height="3600" topMargin="360" bottomMargin="360"/>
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
        .arg(growing ? QStringLiteral("true") : QStringLiteral("false"));
}

class PagedLayout : public ReportData
{
protected:
    void SetUp() override
    {
        ReportData::SetUp();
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
};

} // namespace

TEST_F(PagedLayout, PagesLaidOutOnDemandAreThoseOfTheWholeLayout)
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
TEST_F(PagedLayout, PagesLaidOutLaterPrintTheValuesTheReportWasReadWith)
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
TEST_F(PagedLayout, AStreamedPassEndsWithTheFailureOfTheLayoutOrOfTheCaller)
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
