// The transaction guard: it commits what it began, rolls back what it was left with, joins a transaction
// already open on its connection without ending it, and never throws from its destructor.

#include "StandinFixture.h"

#include "platform/db/Transaction.h"

#include <stdexcept>

namespace {

class TransactionGuard : public StandinTest
{
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        Exec(QStringLiteral("CREATE TABLE BILLING..tbCashDumpOR (UserID varchar(10) NULL, Line varchar(50) NULL)"));
    }

    QString Lines() { return Rows(QStringLiteral("select Line from BILLING..tbCashDumpOR order by Line")); }
    void Write(db::Connection &connection, const char *line)
    {
        connection.Execute(
            QStringLiteral("INSERT INTO BILLING..tbCashDumpOR VALUES ('U1', '%1')").arg(QLatin1String(line)));
    }
};

TEST_F(TransactionGuard, CommitKeepsEveryWriteAndEndsTheTransaction)
{
    db::ConnectionPtr save = OpenConnection();
    {
        db::Transaction transaction(save);
        EXPECT_TRUE(transaction.Owns());
        EXPECT_TRUE(save->InTransaction());
        Write(*save, "first");
        Write(*save, "second");
        transaction.Commit();
        EXPECT_FALSE(save->InTransaction());
    }
    EXPECT_EQ(Lines(), QStringLiteral("first;second"));
}

TEST_F(TransactionGuard, LeftWithoutCommitItRollsEveryWriteBack)
{
    db::ConnectionPtr save = OpenConnection();
    EXPECT_THROW(
        {
            db::Transaction transaction(*save);
            Write(*save, "first");
            save->Execute(QStringLiteral("INSERT INTO BILLING..tbNoSuchTable VALUES (1)"));
            transaction.Commit();
        },
        db::DbError);
    EXPECT_FALSE(save->InTransaction());
    EXPECT_EQ(Lines(), QString());

    {
        db::Transaction transaction(*save);
        Write(*save, "abandoned");
    } // an early return: no Commit
    EXPECT_FALSE(save->InTransaction());
    EXPECT_EQ(Lines(), QString());
}

TEST_F(TransactionGuard, JoinsAnOpenTransactionAndLeavesItsEndToItsOwner)
{
    db::ConnectionPtr save = OpenConnection();
    db::Transaction outer(*save);
    {
        db::Transaction inner(*save);
        EXPECT_FALSE(inner.Owns());
        Write(*save, "inner");
        inner.Commit();
        EXPECT_TRUE(save->InTransaction()); // still the outer one's
    }
    {
        db::Transaction inner(*save);
        Write(*save, "left");
    } // an inner guard left without Commit does not end the outer transaction either
    EXPECT_TRUE(save->InTransaction());
    outer.Commit();
    EXPECT_EQ(Lines(), QStringLiteral("inner;left"));
}

TEST_F(TransactionGuard, ItsDestructorNeverThrowsEvenWhenTheConnectionIsGone)
{
    db::ConnectionPtr save = OpenConnection();
    EXPECT_THROW(
        {
            db::Transaction transaction(*save);
            Write(*save, "lost");
            save->Close();
            throw std::runtime_error("the save's own error");
        },
        std::runtime_error);
    EXPECT_EQ(Lines(), QString());
    EXPECT_THROW(db::Transaction(db::ConnectionPtr()), db::DbError);
}

} // namespace
