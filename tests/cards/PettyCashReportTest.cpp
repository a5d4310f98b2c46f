// The report menu's petty cash template: it opens, takes the report menu's five values in order, and lists the
// lines saved in the period with their totals by revenue code.

#include "CardsTest.h"
#include "cards/clsPettyCash.h"
#include "platform/reports/ConnectionProvider.h"
#include "platform/reports/RenderedReport.h"
#include "platform/reports/Report.h"

namespace {

// This fixture points the report engine at the test database for one test only.
class PettyCashReport : public CardsTest
{
protected:
    void TearDown() override
    {
        // The provider is cleared before the base teardown, so no later report use calls a lambda
        // that captured this finished fixture.
        reports::SetConnectionProvider(nullptr);
        CardsTest::TearDown();
    }
};

TEST_F(PettyCashReport, ListsThePeriodsLinesWithTotalsByRevenueCode)
{
    PettyCashVoucher voucher;
    voucher.PettyCashNo = QStringLiteral("PC-77");
    voucher.PayeeType = QStringLiteral("T");
    voucher.PayeeName = QStringLiteral("ACME SUPPLY");
    voucher.EmployeeCode = QStringLiteral("CASHIER1");
    voucher.Shift = QStringLiteral("1");
    voucher.CollectionDate = QDate(2024, 1, 7);
    voucher.Lines = {PettyCashLine{QStringLiteral("LB"), QStringLiteral("CBC"), QStringLiteral("250.00"),
                                   QStringLiteral("150.00"), QStringLiteral("100.00")}};
    // Only the amount field is given, with no IDNum or HospNum, so the line's amount is 100 (250
    // less 150).
    ASSERT_EQ(clsPettyCash::Save(*Db(), *Db(), voucher), clsPettyCash::SaveOutcome::Saved);
    voucher.PettyCashNo = QStringLiteral("PC-78");
    voucher.CollectionDate = QDate(2024, 2, 1); // outside the period
    // The same voucher is saved again under PC-78, dated 1 February, to check that the report
    // excludes it.
    ASSERT_EQ(clsPettyCash::Save(*Db(), *Db(), voucher), clsPettyCash::SaveOutcome::Saved);

    // Every log-on the report asks for receives the test database, whatever its log-on info.
    reports::SetConnectionProvider([this](const reports::LogOnInfo &) { return Db(); });
    const auto report = reports::Report::Open(QStringLiteral(NORVANE_REPORTS_FOLDER) +
                                              QStringLiteral("/Reports_DEMO/PettyCashReport.rpt"));
    // The values are the period's first and last day, the cashier code and two heading texts. They
    // are set by position, so their order must match the template's parameter fields.
    const QList<QVariant> values = {QDate(2024, 1, 1), QDate(2024, 1, 31), QStringLiteral("CASHIER1"),
                                    QStringLiteral("NORVANE TEST HOSPITAL"), QStringLiteral("SAMPLE CITY")};
    // Checking the count first keeps the loop below from indexing past the fields.
    ASSERT_EQ(report->ParameterFields().size(), values.size());
    for (int i = 0; i < values.size(); ++i)
        report->ParameterFields()[i].SetCurrentValue(values[i]);
    reports::Report &sub = report->OpenSubreport(QStringLiteral("PettyCashSub"));
    // The subreport takes only the first three values: the period and the cashier.
    for (int i = 0; i < 3; ++i)
        sub.ParameterFields()[i].SetCurrentValue(values[i]);

    QStringList texts;
    // The text of every item on every rendered page is collected, so the checks do not depend on
    // layout.
    for (const reports::Page &page : report->Render().Pages) {
        for (const reports::PageItem &item : page.Items)
            texts << item.Text;
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("PC-77")));
    EXPECT_FALSE(texts.contains(QStringLiteral("PC-78")));
    EXPECT_TRUE(texts.contains(QStringLiteral("ACME SUPPLY")));
    EXPECT_GE(texts.count(QStringLiteral("100.00")), 3); // the line, the grand total, the revenue code's total
}

} // namespace
