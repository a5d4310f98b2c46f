// The amounts of a refund voucher, worked out from one voucher record and the case text.

#include "fixtures/HospitalTest.h"
#include "platform/text/Format.h"
#include "vouchers/clsDoctorRefund.h"

#include <QVariant>
#include <gtest/gtest.h>

namespace {

// Fixture whose Record turns text values into a one-row recordset through a query, so each case
// can give ComputeDoctorRefund a record without a stored table.
class RefundAmounts : public HospitalTest
{
protected:
    // One record with these values (a null where the text is "NULL").
    db::Recordset Record(const char *idNum, const char *pf, const char *discount, const char *pfFee, const char *phic,
                         const char *vat, const char *wtax, const char *capital)
    {
        const auto value = [](const char *v) {
            return QString::fromLatin1(v) == QLatin1String("NULL") ? QStringLiteral("NULL") : QString::fromLatin1(v);
        };
        // Only the ID is quoted; the other values go into the SQL as they stand, so "NULL" yields
        // a null column and "0.12" a number.
        return Query(QStringLiteral("SELECT '%1' AS IDNum, %2 AS pf, %3 AS pfdiscount, %4 AS PFFee, %5 AS PHICPF, "
                                    "%6 AS vat, %7 AS WithHoldingTax, %8 AS capitalstock")
                         .arg(QString::fromLatin1(idNum), value(pf), value(discount), value(pfFee), value(phic),
                              value(vat), value(wtax), value(capital)));
    }
};

// One table row: the record's values as SQL text, the case text, and the nine expected amounts,
// formatted and joined by '|'.
struct AmountCase
{
    const char *note;
    const char *idNum, *pf, *discount, *pfFee, *phic, *vat, *wtax, *capital;
    // Compared exactly: the row with "PRIVATE CASE" gets the hospital share, as "House Case" does.
    const char *caseText;
    // Fee, hospital share, gross, net of VAT, VAT, tax, net of tax, capital stock, net, as the list shows them.
    const char *shown;
};

TEST_F(RefundAmounts, EachAmountFollowsFromTheRecordAndTheCase)
{
    // The first row worked through: 1,000 less PHIC 200 is 800, the hospital share is 160 (a fifth
    // of 800), gross 640, 10% tax 64, net 576. The private row keeps 800 and nets 720. With VAT
    // 0.12, 1,120 / 1.12 gives 1,000 net of VAT and 120 VAT, and the tax of 100 comes off the
    // gross 1,120, leaving 1,020.
    const AmountCase cases[] = {
        {"house case: the hospital's share of the fee net of PHIC", "1001", "1000", "0", "0", "200", "0", "0.1", "0",
         "House Case", "1,000.00|160.00|640.00|640.00|0.00|64.00|576.00|0.00|576.00"},
        {"private case: no hospital share", "1001", "1000", "0", "0", "200", "0", "0.1", "0", "Private Case",
         "1,000.00|0.00|800.00|800.00|0.00|80.00|720.00|0.00|720.00"},
        {"tax on the amount net of VAT, taken off the gross", "1001", "1120", "0", "0", "0", "0.12", "0.1", "0",
         "Private Case", "1,120.00|0.00|1,120.00|1,000.00|120.00|100.00|1,020.00|0.00|1,020.00"},
        {"capital stock in percent of the net of tax", "1001", "1000", "0", "0", "0", "0", "0", "5", "Private Case",
         "1,000.00|0.00|1,000.00|1,000.00|0.00|0.00|1,000.00|50.00|950.00"},
        {"no fee, ID with letters: PFFee without the discount", "5001B", "0", "100", "700", "0", "0", "0", "0",
         "Private Case", "700.00|0.00|700.00|700.00|0.00|0.00|700.00|0.00|700.00"},
        {"no fee, numeric ID: the fee less its discount", "1001", "0", "100", "700", "0", "0", "0", "0", "Private Case",
         "-100.00|0.00|-100.00|-100.00|0.00|0.00|-100.00|0.00|-100.00"},
        {"the case compared exactly: another letter case takes the share", "1001", "1000", "0", "0", "0", "0", "0", "0",
         "PRIVATE CASE", "1,000.00|200.00|800.00|800.00|0.00|0.00|800.00|0.00|800.00"},
        {"nulls count 0", "1001", "1000", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "Private Case",
         "1,000.00|0.00|1,000.00|1,000.00|0.00|0.00|1,000.00|0.00|1,000.00"},
        {"a null fee is a fee of 0 less the discount, also for letters in the ID", "5001B", "NULL", "50", "700", "0",
         "0", "0", "0", "Private Case", "-50.00|0.00|-50.00|-50.00|0.00|0.00|-50.00|0.00|-50.00"},
    };
    for (const AmountCase &c : cases) {
        // A new object for each case, because RefundNetTotal adds up across calls on one object.
        clsDoctorRefund refund;
        refund.ComputeDoctorRefund(Record(c.idNum, c.pf, c.discount, c.pfFee, c.phic, c.vat, c.wtax, c.capital),
                                   QString::fromLatin1(c.caseText));
        QStringList shown;
        // The amounts in the order of AmountCase::shown, each formatted with two decimals and
        // thousands separators.
        for (double amount : {refund.ProfFee, refund.HospShare, refund.GrossRefund, refund.NetOfVat, refund.VatAmount,
                              refund.WtaxAmount, refund.NetOfTax, refund.CapitalStockAmount, refund.RefundNetAmount})
            shown << text::FormatNumber(amount);
        // The note names the failing row.
        EXPECT_EQ(shown.join(QLatin1Char('|')), QString::fromLatin1(c.shown)) << c.note;
    }
}

TEST_F(RefundAmounts, TheAmountsAreUnroundedAndTheNetAmountsAddUp)
{
    clsDoctorRefund refund;
    // 1,000 less 12% VAT: 892.857142...; nothing is rounded to cents.
    refund.ComputeDoctorRefund(Record("1001", "1000", "0", "0", "0", "0.12", "0.1", "0"),
                               QStringLiteral("Private Case"));
    // 1,000 / 1.12 = 892.857142..., compared without rounding to cents.
    EXPECT_DOUBLE_EQ(refund.NetOfVat, 1000 / 1.12);
    // Tax of 10% on 892.857... (89.2857...) comes off the gross 1,000, giving 910.714...
    EXPECT_DOUBLE_EQ(refund.RefundNetAmount, 1000 - 0.1 * (1000 / 1.12));
    const double first = refund.RefundNetAmount;
    refund.ComputeDoctorRefund(Record("1001", "500", "0", "0", "0", "0", "0", "0"), QStringLiteral("Private Case"));
    // The second call adds its net of 500 to the running total: 910.714... + 500.
    EXPECT_DOUBLE_EQ(refund.RefundNetTotal, first + 500);
}

} // namespace
