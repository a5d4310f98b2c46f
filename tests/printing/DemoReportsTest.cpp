// The demo client's templates of the report menus, over the demo hospital: each takes exactly its row's values
// in order (and its sub-reports theirs) and lists the demo receipts of the period it is asked for.

#include "hospitaldb/CreateHospital.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/reports/ConnectionProvider.h"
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
        QStringList texts;
        for (const reports::Page &page : report->Render().Pages)
            for (const reports::PageItem &item : page.Items)
                texts << item.Text;
        return texts;
    }

    QTemporaryDir m_hospital;
    db::ConnectionPtr m_db;
    SiteSettingsRecord m_saved;
    db::ConnectionPtr m_savedConnection;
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
// lines of OR0093001.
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
        const QStringList texts = Render(*launch);
        for (const char *text : c.shown)
            EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text << "\n" << qPrintable(texts.join(u'|'));
        for (const char *text : c.notShown)
            EXPECT_FALSE(texts.contains(QString::fromLatin1(text))) << text;
    }
}

} // namespace
