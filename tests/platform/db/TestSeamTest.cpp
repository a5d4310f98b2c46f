// The test seam that fails the nth text sent to the database: which texts it counts, across connections, and that
// the failed text is an ordinary database error that a transaction guard rolls back.

#include "StandinFixture.h"

#include "platform/db/Command.h"
#include "platform/db/TestSeam.h"
#include "platform/db/Transaction.h"
#include "platform/db/sqlite/StandinBackend.h"

namespace {

// TearDown disarms the seam before the base TearDown runs, so a test that stops midway with the
// seam armed cannot fail or count a later test's texts.
class TextFailureSeam : public StandinTest
{
protected:
    void TearDown() override
    {
        db::testing::Disarm();
        StandinTest::TearDown();
    }

    // This count is itself a text sent to the database, so the tests call it only before arming or
    // after Disarm, where it is neither counted nor failed.
    int Shifts() { return Scalar(QStringLiteral("select count(*) from BILLING..tbCashShift")).toInt(); }

    QString Insert(int shift)
    {
        return QStringLiteral("insert into BILLING..tbCashShift values ('S%1', 1)").arg(shift);
    }
};

} // namespace

TEST_F(TextFailureSeam, FailsOnlyTheNthTextAcrossConnectionsAndCountsThemAll)
{
    db::ConnectionPtr second = OpenConnection();
    const int before = Shifts();
    // Arming restarts the count, so the Shifts query above is not among the four texts checked
    // below.
    db::testing::FailNthText(3);
    Exec(Insert(1));                                                             // 1
    // A select on the second connection is text 2, so both connections share one count rather than
    // each keeping its own.
    second->OpenRecordset(QStringLiteral("select * from BILLING..tbCashShift")); // 2, another connection
    try {
        second->Execute(Insert(2)); // 3
        ADD_FAILURE() << "the third text ran";
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.Number, db::DbError::ErrorsInCommand);
        EXPECT_EQ(error.Description, QStringLiteral("Injected failure"));
        // In the connection's error list, as a failure of the server is.
        ASSERT_EQ(second->Errors().size(), 1);
        EXPECT_EQ(second->Errors().first().Description, error.Description);
    }
    Exec(Insert(3)); // 4: the texts after it run
    EXPECT_EQ(db::testing::TextsSent(), 4);
    db::testing::Disarm();
    EXPECT_EQ(Shifts(), before + 2) << "the failed text never reached the database";
    EXPECT_EQ(db::testing::TextsSent(), 4) << "disarmed: nothing is counted, the count stays";
}

TEST_F(TextFailureSeam, CountsProcedureCallsAndRowsWrittenBackButNotTransactionControl)
{
    db::standin::InstallProcedure(*Db(), QStringLiteral("BILLING"), QStringLiteral("spTest_Count"), false,
                                  QStringLiteral("-- parameters: @Shift varchar(10)\n"
                                                 "SELECT count(*) AS Shifts FROM BILLING.tbCashShift;\n"));
    // With 0 no text fails, but each text sent from here on is counted.
    db::testing::FailNthText(0); // counts only
    // The transaction's begin and commit are not counted, so the total below is 3, not 5.
    db::Transaction guard(Db());
    db::Command command(Db(), QStringLiteral("BILLING..spTest_Count"));
    command.AddParameter(QStringLiteral("Shift"), db::FieldType::Text, db::ParameterDirection::Input, 10,
                         QStringLiteral("1"));
    command.Execute();                                                                           // 1
    // The where 1 = 0 query returns no rows but does return the table's columns, which gives
    // AddNew a row to fill.
    db::Recordset row = Query(QStringLiteral("select * from BILLING..tbCashShift where 1 = 0")); // 2
    row.AddNew();
    row.SetValue(QStringLiteral("ShiftNum"), QStringLiteral("S9"));
    row.Update(); // 3
    guard.Commit();
    EXPECT_EQ(db::testing::TextsSent(), 3);
}

TEST_F(TextFailureSeam, AnInjectedFailureInsideATransactionRollsBackAllOfIt)
{
    const int before = Shifts();
    // For n = 3, inserts 31 and 32 run, 33 fails, and the guard's destructor rolls back the first
    // two; the thrown error also ends the inner loop, so no text after the nth is sent and
    // TextsSent equals n.
    for (int n = 1; n <= 3; ++n) {
        db::testing::FailNthText(n);
        try {
            db::Transaction guard(Db());
            for (int shift = 1; shift <= 3; ++shift)
                Exec(Insert(10 * n + shift));
            guard.Commit();
            ADD_FAILURE() << "text " << n << " did not fail";
        } catch (const db::DbError &) {
        }
        // Disarm before Shifts, so the count query is neither failed nor added to TextsSent.
        db::testing::Disarm();
        EXPECT_EQ(db::testing::TextsSent(), n);
        EXPECT_EQ(Shifts(), before) << "failing text " << n;
    }
}

TEST_F(TextFailureSeam, IsOffUntilArmed)
{
    db::testing::Disarm();
    // Arming and then disarming before any text is sent leaves nothing counted, and the inserts
    // that follow run without failing.
    db::testing::FailNthText(1);
    db::testing::Disarm();
    for (int shift = 1; shift <= 2; ++shift)
        EXPECT_NO_THROW(Exec(Insert(shift)));
    EXPECT_EQ(db::testing::TextsSent(), 0);
}
