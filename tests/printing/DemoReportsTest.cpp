// The demo client's templates of the report menus, over the demo hospital: each takes exactly its row's values
// in order (and its sub-reports theirs) and lists the demo receipts of the period it is asked for.

#include "hospitaldb/CreateHospital.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/reports/ConnectionProvider.h"
#include "platform/reports/PagePainter.h"
#include "platform/reports/RenderedReport.h"
#include "platform/reports/Report.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "printing/modReportMenus.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Day(int offset)
{
    return text::Format(QDate::currentDate().addDays(offset), QStringLiteral("MM/dd/yyyy"));
}

struct DemoCase
{
    std::function<ReportRow()> row;
    std::function<void(PeriodChoice &)> choose;
    std::vector<const char *> shown;
    std::vector<const char *> notShown;
};

class DemoReports : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_hospital.isValid());
        hospitaldb::CreateHospital(m_hospital.path(), true);
        m_db = db::Connection::Open(db::standin::StandinConnectionString(m_hospital.path()));
        reports::SetConnectionProvider([this](const reports::LogOnInfo &) { return m_db; });
        WorkstationState &ws = WorkstationState::Instance();
        m_saved = ws.SiteSettings;
        ws.SiteSettings.HospitalName = QStringLiteral("Norvane Demo Hospital");
        ws.SiteSettings.HospitalAddress = QStringLiteral("100 Demo Avenue, Sample City");
        ws.SiteSettings.ClientCode = QStringLiteral("DEMO");
        ws.SiteSettings.FinanceOfficer = QStringLiteral("JUAN DELA CRUZ");
        ws.CollectorID = QStringLiteral("CASHIER1");
        m_savedConnection = ws.DBConnection;
        ws.DBConnection = m_db; // the collector's name of the doctors' summary
    }
    void TearDown() override
    {
        reports::SetConnectionProvider(nullptr);
        WorkstationState::Instance().SiteSettings = m_saved;
        WorkstationState::Instance().CollectorID.clear();
        WorkstationState::Instance().DBConnection = m_savedConnection;
    }

    // Opens the row's template with the row's values, as the runner passes them (date parameters take the
    // texts as dates; sub-reports get theirs as they are), and gives every text of its pages.
    QStringList Render(const ReportLaunch &launch)
    {
        QStringList texts;
        for (const reports::PageItem &item : RenderItems(launch))
            texts << item.Text;
        return texts;
    }
    // The same, every item of its pages.
    QList<reports::PageItem> RenderItems(const ReportLaunch &launch)
    {
        const QString path = QStringLiteral(NORVANE_REPORTS_FOLDER "/Reports_DEMO") +
                             QString(launch.Template).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const auto report = reports::Report::Open(path);
        EXPECT_EQ(report->ParameterFields().size(), launch.Values.size()) << qPrintable(launch.Template);
        for (int i = 0; i < std::min<int>(report->ParameterFields().size(), launch.Values.size()); ++i) {
            reports::ParameterField &field = report->ParameterFields()[i];
            const bool date = field.ValueType() == reports::FieldValueType::Date;
            field.SetCurrentValue(date ? QVariant(text::CDate(launch.Values[i].toString())) : launch.Values[i]);
        }
        for (const auto &sub : launch.Subreports) {
            reports::Report &subreport = report->OpenSubreport(sub.first);
            EXPECT_EQ(subreport.ParameterFields().size(), sub.second.size()) << qPrintable(sub.first);
            for (int i = 0; i < std::min<int>(subreport.ParameterFields().size(), sub.second.size()); ++i)
                subreport.ParameterFields()[i].SetCurrentValue(sub.second[i]);
        }
        QList<reports::PageItem> items;
        for (const reports::Page &page : report->Render().Pages)
            items.append(page.Items);
        return items;
    }

    QTemporaryDir m_hospital;
    db::ConnectionPtr m_db;
    SiteSettingsRecord m_saved;
    db::ConnectionPtr m_savedConnection;
};

// Every text of the pages fits its box as laid out: nothing cut, nothing running into its neighbour, no amount
// turned into "#" marks. The texts are returned.
QStringList ExpectEveryTextFits(const QList<reports::PageItem> &items)
{
    QStringList texts;
    for (const reports::PageItem &item : items) {
        if (item.Kind != reports::PageItem::ItemKind::Text)
            continue;
        texts << item.Text;
        EXPECT_FALSE(item.Text.startsWith(QLatin1Char('#'))) << "an amount too wide for its box";
        for (const QString &line : item.Text.split(QLatin1Char('\n')))
            EXPECT_LE(reports::TextAdvance(item.Font, line), item.Rect.width() + 1) << qPrintable(line);
    }
    return texts;
}

// DejaVu Sans, the font that stands in for Arial where it is missing (and is wider than Arial), for as long as it
// lives.
struct DejaVuSans
{
    DejaVuSans() { reports::SetFontFamilyOverride(QStringLiteral("DejaVu Sans")); }
    ~DejaVuSans() { reports::SetFontFamilyOverride(QString()); }
    DejaVuSans(const DejaVuSans &) = delete;
    DejaVuSans &operator=(const DejaVuSans &) = delete;
};

std::function<ReportRow()> Item(const char *item)
{
    return [item] {
        for (const ReportRow &row : ReportRows())
            if (row.Item == QLatin1String(item))
                return row;
        ADD_FAILURE() << item;
        return ReportRows().front();
    };
}

void Today(PeriodChoice &c)
{
    c.SelectedDate = Day(0);
    c.EndDate = Day(0);
}

void TodayRange(PeriodChoice &c)
{
    c.StartDate = Day(0);
    c.EndDate = Day(0);
}

// Today's receipts: CASHIER1 OR000801A, OR000802A (cheque), OR000801AV (card) in the morning, OR000803A and the
// cancelled OR000804A in the afternoon; CASHIER2 OR000801B, OR000801BV in the morning, OR000802B (cheque) and
// OR000803B (card) in the afternoon: 15,420.00 in all. Yesterday's OR000791A, OR000791AV, OR000792B and the
// lines of OR0093001. Laid out in DejaVu Sans, every text of each report fits its box.
TEST_F(DemoReports, EachTemplateTakesItsRowsValuesAndListsThePeriodsReceipts)
{
    const auto detailed = [](PeriodChoice &c) {
        Today(c);
        c.Detailed = true;
    };
    const auto twoDays = [](PeriodChoice &c) {
        c.SelectedDate = Day(-1);
        c.EndDate = Day(0);
    };
    const auto january = [](PeriodChoice &c) {
        c.StartDate = QStringLiteral("01/01/2024");
        c.EndDate = QStringLiteral("01/31/2024");
    };
    const auto quarter = [](PeriodChoice &c) {
        c.StartDate = QStringLiteral("01/01/2024");
        c.EndDate = QStringLiteral("03/31/2024");
        c.SelectedQuarter = QStringLiteral("1");
    };
    const auto year = [](PeriodChoice &c) {
        c.StartDate = QStringLiteral("01/01/2024");
        c.EndDate = QStringLiteral("12/31/2024");
    };
    const std::vector<DemoCase> cases = {
        // Both encoders, both shifts, both series; yesterday's left out; the cancelled receipt listed as such.
        {Item("mnuDailyCollectionAll"),
         Today,
         {"OR000801A", "OR000801AV", "OR000803B", "CANCELLED", "DAILY COLLECTION REPORT", "15,420.00"},
         {"OR000791A"}},
        {Item("mnuDailyCollectionAll"),
         [](PeriodChoice &c) {
             Today(c);
             c.SelectedCollector = QStringLiteral("CASHIER2");
             c.Shift = QStringLiteral("2");
             c.ShiftName = QStringLiteral("PM");
         },
         {"OR000802B", "OR000803B", "5,700.00"},
         {"OR000801B", "OR000801A"}},
        {Item("mnuDetailed"), Today, {"COMPLETE BLOOD COUNT", "URINALYSIS", "1,070.00", "15,420.00"}, {"OR000791A"}},
        {Item("mnuORSequence"), Today, {"OR000801A", "OR000803B", "0007781", "0102234", "6,800.00", "3,300.00"}, {}},
        {Item("mnuListofOfficialReceipts"), TodayRange, {"OR000801A", "OR000803B", "15,420.00"}, {"OR000792B"}},
        {Item("mnuListofOfficialReceiptsDepartment"), TodayRange, {"URINALYSIS", "1,070.00", "15,420.00"}, {}},
        {Item("mnuListofTrans"), TodayRange, {"OR000801A", "NEBULIZATION", "15,420.00"}, {"OR000804A"}},
        {Item("mnuListOfPayments"), Today, {"OR000801BV", "WHOLE ABDOMEN ULTRASOUND", "15,420.00"}, {"OR000791A"}},
        {Item("mnuDailyCashReport"), Today, {"7,400.00", "8,020.00", "15,420.00"}, {}},
        {Item("mnuDailyCashReport"), detailed, {"1,070.00", "15,420.00"}, {}},
        {Item("mnuChecksReport"), TodayRange, {"Bank: FIRST CITY BANK", "OR000802A", "6,800.00"}, {"OR000801A"}},
        {Item("mnuMonthlyCollection"), twoDays, {"1,870.00", "21,420.00", "0102234", "Summary of collections"}, {}},
        {Item("mnuMonthlyCollection"),
         [&](PeriodChoice &c) {
             twoDays(c);
             c.Detailed = true;
         },
         {"OR000791A", "FASTING BLOOD SUGAR", "21,420.00", "0007781"},
         {}},
        {Item("mnuCancelledReceipt"), Today, {"OR000804A", "250.00"}, {"OR000801A"}},
        {[] { return DailyCollectionBySeriesRow(QStringLiteral("V")); },
         Today,
         {"OR000801AV", "OR000801BV", "6,400.00"},
         {"OR000801A", "OR000791AV"}},
        {[] { return DailyCollectionBySeriesRow(QString()); }, Today, {"OR000801A", "OR000803B"}, {"OR000801AV"}},
        // The doctors' fees of January 2024: Dr. Aquino 7,500.00 with 600.00 withheld, Dr. Bautista 4,500.00 with
        // 562.50, Dr. Castillo 11,000.00 with none; 15,000.00 of them on the demo cashier's receipts.
        {Item("mnuMonthlyWT"),
         january,
         {"AQUINO, ROBERTO", "7,500.00", "562.50", "23,000.00", "1,162.50", "JUAN DELA CRUZ"},
         {}},
        {Item("mnuDoctorsSummary"),
         [&](PeriodChoice &c) {
             january(c);
             c.SelectedCollector = QStringLiteral("CASHIER1");
         },
         {"4,500.00", "15,000.00"},
         {"23,000.00"}},
        {Item("mnuQuarterlyList"), quarter, {"CASTILLO, MIGUEL", "23,000.00", "Quarter 1 of 2024"}, {}},
        {Item("mnuWithholdingTaxOnProfFee"), quarter, {"1,162.50"}, {}},
        {Item("mnuYearEndAlphalist"), year, {"BAUTISTA, LIZA", "23,000.00"}, {}},
        {Item("mnuYearEndAlphalistQuarterly"), year, {"11,000.00", "23,000.00"}, {}},
        {DailyCollectionORRangeRow,
         [](PeriodChoice &c) {
             c.StartORNonVat = QStringLiteral("OR000801A");
             c.EndORNonVat = QStringLiteral("OR000803A");
             c.StartORVat = QStringLiteral("OR000801AV");
             c.EndORVat = QStringLiteral("OR000801AV");
         },
         {"OR000802A", "OR000801AV", "VAT series", "7,400.00"},
         {"OR000801B", "OR000804A", "OR000791AV"}},
    };
    for (const DemoCase &c : cases) {
        PeriodChoice choice;
        c.choose(choice);
        const std::optional<ReportLaunch> launch = c.row().Build(choice);
        ASSERT_TRUE(launch);
        SCOPED_TRACE(qPrintable(launch->Template));
        const DejaVuSans font;
        const QStringList texts = ExpectEveryTextFits(RenderItems(*launch));
        for (const char *text : c.shown)
            EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text << "\n" << qPrintable(texts.join(u'|'));
        for (const char *text : c.notShown)
            EXPECT_FALSE(texts.contains(QString::fromLatin1(text))) << text;
    }
}

// The daily cash report by OR range takes the numbers after "OR" of the range's ends and lists every receipt whose
// number lies between them, suffixed ones included (the cashier's series "A", the VAT series "AV", the manual
// "M"), in the order of the numbers.
TEST_F(DemoReports, TheORRangeReportListsTheSuffixedReceiptsOfTheRangeInTheOrderOfTheirNumbers)
{
    const auto listed = [this](const char *first, const char *last) {
        ReportLaunch launch;
        launch.Template = QStringLiteral("\\CashierReport_byORRange.rpt");
        launch.Values = {QString::fromLatin1(first), QString::fromLatin1(last), QStringLiteral("ANA L. REYES"),
                         QStringLiteral("Norvane Demo Hospital"), QStringLiteral("100 Demo Avenue, Sample City")};
        QStringList numbers;
        for (const QString &text : Render(launch)) {
            if (text.startsWith(QLatin1String("OR0")))
                numbers << text;
        }
        return numbers;
    };
    EXPECT_EQ(listed("OR801", "OR804"), QStringList({"OR000801A", "OR000801AV", "OR000801B", "OR000801BV", "OR000802A",
                                                     "OR000802B", "OR000803A", "OR000803B", "OR000804A"}));
    const QStringList range = listed("OR95001", "OR95010");
    EXPECT_EQ(range.size(), 10) << qPrintable(range.join(u' '));
    EXPECT_EQ(range.indexOf(QStringLiteral("OR0095007M")), range.indexOf(QStringLiteral("OR0095006")) + 1);
    EXPECT_EQ(range.indexOf(QStringLiteral("OR0095008")), range.indexOf(QStringLiteral("OR0095007M")) + 1);
    EXPECT_EQ(listed("OR802", "OR802"), QStringList({"OR000802A", "OR000802B"}));
    EXPECT_TRUE(listed("OR805", "OR900").isEmpty());
}

// The register's heading names its collector and shift; a register of all encoders or all shifts says so rather
// than leaving the label empty.
TEST_F(DemoReports, TheRegistersHeadingNamesAllEncodersOrAllShiftsForAnEmptyChoice)
{
    const struct
    {
        const char *collector, *shift, *heading;
    } cases[] = {
        {"CASHIER1", "", "Collector: CASHIER1  Shift: All shifts"},
        {"", "2", "Collector: All encoders  Shift: 2"},
        {"CASHIER1", "1", "Collector: CASHIER1  Shift: 1"},
    };
    for (const auto &c : cases) {
        ReportLaunch launch;
        launch.Template = QStringLiteral("\\DailyRegisterReport.rpt");
        launch.Values = {Day(-3),
                         QString::fromLatin1(c.collector),
                         QString::fromLatin1(c.shift),
                         QStringLiteral("NORVANE DEMO HOSPITAL"),
                         QStringLiteral("100 Demo Avenue, Sample City"),
                         QStringLiteral("ANA L. REYES"),
                         QStringLiteral("JUAN DELA CRUZ")};
        const QStringList texts = Render(launch);
        EXPECT_TRUE(texts.contains(Day(-3) + QStringLiteral("  ") + QString::fromLatin1(c.heading)))
            << c.heading << "\n"
            << qPrintable(texts.join(u'|'));
    }
}

// The temporary receipts' reports rule off their amount column above the grand total, and only that column.
TEST_F(DemoReports, TheTemporaryReceiptsGrandTotalIsRuledOverItsAmountColumn)
{
    for (const char *name : {"\\OutstandingTR.rpt", "\\PostedTR.rpt"}) {
        SCOPED_TRACE(name);
        ReportLaunch launch;
        launch.Template = QString::fromLatin1(name);
        launch.Values = {QStringLiteral("01/01/2024"), Day(0), QStringLiteral("100 Demo Avenue, Sample City")};
        const QList<reports::PageItem> items = RenderItems(launch);
        QRect total;
        for (const reports::PageItem &item : items) {
            if (item.Text.startsWith(QLatin1String("GRAND TOTAL")))
                total.setTop(item.Rect.top());
        }
        for (const reports::PageItem &item : items) {
            if (item.Kind == reports::PageItem::ItemKind::Text && item.Rect.top() == total.top() &&
                !item.Text.startsWith(QLatin1String("GRAND")))
                total = item.Rect;
        }
        ASSERT_FALSE(total.isEmpty());
        int rules = 0;
        for (const reports::PageItem &item : items) {
            if (item.Kind == reports::PageItem::ItemKind::Line && item.From.y() < total.top() &&
                item.From.y() > total.top() - 240) {
                ++rules;
                EXPECT_EQ(item.From.x(), total.left());
                EXPECT_EQ(item.To.x(), total.left() + total.width());
            }
        }
        EXPECT_EQ(rules, 1);
    }
}

// Laid out in DejaVu Sans (the font that stands in for Arial where it is missing, wider than Arial), every text of
// the collection summary, the OR-range report and the cash register fits its box: no demo value is cut or runs
// into its neighbour, no amount turns into "#" marks; and the register prints no amount beside an empty "other"
// row of its breakdown.
TEST_F(DemoReports, TheDemoValuesFitTheirFieldsInDejaVuSans)
{
    const DejaVuSans font;
    const auto launch = [](const char *templ, QVariantList values) {
        ReportLaunch l;
        l.Template = QString::fromLatin1(templ);
        l.Values = std::move(values);
        return l;
    };
    const QString hospital = QStringLiteral("Norvane Demo Hospital");
    const QString address = QStringLiteral("100 Demo Avenue, Sample City");
    const ReportLaunch launches[] = {
        launch("\\DailyCashCollectionReportSummary.rpt",
               {Day(-3), QString(), QString(), 0, 0, 0, hospital, address, QStringLiteral("ANA L. REYES")}),
        launch("\\CashierReport_byORRange.rpt", {QStringLiteral("OR95001"), QStringLiteral("OR95010"),
                                                 QStringLiteral("ANA L. REYES"), hospital, address}),
        launch("\\CashierReport_byORRange.rpt",
               {QStringLiteral("OR801"), QStringLiteral("OR804"), QStringLiteral("ANA L. REYES"), hospital, address}),
        launch("\\DailyRegisterReport.rpt", {Day(-3), QStringLiteral("CASHIER1"), QString(), hospital, address,
                                             QStringLiteral("ANA L. REYES"), QStringLiteral("JUAN DELA CRUZ")}),
    };
    for (const ReportLaunch &l : launches) {
        SCOPED_TRACE(qPrintable(l.Template));
        const QList<reports::PageItem> items = RenderItems(l);
        const QStringList texts = ExpectEveryTextFits(items);
        if (l.Template.contains(QLatin1String("Collection"))) {
            EXPECT_TRUE(texts.contains(QStringLiteral("LABORATORY")) && texts.contains(QStringLiteral("HEART STATION")))
                << qPrintable(texts.join(u'|'));
        }
        if (l.Template.contains(QLatin1String("Register"))) {
            // The breakdown's "other" rows B and C are empty: nothing prints on their lines.
            int other = -1;
            for (const reports::PageItem &item : items) {
                if (item.Text == QLatin1String("PETTY CASH RETURN"))
                    other = item.Rect.top();
            }
            ASSERT_GE(other, 0) << qPrintable(texts.join(u'|'));
            for (const reports::PageItem &item : items) {
                if (item.Kind == reports::PageItem::ItemKind::Text) {
                    EXPECT_FALSE(item.Rect.top() > other && item.Rect.top() <= other + 480 && !item.Text.isEmpty())
                        << qPrintable(item.Text);
                }
            }
        }
    }
}

} // namespace
