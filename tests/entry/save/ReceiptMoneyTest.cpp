// The kinds of receipt (ReceiptKinds.h), each entered in its window on the demo hospital with every folder of receipt
// entry in place, paid in cash to the cent and saved. Whatever its window, payment code, client rule and site switch,
// the receipt records, counts and prints the money the payor handed over (the check after every save,
// SavedMoney.h), and writes as withheld the tax its total deducted and no other.

#include "entry/save/ReceiptKinds.h"
#include "fixtures/SavedMoney.h"
#include "hospital/clsCurrentUser.h"
#include "platform/text/Conversions.h"
#include "platform/text/Currency.h"
#include "platform/text/Format.h"
#include "printing/ORStyles.h"

namespace {

using namespace receiptkinds;

class ReceiptMoneyRoads : public ReceiptKindTest, public ::testing::WithParamInterface<ReceiptKind>
{};

TEST_P(ReceiptMoneyRoads, TheReceiptRecordsCountsAndPrintsTheMoneyTaken)
{
    const ReceiptKind &road = GetParam();
    QString saved;
    Save(road, saved);
    if (HasFatalFailure())
        return;
    const QString number = Literal(saved);
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT printf('%.2f', Amount) FROM BILLING..tbCashORMaster WHERE RefNum = ") + number),
        QStringList{QString::fromLatin1(road.taken).remove(QLatin1Char(','))});
    // The tax withheld, as the receipt's rows record it: its payment rows and its assessed lines' slip rows.
    const QStringList withheld = Rows(
        QStringLiteral("SELECT printf('%.2f', -Amount) FROM BILLING..tbCashPaymentDiscount WHERE RefNum = ") + number +
        QStringLiteral(" AND TransCode IN ('WT', '66') AND Amount < 0 UNION ALL SELECT printf('%.2f', -Amount) FROM "
                       "BILLING..tbCashOPDTransSlip WHERE RefNum = ") +
        number + QStringLiteral(" AND TransCode = 'WT'"));
    EXPECT_EQ(withheld, *road.withheld ? QStringList{QString::fromLatin1(road.withheld)} : QStringList());
    // The discount, as rows of its own: the assessed lines' slip rows and the payment rows.
    const QStringList discounted = Rows(
        QStringLiteral("SELECT printf('%.2f', -Amount) FROM BILLING..tbCashOPDTransSlip WHERE RefNum = ") + number +
        QStringLiteral(" AND Amount < 0 AND TransCode NOT IN ('WT', 'VE') UNION ALL SELECT printf('%.2f', -Amount) "
                       "FROM BILLING..tbCashPaymentDiscount WHERE RefNum = ") +
        number + QStringLiteral(" AND Amount < 0 AND TransCode NOT IN ('WT', '66', 'VE')"));
    EXPECT_EQ(discounted, *road.discounted ? QStringList{QString::fromLatin1(road.discounted)} : QStringList());
    EXPECT_EQ(Rows(QStringLiteral("SELECT printf('%.2f %.2f %.2f', Amount, DiscAmount, NetAmount) FROM "
                                  "BILLING..tbCashChargeSlips WHERE RefNum = ") +
                   number)
                  .join(QStringLiteral("; ")),
              QString::fromLatin1(road.recorded));
    EXPECT_EQ(m_printed, 1) << "the receipt printed, or was shown, once";

    // Printed again, from what the save recorded, the receipt is the receipt as it was issued.
    ExpectReprintedAsIssued(saved, road.reprinted);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReceiptMoneyRoads, ::testing::ValuesIn(ReceiptKinds()));

} // namespace
