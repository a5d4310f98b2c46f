// The receipt procedures of the maintenance windows over receipts stored as the saves store them: the header
// look-up, the line listing in its fixed column positions, and the line reversal in both of its forms.

#include "ReceiptRecords.h"

#include "fixtures/MainHospitalTest.h"
#include "main/WorkstationState.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlQuote.h"

#include <QStringList>

namespace {

class ReceiptDetailProcedures : public MainHospitalTest
{
protected:
    void SetUp() override
    {
        MainHospitalTest::SetUp();
        LogIn(QStringLiteral("CASHIER1"));
        WorkstationState::Instance().ReceiptSeries.CollectionDate = QDate(2026, 12, 13);
        receipts::Receipt r;
        r.Number = QStringLiteral("OR0000123");
        r.Lines = {
            receipts::AssessmentLine(*this, QStringLiteral("AS-7"),
                                     {{QStringLiteral("PH"), QStringLiteral("MED1"), 2, 60, QStringLiteral("A71")},
                                      {QStringLiteral("PH"), QStringLiteral("MED2"), 1, 40, QStringLiteral("A72")}}),
            receipts::SlipLine(*this, QStringLiteral("CS-100"), QStringLiteral("X-RAY CHEST"), QStringLiteral("1001"),
                               QStringLiteral("XR"), QStringLiteral("XR01"), 350)};
        receipts::Save(*this, r);
    }

    // Each row's fields joined with "|", rows joined with ";".
    QString Rows(const QString &sql, const QList<int> &fields) { return receipts::Rows(Query(sql), fields); }

    double Sum(const QString &table, const QString &column)
    {
        return Scalar(QStringLiteral("select sum(") + column + QStringLiteral(") from BILLING..") + table +
                      QStringLiteral(" where RefNum = 'OR0000123'"))
            .toDouble();
    }

    // A reversal as the cancellation sends it for one listed line (23 values) or as the TR posting does (16).
    QString Reversal(const QString &revenue, const QString &item, const QString &slip, const QString &amount, bool full,
                     const QString &receipt = QStringLiteral("OR0000123"))
    {
        QString text = QStringLiteral("billing..spCash_CancelORDetail_Slip '") + revenue + QStringLiteral("','") +
                       receipt + QStringLiteral("','1001','','") + amount +
                       QStringLiteral("','','','C','','','','12/14/2026','','") + item + QStringLiteral("','','") +
                       slip + QLatin1Char('\'');
        if (full)
            text += QStringLiteral(",'','0',0,'','','','True'");
        return text;
    }
};

TEST_F(ReceiptDetailProcedures, HeaderLookUpGivesWhatTheWindowsRead)
{
    db::Recordset row = Query(QStringLiteral("billing..sp_Cash_LoadORNumber 'OR0000123'"));
    ASSERT_FALSE(row.EOF_());
    EXPECT_EQ(row.Text(QStringLiteral("Status")), QString());
    EXPECT_EQ(row.Value(QStringLiteral("CutOffDate")).toDate(), QDate(2026, 12, 13));
    EXPECT_EQ(row.Text(QStringLiteral("PaymentFrom")), QStringLiteral("DELA CRUZ, JUAN"));
    EXPECT_EQ(row.Text(QStringLiteral("IDNum")), QStringLiteral("1001"));
    EXPECT_EQ(row.Text(QStringLiteral("PaymentFor")), QStringLiteral("CASH"));
    EXPECT_TRUE(Query(QStringLiteral("billing..sp_Cash_LoadORNumber 'OR9'")).EOF_());
}

TEST_F(ReceiptDetailProcedures, LinesListItemsOfALineAndALineWithoutItemsInFixedPositions)
{
    db::Recordset rows = Query(QStringLiteral("billing..spCash_ORDetail 'OR0000123', 'I'"));
    EXPECT_GE(rows.FieldCount(), 25);
    // 1 receipt, 2 revenue, 4 amount, 5 ID number, 12 date, 13 item, 14 quantity, 18 slip, 25 stock amount.
    EXPECT_EQ(Rows(QStringLiteral("billing..spCash_ORDetail 'OR0000123', 'I'"), {1, 2, 4, 5, 12, 13, 14, 18, 25}),
              QStringLiteral("OR0000123|PH|60|1001|12/13/2026|MED1|2|AS-7|60;"
                             "OR0000123|PH|40|1001|12/13/2026|MED2|1|AS-7|40;"
                             "OR0000123|XR|350|1001|12/13/2026|XR01|1|CS-100|350"));
    EXPECT_EQ(Rows(QStringLiteral("billing..spCash_ORDetail 'OR0000123', 'I'"), {15}), QStringLiteral(";;X-RAY CHEST"));
}

TEST_F(ReceiptDetailProcedures, ReversalOfEveryLineLeavesTheReceiptAtZeroAndTheSlipPayable)
{
    for (bool full : {true, false}) {
        SCOPED_TRACE(full ? "23 values" : "16 values");
        Exec(QStringLiteral("delete from BILLING..tbCashTrans where IsReversal = 1"));
        Exec(QStringLiteral("delete from BILLING..tbCashChargeSlips where IsReversal = 1"));
        Exec(QStringLiteral("update BILLING..tbBillChargeSlipHeader set PaidORNumber = 'OR0000123'"));
        Exec(Reversal(QStringLiteral("PH"), QStringLiteral("MED1"), QStringLiteral("AS-7"), QStringLiteral("-60"),
                      full));
        Exec(Reversal(QStringLiteral("PH"), QStringLiteral("MED2"), QStringLiteral("AS-7"), QStringLiteral("-40"),
                      full));
        Exec(Reversal(QStringLiteral("XR"), QStringLiteral("XR01"), QStringLiteral("CS-100"), QStringLiteral("-350"),
                      full));
        EXPECT_EQ(Sum(QStringLiteral("tbCashTrans"), QStringLiteral("NetAmount")), 0.0);
        EXPECT_EQ(Sum(QStringLiteral("tbCashTrans"), QStringLiteral("Quantity")), 0.0);
        // The line of two items is reversed once.
        EXPECT_EQ(Sum(QStringLiteral("tbCashChargeSlips"), QStringLiteral("NetAmount")), 0.0);
        EXPECT_EQ(Scalar(QStringLiteral("select count(*) from BILLING..tbCashChargeSlips where IsReversal = 1")),
                  QVariant(2));
        EXPECT_TRUE(Scalar(QStringLiteral("select PaidORNumber from BILLING..tbBillChargeSlipHeader")).isNull());
        EXPECT_EQ(Scalar(QStringLiteral("select count(*) from BILLING..tbCashTrans where IsReversal = 1 and "
                                        "DebitCard = 1"))
                      .toInt(),
                  full ? 2 : 0);
        // The listing still shows the receipt's own lines, never the reversal rows.
        EXPECT_EQ(Rows(QStringLiteral("billing..spCash_ORDetail 'OR0000123', 'O'"), {4}), QStringLiteral("60;40;350"));
    }
}

// The adjustment's new number counts the number's earlier adjustments by a LIKE that the key's index serves as a
// range: case-blind, never another number that begins with this one, and a wildcard in the number matching as the
// LIKE has it.
TEST_F(ReceiptDetailProcedures, TheReleasedNumberCountsTheNumbersEarlierAdjustments)
{
    const struct
    {
        const char *number;
        QStringList onFile;
        const char *released;
    } cases[] = {
        {"OR0000200",
         {QStringLiteral("or0000200-a1"), QStringLiteral("OR00002004-A1"), QStringLiteral("OR0000200-B1")},
         "OR0000200-A2"},
        {"OR0000201", {}, "OR0000201-A1"},
        {"OR_77", {QStringLiteral("OR_77"), QStringLiteral("ORX77-A1")}, "OR_77-A2"},
    };
    for (const auto &c : cases) {
        const QString number = QString::fromUtf8(c.number);
        for (const QString &other : c.onFile)
            Insert(QStringLiteral("BILLING..tbCashORMaster"), {{QStringLiteral("RefNum"), other}});
        if (!c.onFile.contains(number))
            Insert(QStringLiteral("BILLING..tbCashORMaster"), {{QStringLiteral("RefNum"), number}});
        Exec(QStringLiteral("billing..spCash_AdjustORNumber ") + db::SqlQuote(number));
        EXPECT_EQ(Scalar(QStringLiteral("select count(*) from BILLING..tbCashORMaster where RefNum = ") +
                         db::SqlQuote(QString::fromUtf8(c.released)))
                      .toInt(),
                  1)
            << c.number;
    }
}

// A line reversed since it was listed has nothing open left to reverse: the reversal sent again fails and writes
// nothing, so that no posting says it gave back a line it did not. Two alike line records without items (a company's
// lump sum of two lines of one amount, under its code) are reversed one at each call, by either procedure.
TEST_F(ReceiptDetailProcedures, AReversalWithNothingOpenLeftFails)
{
    receipts::Receipt lumpSum;
    lumpSum.Number = QStringLiteral("OR0000124");
    const receipts::Line line{QStringLiteral("C003"), QStringLiteral("CP"), QString(), 500, {}};
    lumpSum.Lines = {line, line};
    receipts::Save(*this, lumpSum);
    const QString item =
        Scalar(QStringLiteral("select TransID from BILLING..tbCashTrans where ItemID = 'MED1'")).toString();
    const auto detailed = [](const QString &receipt, const QString &revenue, const QString &itemID, const QString &slip,
                             const QString &amount, const QString &transID) -> QString {
        return QStringLiteral("billing..sp_Cash_CancelORDetail_Detailed '") + revenue + QStringLiteral("', '") +
               receipt + QStringLiteral("', '1001', '', '") + amount +
               QStringLiteral("', 'CASHIER1', 'C', '', '', '', '', '12/14/2026', '") + itemID +
               QStringLiteral("','', '','','', '1', '") + slip + QStringLiteral("', '") + transID +
               QStringLiteral("', '', '', 0");
    };
    const struct
    {
        const char *name;
        QString text;
        int reversals; // the calls that reverse something before one fails
    } cases[] = {
        {"an item, as the cancellation sends it",
         Reversal(QStringLiteral("PH"), QStringLiteral("MED1"), QStringLiteral("AS-7"), QStringLiteral("-60"), true),
         1},
        {"an item, as the TR posting sends it",
         Reversal(QStringLiteral("PH"), QStringLiteral("MED1"), QStringLiteral("AS-7"), QStringLiteral("-60"), false),
         1},
        {"an item, as the line adjustment sends it",
         detailed(QStringLiteral("OR0000123"), QStringLiteral("PH"), QStringLiteral("MED1"), QStringLiteral("AS-7"),
                  QStringLiteral("-60"), item),
         1},
        {"a line without items, as the cancellation sends it",
         Reversal(QStringLiteral("XR"), QStringLiteral("XR01"), QStringLiteral("CS-100"), QStringLiteral("-350"), true),
         1},
        {"two alike lines without items, as the cancellation sends them",
         Reversal(QStringLiteral("CP"), QString(), QStringLiteral("C003"), QStringLiteral("-500"), true,
                  QStringLiteral("OR0000124")),
         2},
        {"two alike lines without items, as the line adjustment sends them",
         detailed(QStringLiteral("OR0000124"), QStringLiteral("CP"), QString(), QStringLiteral("C003"),
                  QStringLiteral("-500"), QString()),
         2},
    };
    const QString reversals =
        QStringLiteral("select (select count(*) from BILLING..tbCashTrans where IsReversal = 1) "
                       "+ (select count(*) from BILLING..tbCashChargeSlips where IsReversal = 1)");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Exec(QStringLiteral("delete from BILLING..tbCashTrans where IsReversal = 1"));
        Exec(QStringLiteral("delete from BILLING..tbCashChargeSlips where IsReversal = 1"));
        int written = 0;
        for (int call = 1; call <= c.reversals; ++call) {
            EXPECT_NO_THROW(Exec(c.text)) << "call " << call;
            const int now = Scalar(reversals).toInt();
            EXPECT_GT(now, written) << "call " << call << " reversed something";
            written = now;
        }
        EXPECT_THROW(Exec(c.text), db::DbError);
        EXPECT_EQ(Scalar(reversals).toInt(), written) << "the failed call wrote nothing";
    }
}

} // namespace
