// The cashier's audit line: the remark goes to the end of the collector's open log-in row, through the
// update procedure, on the current user's connection.

#include "lookups/clsCashier.h"
#include "LookupsTest.h"

namespace {

// Fixture that seeds login rows for the cashier's audit trail and reads back the remarks of an
// employee's open row.
class AuditLine : public LookupsTest
{
protected:
    // Inserts one login row with sequence 1 and a fixed workstation. An open row has a null
    // LogOutDate and a closed one has a logout time. The module defaults to CASHIER, so a row for
    // another module must name it.
    void AddLogin(const QString &employee, const QVariant &remarks, bool open,
                  const QString &module = QStringLiteral("CASHIER"))
    {
        Insert(
            QStringLiteral("BILLING..tbBilling_UserLogin"),
            {{QStringLiteral("LogSequence"), 1},
             {QStringLiteral("EmployeeID"), employee},
             {QStringLiteral("LogName"), QStringLiteral("WS01")},
             {QStringLiteral("LogInDate"), QDateTime(QDate(2024, 1, 6), QTime(8, 0))},
             {QStringLiteral("LogOutDate"), open ? QVariant() : QVariant(QDateTime(QDate(2024, 1, 5), QTime(17, 0)))},
             {QStringLiteral("Remarks"), remarks},
             {QStringLiteral("Module"), module}});
    }

    QVariant OpenRemarks(const QString &employee)
    {
        // Reads the Remarks of the employee's row that has no LogOutDate. Each test that calls
        // this keeps at most one open row for that employee.
        return Scalar(QStringLiteral("SELECT Remarks FROM BILLING..tbBilling_UserLogin WHERE EmployeeID = '") +
                      employee + QStringLiteral("' AND LogOutDate IS NULL"));
    }
};

TEST_F(AuditLine, AppendsTheRemarkToTheOpenRowOnly)
{
    AddLogin(QStringLiteral("CASHIER1"), QStringLiteral("Old session;"), false);
    AddLogin(QStringLiteral("CASHIER1"), QStringLiteral("Open Receipt Reprint;"), true);
    // Empties the statements recorded while seeding, so the trace holds only what Update_LogFile
    // runs.
    ClearTrace();

    clsCashier::Instance().Update_LogFile(QStringLiteral("CASHIER1"), QStringLiteral("Reprinted OR#OR000123A;"));

    // The update first reads the open CASHIER row's remarks, then calls the procedure with the old
    // remarks followed by the new one. For example, 'Open Receipt Reprint;' and 'Reprinted
    // OR#OR000123A;' are joined with no separator.
    EXPECT_EQ(Trace(),
              QStringList({
                  QStringLiteral("Select Remarks From Billing..tbBilling_UserLogin Where EmployeeID = 'CASHIER1' "
                                 "and LogOutDate is null and Module = 'CASHIER';"),
                  QStringLiteral("Billing..sp_Billing_UpdateLogRemarks 'CASHIER1', 'Open Receipt Reprint;Reprinted "
                                 "OR#OR000123A;','CASHIER'"),
              }));
    EXPECT_EQ(OpenRemarks(QStringLiteral("CASHIER1")).toString(),
              QStringLiteral("Open Receipt Reprint;Reprinted OR#OR000123A;"));
    // The closed row keeps its remarks, so both the read and the write touch only the open row.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Remarks FROM BILLING..tbBilling_UserLogin WHERE LogOutDate IS NOT NULL"))
                  .toString(),
              QStringLiteral("Old session;"));
}

TEST_F(AuditLine, AnotherModulesOpenRowIsNeitherReadNorWritten)
{
    // The same employee is logged in to the billing module too; its row is listed first.
    AddLogin(QStringLiteral("CASHIER1"), QStringLiteral("Billing remark;"), true, QStringLiteral("BILLING"));
    // Seeded after the BILLING row, so a read that ignored Module would meet the BILLING row
    // first.
    AddLogin(QStringLiteral("CASHIER1"), QStringLiteral("Open Receipt Reprint;"), true);

    clsCashier::Instance().Update_LogFile(QStringLiteral("CASHIER1"), QStringLiteral("Reprinted OR#OR000123A;"));

    // Reads by module rather than by employee, since both rows belong to CASHIER1 and both are
    // open.
    const auto remarksOf = [this](const char *module) {
        return Scalar(QStringLiteral("SELECT Remarks FROM BILLING..tbBilling_UserLogin WHERE Module = '") +
                      QLatin1String(module) + QLatin1Char('\''))
            .toString();
    };
    EXPECT_EQ(remarksOf("CASHIER"), QStringLiteral("Open Receipt Reprint;Reprinted OR#OR000123A;"));
    EXPECT_EQ(remarksOf("BILLING"), QStringLiteral("Billing remark;"));
}

TEST_F(AuditLine, NullRemarksGiveTheNewRemarkAlone)
{
    // A null Remarks column counts as empty, so the stored result is the new remark alone.
    AddLogin(QStringLiteral("CASHIER1"), QVariant(), true);

    clsCashier::Instance().Update_LogFile(QStringLiteral("CASHIER1"), QStringLiteral("Open Update Cashier Settings;"));

    EXPECT_EQ(OpenRemarks(QStringLiteral("CASHIER1")).toString(), QStringLiteral("Open Update Cashier Settings;"));
}

TEST_F(AuditLine, WithoutAnOpenRowTheProcedureStillRunsWithEmptyRemarks)
{
    AddLogin(QStringLiteral("CASHIER1"), QStringLiteral("Closed;"), false);

    clsCashier::Instance().Update_LogFile(QStringLiteral("CASHIER1"), QStringLiteral("Open Receipt Info Update;"));

    // With no open row the read finds nothing. The procedure still runs, but it carries empty
    // remarks and not the new remark.
    EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..sp_Billing_UpdateLogRemarks")),
              QStringList({QStringLiteral("Billing..sp_Billing_UpdateLogRemarks 'CASHIER1', '','CASHIER'")}));
    // The closed row is left as it was.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Remarks FROM BILLING..tbBilling_UserLogin")).toString(),
              QStringLiteral("Closed;"));
}

TEST_F(AuditLine, ARemarkWithAnApostropheIsStoredAsTypedAndLaterRemarksStillFollow)
{
    AddLogin(QStringLiteral("CASHIER1"), QStringLiteral(""), true);
    // The report path holds an apostrophe and backslashes, and it must reach the column unchanged.
    const QString report = QStringLiteral("Open Report: C:\\Norvane\\Reports_O'NEIL\\Daily.rpt;");

    clsCashier::Instance().Update_LogFile(QStringLiteral("CASHIER1"), report);
    // Each call reads the stored text back before appending, so an apostrophe stored by the
    // previous call must not break the next statement.
    clsCashier::Instance().Update_LogFile(QStringLiteral("CASHIER1"),
                                          QStringLiteral("Open Receipt Inquiry for OR#D'X;"));
    clsCashier::Instance().Update_LogFile(QStringLiteral("CASHIER1"), QStringLiteral("Open Receipt Reprint;"));

    // Three calls give the three remarks concatenated in call order.
    EXPECT_EQ(OpenRemarks(QStringLiteral("CASHIER1")).toString(),
              report + QStringLiteral("Open Receipt Inquiry for OR#D'X;Open Receipt Reprint;"));
}

TEST_F(AuditLine, RemarksGoToTheGivenEmployeesRowOnTheCurrentUsersConnection)
{
    AddLogin(QStringLiteral("CASHIER1"), QStringLiteral("A;"), true);
    // A second employee with its own open row checks that the EmployeeID argument picks the row.
    AddLogin(QStringLiteral("COLL2"), QStringLiteral("B;"), true);
    // The shared connection plays no part: only the current user's is used.
    WorkstationState::Instance().DBConnection.reset();

    clsCashier::Instance().Update_LogFile(QStringLiteral("COLL2"),
                                          QStringLiteral("CANCELLED RECEIPT NUMBER OR000001A"));
    // No separator is added between remarks: the first remark has no trailing semicolon, so the
    // two run together.
    clsCashier::Instance().Update_LogFile(QStringLiteral("COLL2"), QStringLiteral("Cancelled/ Adjusted OR#OR000001A;"));

    EXPECT_EQ(OpenRemarks(QStringLiteral("COLL2")).toString(),
              QStringLiteral("B;CANCELLED RECEIPT NUMBER OR000001ACancelled/ Adjusted OR#OR000001A;"));
    // The other employee's open row keeps its remarks.
    EXPECT_EQ(OpenRemarks(QStringLiteral("CASHIER1")).toString(), QStringLiteral("A;"));
}

} // namespace
