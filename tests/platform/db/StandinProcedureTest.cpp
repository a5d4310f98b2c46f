// Stored procedures on the stand-in: calls in every form the system writes them, typed values, defaults,
// output parameters and return values through Command, recordsets, and the server's errors.

#include "StandinFixture.h"

#include "platform/db/Command.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/db/sqlite/StandinProcedure.h"

namespace {

// Adds to the shared fixture a table whose columns cover text, money, datetime, bit and int, and
// spTest_Save, which stores one row of it; its last two parameters default to 1 and 'NONE'.
class StandinProcedures : public StandinTest
{
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        Exec(QStringLiteral("CREATE TABLE BILLING..tbTestPosting (RefNum varchar(10) NULL, Amount money NULL, "
                            "TransDate datetime NULL, Paid bit NULL, Qty int NULL, Remarks varchar(20) NULL)"));
        // The "-- parameters:" header continues on a second comment line starting with "--   ";
        // the line after it is a plain comment. The body writes the table as BILLING.tbTestPosting
        // with one dot, while callers write BILLING..spTest_Save.
        Install(QStringLiteral("spTest_Save"),
                QStringLiteral("-- parameters: @RefNum varchar(10), @Amount money, @TransDate datetime, @Paid bit,\n"
                               "--   @Qty int = 1, @Remarks varchar(20) = 'NONE'\n"
                               "-- Stores one posting.\n"
                               "INSERT INTO BILLING.tbTestPosting (RefNum, Amount, TransDate, Paid, Qty, Remarks)\n"
                               "VALUES (@RefNum, @Amount, @TransDate, @Paid, @Qty, @Remarks);\n"));
    }

    // Installs into BILLING with false as the fourth argument; installing a name again replaces
    // its body, as AProcedureInstalledAgainRunsItsNewBody shows.
    void Install(const QString &name, const QString &source)
    {
        db::standin::InstallProcedure(*Db(), QStringLiteral("BILLING"), name, false, source);
    }

    // Ordered by RefNum so the rendering does not depend on insert order; an empty table gives an
    // empty string.
    QString Postings() { return Rows(QStringLiteral("select * from BILLING..tbTestPosting order by RefNum")); }
};

// name becomes the test's name through the generator passed to INSTANTIATE_TEST_SUITE_P, so it
// must be unique and a valid gtest name.
struct CallCase
{
    const char *name;
    const char *text;
    const char *row; // the row stored
};

// Each row shows one conversion. 'True', True and 1 store a bit shown as True, and 0 and False as
// False. '1,234.50' is read as 1234.5. An empty text gives 0 for money and int and a fixed date
// for datetime. DEFAULT and missing trailing values take the declared defaults, and NULL renders
// empty. A date given without a time renders without one, while 10:30:00 renders as 10:30:00 AM.
const CallCase Calls[] = {
    {"QuotedValues", "BILLING..spTest_Save 'R1', '12.50', '12/13/2026', 'True', '2', 'X'",
     "R1|12.5|12/13/2026|True|2|X"},
    {"ExecWithBareValuesAndDefaults", "EXEC BILLING..spTest_Save 'R2', 12.5, '12/13/2026', True",
     "R2|12.5|12/13/2026|True|1|NONE"},
    {"NoBlankBeforeTheFirstValue", "Billing..spTest_Save'R3', '1,234.50', '12/13/2026 10:30:00', False",
     "R3|1234.5|12/13/2026 10:30:00 AM|False|1|NONE"},
    {"DboNameAndEmptyTexts", "billing.dbo.spTest_Save 'R4', '', '', 0, '', ''", "R4|0|1/1/1900|False|0|"},
    {"NamedValuesAndANegativeNumber",
     "EXECUTE BILLING..spTest_Save @RefNum = 'R5', @Amount = -3.25, @TransDate = '01/02/2027', @Paid = 1, @Remarks = "
     "NULL",
     "R5|-3.25|1/2/2027|True|1|"},
    {"UnqualifiedInTheDefaultDatabase", "spTest_Save 'R6', 1, '12/13/2026', 1, DEFAULT, 'Y'",
     "R6|1|12/13/2026|True|1|Y"},
    // A parameter is cut to its declared length, as the server does.
    {"LongTextCutToTheParameter", "BILLING..spTest_Save 'R7-TOO-LONG-REF', 1, '12/13/2026', 1",
     "R7-TOO-LON|1|12/13/2026|True|1|NONE"},
    {"MoneyRoundedToFourPlaces", "BILLING..spTest_Save 'R8', 0.123456, '12/13/2026', 1",
     "R8|0.1235|12/13/2026|True|1|NONE"},
};

// Joins the fixture with gtest's parameter interface, so each CallCase runs after its own SetUp.
class ProcedureCalls : public StandinProcedures, public ::testing::WithParamInterface<CallCase>
{};

TEST_P(ProcedureCalls, StoreTheValuesAsTheServerConvertsThem)
{
    Exec(QString::fromLatin1(GetParam().text));
    EXPECT_EQ(Postings(), QString::fromLatin1(GetParam().row));
}

// The generator returns the case's name, so a failure is reported as, say, .../QuotedValues rather
// than by index.
INSTANTIATE_TEST_SUITE_P(Forms, ProcedureCalls, ::testing::ValuesIn(Calls),
                         [](const ::testing::TestParamInfo<CallCase> &info) { return std::string(info.param.name); });

// Each call must throw db::DbError whose description contains its fragment, ignoring case. The
// calls pass too many values, miss a required one, name an unknown procedure, give values that do
// not convert to money or to a date, and name an unknown parameter. The final check shows none of
// them stored a row, even those that failed only on converting a value.
TEST_F(StandinProcedures, RefusesWhatTheServerRefuses)
{
    const struct
    {
        const char *text;
        const char *message;
    } refusals[] = {
        {"BILLING..spTest_Save 'R1', 1, '12/13/2026', 1, 1, 'x', 'extra'", "too many arguments"},
        {"BILLING..spTest_Save 'R1', 1", "expects parameter '@TransDate'"},
        {"BILLING..spNoSuchThing 'x'", "Could not find stored procedure 'BILLING..spNoSuchThing'"},
        {"BILLING..spTest_Save 'R1', 'abc', '12/13/2026', 1", "money"},
        {"BILLING..spTest_Save 'R1', 1, '13/45/2026', 1", "date"},
        {"BILLING..spTest_Save 'R1', 1, '12/13/2026', 1, @Nothing = 1", "@Nothing is not a parameter"},
    };
    for (const auto &refusal : refusals) {
        try {
            Exec(QString::fromLatin1(refusal.text));
            // Reached only when Exec did not throw.
            ADD_FAILURE() << refusal.text;
        } catch (const db::DbError &error) {
            EXPECT_TRUE(error.Description.contains(QLatin1String(refusal.message), Qt::CaseInsensitive))
                << error.Description.toStdString();
        }
    }
    EXPECT_EQ(Postings(), QString());
}

// The typed text, quoted with SqlQuote, is a value that closes a quote and adds a DELETE. It fits
// @Remarks varchar(100), and the body keeps its first 20 characters, "O'Brien'); DELETE FR". The
// R1 row is still there afterwards, so the DELETE did not run.
TEST_F(StandinProcedures, ValuesAreBoundNeverSplicedIntoTheBody)
{
    const QString typed = QStringLiteral("O'Brien'); DELETE FROM BILLING.tbTestPosting; --");
    Exec(QStringLiteral("BILLING..spTest_Save 'R1', 1, '12/13/2026', 1, 1, 'first'"));
    Install(QStringLiteral("spTest_Remark"),
            QStringLiteral("-- parameters: @Remarks varchar(100)\n"
                           "UPDATE BILLING.tbTestPosting SET Remarks = substr(@Remarks, 1, 20);"));
    Exec(QStringLiteral("BILLING..spTest_Remark ") + db::SqlQuote(typed));
    EXPECT_EQ(Postings(), QStringLiteral("R1|1|12/13/2026|True|1|") + typed.left(20));
}

// The UPDATE yields no rows, so the recordset is the SELECT's. 'i1' finds the row stored as 'I1',
// so this comparison ignores case. TransDate keeps its declared datetime type, and Source is the
// call text as written.
TEST_F(StandinProcedures, TheLastRowsOfTheBodyAreTheRecordset)
{
    Install(
        QStringLiteral("spTest_Receipts"),
        QStringLiteral("-- parameters: @IDNum varchar(20)\n"
                       "UPDATE BILLING.tbCashShift SET BeginHour = BeginHour;\n"
                       "SELECT RefNum, TransDate, CashTendered FROM BILLING.tbCashORMaster WHERE IDNum = @IDNum;\n"));
    db::Recordset rows = Query(QStringLiteral("BILLING..spTest_Receipts 'i1'"));
    EXPECT_EQ(Render(rows), QStringLiteral("OR1|12/13/2026|100.5"));
    EXPECT_EQ(rows.Type(QStringLiteral("TransDate")), db::FieldType::DateTime);
    EXPECT_EQ(rows.Source(), QStringLiteral("BILLING..spTest_Receipts 'i1'"));
}

// Parameters are added in their declared order and named without '@'. Param takes a zero-based
// index, so Param(1) is @UserID, or a name with '@'. @CashAmount is SUM over every fixture row of
// tbCashORMaster: 100 + 0, with the NULL skipped, is 100. @BatchCount1 is set from the text '2'
// but comes back as the int 2 because it is declared int. RETURN 5 becomes ReturnValue.
TEST_F(StandinProcedures, CommandGivesOutputParametersAndTheReturnValue)
{
    Install(QStringLiteral("spCash_PrincipalOR"),
            QStringLiteral(
                "-- parameters: @PrincipalOR varchar(10), @UserID varchar(10) OUTPUT, @CashAmount money OUTPUT,\n"
                "--   @BatchSeries1 varchar(50) OUTPUT, @BatchCount1 int OUTPUT\n"
                "SET @UserID = (SELECT UserID FROM BILLING.tbCashORMaster WHERE RefNum = @PrincipalOR);\n"
                "SET @CashAmount = (SELECT SUM(CashAmount) FROM BILLING.tbCashORMaster);\n"
                "SET @BatchSeries1 = 'OR1 - ' || @PrincipalOR;\n"
                "SET @BatchCount1 = '2';\n"
                "RETURN 5;\n"));
    db::Command command(Db(), QStringLiteral("BILLING..spCash_PrincipalOR"));
    command.AddParameter(QStringLiteral("PrincipalOR"), db::FieldType::Text, db::ParameterDirection::Input, 10,
                         QStringLiteral("OR1"));
    command.AddParameter(QStringLiteral("UserID"), db::FieldType::Text, db::ParameterDirection::Output, 10);
    command.AddParameter(QStringLiteral("CashAmount"), db::FieldType::Currency, db::ParameterDirection::Output, 0);
    command.AddParameter(QStringLiteral("BatchSeries1"), db::FieldType::Text, db::ParameterDirection::Output, 50);
    command.AddParameter(QStringLiteral("BatchCount1"), db::FieldType::Integer, db::ParameterDirection::Output, 0);
    command.Execute();
    EXPECT_EQ(command.Param(1).Value, QVariant(QStringLiteral("E1")));
    EXPECT_EQ(command.Param(QStringLiteral("@CashAmount")).Value, QVariant(100.0));
    EXPECT_EQ(command.Param(3).Value, QVariant(QStringLiteral("OR1 - OR1")));
    EXPECT_EQ(command.Param(4).Value, QVariant(2));
    EXPECT_EQ(command.ReturnValue().toInt(), 5);
}

// V1 takes @Qty's default of 3, so @Note is 'V1-3' before @Qty doubles to 6, and Amount is 2.50 *
// 6 = 15. V2 passes 1, giving 'V2-1', a Qty of 2 and an Amount of 5. SET gives @Note a value
// without a DECLARE, while reading a name that was never set or declared fails.
TEST_F(StandinProcedures, BodyVariablesExistFromTheirDeclarationOn)
{
    Install(QStringLiteral("spTest_Variables"),
            QStringLiteral("-- parameters: @RefNum varchar(10), @Qty int = 3\n"
                           "DECLARE @Amount money = '2.50';\n"
                           "SET @Note = @RefNum || '-' || @Qty;\n"
                           "SET @Qty = @Qty * 2;\n"
                           "INSERT INTO BILLING.tbTestPosting (RefNum, Amount, Qty, Remarks) VALUES (@RefNum, @Amount "
                           "* @Qty, @Qty, @Note);\n"));
    Exec(QStringLiteral("BILLING..spTest_Variables 'V1'"));
    Exec(QStringLiteral("BILLING..spTest_Variables 'V2', 1"));
    EXPECT_EQ(Rows(QStringLiteral("select RefNum, Amount, Qty, Remarks from BILLING..tbTestPosting order by RefNum")),
              QStringLiteral("V1|15|6|V1-3;V2|5|2|V2-1"));

    // The second body declares @Later only after reading it, which fails just as a name never
    // declared does.
    const char *undeclared[] = {
        "SELECT @Missing;\n",
        "SELECT @Later;\nDECLARE @Later int = 1;\n",
    };
    for (const char *body : undeclared) {
        Install(QStringLiteral("spTest_Undeclared"),
                QStringLiteral("-- parameters: @RefNum varchar(10)\n") + QLatin1String(body));
        try {
            Exec(QStringLiteral("BILLING..spTest_Undeclared 'U1'"));
            ADD_FAILURE() << body;
        } catch (const db::DbError &error) {
            EXPECT_TRUE(error.Description.contains(QLatin1String("Must declare the scalar variable")))
                << error.Description.toStdString();
        }
    }
}

TEST_F(StandinProcedures, AProcedureInstalledAgainRunsItsNewBody)
{
    for (const char *remarks : {"FIRST", "SECOND"}) {
        // The remark is written into the body text itself, so the stored Remarks show which body
        // ran; RefNum is its first letter.
        Install(QStringLiteral("spTest_Again"),
                QStringLiteral("-- parameters: @RefNum varchar(10)\n"
                               "INSERT INTO BILLING.tbTestPosting (RefNum, Remarks) VALUES (@RefNum, '%1');\n")
                    .arg(QLatin1String(remarks)));
        Exec(QStringLiteral("BILLING..spTest_Again '%1'").arg(QLatin1String(remarks).left(1)));
    }
    EXPECT_EQ(Rows(QStringLiteral("select RefNum, Remarks from BILLING..tbTestPosting order by RefNum")),
              QStringLiteral("F|FIRST;S|SECOND"));
}

TEST_F(StandinProcedures, OutsideATransactionAFailingStatementLeavesTheEarlierOnesWritten)
{
    // With no transaction open, the first two INSERTs stay written when the third fails on
    // converting 'many' to the int column Qty; the error names both the value and the procedure.
    Install(QStringLiteral("spTest_Half"),
            QStringLiteral("-- parameters: @RefNum varchar(10)\n"
                           "INSERT INTO BILLING.tbTestPosting (RefNum) VALUES (@RefNum);\n"
                           "INSERT INTO BILLING.tbTestPosting (RefNum) VALUES (@RefNum || 'x');\n"
                           "INSERT INTO BILLING.tbTestPosting (Qty) VALUES ('many');\n"));
    try {
        Exec(QStringLiteral("BILLING..spTest_Half 'H1'"));
        ADD_FAILURE() << "no error";
    } catch (const db::DbError &error) {
        EXPECT_TRUE(error.Description.contains(QLatin1String("'many'"))) << error.Description.toStdString();
        EXPECT_TRUE(error.Description.contains(QLatin1String("spTest_Half"))) << error.Description.toStdString();
    }
    EXPECT_EQ(Rows(QStringLiteral("select RefNum from BILLING..tbTestPosting order by RefNum")),
              QStringLiteral("H1;H1x"));
}

TEST_F(StandinProcedures, ProceduresWrittenInCppAreCalledLikeTheOthers)
{
    // RegisterProcedure takes the parameter declarations as text and a C++ function. The function
    // runs statements with the parameters bound, sets output values with SetValue and returns the
    // recordset the caller sees. The first call stores N1 and returns it. The Command call, this
    // time naming parameters with '@', stores N2, so @Count, Param(1), is 2.
    db::standin::RegisterProcedure(
        QStringLiteral("BILLING"), QStringLiteral("spTest_Native"),
        QStringLiteral("@Who varchar(10), @Count int = 0 OUTPUT"), [](db::standin::ProcedureCall &call) {
            call.Execute(QStringLiteral("INSERT INTO BILLING.tbTestPosting (RefNum) VALUES (@Who)"));
            call.SetValue(QStringLiteral("Count"),
                          call.Query(QStringLiteral("SELECT COUNT(*) FROM BILLING.tbTestPosting")).Value(0));
            return call.Query(QStringLiteral("SELECT RefNum FROM BILLING.tbTestPosting"));
        });
    EXPECT_EQ(Rows(QStringLiteral("BILLING..spTest_Native 'N1'")), QStringLiteral("N1"));
    db::Command command(Db(), QStringLiteral("BILLING..spTest_Native"));
    command.AddParameter(QStringLiteral("@Who"), db::FieldType::Text, db::ParameterDirection::Input, 10,
                         QStringLiteral("N2"));
    command.AddParameter(QStringLiteral("@Count"), db::FieldType::Integer, db::ParameterDirection::Output, 0);
    command.Execute();
    EXPECT_EQ(command.Param(1).Value, QVariant(2));
}

} // namespace
