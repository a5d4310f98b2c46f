// The plan check of the tests (fixtures/QueryPlans.h) on texts whose reads are known: a table is named by what
// the statement's program reads, so a view's own scan counts whatever name the text gives the view, a subquery's
// rows never count as a table, and a min() or max() over an index reads one row; an index read by a revenue code
// alone counts as a read of the hospital's rows of that code.

#include "fixtures/QueryPlans.h"
#include "fixtures/HospitalTest.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

struct Case
{
    const char *text;
    const char *readWhole;     // a table read whole or by a code alone ("DATABASE.table"), or empty for none
    const char *how = "whole"; // how: "whole", or "by <column> alone"
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.text;
}

class PlanCheck : public HospitalTest, public ::testing::WithParamInterface<Case>
{};

TEST_P(PlanCheck, NamesTheTableTheStatementReadsWhole)
{
    const Case &c = GetParam();
    Db();
    db::standin::StandinServer::ForFolder(Folder())->InstallProcedure(
        QStringLiteral("BILLING"), QStringLiteral("fn_PlanCheck"), true,
        QStringLiteral("-- parameters: @Text varchar(20)\n"
                       "SELECT count(*) FROM BILLING.tbCashORMaster WHERE PaymentFor = @Text;\n"));
    // The out-patients' charges by revenue code alone, as an index of a hospital could have them.
    ASSERT_EQ(sqlite3_exec(db::standin::StandinServer::ForFolder(Folder())->Handle(),
                           "CREATE INDEX BILLING.ixPlanCheckRevenue ON tbBillOPDailyOut (RevenueID)", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    QueryPlans plans(Folder());
    QList<QueryPlans::Statement> kept;
    const QStringList scans = plans.FullScans({QString::fromLatin1(c.text)}, &kept);
    // The statements kept, read again alone, are judged as the whole check judged them: in the procedure or the
    // function that holds them, named with the text that was sent.
    EXPECT_EQ(plans.FullScansAgain(kept), scans);
    if (*c.readWhole == 0) {
        EXPECT_TRUE(scans.isEmpty()) << qPrintable(scans.join(QLatin1Char('\n')));
    } else {
        const QString named =
            QStringLiteral("reads ") + QString::fromLatin1(c.readWhole) + QLatin1Char(' ') + QString::fromLatin1(c.how);
        EXPECT_TRUE(std::any_of(scans.begin(), scans.end(), [&](const QString &scan) {
            return scan.startsWith(named);
        })) << qPrintable(scans.join(QLatin1Char('\n')));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlanCheck,
    ::testing::Values(
        Case{"select RefNum from BILLING..tbCashORMaster where RefNum = 'OR1'", ""},
        Case{"select RefNum from BILLING..tbCashORMaster where PaymentFrom = 'X'", "BILLING.tbCashORMaster"},
        // The day view called by the alias its own receipts have inside it: its scan of them still counts.
        Case{"select m.RefNum from BILLING..vwCashCollection m where m.PaymentFor = 'X'", "BILLING.tbCashORMaster"},
        Case{"select m.RefNum from BILLING..vwCashCollection m where m.CollectionDate >= '01/07/2024' and "
             "m.CollectionDate < '01/08/2024'",
             ""},
        // A subquery named as a table's alias elsewhere: its rows are its own.
        Case{"select m.RefNum from (select RefNum from BILLING..tbCashORMaster where RefNum = 'OR1' group by RefNum) "
             "m union all select m.RefNum from BILLING..tbCashORMaster m where m.RefNum = 'OR2'",
             ""},
        Case{"select max(RefNum) from BILLING..tbCashORMaster", ""},
        Case{"select count(*) from BILLING..tbCashTrans", "BILLING.tbCashTrans"},
        // A revenue code's rows of every receipt and patient: by an index of the code, or by the fee lines' index.
        Case{"select sum(Amount) from BILLING..tbBillOPDailyOut where RevenueID = 'PH'", "BILLING.tbBillOPDailyOut",
             "by RevenueID alone"},
        Case{"select sum(Amount) from BILLING..tbBillOPDailyOut where IDNum = '5001B' and RevenueID = 'PH'", ""},
        Case{"select sum(Amount) from BILLING..tbCashTrans where RevenueID = 'MD'", "BILLING.tbCashTrans"},
        Case{"select sum(Amount) from BILLING..tbCashTrans where RevenueID = 'MD' and RefNum = 'OR1'", ""},
        // A table that does not grow (the cashier's shifts) may be read whole.
        Case{"select * from BILLING..tbCashShift where BeginHour = 6", ""},
        Case{"update BILLING..tbCashCreditAdvise set RecordStatus = 'P' where Payee = 'X'",
             "BILLING.tbCashCreditAdvise"},
        // A function of the hospital's files reads what its own statement reads.
        Case{"select Billing.dbo.fn_PlanCheck('X')", "BILLING.tbCashORMaster"},
        Case{"select Billing.dbo.fn_PlanCheck(RefNum) from BILLING..tbCashORMaster where RefNum = 'OR1'",
             "BILLING.tbCashORMaster"},
        // The searches for a text anywhere inside a name or a number may read their own table whole, and no other.
        Case{"BILLING..spCash_InquiryList '01/07/2024','OR','1'", ""},
        Case{"Billing..spCash_SearchDepositPatient 'SANTOS', '0'", ""},
        Case{"select RefNum from BILLING..tbCashORMaster where PaymentFrom like '%OR%'", "BILLING.tbCashORMaster"}));

// A statement kept by the check keeps the indexes its program opens, those its triggers search by and the one an
// update or a delete searches by (which it opens to write) among them: with such an index dropped, the statement read
// again alone reads what the whole check reads.
class KeptStatements : public HospitalTest
{};

TEST_F(KeptStatements, AreReadAgainAsAWholeCheckReadsThemWithAnIndexDropped)
{
    Db();
    // The receipt's memos marked as its cancellation is recorded.
    ASSERT_EQ(sqlite3_exec(db::standin::StandinServer::ForFolder(Folder())->Handle(),
                           "CREATE TRIGGER BILLING.trPlanCheckCancelled AFTER INSERT ON tbCashCancelledOR BEGIN "
                           "UPDATE tbCashCreditAdvise SET RecordStatus = 'C' WHERE ORNumber = NEW.Refnum; END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const QString index = QStringLiteral("BILLING.ixCashCreditAdviseORNumber");
    for (const char *sent : {"delete from BILLING..tbCashCreditAdvise where ORNumber = 'OR1'",
                             "insert into BILLING..tbCashCancelledOR (Refnum, Reason) values ('OR1', 'WRONG PAYOR')"}) {
        SCOPED_TRACE(sent);
        const QString text = QString::fromLatin1(sent);
        QueryPlans plans(Folder());
        QList<QueryPlans::Statement> kept;
        EXPECT_EQ(plans.FullScans({text}, &kept), QStringList());
        EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const QueryPlans::Statement &statement) {
            return statement.indexesOpened.contains(index);
        }));
        ASSERT_TRUE(plans.DropIndex(index));
        const QStringList again = plans.FullScansAgain(kept);
        EXPECT_EQ(again, plans.FullScans({text}));
        EXPECT_TRUE(std::any_of(again.begin(), again.end(), [](const QString &scan) {
            return scan.startsWith(QStringLiteral("reads BILLING.tbCashCreditAdvise whole in: "));
        })) << qPrintable(again.join(QLatin1Char('\n')));
        plans.RestoreIndexes();
    }
}

// The day's money finds the rows of each give-back by its receipt beside its moment, never by the moment alone:
// a cancellation dates its rows with the day alone, so on a busy day hundreds of rows share one moment, and a
// look-up by the moment alone would read all of them for each give-back of the day. Both the day's read and the
// books check's read of every day.
class DayViewPlan : public HospitalTest
{};

TEST_F(DayViewPlan, FindsEachGiveBackByItsReceiptBesideTheMoment)
{
    Db();
    const std::shared_ptr<db::standin::StandinServer> server = db::standin::StandinServer::ForFolder(Folder());
    static const QRegularExpression byMomentAlone(
        QStringLiteral("USING (?:COVERING )?INDEX \\S+ \\((?:\\w*Date)=\\?\\)$"));
    for (const char *text : {"select * from BILLING..vwCashCollection where CollectionDate >= '01/07/2024' and "
                             "CollectionDate < '01/08/2024'",
                             "SELECT RefNum, sum(Collected) AS Given FROM BILLING..vwCashCollection WHERE Receipts = 0 "
                             "GROUP BY RefNum"}) {
        std::vector<QVariant> literals;
        const auto translation = server->Translate(QString::fromLatin1(text), QStringLiteral("BILLING"), &literals);
        QStringList plan, byMoment;
        for (const db::standin::BatchItem &item : translation->items) {
            sqlite3_stmt *statement = nullptr;
            const QByteArray explain = (QStringLiteral("EXPLAIN QUERY PLAN ") + item.statement.sql).toUtf8();
            ASSERT_EQ(sqlite3_prepare_v2(server->Handle(), explain.constData(), -1, &statement, nullptr), SQLITE_OK)
                << sqlite3_errmsg(server->Handle());
            while (sqlite3_step(statement) == SQLITE_ROW)
                plan << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 3)));
            sqlite3_finalize(statement);
        }
        for (const QString &line : plan) {
            if (byMomentAlone.match(line).hasMatch())
                byMoment << line;
        }
        EXPECT_TRUE(byMoment.isEmpty()) << text << "\n" << qPrintable(byMoment.join(QLatin1Char('\n')));
        EXPECT_FALSE(plan.isEmpty()) << text;
    }
}

} // namespace
