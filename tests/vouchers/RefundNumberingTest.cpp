// Numbering the tagged refund transactions under the last number on file, in one transaction.

#include "VouchersTest.h"

#include "main/modLockedReads.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "vouchers/clsRefundVouchers.h"

#include <QProcess>
#include <QSet>

namespace {

using namespace clsRefundVouchers;

// Fixture with six refund transactions, IDs 1 to 6, dated January 1 to 6, 2024, for patients 101
// to 106 and doctor D001, and a list with rows 2, 5 and 6 tagged.
class RefundNumbering : public VouchersTest
{
protected:
    void SetUp() override
    {
        VouchersTest::SetUp();
        for (int id = 1; id <= 6; ++id)
            AddRefund(id, QStringLiteral("01/0%1/2024").arg(id), QStringLiteral("10%1").arg(id), QStringLiteral("D001"),
                      QStringLiteral("House Case"), 1000);
        FillList(list, {{"01/01/2024", "101", "D001", false},
                        {"01/02/2024", "102", "D001", true},
                        {"01/03/2024", "103", "D001", false},
                        {"01/04/2024", "104", "D001", false},
                        {"01/05/2024", "105", "D001", true},
                        {"01/06/2024", "106", "D001", true}});
        // The setup's inserts are cleared from the trace, so tests see only the Save's statements.
        ClearTrace();
    }

    // Saves the list as refused: the refusal's message ("numbered" when the Save went through) and title.
    QString Refusal(ui::GridModel &tagged, QString *title = nullptr)
    {
        // A refusal arrives as PostingRefused; its message is returned, and its title too when a
        // place for it is given.
        try {
            SaveRefundVoucherNumbers(*Db(), tagged, QStringLiteral("01/15/2024"));
        } catch (const PostingRefused &refused) {
            if (title)
                *title = refused.Title;
            return refused.Message;
        }
        // No exception was thrown, whatever result the Save returned.
        return QStringLiteral("numbered");
    }

    // The six-row list from SetUp, with rows 2, 5 and 6 tagged.
    ui::GridModel list;
};

TEST(LastVoucherCounter, ReadsTheDigitsThatEndTheText)
{
    // Each stored text with the counter read from its trailing digits, or -1 where
    // LastVoucherCounter gives no value. RF2147483648 is one past the largest qint32, 2147483647,
    // and RF12A ends in a letter.
    const struct
    {
        const char *stored;
        qint32 counter; // -1: not a valid last number
    } cases[] = {
        {"RF00000123", 123},  {"RF0000000045", 45}, // twelve characters
        {"RF12", 12},                               // a short form is read as it stands, never as 0
        {"00000007", 7},      {"RF2147483647", 2147483647},
        {"RF2147483648", -1}, // beyond the 32-bit counter
        {"RF", -1},           {"", -1},
        {"RF12A", -1},
    };
    for (const auto &c : cases) {
        const std::optional<qint32> counter = LastVoucherCounter(QString::fromLatin1(c.stored));
        EXPECT_EQ(counter.value_or(-1), c.counter) << c.stored;
    }
}

TEST_F(RefundNumbering, NumbersTheTaggedRowsInListOrderAndRecordsThemWithTheNewLastNumber)
{
    // With RF00000120 on file, the three tagged rows get 121, 122 and 123 in list order.
    SetLastNumber(QStringLiteral("RF00000120"));
    const SaveResult result = SaveRefundVoucherNumbers(*Db(), list, QStringLiteral("01/15/2024"));
    EXPECT_EQ(result.Result, SaveResult::Saved);
    EXPECT_EQ(Column(list, AssignedRefundNo), QStringList({"", "RF00000121", "", "", "RF00000122", "RF00000123"}));
    // One UpdateVoucherNo per tagged row (the number, the row's date twice, patient, doctor and
    // process date), then the new last number once.
    EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..spCash")),
              QStringList({"Billing..spCash_UpdateVoucherNo 'RF00000121', '01/02/2024', '01/02/2024', '102', 'D001', "
                           "'01/15/2024'",
                           "Billing..spCash_UpdateVoucherNo 'RF00000122', '01/05/2024', '01/05/2024', '105', 'D001', "
                           "'01/15/2024'",
                           "Billing..spCash_UpdateVoucherNo 'RF00000123', '01/06/2024', '01/06/2024', '106', 'D001', "
                           "'01/15/2024'",
                           "Billing..spCash_UpdatNextVoucher 'RF00000123'"}));
    // The counter row is read once, with TABLOCKX and HOLDLOCK, which ask for an exclusive table
    // lock held until the transaction ends.
    EXPECT_EQ(TraceStartingWith(QStringLiteral("SELECT NextVoucherNo")),
              QStringList({"SELECT NextVoucherNo FROM billing..tbCashNextVoucher WITH (TABLOCKX, HOLDLOCK)"}));
    EXPECT_EQ(Numbers(), QStringLiteral("1= 2=RF00000121 3= 4= 5=RF00000122 6=RF00000123"));
    EXPECT_EQ(LastNumber(), QStringLiteral("RF00000123"));
    // The process date passed to the Save is stored on the numbered transaction.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT convert(varchar(10), ProcessDate, 101) FROM BILLING..tbCashDoctorRefund "
                                    "WHERE TransID = 2"))
                  .toString(),
              QStringLiteral("01/15/2024"));
}

TEST_F(RefundNumbering, TheLastNumberOnFileDecidesWhereNumberingGoesOn)
{
    const struct
    {
        const char *stored; // null: the table has no row
        const char *first;
    } cases[] = {
        {nullptr, "RF00000002"},        // as the numbering has always started
        {"RF12", "RF00000013"},         // not read as 0: early numbers are never issued again
        {"RF0000000045", "RF00000046"}, // a longer text: its last digits
    };
    for (const auto &c : cases) {
        // Each case starts with no counter row and no numbers.
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashNextVoucher"));
        Exec(QStringLiteral("UPDATE BILLING..tbCashDoctorRefund SET VoucherNo = NULL"));
        if (c.stored)
            SetLastNumber(QString::fromLatin1(c.stored));
        ui::GridModel one;
        // One tagged row, for patient 102.
        FillList(one, {{"01/02/2024", "102", "D001", true}});
        EXPECT_EQ(SaveRefundVoucherNumbers(*Db(), one, QStringLiteral("01/15/2024")).Result, SaveResult::Saved);
        // The next number is written with eight digits: RF12 gives 13, written RF00000013. With no
        // row on file the first number is RF00000002.
        EXPECT_EQ(one.TextMatrix(1, AssignedRefundNo), QString::fromLatin1(c.first)) << (c.stored ? c.stored : "none");
        EXPECT_EQ(LastNumber(), QString::fromLatin1(c.first));
    }
}

TEST_F(RefundNumbering, RefusesALastNumberThatEndsInNoDigitOrNothingTaggedAndWritesNothing)
{
    // RFXX ends in no digit, so the Save returns InvalidLastNumber and reports the text on file.
    SetLastNumber(QStringLiteral("RFXX"));
    SaveResult result = SaveRefundVoucherNumbers(*Db(), list, QStringLiteral("01/15/2024"));
    EXPECT_EQ(result.Result, SaveResult::InvalidLastNumber);
    EXPECT_EQ(result.LastNumberOnFile, QStringLiteral("RFXX"));

    SetLastNumber(QStringLiteral("RF00000120"));
    ui::GridModel untagged;
    FillList(untagged, {{"01/02/2024", "102", "D001", false}});
    untagged.SetTextMatrix(1, AssignedRefundNo, QStringLiteral("RF00000099")); // left by an earlier failure
    // A number left in an untagged row does not count as tagged.
    result = SaveRefundVoucherNumbers(*Db(), untagged, QStringLiteral("01/15/2024"));
    EXPECT_EQ(result.Result, SaveResult::NothingTagged);
    // Nothing is sent, and the counter and the numbers stay as they were.
    EXPECT_TRUE(TraceStartingWith(QStringLiteral("Billing..spCash")).isEmpty());
    EXPECT_EQ(LastNumber(), QStringLiteral("RF00000120"));
    EXPECT_EQ(Numbers(), QStringLiteral("1= 2= 3= 4= 5= 6="));
}

// The numbers end at RF99999999, the last that eight digits hold: a Save that would go past it numbers nothing.
TEST_F(RefundNumbering, NumbersUpToTheLastThatEightDigitsHoldAndNeverPastIt)
{
    // Three tagged rows after RF99999996 take 97, 98 and 99, the last that fits.
    SetLastNumber(QStringLiteral("RF99999996"));
    SaveResult result = SaveRefundVoucherNumbers(*Db(), list, QStringLiteral("01/15/2024"));
    EXPECT_EQ(result.Result, SaveResult::Saved);
    EXPECT_EQ(LastNumber(), QStringLiteral("RF99999999"));

    // Two tagged rows: after RF99999998 the second would be RF100000000, so the whole Save is
    // refused rather than numbered in part.
    for (const char *onFile : {"RF99999998", "RF99999999", "RF100000000"}) {
        // Failures name the number on file.
        SCOPED_TRACE(onFile);
        SetLastNumber(QString::fromLatin1(onFile));
        ui::GridModel tagged;
        FillList(tagged, {{"01/01/2024", "101", "D001", true}, {"01/03/2024", "103", "D001", true}});
        ClearTrace();
        result = SaveRefundVoucherNumbers(*Db(), tagged, QStringLiteral("01/15/2024"));
        EXPECT_EQ(result.Result, SaveResult::NumbersUsedUp);
        EXPECT_EQ(result.LastNumberOnFile, QString::fromLatin1(onFile));
        EXPECT_TRUE(TraceStartingWith(QStringLiteral("Billing..spCash")).isEmpty());
        EXPECT_EQ(LastNumber(), QString::fromLatin1(onFile));
        // The list gets no numbers either.
        EXPECT_EQ(tagged.TextMatrix(1, AssignedRefundNo), QString());
        EXPECT_EQ(tagged.TextMatrix(2, AssignedRefundNo), QString());
    }
}

TEST_F(RefundNumbering, AFailureInTheMiddleLeavesTheDatabaseUnchangedAndTheNumbersInTheList)
{
    SetLastNumber(QStringLiteral("RF00000120"));
    // The counter update, sent after the three UpdateVoucherNo calls, is replaced by one that
    // fails.
    db::standin::InstallProcedure(*Db(), QStringLiteral("BILLING"), QStringLiteral("spCash_UpdatNextVoucher"), false,
                                  QStringLiteral("-- parameters: @NextVoucherNo varchar(20)\n"
                                                 "SELECT NoSuchColumn FROM BILLING.tbCashNextVoucher;\n"));
    // The database error reaches the caller.
    EXPECT_THROW(SaveRefundVoucherNumbers(*Db(), list, QStringLiteral("01/15/2024")), db::DbError);
    // The transaction is ended, and the three number updates are undone with it.
    EXPECT_FALSE(Db()->InTransaction());
    EXPECT_EQ(Numbers(), QStringLiteral("1= 2= 3= 4= 5= 6="));
    EXPECT_EQ(LastNumber(), QStringLiteral("RF00000120"));
    // The list still holds the numbers given before the failure, and the tags stay, so the list no
    // longer matches the database.
    EXPECT_EQ(Column(list, AssignedRefundNo), QStringList({"", "RF00000121", "", "", "RF00000122", "RF00000123"}));
    EXPECT_EQ(Column(list, TagMark), QStringList({"", "*", "", "", "*", "*"}));
}

TEST_F(RefundNumbering, TwoWorkstationsNeverIssueOneNumberTwice)
{
    // Fifteen transactions for each side: patients P1 to P15 for the peer process and W1 to W15
    // for this one.
    constexpr int kEach = 15;
    for (int i = 1; i <= kEach; ++i) {
        AddRefund(100 + i, QStringLiteral("01/10/2024"), QStringLiteral("P%1").arg(i), QStringLiteral("D001"),
                  QStringLiteral("House Case"), 1000);
        AddRefund(200 + i, QStringLiteral("01/10/2024"), QStringLiteral("W%1").arg(i), QStringLiteral("D001"),
                  QStringLiteral("House Case"), 1000);
    }
    SetLastNumber(QStringLiteral("RF00000120"));
    QProcess peer;
    // The peer's error output goes to the test's output; its standard output is kept for the done
    // check.
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The peer program is started with the test's Folder(), the P prefix and the count, and
    // numbers alongside the loop below.
    peer.start(QStringLiteral(VOUCHER_PEER), {Folder(), QStringLiteral("P"), QString::number(kEach)});
    ASSERT_TRUE(peer.waitForStarted(10000));
    // This side saves one tagged row at a time, so each Save reads and raises the counter while
    // the peer may be doing the same.
    for (int i = 1; i <= kEach; ++i) {
        ui::GridModel one;
        const QByteArray id = QStringLiteral("W%1").arg(i).toLatin1();
        FillList(one, {{"01/10/2024", id.constData(), "D001", true}});
        SaveRefundVoucherNumbers(*Db(), one, QStringLiteral("01/11/2024"));
    }
    ASSERT_TRUE(peer.waitForFinished(60000));
    EXPECT_EQ(QString::fromLocal8Bit(peer.readAllStandardOutput()).trimmed(), QStringLiteral("done"));

    QSet<QString> numbers;
    db::Recordset rs = Query(QStringLiteral("SELECT VoucherNo FROM BILLING..tbCashDoctorRefund WHERE TransID > 100"));
    for (; !rs.EOF_(); rs.MoveNext())
        numbers.insert(rs.Text(QStringLiteral("VoucherNo")));
    // Thirty distinct numbers and no empty one: no number was issued twice and no row was left
    // out.
    EXPECT_EQ(numbers.size(), 2 * kEach);
    EXPECT_FALSE(numbers.contains(QString()));
    // 120 + 30 = 150, written with eight digits: RF00000150.
    EXPECT_EQ(LastNumber(), QStringLiteral("RF%1").arg(120 + 2 * kEach, 8, 10, QLatin1Char('0')));
}

// The list was loaded here before another workstation numbered one of its tagged transactions: the Save is
// refused naming that transaction, writes nothing and leaves the last number as the other left it; with the
// transaction left out the rest are numbered once each.
TEST_F(RefundNumbering, ATransactionNumberedAtAnotherWorkstationSinceTheLoadRefusesTheSave)
{
    SetLastNumber(QStringLiteral("RF00000120"));
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The peer numbers patient 105's transaction of 01/05/2024, taking RF00000121 after this list
    // was loaded.
    peer.start(QStringLiteral(VOUCHER_PEER), {Folder(), QStringLiteral("number"), QStringLiteral("01/05/2024"),
                                              QStringLiteral("105"), QStringLiteral("D001")});
    ASSERT_TRUE(peer.waitForFinished(60000));
    ASSERT_EQ(QString::fromLocal8Bit(peer.readAllStandardOutput()).trimmed(), QStringLiteral("done"));
    ClearTrace();

    QString title;
    // The Save is refused because tagged row 5 already has a number on file, and the message names
    // that transaction and its number.
    EXPECT_EQ(Refusal(list, &title), QStringLiteral("Refund transaction of patient 105, doctor D001 dated 01/05/2024 "
                                                    "has already been assigned Refund No. RF00000121. Refresh the "
                                                    "list before you process and save it."));
    EXPECT_EQ(title, QStringLiteral("Warning"));
    EXPECT_FALSE(Db()->InTransaction());
    EXPECT_TRUE(TraceStartingWith(QStringLiteral("Billing..spCash")).isEmpty());
    EXPECT_EQ(Numbers(), QStringLiteral("1= 2= 3= 4= 5=RF00000121 6="));
    EXPECT_EQ(LastNumber(), QStringLiteral("RF00000121"));
    // A refusal writes no numbers into the list, and the tags stay.
    EXPECT_EQ(Column(list, AssignedRefundNo), QStringList({"", "", "", "", "", ""}));
    EXPECT_EQ(Column(list, TagMark), QStringList({"", "*", "", "", "*", "*"}));

    // Untagging row 5 leaves rows 2 and 6, which take 122 and 123 after the peer's 121.
    list.SetTextMatrix(5, TagMark, QString());
    EXPECT_EQ(SaveRefundVoucherNumbers(*Db(), list, QStringLiteral("01/15/2024")).Result, SaveResult::Saved);
    EXPECT_EQ(Numbers(), QStringLiteral("1= 2=RF00000122 3= 4= 5=RF00000121 6=RF00000123"));
    EXPECT_EQ(LastNumber(), QStringLiteral("RF00000123"));

    // A tagged transaction no longer on file is refused too.
    Exec(QStringLiteral("DELETE FROM BILLING..tbCashDoctorRefund WHERE TransID = 4"));
    ui::GridModel gone;
    FillList(gone, {{"01/04/2024", "104", "D001", true}});
    EXPECT_EQ(Refusal(gone), QStringLiteral("Refund transaction of patient 104, doctor D001 dated 01/04/2024 is no "
                                            "longer on file. Refresh the list before you process and save it."));
    // The refusal leaves the last number as it was.
    EXPECT_EQ(LastNumber(), QStringLiteral("RF00000123"));
}

} // namespace
