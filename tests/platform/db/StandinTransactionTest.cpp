// Transactions as on the server: a transaction belongs to its connection; another connection of the same
// workstation writes at once and its writes survive the transaction's rollback; two workstation processes wait
// for each other's writes up to the command time-out and then get an error, never a hang.

#include "StandinFixture.h"

#include "platform/db/LockWait.h"
#include "platform/db/sqlite/StandinBackend.h"

#include <QFile>
#include <QProcess>
#include <QThread>
#include <sqlite3.h>

namespace {

class StandinTransactions : public StandinTest
{
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        Exec(QStringLiteral("CREATE TABLE BILLING..tbCashDumpOR (UserID varchar(10) NULL, Line varchar(50) NULL)"));
        Exec(QStringLiteral("INSERT INTO BILLING..tbCashDumpOR VALUES ('U1', 'earlier receipt')"));
    }

    QString Lines() { return Rows(QStringLiteral("select Line from BILLING..tbCashDumpOR order by Line")); }
};

TEST_F(StandinTransactions, AnotherConnectionsWritesSurviveTheRollback)
{
    db::ConnectionPtr save = OpenConnection();
    save->BeginTrans();
    save->Execute(QStringLiteral("update billing..tbCashrefNumSequence set Refnum = 42"));
    // The shared connection empties the user's print buffer and writes a line while the save is open.
    Db()->Execute(QStringLiteral("delete from BILLING..tbCashDumpOR where userid = 'U1'"));
    Db()->Execute(QStringLiteral("INSERT INTO BILLING..tbCashDumpOR VALUES ('U1', 'senior citizen row')"));
    save->Execute(QStringLiteral("INSERT INTO BILLING..tbCashDumpOR VALUES ('U1', 'withholding line')"));
    save->RollbackTrans();

    EXPECT_EQ(Lines(), QStringLiteral("senior citizen row"));
    EXPECT_EQ(Scalar(QStringLiteral("select RefNum from billing..tbCashrefNumSequence")).toInt(), 41);
    EXPECT_FALSE(save->InTransaction());
}

TEST_F(StandinTransactions, AProceduresWritesOnAnotherConnectionSurviveTheRollbackWithTheirValues)
{
    db::standin::InstallProcedure(
        *Db(), QStringLiteral("BILLING"), QStringLiteral("spTest_Dump"), false,
        QStringLiteral("-- parameters: @UserID varchar(10), @Line varchar(50)\n"
                       "INSERT INTO BILLING.tbCashDumpOR (UserID, Line) VALUES (@UserID, @Line || ' (dumped)');\n"));
    db::ConnectionPtr save = OpenConnection();
    save->BeginTrans();
    save->Execute(QStringLiteral("INSERT INTO BILLING..tbCashDumpOR VALUES ('U1', 'withholding line')"));
    Db()->Execute(QStringLiteral("BILLING..spTest_Dump 'U2', 'senior citizen row'"));
    Db()->Execute(QStringLiteral("BILLING..spTest_Dump 'U3', 'tax row'"));
    save->RollbackTrans();
    EXPECT_EQ(Rows(QStringLiteral("select UserID, Line from BILLING..tbCashDumpOR order by Line")),
              QStringLiteral("U1|earlier receipt;U2|senior citizen row (dumped);U3|tax row (dumped)"));
}

TEST_F(StandinTransactions, CommitKeepsEveryonesWrites)
{
    db::ConnectionPtr save = OpenConnection();
    save->BeginTrans();
    save->Execute(QStringLiteral("INSERT INTO BILLING..tbCashDumpOR VALUES ('U1', 'b from the save')"));
    Db()->Execute(QStringLiteral("INSERT INTO BILLING..tbCashDumpOR VALUES ('U1', 'c from the shared connection')"));
    save->CommitTrans();
    EXPECT_EQ(Lines(), QStringLiteral("b from the save;c from the shared connection;earlier receipt"));
}

TEST_F(StandinTransactions, RollingBackOneTransactionKeepsAnotherOpenOne)
{
    db::ConnectionPtr first = OpenConnection();
    db::ConnectionPtr second = OpenConnection();
    first->BeginTrans();
    second->BeginTrans();
    first->Execute(QStringLiteral("INSERT INTO BILLING..tbCashDumpOR VALUES ('U1', 'first')"));
    second->Execute(QStringLiteral("INSERT INTO BILLING..tbCashDumpOR VALUES ('U1', 'second')"));
    Db()->Execute(QStringLiteral("INSERT INTO BILLING..tbCashDumpOR VALUES ('U1', 'outside')"));
    second->RollbackTrans();
    EXPECT_TRUE(first->InTransaction());
    first->Execute(QStringLiteral("INSERT INTO BILLING..tbCashDumpOR VALUES ('U1', 'first again')"));
    first->CommitTrans();
    EXPECT_EQ(Lines(), QStringLiteral("earlier receipt;first;first again;outside"));
}

TEST_F(StandinTransactions, ATransactionThatOnlyReadsChangesNothing)
{
    db::ConnectionPtr save = OpenConnection();
    save->BeginTrans();
    EXPECT_EQ(Render(save->OpenRecordset(QStringLiteral("select Line from BILLING..tbCashDumpOR"))),
              QStringLiteral("earlier receipt"));
    Db()->Execute(QStringLiteral("INSERT INTO BILLING..tbCashDumpOR VALUES ('U1', 'meanwhile')"));
    save->RollbackTrans();
    EXPECT_EQ(Lines(), QStringLiteral("earlier receipt;meanwhile"));
}

TEST_F(StandinTransactions, ClosingAConnectionRollsBackItsTransaction)
{
    db::ConnectionPtr save = OpenConnection();
    save->BeginTrans();
    save->Execute(QStringLiteral("INSERT INTO BILLING..tbCashDumpOR VALUES ('U1', 'lost')"));
    save->Close();
    EXPECT_EQ(Lines(), QStringLiteral("earlier receipt"));
}

TEST_F(StandinTransactions, UpdatableRecordsetWritesFollowTheTransaction)
{
    db::ConnectionPtr save = OpenConnection();
    save->BeginTrans();
    db::Recordset counter = save->OpenRecordset(QStringLiteral("Select ControlNum from Billing..tbDelkLastNumber"));
    counter.AddNew();
    counter.SetValue(QStringLiteral("ControlNum"), 5);
    counter.Update();
    save->RollbackTrans();
    EXPECT_TRUE(Scalar(QStringLiteral("Select ControlNum from Billing..tbDelkLastNumber")).isNull());
}

TEST_F(StandinTransactions, CommitOrRollbackWithoutATransactionIsAnError)
{
    for (auto end : {&db::Connection::CommitTrans, &db::Connection::RollbackTrans}) {
        try {
            (Db().get()->*end)();
            ADD_FAILURE() << "no error";
        } catch (const db::DbError &error) {
            EXPECT_EQ(error.Number, db::DbError::NoTransaction);
            EXPECT_EQ(Db()->Errors().size(), 1);
        }
    }
    Db()->BeginTrans();
    EXPECT_THROW(Db()->BeginTrans(), db::DbError);
    Db()->RollbackTrans();
}

// ---- Two workstation processes -------------------------------------------------------------------------

class Peer
{
public:
    Peer(const QString &folder, const QStringList &arguments)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(STANDIN_PEER), QStringList{folder} + arguments);
    }
    ~Peer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.closeWriteChannel();
            if (!m_process.waitForFinished(10000))
                m_process.kill();
        }
    }
    QString ReadLine()
    {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(30000))
                return QStringLiteral("<no answer>");
        return QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }
    void Send(const char *line) { m_process.write(QByteArray(line) + '\n'); }

private:
    QProcess m_process;
};

class TwoWorkstations : public StandinTransactions
{
protected:
    void SetUp() override
    {
        StandinTransactions::SetUp();
        Exec(QStringLiteral("CREATE TABLE BILLING..tbPeer (Who varchar(10) NULL)"));
    }
    QString Who() { return Rows(QStringLiteral("select Who from BILLING..tbPeer order by Who")); }
    static QString Number(long number) { return QString::number(number); }
};

TEST_F(TwoWorkstations, AWriteWaitsForTheOtherWorkstationThenTimesOutWithAnError)
{
    Peer peer(Folder(), {QStringLiteral("hold")});
    ASSERT_EQ(peer.ReadLine(), QStringLiteral("holding"));
    Db()->SetCommandTimeout(1);
    try {
        Exec(QStringLiteral("INSERT INTO BILLING..tbPeer (Who) VALUES ('me')"));
        ADD_FAILURE() << "the write did not wait for the other workstation";
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.Number, db::DbError::QueryTimeout);
        EXPECT_EQ(error.Description, QStringLiteral("Query timeout expired"));
    }
    // Reading never waits: the other workstation's row is not committed yet.
    EXPECT_EQ(Who(), QString());
    peer.Send("commit");
    ASSERT_EQ(peer.ReadLine(), QStringLiteral("done"));
    Exec(QStringLiteral("INSERT INTO BILLING..tbPeer (Who) VALUES ('me')"));
    EXPECT_EQ(Who(), QStringLiteral("held;me"));
}

// The windows show the busy pointer while a text waits: the wait is reported when it begins and when the text is
// done, whether it timed out or went through; a text that does not wait reports nothing.
TEST_F(TwoWorkstations, AWaitForTheOtherWorkstationsLockIsReportedWhileItLasts)
{
    QList<bool> told;
    const db::LockWaitObserver previous = db::SetLockWaitObserver([&told](bool waiting) { told.append(waiting); });
    {
        Peer peer(Folder(), {QStringLiteral("hold")});
        ASSERT_EQ(peer.ReadLine(), QStringLiteral("holding"));
        Db()->SetCommandTimeout(1);
        EXPECT_THROW(Exec(QStringLiteral("INSERT INTO BILLING..tbPeer (Who) VALUES ('timed out')")), db::DbError);
        EXPECT_EQ(told, (QList<bool>{true, false}));
        told.clear();
        Who();
        EXPECT_TRUE(told.isEmpty()) << "a read never waits";
        peer.Send("rollback");
        ASSERT_EQ(peer.ReadLine(), QStringLiteral("done"));
    }
    {
        Peer peer(Folder(), {QStringLiteral("hold"), QStringLiteral("1000")});
        ASSERT_EQ(peer.ReadLine(), QStringLiteral("holding"));
        Db()->SetCommandTimeout(30);
        Exec(QStringLiteral("INSERT INTO BILLING..tbPeer (Who) VALUES ('me')"));
        EXPECT_EQ(told, (QList<bool>{true, false}));
        EXPECT_EQ(peer.ReadLine(), QStringLiteral("done"));
    }
    told.clear();
    Exec(QStringLiteral("INSERT INTO BILLING..tbPeer (Who) VALUES ('me again')"));
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(Who(), QStringLiteral("held;me;me again"));
    db::SetLockWaitObserver(previous);
}

TEST_F(TwoWorkstations, TheOtherWorkstationTimesOutWhileThisOneHoldsItsTransaction)
{
    Db()->BeginTrans();
    Exec(QStringLiteral("INSERT INTO BILLING..tbPeer (Who) VALUES ('me')"));
    {
        Peer peer(Folder(), {QStringLiteral("write"), QStringLiteral("1")});
        EXPECT_TRUE(peer.ReadLine().startsWith(QStringLiteral("error ") + Number(db::DbError::QueryTimeout)));
    }
    Db()->CommitTrans();
    Peer peer(Folder(), {QStringLiteral("write"), QStringLiteral("5")});
    EXPECT_EQ(peer.ReadLine(), QStringLiteral("ok"));
    EXPECT_EQ(Who(), QStringLiteral("me;peer"));
}

TEST_F(TwoWorkstations, TheOtherWorkstationWaitsAndWritesOnceThisOneCommits)
{
    Db()->BeginTrans();
    Exec(QStringLiteral("INSERT INTO BILLING..tbPeer (Who) VALUES ('me')"));
    Peer peer(Folder(), {QStringLiteral("write"), QStringLiteral("30")});
    QThread::msleep(300);
    Db()->CommitTrans();
    EXPECT_EQ(peer.ReadLine(), QStringLiteral("ok"));
    EXPECT_EQ(Who(), QStringLiteral("me;peer"));
}

TEST_F(TwoWorkstations, AnExclusiveLockHintHoldsOffTheOtherWorkstationUntilTheCommit)
{
    Db()->BeginTrans();
    EXPECT_EQ(Rows(QStringLiteral(
                  "SELECT isnull(Refnum,0) as Refnum FROM billing..tbCashrefNumSequence WITH (TABLOCKX, HOLDLOCK)")),
              QStringLiteral("41"));
    {
        Peer peer(Folder(), {QStringLiteral("write"), QStringLiteral("1")});
        EXPECT_TRUE(peer.ReadLine().startsWith(QStringLiteral("error ") + Number(db::DbError::QueryTimeout)));
    }
    Db()->CommitTrans();
    Peer peer(Folder(), {QStringLiteral("write"), QStringLiteral("5")});
    EXPECT_EQ(peer.ReadLine(), QStringLiteral("ok"));
}

TEST_F(TwoWorkstations, AReadOnlyTransactionDoesNotHoldOffTheOtherWorkstation)
{
    Db()->BeginTrans();
    Rows(QStringLiteral("select * from BILLING..tbPeer"));
    Peer peer(Folder(), {QStringLiteral("write"), QStringLiteral("5")});
    EXPECT_EQ(peer.ReadLine(), QStringLiteral("ok"));
    Db()->RollbackTrans();
    EXPECT_EQ(Who(), QStringLiteral("peer"));
}

// A hospital whose billing file keeps a rollback journal: there another workstation's exclusive lock holds off
// readers as well, as the server's exclusive locks do. A call whose procedure has not been read yet waits for the
// lock like any other text and ends in the time-out, never in "Could not find stored procedure"; once the lock is
// let go the same call runs.
class ReadingBehindAnExclusiveLock : public HospitalTest
{
protected:
    static void Run(sqlite3 *handle, const char *sql)
    {
        char *message = nullptr;
        const int rc = sqlite3_exec(handle, sql, nullptr, nullptr, &message);
        EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (message ? message : "");
        sqlite3_free(message);
    }
    static sqlite3 *OpenFile(const QString &path)
    {
        sqlite3 *handle = nullptr;
        sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(handle, 10000);
        return handle;
    }
};

TEST_F(ReadingBehindAnExclusiveLock, AProcedureCallWaitsForTheLockThenTimesOut)
{
    const QString billing = Folder() + QStringLiteral("/BILLING.sqlite");
    sqlite3 *file = OpenFile(billing);
    Run(file, "PRAGMA journal_mode=DELETE");
    sqlite3_close(file);
    Db()->SetCommandTimeout(1);
    const QString call = QStringLiteral("BILLING..sp_Cash_LoadORNumber 'PR0000001'");

    sqlite3 *other = OpenFile(billing);
    Run(other, "BEGIN EXCLUSIVE");
    try {
        Db()->OpenRecordset(call);
        ADD_FAILURE() << "the call did not wait for the other workstation";
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.Number, db::DbError::QueryTimeout);
        EXPECT_EQ(error.Description, QStringLiteral("Query timeout expired"));
    }
    Run(other, "ROLLBACK");
    sqlite3_close(other);
    EXPECT_TRUE(Db()->OpenRecordset(call).EOF_());
}

} // namespace
