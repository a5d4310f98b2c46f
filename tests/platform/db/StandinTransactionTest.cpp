// Transactions as on the server: a transaction belongs to its connection; another connection of the same
// workstation writes at once and its writes survive the transaction's rollback; two workstation processes wait
// for each other's writes up to the command time-out and then get an error, never a hang; a transaction over
// several files is in all of them or in none, whenever its process dies or a write fails.

#include "StandinFixture.h"

#include "common/FileFaults.h"

#include "platform/db/LockWait.h"
#include "platform/db/Transaction.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/db/sqlite/StandinSchema.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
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

// ---- One transaction over several files ---------------------------------------------------------------------

// Receipts that each write three files in one transaction: the master row in BILLING, a stock card in INVENTORY,
// the discharge notice in STATION.
class ReceiptsOverThreeFiles : public StandinTest
{
protected:
    // The test programs' file layer (FileFaults.h), in place since the program began, fails the writes.
    void SetUp() override
    {
        StandinTest::SetUp();
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashORMaster; DELETE FROM INVENTORY..tbInvStockCard; "
                            "DELETE FROM STATION..tbNurseDischargeNotice"));
    }
    void TearDown() override
    {
        filefaults::Disarm();
        StandinTest::TearDown();
    }

    // The receipts each file holds, in order, read by a connection opened afresh (as a program started again
    // would): "BILLING R1,R2 | INVENTORY R1,R2 | STATION R1,R2".
    QString Files()
    {
        db::ConnectionPtr connection = OpenConnection();
        auto numbers = [&](const char *sql) {
            QStringList found;
            for (db::Recordset rows = connection->OpenRecordset(QLatin1String(sql)); !rows.EOF_(); rows.MoveNext())
                found.append(rows.Text(0));
            return found.join(QLatin1Char(','));
        };
        return QStringLiteral("BILLING ") + numbers("select RefNum from BILLING..tbCashORMaster order by RefNum") +
               QStringLiteral(" | INVENTORY ") +
               numbers("select RefNum from INVENTORY..tbInvStockCard order by RefNum") + QStringLiteral(" | STATION ") +
               numbers("select IDNum from STATION..tbNurseDischargeNotice order by IDNum");
    }

    // Every receipt whole in all three files or in none, and every receipt whose commit was reported there.
    void ExpectWholeReceipts(const QStringList &committed, const QString &when)
    {
        const QString files = Files();
        const QStringList lists = files.split(QStringLiteral(" | "));
        ASSERT_EQ(lists.size(), 3);
        const QString billing = lists[0].section(QLatin1Char(' '), 1);
        EXPECT_EQ(lists[1].section(QLatin1Char(' '), 1), billing) << qPrintable(when) << ": " << qPrintable(files);
        EXPECT_EQ(lists[2].section(QLatin1Char(' '), 1), billing) << qPrintable(when) << ": " << qPrintable(files);
        const QStringList held = billing.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &receipt : committed)
            EXPECT_TRUE(held.contains(receipt)) << qPrintable(when) << ": " << qPrintable(receipt) << " was committed";
    }

    // A process saving receipts from first; killed before the nth file-changing operation after its first commit
    // (0: never), or by the test when killAfterMs >= 0, that many milliseconds after its first commit. Gives each
    // "saved" line: the receipt's number and the operations so far.
    QStringList Save(int first, int count, long long n, int killAfterMs = -1)
    {
        QProcess saver;
        saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        saver.start(QStringLiteral(STANDIN_PEER), {Folder(), QStringLiteral("save"), QString::number(first),
                                                   QString::number(count), QString::number(n)});
        if (killAfterMs >= 0) {
            saver.waitForReadyRead(30000);
            QThread::msleep(ulong(killAfterMs));
            saver.kill();
        }
        saver.waitForFinished(60000);
        QStringList saved;
        for (const QByteArray &line : saver.readAllStandardOutput().split('\n'))
            if (line.startsWith("saved "))
                saved.append(QString::fromLatin1(line.mid(6)));
        return saved;
    }
    static QStringList Receipts(const QStringList &saved)
    {
        QStringList receipts;
        for (const QString &line : saved)
            receipts.append(QLatin1Char('R') + line.section(QLatin1Char(' '), 0, 0));
        return receipts;
    }
};

// A hospital whose files keep write-ahead logs (as hospitals were made before) is switched to rollback journals
// when it is opened, rows kept.
TEST_F(ReceiptsOverThreeFiles, AHospitalWithWriteAheadLogsIsSwitchedToRollbackJournalsWhenOpened)
{
    Exec(QStringLiteral("INSERT INTO BILLING..tbCashORMaster (RefNum) VALUES ('OR0000001A')"));
    QTemporaryDir dir;
    auto journal = [&](const QString &database, const char *mode) {
        sqlite3 *file = nullptr;
        sqlite3_open_v2(QFile::encodeName(db::standin::DatabaseFilePath(dir.path(), database)).constData(), &file,
                        SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt *statement = nullptr;
        const QByteArray sql = QByteArray("PRAGMA journal_mode") + mode;
        sqlite3_prepare_v2(file, sql.constData(), -1, &statement, nullptr);
        QString found;
        if (sqlite3_step(statement) == SQLITE_ROW)
            found = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        sqlite3_close(file);
        return found;
    };
    for (const QString &database : db::standin::DatabaseNames()) {
        ASSERT_TRUE(QFile::copy(db::standin::DatabaseFilePath(Folder(), database),
                                db::standin::DatabaseFilePath(dir.path(), database)));
        ASSERT_EQ(journal(database, " = WAL"), QStringLiteral("wal"));
    }
    const db::ConnectionPtr connection = db::Connection::Open(db::standin::StandinConnectionString(dir.path()));
    EXPECT_EQ(Render(connection->OpenRecordset(QStringLiteral("select RefNum from BILLING..tbCashORMaster"))),
              QStringLiteral("OR0000001A"));
    connection->Close();
    for (const QString &database : db::standin::DatabaseNames())
        EXPECT_EQ(journal(database, ""), QStringLiteral("delete")) << qPrintable(database);
}

// The process is killed before each file operation that one receipt's save makes (its statements, its journals,
// its commit in each file), and then at moments the test picks at random; after each, the receipts are read
// afresh: every one is in all three files or in none, and every receipt whose commit returned is there.
TEST_F(ReceiptsOverThreeFiles, AReceiptKilledAtAnyMomentIsWholeInEveryFileOrAbsentFromAll)
{
    // Three receipts, counting the operations of a save once the files are open: those of the second.
    const QStringList counted = Save(1, 3, 0);
    ASSERT_EQ(counted.size(), 3);
    const long long operations =
        counted[1].section(QLatin1Char(' '), 1).toLongLong() - counted[0].section(QLatin1Char(' '), 1).toLongLong();
    ASSERT_GT(operations, 0);
    QStringList committed = Receipts(counted);
    ExpectWholeReceipts(committed, QStringLiteral("without a kill"));

    int first = 100;
    for (long long n = 1; n <= operations && !HasFailure(); ++n, first += 10) {
        const QStringList saved = Save(first, 3, n);
        EXPECT_LT(saved.size(), 3) << "the process was not killed before operation " << n << " after its first save";
        committed += Receipts(saved);
        ExpectWholeReceipts(committed, QStringLiteral("killed before operation %1 of a save").arg(n));
    }
    for (int run = 0; run < 10 && !HasFailure(); ++run, first += 1000) {
        const int ms = int(QRandomGenerator::global()->bounded(40));
        committed += Receipts(Save(first, 1000, 0, ms));
        ExpectWholeReceipts(committed, QStringLiteral("killed %1 ms after its first commit").arg(ms));
    }
}

// The disk is full when the receipt's second file commits: the receipt is in no file, and the same save again
// commits it once.
TEST_F(ReceiptsOverThreeFiles, AFailedCommitInTheSecondFileLeavesNoReceiptAndTheSaveAgainMakesOne)
{
    db::ConnectionPtr connection = OpenConnection();
    auto save = [&](bool failing) {
        db::Transaction transaction(*connection);
        connection->Execute(QStringLiteral("INSERT INTO BILLING..tbCashORMaster (RefNum, CashAmount) VALUES "
                                           "('OR0000001A', 550)"));
        connection->Execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (RefNum) VALUES ('OR0000001A')"));
        connection->Execute(
            QStringLiteral("INSERT INTO STATION..tbNurseDischargeNotice (IDNum) VALUES ('OR0000001A')"));
        if (failing)
            filefaults::FailNextChangeOf(QStringLiteral("INVENTORY.sqlite"));
        transaction.Commit();
    };

    try {
        save(true);
        ADD_FAILURE() << "the commit did not fail";
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.Number, db::DbError::DiskFull) << qPrintable(error.Description);
    }
    EXPECT_TRUE(filefaults::Failed());
    EXPECT_FALSE(connection->InTransaction());
    EXPECT_EQ(Files(), QStringLiteral("BILLING  | INVENTORY  | STATION "));

    save(false);
    EXPECT_EQ(Files(), QStringLiteral("BILLING OR0000001A | INVENTORY OR0000001A | STATION OR0000001A"));
}

} // namespace
