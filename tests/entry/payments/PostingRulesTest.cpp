// What every payment posting shares: the user each window records, and a database error that stops the
// posting where it came.

#include "PaymentsTest.h"

#include "entry/payments/modBillPosting.h"
#include "entry/payments/modChargeSlipPosting.h"
#include "entry/payments/modCompanyPosting.h"
#include "entry/payments/modDepositPosting.h"
#include "hospitaldb/CreateHospital.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "printing/clsReceiptPrinting.h"

#include <QFile>

namespace {

using Posting = void (*)(ReceiptPosting &, qint16, const QString &);

// One posting routine under test, paired with the payment-code text its receipt is opened with.
struct Routine
{
    const char *name;
    const char *paymentCode;
    Posting post;
};

// The order matters: the database-error cases index this array, with 0 the charge slip and 3 the
// company routine.
const Routine kRoutines[] = {
    {"charge slip", "CASH TRANS / WALK IN", PostChargeSlipLine},
    {"deposit", "DEPOSIT", PostDepositLine},
    {"bill", "INPATIENT-BILL", PostBillPaymentLine},
    {"company", "COMPANY PAYMENT", PostCompanyPaymentLine},
};

class PostingRules : public PaymentsTest
{
protected:
    // One line with gross 100, an SC discount of 10 and withholding tax 20, plus one CBC item on
    // slip 5001. The refused amounts below are picked from these: 90 is 100 − 10, and 20, 100 and
    // −10 also occur.
    void OpenWith(const Routine &routine, EntryWindowKind kind)
    {
        Header header;
        header.PaymentCode = QString::fromLatin1(routine.paymentCode);
        header.TransCode = QStringLiteral("DE");
        Open(kind, header);
        SetLine(1, {{L::Reference, "5001"},
                    {L::Description, "LINE"},
                    {L::GrossAmount, "100"},
                    {L::DiscCode, "SC"},
                    {L::DiscAmount, "10"},
                    {L::WTax, "20"},
                    {L::AccountCode, "4101"},
                    {L::IDNum, "1001"}});
        SetItems({{{I::SlipRef, "5001"}, {I::ItemID, "CBC"}, {I::GrossAmount, "100"}, {I::LGRP, "A"}}});
    }

    using PaymentsTest::Post;
    void Post(const Routine &routine) { Post(routine.post, 1, QStringLiteral("OR0000201")); }
};

TEST_F(PostingRules, TheStandardWindowRecordsTheStartUpUserAndTheOthersTheCurrentOne)
{
    for (const Routine &routine : kRoutines) {
        // Every routine is tried in all four window kinds. Expecting a single DISTINCT UserID
        // checks that every row of that posting carries the same user.
        for (const auto &[kind, user] :
             {std::pair{EntryWindowKind::Standard, "E0001"}, std::pair{EntryWindowKind::SequenceMode, "E0042"},
              std::pair{EntryWindowKind::Manual, "E0042"}, std::pair{EntryWindowKind::Temporary, "E0042"}}) {
            SCOPED_TRACE(std::string(routine.name) + " " + user);
            OpenWith(routine, kind);
            Post(routine);
            const QStringList users = Payments(QStringLiteral("DISTINCT UserID"));
            EXPECT_EQ(users, QStringList{QString::fromLatin1(user)});
        }
    }
}

// The payment procedure of the stand-in made to refuse the row of that amount.
void RefuseAmount(db::Connection &connection, const char *amount)
{
    // Reads the procedure's real source from the embedded folder and installs a changed copy in
    // its place.
    QFile file(hospitaldb::EmbeddedSourceFolder() +
               QStringLiteral("/procedures/BILLING/spCash_SavePayment_Discount.sql"));
    // ASSERT_TRUE in a helper returns only from RefuseAmount, so a missing file also shows as a
    // failure in the calling test.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString source = QString::fromUtf8(file.readAll());
    const qsizetype body = source.indexOf(QLatin1String("INSERT INTO"));
    // The guard goes before the first INSERT INTO, so it runs before that row is written. It
    // inserts a NULL ChargeSlip only when @Amount equals the text given, and the tests expect that
    // insert to fail. Other rows post as usual, so "-10" yields "@Amount = -10".
    source.insert(body, QStringLiteral("INSERT INTO BILLING.tbBillChargeSlipHeader (ChargeSlip) SELECT NULL WHERE "
                                       "@Amount = %1;\n")
                            .arg(QString::fromLatin1(amount)));
    db::standin::InstallProcedure(connection, QStringLiteral("BILLING"), QStringLiteral("spCash_SavePayment_Discount"),
                                  false, source);
}

TEST_F(PostingRules, ADatabaseErrorIsRaisedAsItCameAndNothingAfterItIsDone)
{
    struct
    {
        const Routine &routine;
        EntryWindowKind kind;
        const char *refused; // the amount whose row fails
        int commandsSent;    // the failing one included
        QStringList printed;
    } cases[] = {
        // The items' print lines were added before the rows: they stay in the printer.
        {kRoutines[0], EntryWindowKind::Standard, "90", 3, {"CBC|5001||1|100", "D|5001||1|-10"}},
        {kRoutines[1], EntryWindowKind::Standard, "100", 1, {}},
        {kRoutines[2], EntryWindowKind::Standard, "100", 1, {}},
        {kRoutines[3], EntryWindowKind::Standard, "20", 4, {}}, // the "WT" row: no gross pair, no print line
        // Rows whose error list the window does not check still fail at once when the command fails.
        {kRoutines[3], EntryWindowKind::Manual, "-10", 1, {}},
        {kRoutines[3], EntryWindowKind::Manual, "100", 5, {}},
        {kRoutines[3], EntryWindowKind::Temporary, "100", 3, {}}, // no withholding-tax pair
    };
    // commandsSent counts up to the failing command. For the charge slip refused at 90, the rows
    // go SC −10, SC 10, PY 90, as the paid-mark test reads them back, so the third command fails
    // and three were sent.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.routine.name) + " " + c.refused);
        OpenWith(c.routine, c.kind);
        RefuseAmount(*Connection(), c.refused);
        bool raised = false;
        // The error is caught inside the lambda, so Commands returns normally with what was sent.
        // An ASSERT here only leaves the lambda.
        const QStringList sent = Commands([&] {
            try {
                Post(c.routine);
            } catch (const db::DbError &error) {
                raised = true;
                // The thrown error must match the first entry on the connection's error list in
                // number, source and description, and its number must be ErrorsInCommand.
                ASSERT_FALSE(Connection()->Errors().isEmpty());
                const db::DbError &listed = Connection()->Errors().first();
                EXPECT_EQ(error.Number, listed.Number);
                EXPECT_EQ(error.Source, listed.Source);
                EXPECT_EQ(error.Description, listed.Description);
                EXPECT_EQ(error.Number, db::DbError::ErrorsInCommand);
            }
        });
        EXPECT_TRUE(raised);
        EXPECT_EQ(sent.size(), c.commandsSent);
        // No row is ready to print after the failure. Print lines already added, such as the
        // charge slip's item lines, remain in PrintedLines.
        EXPECT_TRUE(Printer().ReadyRows().isEmpty());
        EXPECT_EQ(PrintedLines(), c.printed);
    }
}

TEST_F(PostingRules, ThePaidMarkFailingStopsTheChargeSlipPostingInEveryWindow)
{
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::Manual, EntryWindowKind::Temporary}) {
        SCOPED_TRACE(int(kind));
        OpenWith(kRoutines[0], kind);
        // The replaced mark procedure inserts a NULL ChargeSlip unconditionally, so it fails for
        // any slip in every window kind.
        db::standin::InstallProcedure(*Connection(), QStringLiteral("BILLING"), QStringLiteral("spCash_MarkChargeSlip"),
                                      false,
                                      QStringLiteral("-- parameters: @ChargeSlip varchar(20), @RefNum varchar(20)\n"
                                                     "INSERT INTO BILLING.tbBillChargeSlipHeader (ChargeSlip) VALUES "
                                                     "(NULL);\n"));
        EXPECT_THROW(Post(kRoutines[0]), db::DbError);
        // The payment rows written before the mark are still read back, because Payments reads
        // inside the save's transaction. They are the discount pair and the net 90 (100 − 10).
        EXPECT_EQ(Payments(QStringLiteral("TransCode, Amount")), (QStringList{"SC|-10", "SC|10", "PY|90"}));
    }
}

} // namespace
