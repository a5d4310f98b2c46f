// Deposit, partial-payment and other-charges payments: one payment row from the receipt header and one print
// line per line.

#include "PaymentsTest.h"

#include "entry/payments/modDepositPosting.h"

namespace {

// Fixture that posts deposit lines under OR0000201 and returns the SQL issued.
class DepositPosting : public PaymentsTest
{
protected:
    using PaymentsTest::Post;
    QStringList Post(qint16 row = 1)
    {
        return Commands([&] { Post(PostDepositLine, row, QStringLiteral("OR0000201")); });
    }
};

TEST_F(DepositPosting, WritesOnePaymentRowFromTheHeaderAndMergesThePrintLines)
{
    Header header;
    header.PaymentCode = QStringLiteral("DEPOSIT");
    header.TransCode = QStringLiteral("DE");
    // The blanks around the typed ID are dropped in the row, which carries '1001'.
    header.IDNum = QStringLiteral(" 1001 ");
    Open(EntryWindowKind::Standard, header);
    Receipt().DepositTypeCode = QStringLiteral("KD");
    SetLine(1, {{L::Description, "DEPOSIT - ROOM"}, {L::GrossAmount, "5000.5"}, {L::AccountCode, "3101"}});
    SetLine(2, {{L::Description, "DEPOSIT - DRUGS"}, {L::GrossAmount, "1000"}, {L::AccountCode, "3102"}});

    // The row takes the amount as typed (5000.5), the line's account code, the header's code DE
    // and the deposit type KD.
    EXPECT_EQ(Post(1), QStringList{QStringLiteral(
                           "billing..spCash_SavePayment_Discount 'SANTOS, MARIA', '', '', '5000.5', 'E0001', 'C', "
                           "'CHK-7', '', '', '3101', '01/05/2026', '1001', 'DE', '', 'I', 'OR0000201', '', '',  0.00, "
                           "'', 0.00, 'D', '', '1001', 'N', 'N', '', 'ACCT-9', 'KD','','','False'")});
    Post(2);
    // Both lines print under "3" and "DEPOSIT": the printer adds the second amount to the first line.
    EXPECT_EQ(PrintedLines(), QStringList{QStringLiteral("3|DEPOSIT|DEPOSIT - ROOM|1|6000.5")});
}

TEST_F(DepositPosting, TakesTheIDAndTheParticularsAsTyped)
{
    // Only "DE" in capitals prints as DEPOSIT. Any other code, lowercase "de" included, prints as
    // PARTIAL PAYMENT, while the row keeps the code as typed.
    struct
    {
        const char *transCode;
        const char *idNum;
        bool debitDeposit;
        const char *gross;
        const char *row;   // IDNum|TransCode|PatientType|LineIDNum|Amount
        const char *print; // the print line's charge slip
    } cases[] = {
        {"DE", "1001", false, "100", "1001|DE|I|1001|100", "DEPOSIT"},
        {"de", "1001", false, "100", "1001|de|I|1001|100", "PARTIAL PAYMENT"},
        {"PP", "5001B", false, "100", "5001B|PP|O|5001B|100", "PARTIAL PAYMENT"},
        {"PP", "", false, "100", "|PP|O||100", "PARTIAL PAYMENT"},
        {"PP", "CASH", false, "100", "CASH|PP|O|CASH|100", "PARTIAL PAYMENT"},
        {"DE", "1001", true, "100", "CASH|DE|O|CASH|100", "DEPOSIT"}, // a deposit into the debit card
        {"DE", "1001", false, "", "1001|DE|I|1001|0", nullptr},       // nothing to print
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.transCode) + "/" + c.idNum);
        Header header;
        header.PaymentCode = QStringLiteral("PARTIAL PAYMENT");
        header.TransCode = QString::fromLatin1(c.transCode);
        header.IDNum = QString::fromLatin1(c.idNum);
        Open(EntryWindowKind::Standard, header);
        // The debit-card flag turns the ID into CASH and the patient type into O in both ID
        // columns.
        IsDebitCardDeposit = c.debitDeposit;
        SetLine(1, {{L::Description, "PAYMENT"}, {L::GrossAmount, QString::fromLatin1(c.gross)}});
        Post();
        EXPECT_EQ(Payments(QStringLiteral("IDNum, TransCode, PatientType, LineIDNum, Amount")),
                  QStringList{QString::fromLatin1(c.row)});
        EXPECT_EQ(PrintedLines(), c.print ? QStringList{QStringLiteral("3|") + QString::fromLatin1(c.print) +
                                                        QStringLiteral("|PAYMENT|1|100")}
                                          : QStringList());
    }
}

TEST_F(DepositPosting, KeepsATransactionCodeWithATrailingBlankAsTyped)
{
    Header header;
    header.PaymentCode = QStringLiteral("DEPOSIT");
    // With its trailing blank, "DE " is not taken as DE. It is stored as typed and prints as
    // PARTIAL PAYMENT, though the header says DEPOSIT.
    header.TransCode = QStringLiteral("DE ");
    Open(EntryWindowKind::Standard, header);
    SetLine(1, {{L::Description, "PAYMENT"}, {L::GrossAmount, "100"}});
    const QStringList commands = Post();
    ASSERT_EQ(commands.size(), 1);
    // The row carries the code with its blank kept, next to ID 1001.
    EXPECT_TRUE(commands.first().contains(QLatin1String("'1001', 'DE ', '', 'I'"))) << qPrintable(commands.first());
    EXPECT_EQ(PrintedLines(), QStringList{QStringLiteral("3|PARTIAL PAYMENT|PAYMENT|1|100")});
}

} // namespace
