// The petty cash commands: the texts of a line's two commands, the number check, and the save of every line
// under one transaction (the number checked again inside it).

#include "CardsTest.h"
#include "cards/clsPettyCash.h"
#include "platform/db/DbError.h"

namespace {

// Voucher's fields keep their stray spaces on purpose. The expected commands show that IDNum and
// HospNum go into the refund voucher command as they stand but are trimmed in the charges command,
// and that the payee name is trimmed. The date 2024-01-07 is written as '1/7/2024': month first,
// with no padding.
PettyCashVoucher Voucher(const QString &payeeType)
{
    PettyCashVoucher voucher;
    voucher.IDNum = QStringLiteral("1001 ");
    voucher.HospNum = QStringLiteral(" H1");
    voucher.PettyCashNo = QStringLiteral("PC-01");
    voucher.PayeeType = payeeType;
    voucher.PayeeName = QStringLiteral("  O'BRIEN, JOHN ");
    voucher.EmployeeCode = QStringLiteral("CASHIER1");
    voucher.Shift = QStringLiteral("2");
    voucher.CollectionDate = QDate(2024, 1, 7);
    return voucher;
}

// The fields are, in order, revenue code, item, debit, credit and amount. The voucher command
// writes them as amount, debit, credit ('-20.5','150','170.5'), and it trims the revenue code and
// item to 'LB' and 'CBC'.
const PettyCashLine Line{QStringLiteral(" LB "), QStringLiteral("CBC "), QStringLiteral("150.00"),
                         QStringLiteral("170.50"), QStringLiteral("-20.50")};

TEST(PettyCashCommands, VoucherLineCarriesFourteenQuotedValuesWithPlainAmounts)
{
    // Each case pairs a payee type with the whole command expected for it. The two expected
    // commands differ only in the payee type and the last value.
    struct Case
    {
        const char *payeeType;
        const char *expected;
    } cases[] = {
        // Amounts lose their fixed decimals; the name goes in only for other payees.
        {"I", "Billing..spCash_SaveRefundVoucher '1001 ',' H1','PC-01','-20.5','150','170.5','CASHIER1','','2','LB',"
              "'1/7/2024','I','CBC',''"},
        // The other payee's name trimmed, its apostrophe kept (doubled in the literal).
        {"T", "Billing..spCash_SaveRefundVoucher '1001 ',' H1','PC-01','-20.5','150','170.5','CASHIER1','','2','LB',"
              "'1/7/2024','T','CBC','O''BRIEN, JOHN'"},
    };
    // Every case builds a fresh voucher from Voucher, so the cases share no state.
    for (const Case &c : cases) {
        EXPECT_EQ(clsPettyCash::BuildSaveRefundVoucherCommand(Voucher(QString::fromLatin1(c.payeeType)), Line),
                  QString::fromLatin1(c.expected));
    }
}

// The charges command's first value is 'I' only for an in-patient; every other type tested (O, E,
// D, T) gets 'O'. The third argument, "C" here, becomes the eleventh value. The amount goes in
// unquoted as -20.5.
TEST(PettyCashCommands, ChargeIsInPatientOnlyForInPatients)
{
    EXPECT_EQ(
        clsPettyCash::BuildSaveChargesCommand(Voucher(QStringLiteral("I")), Line, QStringLiteral("C")),
        QStringLiteral("Billing..sp_DELK_SaveCharges 'I','1001','H1','PC-01','LB','CBC',0,-20.5,'CASHIER1','','C',''"));
    // An empty third argument is passed here because only the command's opening is checked.
    for (const char *type : {"O", "E", "D", "T"})
        EXPECT_TRUE(clsPettyCash::BuildSaveChargesCommand(Voucher(QString::fromLatin1(type)), Line, QString())
                        .startsWith(QStringLiteral("Billing..sp_DELK_SaveCharges 'O',")))
            << type;
}

// This fixture runs Save against the test database and reads back what it wrote.
class PettyCashSave : public CardsTest
{
protected:
    // The payee type is T, so the payee name goes into both voucher commands. The second line has
    // an empty item and a zero credit, which shows how empty values are written.
    PettyCashVoucher TwoLines() const
    {
        PettyCashVoucher voucher = Voucher(QStringLiteral("T"));
        voucher.Lines = {PettyCashLine{QStringLiteral("LB"), QStringLiteral("CBC"), QStringLiteral("100.00"),
                                       QStringLiteral("30.00"), QStringLiteral("70.00")},
                         PettyCashLine{QStringLiteral("PC"), QString(), QStringLiteral("50.00"), QStringLiteral("0.00"),
                                       QStringLiteral("50.00")}};
        return voucher;
    }
    // Count returns the row count of the named table, read through Scalar.
    long Count(const char *table)
    {
        return Scalar(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(table)).toInt();
    }
};

// The trace shows one number check first. Then, for each line, three commands follow: the voucher,
// the DrCr lookup for its revenue code, and the charges command carrying that DrCr ('C' for LB,
// 'D' for PC).
TEST_F(PettyCashSave, WritesEachLinesTwoCommandsInOrderAfterCheckingTheNumber)
{
    // The same connection is passed for both of Save's database parameters.
    ASSERT_EQ(clsPettyCash::Save(*Db(), *Db(), TwoLines()), clsPettyCash::SaveOutcome::Saved);
    const QStringList expected = {
        QStringLiteral("Billing..spCash_Get_Existing_PettyCashNumbers 'PC-01'"),
        QStringLiteral("Billing..spCash_SaveRefundVoucher '1001 ',' "
                       "H1','PC-01','70','100','30','CASHIER1','','2','LB','1/7/2024','T','CBC','O''BRIEN, JOHN'"),
        QStringLiteral("Select Billing.dbo.fn_GetDrCr('LB') as DrCr"),
        QStringLiteral("Billing..sp_DELK_SaveCharges 'O','1001','H1','PC-01','LB','CBC',0,70,'CASHIER1','','C',''"),
        QStringLiteral("Billing..spCash_SaveRefundVoucher '1001 ',' "
                       "H1','PC-01','50','50','0','CASHIER1','','2','PC','1/7/2024','T','','O''BRIEN, JOHN'"),
        QStringLiteral("Select Billing.dbo.fn_GetDrCr('PC') as DrCr"),
        QStringLiteral("Billing..sp_DELK_SaveCharges 'O','1001','H1','PC-01','PC','',0,50,'CASHIER1','','D',''"),
    };
    // Only lines starting with Billing or Select Billing are compared, so other trace lines cannot
    // break the expected order.
    EXPECT_EQ(Trace().filter(QRegularExpression(QStringLiteral("^(Billing|Select Billing)"))), expected);

    // Ordering by RevenueID puts 'LB' before 'PC', so the first row is the first line, whose
    // amount is 70.
    auto rows = Query(QStringLiteral("SELECT PettyCashNo, Amount, RevenueID, PayeeName, TransDate FROM "
                                     "BILLING..tbCashPettyCash ORDER BY RevenueID"));
    ASSERT_FALSE(rows.EOF_());
    EXPECT_EQ(rows.Text(QStringLiteral("PayeeName")), QStringLiteral("O'BRIEN, JOHN"));
    EXPECT_EQ(rows.Value(QStringLiteral("Amount")).toDouble(), 70.0);
    EXPECT_EQ(rows.Value(QStringLiteral("TransDate")).toDateTime().date(), QDate(2024, 1, 7));
    EXPECT_EQ(Count("BILLING..tbDelkCharges"), 2);
    // The number was saved as 'PC-01', and 'pc-01' is still found, so this lookup does not depend
    // on letter case.
    EXPECT_TRUE(clsPettyCash::NumberInUse(*Db(), QStringLiteral("pc-01")));
    EXPECT_FALSE(clsPettyCash::NumberInUse(*Db(), QStringLiteral("PC-02")));
}

// Dropping tbDelkCharges makes the first charges command fail after the first voucher row has been
// written. A count of 0 shows that the voucher row was undone, and InTransaction shows the
// transaction was ended.
TEST_F(PettyCashSave, AFailingCommandLeavesNoLineWritten)
{
    Exec(QStringLiteral("DROP TABLE BILLING..tbDelkCharges"));
    EXPECT_THROW(clsPettyCash::Save(*Db(), *Db(), TwoLines()), db::DbError);
    EXPECT_EQ(Count("BILLING..tbCashPettyCash"), 0);
    EXPECT_FALSE(Db()->InTransaction());
}

TEST_F(PettyCashSave, ANumberSavedMeanwhileIsRefusedWithoutWriting)
{
    ASSERT_EQ(clsPettyCash::Save(*Db(), *Db(), TwoLines()), clsPettyCash::SaveOutcome::Saved);
    // The second Save finds 'PC-01' already on file and returns NumberInUse. The count stays at
    // the first save's 2 lines.
    EXPECT_EQ(clsPettyCash::Save(*Db(), *Db(), TwoLines()), clsPettyCash::SaveOutcome::NumberInUse);
    EXPECT_EQ(Count("BILLING..tbCashPettyCash"), 2);
}

TEST_F(PettyCashSave, DrCrIsEmptyForARevenueCodeNotOnFile)
{
    EXPECT_EQ(clsPettyCash::GetDrCr(*Db(), QStringLiteral("LB")), QStringLiteral("C"));
    // A code with no row on file gives an empty string rather than an error.
    EXPECT_EQ(clsPettyCash::GetDrCr(*Db(), QStringLiteral("ZZ")), QString());
}

} // namespace
