// The revenue look-up: the revenue code's row, the examination kinds by revenue code, the rate by room class,
// the other sections' items and the doctors, through the code look-up component.

#include "lookups/clsRevenue.h"
#include "LookupsTest.h"
#include "common/Find.h"
#include "lookups/modRevenue.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

namespace {

// Fixture that seeds exam rows across revenue codes, one doctor and one revenue code row, then
// clears the trace.
class RevenueLookup : public LookupsTest
{
protected:
    void SetUp() override
    {
        LookupsTest::SetUp();
        // Each exam writes rateA into RateA and RateB, and rateC into RateC, RateD and RateE. So
        // classes A and B share one rate and C, D and E share another.
        struct Exam
        {
            const char *revenue, *item, *description;
            double rateA, rateC;
        };
        // Includes a rate above a million to check two-decimal formatting, zero rates to check the
        // edit flag, and rows for MS and ms to check the other-section search.
        const Exam exams[] = {
            {"HS", "ECG", "ELECTROCARDIOGRAM", 300, 350}, {"LB", "CBC", "COMPLETE BLOOD COUNT", 250, 300},
            {"LB", "FREE", "FREE SCREENING", 0, 0},       {"PT", "PT1", "PHYSICAL THERAPY", 500, 600},
            {"US", "WAB", "WHOLE ABDOMEN", 1800, 2000},   {"XR", "CXR", "CHEST X-RAY", 450, 550},
            {"CT", "CTH", "CT HEAD", 1234567.891, 5000},  {"NU", "BSC", "BONE SCAN", 7000, 7500},
            {"PA", "RTX", "RADIOTHERAPY", 9000, 9500},    {"AU", "AUD", "AUDIOMETRY", 650, 700},
            {"MS", "OXY", "OXYGEN PER HOUR", 80, 90},     {"ms", "NEB", "NEBULIZATION", 0, 0},
        };
        for (const Exam &exam : exams) {
            Insert(QStringLiteral("BILLING..tbBillExamListing"),
                   {{QStringLiteral("RevenueID"), QString::fromLatin1(exam.revenue)},
                    {QStringLiteral("ItemID"), QString::fromLatin1(exam.item)},
                    {QStringLiteral("Description"), QString::fromLatin1(exam.description)},
                    {QStringLiteral("RateA"), exam.rateA},
                    {QStringLiteral("RateB"), exam.rateA},
                    {QStringLiteral("RateC"), exam.rateC},
                    {QStringLiteral("RateD"), exam.rateC},
                    {QStringLiteral("RateE"), exam.rateC}});
        }
        Insert(QStringLiteral("BUILD_FILE..tbCoDoctor"), {{QStringLiteral("DoctorID"), QStringLiteral("D001")},
                                                          {QStringLiteral("LastName"), QStringLiteral("AQUINO")},
                                                          {QStringLiteral("FirstName"), QStringLiteral("ROBERTO")}});
        // The revenue code row that LoadRevenueInfo reads. Its LocationID is null, to check that
        // it comes back as an empty string.
        Insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"),
               {{QStringLiteral("RevenueID"), QStringLiteral("MS")},
                {QStringLiteral("ItemName"), QStringLiteral("MEDICAL SUPPLIES")},
                {QStringLiteral("DRCR"), QStringLiteral("C")},
                {QStringLiteral("RWith"), QStringLiteral("Y")},
                {QStringLiteral("LocationID"), QVariant()}});
        ClearTrace();
    }

    // Joins the code, the description, the rate to two decimals and the edit flag, for example
    // "CBC|COMPLETE BLOOD COUNT|250.00|fixed".
    static QString State(const clsRevenue &revenue)
    {
        return QStringList({revenue.Code(), revenue.Exam(), QString::number(revenue.Rate(), 'f', 2),
                            revenue.CanEdit() ? QStringLiteral("edit") : QStringLiteral("fixed")})
            .join(QLatin1Char('|'));
    }

    // Hands ValidateExams a local copy of the criteria, so tests can pass temporaries.
    static bool Exams(clsRevenue &revenue, const QString &code, const QString &criteria, const QString &roomClass)
    {
        QString typed = criteria;
        return revenue.ValidateExams(code, typed, roomClass);
    }

    // Cancels the component's pick list.
    static void CancelPickList(QDialog &dialog) { Find<QPushButton>(dialog, QStringLiteral("cmdCancel"))->click(); }
};

// Covers the nine ancillary codes. Each is given in the case shown, and each uses class A rates.
TEST_F(RevenueLookup, EachDepartmentsRevenueCodeSearchesItsOwnExaminations)
{
    struct Case
    {
        const char *revenue, *criteria, *state;
    };
    // Lower- and mixed-case codes such as "lb", "pT" and "au" still find rows stored in upper
    // case. The rate 1234567.891 prints as 1234567.89.
    const Case cases[] = {
        {"HS", "ECG", "ECG|ELECTROCARDIOGRAM|300.00|fixed"},
        {"lb", "CBC", "CBC|COMPLETE BLOOD COUNT|250.00|fixed"},
        {"pT", "PT1", "PT1|PHYSICAL THERAPY|500.00|fixed"},
        {"US", "WAB", "WAB|WHOLE ABDOMEN|1800.00|fixed"},
        {"XR", "CXR", "CXR|CHEST X-RAY|450.00|fixed"},
        {"CT", "CTH", "CTH|CT HEAD|1234567.89|fixed"},
        {"NU", "BSC", "BSC|BONE SCAN|7000.00|fixed"},
        {"PA", "RTX", "RTX|RADIOTHERAPY|9000.00|fixed"},
        {"au", "AUD", "AUD|AUDIOMETRY|650.00|fixed"},
        // A rate of 0 may be changed by the cashier.
        {"LB", "FREE", "FREE|FREE SCREENING|0.00|edit"},
    };
    // Uses a fresh object for each case, so no rate or edit flag carries over from a previous
    // case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.revenue);
        clsRevenue revenue;
        EXPECT_TRUE(
            Exams(revenue, QString::fromLatin1(c.revenue), QString::fromLatin1(c.criteria), QStringLiteral("A")));
        EXPECT_EQ(State(revenue), QString::fromLatin1(c.state));
    }
}

TEST_F(RevenueLookup, TheRoomClassPicksTheRateAndAnUnknownClassKeepsTheLastRate)
{
    clsRevenue revenue;
    // Class C picks the RateC column, so CBC costs 300 rather than 250.
    ASSERT_TRUE(Exams(revenue, QStringLiteral("LB"), QStringLiteral("CBC"), QStringLiteral("C")));
    EXPECT_EQ(State(revenue), QStringLiteral("CBC|COMPLETE BLOOD COUNT|300.00|fixed"));

    // "a" is not "A": the rate stays 300 though the examination changes.
    ASSERT_TRUE(Exams(revenue, QStringLiteral("XR"), QStringLiteral("CXR"), QStringLiteral("a")));
    // The exam becomes CXR, but the rate stays 300 from CBC because "a" matches no class.
    EXPECT_EQ(State(revenue), QStringLiteral("CXR|CHEST X-RAY|300.00|fixed"));

    ASSERT_TRUE(Exams(revenue, QStringLiteral("LB"), QStringLiteral("FREE"), QStringLiteral("A")));
    // "F" matches no class either, so the 0 from FREE is kept and the edit flag follows that 0.
    ASSERT_TRUE(Exams(revenue, QStringLiteral("HS"), QStringLiteral("ECG"), QStringLiteral("F")));
    // The earlier rate of 0 still decides that the amount may be changed.
    EXPECT_EQ(State(revenue), QStringLiteral("ECG|ELECTROCARDIOGRAM|0.00|edit"));
}

TEST_F(RevenueLookup, AnotherRevenueCodeSearchesTheItemsOfItsSection)
{
    clsRevenue revenue;
    // MS is not an ancillary code, so the search goes through the code look-up component with
    // OtherSectionID set. OXY at class C gives 90 and reads as editable.
    EXPECT_TRUE(Exams(revenue, QStringLiteral("MS"), QStringLiteral("OXY"), QStringLiteral("C")));
    EXPECT_EQ(State(revenue), QStringLiteral("OXY|OXYGEN PER HOUR|90.00|edit"));
    EXPECT_EQ(WorkstationState::Instance().CodeLookup->OtherSectionID, QStringLiteral("MS"));

    // The code goes to the component as the caller gave it.
    EXPECT_TRUE(Exams(revenue, QStringLiteral("ms"), QStringLiteral("NEB"), QStringLiteral("A")));
    // The section id reaches the component in the case it was given.
    EXPECT_EQ(WorkstationState::Instance().CodeLookup->OtherSectionID, QStringLiteral("ms"));
    EXPECT_EQ(revenue.Code(), QStringLiteral("NEB"));
}

TEST_F(RevenueLookup, ADoctorGivesHisNameAndLeavesTheRate)
{
    // A fresh object holds rate 0 with the edit flag. A doctor shows as "DR. " followed by last
    // name, comma, first name.
    clsRevenue fresh;
    ASSERT_TRUE(fresh.ValidateDoctor(QStringLiteral("D001")));
    EXPECT_EQ(State(fresh), QStringLiteral("D001|DR. AQUINO, ROBERTO|0.00|edit"));

    clsRevenue revenue;
    ASSERT_TRUE(Exams(revenue, QStringLiteral("US"), QStringLiteral("WAB"), QStringLiteral("A")));
    // A last name also finds the doctor. The 1800 from the exam is kept, while the flag becomes
    // edit.
    ASSERT_TRUE(revenue.ValidateDoctor(QStringLiteral("AQUINO")));
    EXPECT_EQ(State(revenue), QStringLiteral("D001|DR. AQUINO, ROBERTO|1800.00|edit"));
}

TEST_F(RevenueLookup, NothingChosenChangesNothing)
{
    clsRevenue revenue;
    ASSERT_TRUE(Exams(revenue, QStringLiteral("LB"), QStringLiteral("CBC"), QStringLiteral("A")));

    // Two scripted cancels, one for each pick list that the two failing searches open.
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmPickList"), CancelPickList);
    modals.On(QStringLiteral("frmPickList"), CancelPickList);
    EXPECT_FALSE(Exams(revenue, QStringLiteral("XR"), QStringLiteral("NOTHING"), QStringLiteral("C")));
    EXPECT_FALSE(revenue.ValidateDoctor(QStringLiteral("NOBODY")));
    // The cancelled searches leave the earlier CBC state untouched.
    EXPECT_EQ(State(revenue), QStringLiteral("CBC|COMPLETE BLOOD COUNT|250.00|fixed"));
}

TEST_F(RevenueLookup, AFailingSearchShowsItsErrorAndGivesFalse)
{
    clsRevenue revenue;
    ASSERT_TRUE(Exams(revenue, QStringLiteral("LB"), QStringLiteral("CBC"), QStringLiteral("A")));
    // Dropping the table makes the next exam search fail inside the database.
    Exec(QStringLiteral("DROP TABLE BILLING..tbBillExamListing"));

    ui::MessageScript messages;
    // The scripted answer closes the error box that the failing search shows.
    messages.Answer(ui::vbOK);
    QString criteria = QStringLiteral("CBC");
    EXPECT_FALSE(revenue.ValidateExams(QStringLiteral("LB"), criteria, QStringLiteral("A")));
    ASSERT_EQ(messages.Prompts().size(), 1);
    EXPECT_EQ(messages.Prompts()[0].icon, ui::vbCritical);
    EXPECT_EQ(messages.Prompts()[0].title, ui::ProgramTitle());
    // The database's own words are the box's detail.
    EXPECT_TRUE(messages.Prompts()[0].detail.contains(QStringLiteral("tbBillExamListing"), Qt::CaseInsensitive));
    // The state from the previous successful search survives the failure.
    EXPECT_EQ(State(revenue), QStringLiteral("CBC|COMPLETE BLOOD COUNT|250.00|fixed"));
}

TEST_F(RevenueLookup, LoadRevenueInfoReadsTheRevenueRowAndEmptiesItsFieldsWithoutOne)
{
    clsRevenue revenue;
    ASSERT_TRUE(Exams(revenue, QStringLiteral("LB"), QStringLiteral("CBC"), QStringLiteral("A")));
    ClearTrace();

    // The code reads the whole revenue row. Its null LocationID comes back as an empty QString.
    EXPECT_TRUE(revenue.LoadRevenueInfo(QStringLiteral("MS")));
    EXPECT_EQ(QStringList({revenue.WithItems(), revenue.DRCR(), revenue.LocationID()}),
              QStringList({QStringLiteral("Y"), QStringLiteral("C"), QString()}));
    EXPECT_EQ(Trace(),
              QStringList({QStringLiteral("Select * from Build_File..tbCoRevenueCode where RevenueID = 'MS'")}));

    // An unknown code containing an apostrophe gives false and empties all three fields, while the
    // exam state stays.
    EXPECT_FALSE(revenue.LoadRevenueInfo(QStringLiteral("O'X")));
    EXPECT_EQ(QStringList({revenue.WithItems(), revenue.DRCR(), revenue.LocationID()}), QStringList({"", "", ""}));
    EXPECT_EQ(State(revenue), QStringLiteral("CBC|COMPLETE BLOOD COUNT|250.00|fixed"));
}

// Only the nine upper-case codes are accepted. Lower case, surrounding spaces, other codes and the
// empty string are all rejected.
TEST(IsAncillaryRevenue, OnlyTheNineCodesExactly)
{
    for (const char *code : {"XR", "LB", "US", "CT", "AU", "PT", "NU", "PA", "HS"})
        EXPECT_TRUE(IsAncillaryRevenue(QString::fromLatin1(code))) << code;
    for (const char *code : {"lb", "LB ", " XR", "MS", "", "MD"})
        EXPECT_FALSE(IsAncillaryRevenue(QString::fromLatin1(code))) << code;
}

} // namespace
