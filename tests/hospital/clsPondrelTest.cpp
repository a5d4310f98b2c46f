// The code look-up component: doctors, companies, examinations and other-section items, found at once when the
// criteria name one record and picked from its list otherwise.

#include "HospitalComponentsTest.h"
#include "common/Find.h"

#include "hospital/clsPondrel.h"
#include "platform/ui/ModalScript.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

namespace {

// Picks row `row` of the open pick list (after checking what it shows), or cancels it with row -1.
ui::ModalScript::Handler Pick(int row, QStringList expectedCodes = {}, QString expectedSearch = {})
{
    // The handler copies its arguments, so it stays valid after Pick returns and can be queued for
    // a later dialog.
    return [=](QDialog &dialog) {
        auto *grid = Find<QTableWidget>(dialog, QStringLiteral("grdList"));
        QStringList codes;
        for (int r = 0; r < grid->rowCount(); ++r)
            codes << grid->item(r, 0)->text();
        if (!expectedCodes.isEmpty()) {
            EXPECT_EQ(codes, expectedCodes);
        }
        // The default argument is a null QString, so the search box is checked only when the
        // caller passes a value. An empty but non-null string would still be checked.
        if (!expectedSearch.isNull()) {
            EXPECT_EQ(Find<QLineEdit>(dialog, QStringLiteral("txtSearch"))->text(), expectedSearch);
        }
        if (row < 0) {
            Find<QPushButton>(dialog, QStringLiteral("cmdCancel"))->click();
            return;
        }
        grid->setCurrentCell(row, 0);
        Find<QPushButton>(dialog, QStringLiteral("cmdSelect"))->click();
    };
}

class CodeLookup : public HospitalComponentsTest
{
protected:
    void SetUp() override
    {
        HospitalComponentsTest::SetUp();
        // AQUINO and AQUINAS both begin "AQUIN", but only AQUINO begins "Aquino". This lets one
        // prefix give two candidates and another give exactly one.
        Exec("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D1', 'AQUINO', 'ROBERTO')");
        Exec("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D2', 'AQUINAS', 'TOMAS')");
        Exec("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D3', 'BAUTISTA', 'LIZA')");
        // The doubled apostrophe in the SQL literal stores a single one, so the stored name is
        // O'BRIEN TRADING.
        Exec("INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company, Class, HouseStreet) "
             "VALUES ('C1', 'O''BRIEN TRADING', 'Q', '8 Pier Road')");
        lookup.Initialize_Classes();
        lookup.Connection = Db();
        // The pick list opens only in search mode; the last test turns this off to show what
        // happens without it.
        lookup.SearchMode = true;
    }

    clsPondrel lookup;
};

TEST_F(CodeLookup, TakesTheRecordTheCriteriaNameWithoutAList)
{
    ui::ModalScript modals;
    // No handler is queued here, so an opened list would show up in Shown() at the end.
    EXPECT_TRUE(lookup.SearchListing(1, QStringLiteral("d3"))); // the code, in any case
    EXPECT_EQ(lookup.DoctorRecord().ResultCode, QStringLiteral("D3"));
    EXPECT_EQ(lookup.DoctorRecord().LastName, QStringLiteral("BAUTISTA"));
    EXPECT_EQ(lookup.DoctorRecord().FirstName, QStringLiteral("LIZA"));

    EXPECT_TRUE(lookup.SearchListing(1, QStringLiteral("Aquino"))); // the one name beginning so
    EXPECT_EQ(lookup.DoctorRecord().ResultCode, QStringLiteral("D1"));

    // The overload that takes the criteria first finds the company too. The typed apostrophe and
    // the lower case still match the stored name.
    EXPECT_TRUE(lookup.SearchListing(QStringLiteral("o'brien"), 3)); // the criteria-first order too
    EXPECT_EQ(lookup.CompanyRecord().ResultCode, QStringLiteral("C1"));
    EXPECT_EQ(lookup.CompanyRecord().CompanyName, QStringLiteral("O'BRIEN TRADING"));
    EXPECT_EQ(lookup.CompanyRecord().Class, QStringLiteral("Q"));
    EXPECT_EQ(lookup.CompanyRecord().HouseStreet, QStringLiteral("8 Pier Road"));
    EXPECT_TRUE(modals.Shown().isEmpty());
}

TEST_F(CodeLookup, ListsSeveralCandidatesForThePick)
{
    ui::ModalScript modals;
    // The list is ordered by name, so AQUINAS (D2) comes before AQUINO (D1). The search box starts
    // with the caller's criteria, and row 0 picks D2.
    modals.On(QStringLiteral("frmPickList"),
              Pick(0, {QStringLiteral("D2"), QStringLiteral("D1")}, QStringLiteral("AQUIN")));
    EXPECT_TRUE(lookup.SearchListing(1, QStringLiteral("AQUIN")));
    EXPECT_EQ(lookup.DoctorRecord().ResultCode, QStringLiteral("D2"));
    EXPECT_EQ(lookup.DoctorRecord().LastName, QStringLiteral("AQUINAS"));
}

TEST_F(CodeLookup, ListsEverythingForNoCriteriaAndCanBeSearchedAgain)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmPickList"), [](QDialog &dialog) {
        auto *grid = Find<QTableWidget>(dialog, QStringLiteral("grdList"));
        EXPECT_EQ(grid->rowCount(), 3);
        auto *search = Find<QLineEdit>(dialog, QStringLiteral("txtSearch"));
        // Typing in the search box and pressing Return runs the search again inside the open
        // dialog. "liz" matches only D3's first name, so one row remains.
        search->setText(QStringLiteral("liz"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(search, &enter);
        ASSERT_EQ(grid->rowCount(), 1);
        Pick(0)(dialog);
    });
    // Empty criteria list every doctor (3 rows) instead of refusing.
    EXPECT_TRUE(lookup.SearchListing(1, QString()));
    EXPECT_EQ(lookup.DoctorRecord().ResultCode, QStringLiteral("D3"));
}

TEST_F(CodeLookup, NothingChosenAnswersFalseAndKeepsTheRecord)
{
    // Sets D1 as the current doctor record, so the test can show that the later failed look-ups
    // leave it unchanged.
    ASSERT_TRUE(lookup.SearchListing(1, QStringLiteral("D1")));
    ui::ModalScript modals;
    // Handlers are used in the order they are queued. The first answers the "ZZZ" search, whose
    // list is empty but still opens showing the criteria. The second answers the several matches
    // for "A".
    modals.On(QStringLiteral("frmPickList"), Pick(-1, {}, QStringLiteral("ZZZ"))); // nothing matches
    modals.On(QStringLiteral("frmPickList"), Pick(-1));                            // several match
    EXPECT_FALSE(lookup.SearchListing(1, QStringLiteral("ZZZ")));
    EXPECT_FALSE(lookup.SearchListing(1, QStringLiteral("A")));
    EXPECT_EQ(lookup.DoctorRecord().ResultCode, QStringLiteral("D1"));
    // An unknown kind answers false.
    EXPECT_FALSE(lookup.SearchListing(99, QStringLiteral("D1"))); // no such kind
}

TEST_F(CodeLookup, EachExaminationKindListsItsDepartment)
{
    using Description = std::function<QString(const clsPondrel &)>;
    using Rates = std::function<const clsPondrel::RatedData &(const clsPondrel &)>;
    // Each look-up kind reads exam items from the revenue department named by its code. For
    // example, kind 14 reads the items whose RevenueID is 'CT'.
    const struct
    {
        int kind;
        const char *revenue;
        Description description;
        Rates record;
    } kinds[] = {
        {12, "AU", [](const clsPondrel &c) { return c.AudioExamRecord().AudExam; },
         [](const clsPondrel &c) -> const clsPondrel::RatedData & { return c.AudioExamRecord(); }},
        {14, "CT", [](const clsPondrel &c) { return c.CTExamRecord().CTExam; },
         [](const clsPondrel &c) -> const clsPondrel::RatedData & { return c.CTExamRecord(); }},
        {17, "HS", [](const clsPondrel &c) { return c.HSExamRecord().hsexam; },
         [](const clsPondrel &c) -> const clsPondrel::RatedData & { return c.HSExamRecord(); }},
        {18, "LB", [](const clsPondrel &c) { return c.LABExamRecord().LABEXAM; },
         [](const clsPondrel &c) -> const clsPondrel::RatedData & { return c.LABExamRecord(); }},
        {20, "NU", [](const clsPondrel &c) { return c.NuclearExamRecord().NuclearExam; },
         [](const clsPondrel &c) -> const clsPondrel::RatedData & { return c.NuclearExamRecord(); }},
        {23, "PT", [](const clsPondrel &c) { return c.PTExamRecord().PTExam; },
         [](const clsPondrel &c) -> const clsPondrel::RatedData & { return c.PTExamRecord(); }},
        {25, "PA", [](const clsPondrel &c) { return c.RTSExamRecord().RTSExam; },
         [](const clsPondrel &c) -> const clsPondrel::RatedData & { return c.RTSExamRecord(); }},
        {27, "US", [](const clsPondrel &c) { return c.UltraSoundRecord().ultraExam; },
         [](const clsPondrel &c) -> const clsPondrel::RatedData & { return c.UltraSoundRecord(); }},
        {29, "XR", [](const clsPondrel &c) { return c.XRayExamRecord().XRayExam; },
         [](const clsPondrel &c) -> const clsPondrel::RatedData & { return c.XRayExamRecord(); }},
    };
    // Every department has an item of the same code, so only the kind's own department can give its row.
    for (const auto &k : kinds) {
        // Gives every department an item X1 with its own description. For 'CT' the description is
        // 'CT EXAM', so a description that belongs to another department shows that the wrong
        // department was used.
        Exec(QStringLiteral("INSERT INTO BILLING..tbBillExamListing (RevenueID, ItemID, Description, RateA, RateB, "
                            "RateC, RateD, RateE) VALUES ('%1', 'X1', '%1 EXAM', 100.5, 200, 300, 400, 1234567.891)")
                 .arg(QString::fromLatin1(k.revenue)));
    }
    ui::ModalScript modals;
    for (const auto &k : kinds) {
        ASSERT_TRUE(lookup.SearchListing(k.kind, QStringLiteral("X1"))) << k.kind;
        EXPECT_EQ(k.description(lookup), QString::fromLatin1(k.revenue) + QStringLiteral(" EXAM")) << k.kind;
        const clsPondrel::RatedData &rates = k.record(lookup);
        EXPECT_EQ(rates.ResultCode, QStringLiteral("X1"));
        EXPECT_DOUBLE_EQ(rates.RateA, 100.5);
        EXPECT_DOUBLE_EQ(rates.RateD, 400);
        // 1234567.891 must come back within 0.00005, which holds only if at least four decimals
        // survive the read.
        EXPECT_NEAR(rates.RateE, 1234567.891, 0.00005); // money keeps four decimals
    }
    EXPECT_TRUE(modals.Shown().isEmpty());
}

TEST_F(CodeLookup, OtherSectionItemsAreThoseOfTheSectionNamed)
{
    Exec("INSERT INTO BILLING..tbBillExamListing (RevenueID, ItemID, Description, RateA) VALUES ('MS', 'OXY', "
         "'OXYGEN', 80)");
    Exec("INSERT INTO BILLING..tbBillExamListing (RevenueID, ItemID, Description, RateA) VALUES ('RM', 'OXY', 'ROOM "
         "OXY', 90)");
    // OtherSectionID chooses which department's items kind 21 searches. With "RM", OXY gives ROOM
    // OXY at 90 and not OXYGEN at 80.
    lookup.OtherSectionID = QStringLiteral("RM");
    EXPECT_TRUE(lookup.SearchListing(21, QStringLiteral("OXY")));
    EXPECT_EQ(lookup.OtherRevenueRecord().OtherRevenue, QStringLiteral("ROOM OXY"));
    EXPECT_DOUBLE_EQ(lookup.OtherRevenueRecord().RateA, 90);

    ui::ModalScript modals;
    modals.On(QStringLiteral("frmPickList"), Pick(-1, {}, QStringLiteral("OXY")));
    // Section "XX" has no items, so the list opens empty, the handler cancels it and the look-up
    // answers false.
    lookup.OtherSectionID = QStringLiteral("XX");
    EXPECT_FALSE(lookup.SearchListing(21, QStringLiteral("OXY")));
}

TEST_F(CodeLookup, OutOfSearchModeOnlyAnEqualCodeIsFoundAndNoListOpens)
{
    // Without search mode, only a code equal to the criteria is taken. A name or empty criteria
    // fail without opening any list, and the record found earlier is kept.
    lookup.SearchMode = false;
    ui::ModalScript modals;
    EXPECT_TRUE(lookup.SearchListing(1, QStringLiteral("D1")));
    EXPECT_FALSE(lookup.SearchListing(1, QStringLiteral("BAUTISTA")));
    EXPECT_FALSE(lookup.SearchListing(1, QString()));
    EXPECT_EQ(lookup.DoctorRecord().ResultCode, QStringLiteral("D1"));
    EXPECT_TRUE(modals.Shown().isEmpty());
}

} // namespace
