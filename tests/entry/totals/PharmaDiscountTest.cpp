// The automatic pharmacy discount: the control number, the discount due, and its details and charge written
// together.

#include "entry/totals/modPharmaDiscount.h"
#include "fixtures/SqlTrace.h"
#include "fixtures/WorkstationTest.h"
#include "main/WorkstationState.h"
#include "platform/db/sqlite/StandinBackend.h"

namespace {

// The fixture logs in as E0042, seeds the control-number counter and starts the trace last, so
// each test sees only the commands sent after SetUp.
class PharmaDiscount : public WorkstationTest
{
protected:
    void SetUp() override
    {
        WorkstationTest::SetUp();
        LogIn(QStringLiteral("E0042"));
        // The counter starts at 41, so the first number taken is 42, which the written rows carry
        // as the reference 'D42'.
        Exec(QStringLiteral("INSERT INTO BILLING..tbDelkLastNumber (ControlNum) VALUES (41)"));
        // The trace starts after the login and the seed insert, so those statements never appear
        // in Sent().
        ASSERT_TRUE(m_trace.Start());
    }
    void TearDown() override
    {
        // The trace is stopped before the base teardown runs, so that teardown's statements are
        // not recorded.
        SqlTrace::Stop();
        WorkstationTest::TearDown();
    }

    // The discount procedure replaced by one that returns the row "DiscAmount, PHIC, GrossAmount" given, or no
    // row for none.
    void DiscountDue(const char *row)
    {
        // A null row still fills the three placeholders with "0, 0, 0", but the WHERE clause then
        // gets 0 and the procedure returns no row. A given row must hold exactly three values
        // split on ", ", e.g. "12.5, 3.25, 100.75" gives DiscAmount 12.5, PHIC 3.25 and
        // GrossAmount 100.75.
        const QStringList values = QString::fromLatin1(row ? row : "0, 0, 0").split(QStringLiteral(", "));
        db::standin::InstallProcedure(
            *CurrentUserConnection(), QStringLiteral("BILLING"), QStringLiteral("sp_GetPharmaDiscount"), false,
            QStringLiteral("-- parameters: @IDNum varchar(15), @DiscountType varchar(10)\n"
                           "SELECT %1 AS DiscAmount, %2 AS PHIC, %3 AS GrossAmount WHERE %4;\n")
                .arg(values[0], values[1], values[2], row ? QStringLiteral("1") : QStringLiteral("0")));
        // The trace is cleared after the procedure is installed, so its creation statements stay
        // out of Sent().
        m_trace.Clear();
    }

    QStringList Sent() const { return m_trace.Lines(); }

    // Each helper returns one string per table row, with the columns joined by '|' and empty
    // columns as empty text, as the expectations below show.
    QStringList Counter() { return Rows(QStringLiteral("SELECT ControlNum FROM BILLING..tbDelkLastNumber")); }
    QStringList Details()
    {
        return Rows(QStringLiteral("SELECT IDNum, DiscountType, Department, DiscAmount, GrossAmount, ControlNum, PHIC, "
                                   "RevenueID, Value9, Value10 FROM BILLING..tbBillDiscountDetails"));
    }
    QStringList Charges()
    {
        return Rows(QStringLiteral("SELECT ChargeType, IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, "
                                   "UserID, Remarks, DrCr, Reference, DiscountRef FROM BILLING..tbDelkCharges"));
    }

    SqlTrace m_trace;
};

TEST_F(PharmaDiscount, WritesTheDetailsAndTheChargeUnderTheNextControlNumber)
{
    // 20 per cent of the patient's pharmacy charges of 750.
    Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbcoDiscountRates (DiscountType, RevenueID, Rate) VALUES ('SC', 'PH', "
                        "20)"));
    // Two pharmacy bills of 500 and 250 make 750. At the 20 per cent rate for SC, the installed
    // procedure yields a discount of 150 on a gross of 750 with PHIC 0.
    for (const char *amount : {"500", "250"})
        Insert(QStringLiteral("BILLING..tbBillDailyBill"),
               {{QStringLiteral("IDNum"), QStringLiteral("1001")},
                {QStringLiteral("RevenueID"), QStringLiteral("PH")},
                {QStringLiteral("Amount"), QString::fromLatin1(amount).toInt()}});
    // The trace is cleared so that Sent() holds only what InsertPharmaDiscount sends.
    m_trace.Clear();
    totals::InsertPharmaDiscount(QStringLiteral("1001"), QStringLiteral("SC"));

    const QStringList sent = Sent();
    // The counter read must come first and the last three commands are checked in order. Any
    // statements between them are left unchecked.
    ASSERT_GE(sent.size(), 4);
    EXPECT_EQ(sent.first(), QStringLiteral("Select ControlNum from Billing..tbDelkLastNumber"));
    // The discount is asked for, then the details and the charge are written under 'D' plus the
    // new control number (here 'D42'), with the discount of 150 as the charge amount.
    EXPECT_EQ(sent.mid(sent.size() - 3),
              (QStringList{"Billing..sp_GetPharmaDiscount '1001', 'SC'",
                           "BILLING..sp_BILLING_SaveDiscountDetails_New '1001', 'SC','PHARMACY','150', '750', "
                           "'D42','0','PH','',''",
                           "BILLING..sp_DELK_SaveCharges_Discount  'I', '1001' ,  '', 'D42', 'SC' ,  '', '1', '150',  "
                           "'AUTO', '',  'C', '', ''"}));
    // The counter advanced from 41 to 42 and stays there.
    EXPECT_EQ(Counter(), QStringList{"42"});
    EXPECT_EQ(Details(), QStringList{"1001|SC|PHARMACY|150|750|D42|0|PH||"});
    EXPECT_EQ(Charges(), QStringList{"I|1001||D42|SC||1|150|AUTO||C||"});
}

TEST_F(PharmaDiscount, WritesTheAmountsAsTheirShortestText)
{
    // The amounts carry fractions, so the written text must keep them as 12.5, 3.25 and 100.75
    // with no padding to two places.
    DiscountDue("12.5, 3.25, 100.75");
    totals::InsertPharmaDiscount(QStringLiteral("5001B"), QStringLiteral("PW"));
    const QStringList sent = Sent();
    ASSERT_GE(sent.size(), 2);
    // PHIC lands in the details' seventh parameter and GrossAmount in the fifth. The charge takes
    // only DiscAmount.
    EXPECT_EQ(
        sent.mid(sent.size() - 2),
        (QStringList{"BILLING..sp_BILLING_SaveDiscountDetails_New '5001B', 'PW','PHARMACY','12.5', '100.75', "
                     "'D42','3.25','PH','',''",
                     "BILLING..sp_DELK_SaveCharges_Discount  'I', '5001B' ,  '', 'D42', 'PW' ,  '', '1', '12.5',  "
                     "'AUTO', '',  'C', '', ''"}));
}

// None of the three results writes a row, yet each call still takes a control number.
TEST_F(PharmaDiscount, WithoutADiscountDueTakesTheNumberAndWritesNothing)
{
    struct
    {
        const char *name;
        const char *due;
    } cases[] = {
        {"no row", nullptr},
        {"a discount of 0", "0, 10, 500"},
        {"a negative discount", "-5, 0, 500"},
    };
    // The count starts from the seed of 41, and the pre-increment makes the first case expect 42,
    // then 43 and 44.
    int counter = 41;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DiscountDue(c.due);
        // An apostrophe typed in the ID number stays inside its value.
        totals::InsertPharmaDiscount(QStringLiteral("10'01"), QStringLiteral("SC"));
        const QStringList sent = Sent();
        ASSERT_FALSE(sent.isEmpty());
        // The discount query being the last command shows that nothing was written after it. The
        // apostrophe in the ID is doubled inside the quoted value.
        EXPECT_EQ(sent.last(), QStringLiteral("Billing..sp_GetPharmaDiscount '10''01', 'SC'"));
        EXPECT_EQ(Counter(), QStringList{QString::number(++counter)});
    }
    // These are checked after all three cases, so no case wrote a detail or a charge.
    EXPECT_TRUE(Details().isEmpty());
    EXPECT_TRUE(Charges().isEmpty());
}

TEST_F(PharmaDiscount, AChargeThatFailsTakesItsDetailsBackButNotTheNumber)
{
    DiscountDue("150, 0, 750");
    // The charge procedure is replaced by a body that makes the call throw db::DbError, after the
    // discount details have already been written.
    db::standin::InstallProcedure(*CurrentUserConnection(), QStringLiteral("BILLING"),
                                  QStringLiteral("sp_DELK_SaveCharges_Discount"), false,
                                  QStringLiteral("-- parameters: @ChargeType varchar(1), @IDNum varchar(15), @HospNum "
                                                 "varchar(15), @RefNum varchar(20), @RevenueID varchar(10), @ItemID "
                                                 "varchar(20), @Quantity int, @Amount money, @UserID varchar(10), "
                                                 "@Remarks varchar(50), @DrCr varchar(1), @Reference varchar(20), "
                                                 "@DiscountRef varchar(20)\n"
                                                 "INSERT INTO BILLING.tbBillChargeSlipHeader (ChargeSlip) VALUES "
                                                 "(NULL);\n"));
    EXPECT_THROW(totals::InsertPharmaDiscount(QStringLiteral("1001"), QStringLiteral("SC")), db::DbError);
    // The details written before the failed charge are gone, so both writes share one transaction
    // that the failure rolls back.
    EXPECT_TRUE(Details().isEmpty());
    EXPECT_TRUE(Charges().isEmpty());
    // The number taken before the writes stays at 42 despite the rollback.
    EXPECT_EQ(Counter(), QStringList{"42"});
    // The failure leaves no transaction open on the user's connection.
    EXPECT_FALSE(CurrentUserConnection()->InTransaction());
}

TEST_F(PharmaDiscount, ACounterWithoutItsRowIsAnErrorAndNothingIsAsked)
{
    Exec(QStringLiteral("DELETE FROM BILLING..tbDelkLastNumber"));
    m_trace.Clear();
    // Without the counter row, InsertPharmaDiscount throws right after reading it, and the
    // discount is never asked for.
    EXPECT_THROW(totals::InsertPharmaDiscount(QStringLiteral("1001"), QStringLiteral("SC")), db::DbError);
    EXPECT_EQ(Sent(), QStringList{"Select ControlNum from Billing..tbDelkLastNumber"});
}

} // namespace
