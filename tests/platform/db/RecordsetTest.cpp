// Recordsets read from the stand-in: fields, position, types, and the updatable use of a few windows.

#include "StandinFixture.h"

#include <QDateTime>

namespace {

using db::FieldType;

TEST_F(StandinTest, FieldsByCaseBlindNameOrPositionAndTheirServerTypes)
{
    db::Recordset rows = Query(
        QStringLiteral("select RefNum, TransDate, CashTendered, Status, isnull(Particulars, 'none') as Particulars, "
                       "(select Vat from BUILD_FILE..tbCoRevenueCode where RevenueID = 'LAB') as Vat, "
                       "(select BeginHour from BILLING..tbCashShift where ShiftNum = '1') as BeginHour "
                       "from BILLING..tbCashORMaster where RefNum = 'OR1'"));
    // One row for OR1, read through subqueries from two other databases.
    ASSERT_EQ(rows.RecordCount(), 1);
    // Field positions count from 0, so 1 is TransDate.
    EXPECT_EQ(rows.FieldName(1), QStringLiteral("TransDate"));
    // Field names are looked up without regard to case.
    EXPECT_EQ(rows.Value(QStringLiteral("REFNUM")), QVariant(QStringLiteral("OR1")));
    EXPECT_EQ(rows.Value(1).toDateTime(), QDateTime(QDate(2026, 12, 13), QTime(0, 0)));
    EXPECT_EQ(rows.Type(QStringLiteral("transdate")), FieldType::DateTime);
    EXPECT_EQ(rows.Type(QStringLiteral("CashTendered")), FieldType::Currency);
    EXPECT_EQ(rows.Value(QStringLiteral("CashTendered")), QVariant(100.5));
    EXPECT_EQ(rows.Type(QStringLiteral("RefNum")), FieldType::Text);
    // The Status field reads as empty text.
    EXPECT_EQ(rows.Text(QStringLiteral("Status")), QString());
    EXPECT_EQ(rows.Text(QStringLiteral("Particulars")), QStringLiteral("none"));
    EXPECT_EQ(rows.Value(QStringLiteral("BeginHour")), QVariant(6));
    // The recordset keeps the text it was opened with.
    EXPECT_EQ(rows.Source().left(13), QStringLiteral("select RefNum"));
    EXPECT_TRUE(rows.HasField(QStringLiteral("particulars")));
    EXPECT_FALSE(rows.HasField(QStringLiteral("Nothing")));
    // HasField answers false for an unknown name, but Value throws.
    EXPECT_THROW(rows.Value(QStringLiteral("Nothing")), db::DbError);
}

TEST_F(StandinTest, ExpressionsThatGiveDatesAreDates)
{
    db::Recordset rows =
        Query(QStringLiteral("select getdate() ServerDate, max(TransDate) as Latest, "
                             "convert(varchar(10), max(TransDate), 101) as Text from BILLING..tbCashORMaster"));
    EXPECT_EQ(rows.Type(QStringLiteral("ServerDate")), FieldType::DateTime);
    // getdate() gives today's date as a DateTime field.
    EXPECT_EQ(rows.Value(QStringLiteral("ServerDate")).toDateTime().date(), QDate::currentDate());
    EXPECT_EQ(rows.Type(QStringLiteral("Latest")), FieldType::DateTime);
    // A date reads as month/day/year with no leading zeros.
    EXPECT_EQ(rows.Text(QStringLiteral("Latest")), QStringLiteral("1/1/2027"));
    // convert to varchar gives a Text field, not a date.
    EXPECT_EQ(rows.Type(QStringLiteral("Text")), FieldType::Text);
}

TEST_F(StandinTest, MovingThroughTheRowsAndPastTheEnd)
{
    db::Recordset rows = Query(QStringLiteral("select ShiftNum from BILLING..tbCashShift order by ShiftNum"));
    EXPECT_EQ(rows.RecordCount(), 2);
    // A new recordset starts on its first row.
    EXPECT_FALSE(rows.EOF_());
    rows.MoveNext();
    EXPECT_EQ(rows.Text(0), QStringLiteral("2"));
    rows.MoveNext();
    // Two moves past two rows reach EOF; reading or moving further throws, while MoveFirst goes
    // back.
    EXPECT_TRUE(rows.EOF_());
    EXPECT_THROW(rows.Value(0), db::DbError);
    EXPECT_THROW(rows.MoveNext(), db::DbError);
    rows.MoveFirst();
    EXPECT_EQ(rows.Text(0), QStringLiteral("1"));

    db::Recordset none = Query(QStringLiteral("select ShiftNum from BILLING..tbCashShift where ShiftNum = 'X'"));
    EXPECT_TRUE(none.IsOpen());
    EXPECT_TRUE(none.EOF_());
    // A query with no rows is still open, at both BOF and EOF, and still has its one field.
    EXPECT_TRUE(none.BOF_());
    EXPECT_EQ(none.RecordCount(), 0);
    EXPECT_EQ(none.FieldCount(), 1);

    db::Recordset closed = Query(QStringLiteral("update BILLING..tbCashShift set BeginHour = 6 where ShiftNum = '1'"));
    // A statement that returns no rows gives a closed recordset.
    EXPECT_FALSE(closed.IsOpen());
}

TEST_F(StandinTest, ExecuteGivesTheRowsAffected)
{
    // Execute gives the count of changed rows: 2 for both shifts, 0 when none match, -1 for a
    // select.
    EXPECT_EQ(Exec(QStringLiteral("update BILLING..tbCashShift set BeginHour = BeginHour + 1")), 2);
    EXPECT_EQ(Exec(QStringLiteral("delete BILLING..tbCashShift where ShiftNum = 'none'")), 0);
    EXPECT_EQ(Exec(QStringLiteral("select * from BILLING..tbCashShift")), -1);
}

// The receipt-series dialog's principal-OR row: add it when missing, else change it.
TEST_F(StandinTest, UpdatableRecordsetAddsThenChangesARow)
{
    const QString sql = QStringLiteral("select * from BILLING..tbCashPrincipalOR where PrincipalOR = 'P1'");
    db::Recordset row = Query(sql);
    // No row yet, so AddNew starts a new one on the empty recordset.
    ASSERT_TRUE(row.EOF_());
    row.AddNew();
    row.SetValue(QStringLiteral("PrincipalOR"), QStringLiteral("P1"));
    row.SetValue(QStringLiteral("ReportDate"), QStringLiteral("12/13/2026"));
    row.SetValue(QStringLiteral("UserID"), QStringLiteral("E1"));
    row.Update();
    // Columns left unset read back empty, hence the two trailing '|'.
    EXPECT_EQ(Rows(sql), QStringLiteral("P1|12/13/2026|E1||"));

    // A second query finds the row, and setting values then calling Update changes it in place.
    db::Recordset again = Query(sql);
    ASSERT_FALSE(again.EOF_());
    again.SetValue(QStringLiteral("Shift"), QStringLiteral("2"));
    // A QDateTime is stored as a date and read back as "12/14/2026".
    again.SetValue(QStringLiteral("RemitDate"), QDateTime(QDate(2026, 12, 14), QTime(0, 0)));
    again.Update();
    EXPECT_EQ(Rows(sql), QStringLiteral("P1|12/13/2026|E1|12/14/2026|2"));
}

// A counter raised through an updatable recordset with optimistic locking: a row changed since it was read is
// not overwritten.
TEST_F(StandinTest, UpdatableRecordsetRefusesARowChangedSinceItWasRead)
{
    Exec(QStringLiteral("insert into BILLING..tbDelkLastNumber values (7)"));
    // The counter is read as 7 and then changed to 8 behind the recordset's back.
    db::Recordset counter = Query(QStringLiteral("Select ControlNum from Billing..tbDelkLastNumber"));
    Exec(QStringLiteral("update Billing..tbDelkLastNumber set ControlNum = 8"));
    counter.SetValue(QStringLiteral("ControlNum"), counter.Value(0).toInt() + 1);
    try {
        // The write of 7 + 1 is refused with RowNotFound, since the row no longer holds the value
        // that was read.
        counter.Update();
        ADD_FAILURE() << "the stale row was written";
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.Number, db::DbError::RowNotFound);
    }
    db::Recordset fresh = Query(QStringLiteral("Select ControlNum from Billing..tbDelkLastNumber"));
    fresh.SetValue(QStringLiteral("ControlNum"), fresh.Value(0).toInt() + 1);
    // A fresh read of 8 is written as 9.
    fresh.Update();
    EXPECT_EQ(Scalar(QStringLiteral("Select ControlNum from Billing..tbDelkLastNumber")), QVariant(9));
}

TEST_F(StandinTest, ARecordsetOfAJoinCannotBeWrittenBack)
{
    db::Recordset rows =
        Query(QStringLiteral("select a.RefNum from BILLING..tbCashORMaster a join BILLING..tbCashAssessment b "
                             "on a.IDNum = b.IDNum"));
    ASSERT_FALSE(rows.EOF_());
    rows.SetValue(QStringLiteral("RefNum"), QStringLiteral("X"));
    // SetValue on a join's field is accepted; the write is refused only at Update.
    EXPECT_THROW(rows.Update(), db::DbError);
}

} // namespace
