// The doctors' fee lines of a period are those of the receipts written in it, while a fee line carries the
// collection date the cashier's log-in set. Each fee row keeps its receipt's written date beside it (ReceiptDate,
// kept by the schema's triggers), and the bank upload reads a period's fee lines by that date's index: whatever
// writes, moves or renumbers the rows, the index finds the fee rows the receipts of the period hold, no more and no
// fewer, and the upload pays by it without reading every receipt of the period.

#include "fixtures/HospitalTest.h"
#include "fixtures/QueryPlans.h"

#include <QDate>

#include <functional>

namespace {

class FeeLinesOfAPeriod : public HospitalTest
{
protected:
    void Receipt(const QString &number, const char *written)
    {
        Exec(QStringLiteral("INSERT INTO BILLING..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, UserID, "
                            "PaymentFrom) VALUES (%1, '%2', '%2', 500, 'CASHIER1', 'SANTOS, MARIA')")
                 .arg(Literal(number), QLatin1String(written)));
    }
    void FeeLine(int transID, const QString &receipt, const char *collected, const char *revenue = "MD")
    {
        Insert(QStringLiteral("BILLING..tbCashTrans"), {{QStringLiteral("TransID"), transID},
                                                        {QStringLiteral("RefNum"), receipt},
                                                        {QStringLiteral("RevenueID"), QLatin1String(revenue)},
                                                        {QStringLiteral("TransDate"), QLatin1String(collected)},
                                                        {QStringLiteral("ItemID"), QStringLiteral("D001")},
                                                        {QStringLiteral("Quantity"), 1},
                                                        {QStringLiteral("Amount"), 500},
                                                        {QStringLiteral("NetAmount"), 500}});
    }
    void SlipFee(int paymentID, const QString &receipt)
    {
        Insert(QStringLiteral("BILLING..tbCashPaymentDiscount"), {{QStringLiteral("PaymentID"), paymentID},
                                                                  {QStringLiteral("RefNum"), receipt},
                                                                  {QStringLiteral("TransCode"), QStringLiteral("FP")},
                                                                  {QStringLiteral("RowType"), QStringLiteral("P")},
                                                                  {QStringLiteral("ItemID"), QStringLiteral("D002")},
                                                                  {QStringLiteral("Reference"), SlipOf(paymentID)},
                                                                  {QStringLiteral("Amount"), 300}});
        // The slip's payment as the slip's posting writes it: D002's reading on the slip, its line record on the
        // receipt.
        Insert(QStringLiteral("BILLING..tbBillChargeSlipDetail"), {{QStringLiteral("ChargeSlip"), SlipOf(paymentID)},
                                                                   {QStringLiteral("LineNum"), 1},
                                                                   {QStringLiteral("RevenueID"), QStringLiteral("MD")},
                                                                   {QStringLiteral("ItemID"), QStringLiteral("D002")},
                                                                   {QStringLiteral("LGRP"), QStringLiteral("F")},
                                                                   {QStringLiteral("Amount"), 300}});
        Insert(QStringLiteral("BILLING..tbCashChargeSlips"), {{QStringLiteral("RefNum"), receipt},
                                                              {QStringLiteral("Reference"), SlipOf(paymentID)},
                                                              {QStringLiteral("TransCode"), QStringLiteral("LB")},
                                                              {QStringLiteral("Amount"), 300},
                                                              {QStringLiteral("NetAmount"), 300},
                                                              {QStringLiteral("FromCharge"), QStringLiteral("Y")}});
    }
    static QString SlipOf(int paymentID) { return QStringLiteral("CS910%1").arg(paymentID); }

    // The fee rows of the receipts written in the period, found by the rows' own index and found through the
    // receipts: "T<TransID>" a fee line, "P<PaymentID>" a slip's fee.
    QStringList ByTheirIndex(const char *from, const char *to)
    {
        return Tagged(QStringLiteral("SELECT TransID FROM BILLING..tbCashTrans WHERE ReceiptDate >= '%1' AND "
                                     "ReceiptDate < '%2' AND RevenueID = 'MD' ORDER BY TransID"),
                      QStringLiteral("SELECT PaymentID FROM BILLING..tbCashPaymentDiscount WHERE ReceiptDate >= '%1' "
                                     "AND ReceiptDate < '%2' AND TransCode = 'FP' ORDER BY PaymentID"),
                      from, to);
    }
    QStringList ThroughTheReceipts(const char *from, const char *to)
    {
        return Tagged(QStringLiteral("SELECT t.TransID FROM BILLING..tbCashORMaster o JOIN BILLING..tbCashTrans t ON "
                                     "t.RefNum = o.RefNum WHERE o.TransDate >= '%1' AND o.TransDate < '%2' AND "
                                     "t.RevenueID = 'MD' ORDER BY t.TransID"),
                      QStringLiteral("SELECT p.PaymentID FROM BILLING..tbCashORMaster o JOIN "
                                     "BILLING..tbCashPaymentDiscount p ON p.RefNum = o.RefNum WHERE o.TransDate >= "
                                     "'%1' AND o.TransDate < '%2' AND p.TransCode = 'FP' ORDER BY p.PaymentID"),
                      from, to);
    }
    QStringList Tagged(const QString &lines, const QString &slipFees, const char *from, const char *to)
    {
        QStringList found;
        for (const QString &id : Rows(lines.arg(QLatin1String(from), QLatin1String(to))))
            found << QStringLiteral("T") + id;
        for (const QString &id : Rows(slipFees.arg(QLatin1String(from), QLatin1String(to))))
            found << QStringLiteral("P") + id;
        return found;
    }
};

// Each write below leaves the index finding, for each month and for the year, what the receipts of the period
// hold; the expected rows of January and February are those of the receipts' written dates, never of the lines'
// collection dates.
TEST_F(FeeLinesOfAPeriod, TheIndexFindsTheFeeRowsOfThePeriodsReceiptsWhateverWritesThem)
{
    struct Step
    {
        const char *what;
        std::function<void()> write;
        QStringList january, february;
    };
    const std::vector<Step> steps{
        {"a fee line written before its receipt (collected on the 31st, the receipt written on 1 February)",
         [&] {
             FeeLine(1, QStringLiteral("OR1"), "01/31/2024");
             Receipt(QStringLiteral("OR1"), "02/01/2024 00:10:00");
         },
         {},
         {"T1"}},
        {"a receipt written before its fee line, a line of another code and a slip's fee",
         [&] {
             Receipt(QStringLiteral("OR2"), "01/20/2024 09:00:00");
             FeeLine(2, QStringLiteral("OR2"), "12/30/2023");
             FeeLine(3, QStringLiteral("OR2"), "01/20/2024", "LB");
             SlipFee(1, QStringLiteral("OR2"));
         },
         {"T2", "P1"},
         {"T1"}},
        {"a line's code made a doctor's fee (in lower case)",
         [&] { Exec(QStringLiteral("UPDATE BILLING..tbCashTrans SET RevenueID = 'md' WHERE TransID = 3")); },
         {"T2", "T3", "P1"},
         {"T1"}},
        {"a receipt dated again",
         [&] {
             Exec(QStringLiteral("UPDATE BILLING..tbCashORMaster SET TransDate = '01/31/2024 23:59:00' WHERE RefNum "
                                 "= 'OR1'"));
         },
         {"T1", "T2", "T3", "P1"},
         {}},
        {"a receipt's number released (its rows moved aside) and issued again in February without fees",
         [&] {
             Exec(QStringLiteral("billing..spCash_AdjustORNumber 'OR2'"));
             Receipt(QStringLiteral("OR2"), "02/05/2024 08:00:00");
         },
         {"T1", "T2", "T3", "P1"},
         {}},
        {"a receipt renumbered by hand, then a fee line and a slip's fee moved onto another receipt",
         [&] {
             Exec(QStringLiteral("UPDATE BILLING..tbCashORMaster SET RefNum = 'OR9' WHERE RefNum = 'OR1'"));
             Receipt(QStringLiteral("OR1"), "02/10/2024 08:00:00");
             Receipt(QStringLiteral("OR3"), "02/12/2024 08:00:00");
             Exec(QStringLiteral("UPDATE BILLING..tbCashTrans SET RefNum = 'OR3' WHERE TransID = 2"));
             Exec(QStringLiteral("UPDATE BILLING..tbCashPaymentDiscount SET RefNum = 'OR3' WHERE PaymentID = 1"));
         },
         {"T3"},
         {"T1", "T2", "P1"}},
        {"a receipt deleted",
         [&] { Exec(QStringLiteral("DELETE FROM BILLING..tbCashORMaster WHERE RefNum = 'OR3'")); },
         {"T3"},
         {"T1"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.write();
        EXPECT_EQ(ThroughTheReceipts("2024-01-01", "2024-02-01"), step.january);
        EXPECT_EQ(ThroughTheReceipts("2024-02-01", "2024-03-01"), step.february);
        for (const auto &[from, to] : {std::pair{"2024-01-01", "2024-02-01"}, std::pair{"2024-02-01", "2024-03-01"},
                                       std::pair{"2023-01-01", "2025-01-01"}})
            EXPECT_EQ(ByTheirIndex(from, to), ThroughTheReceipts(from, to)) << from << " to " << to;
    }
}

// The upload pays the fee rows of the receipts written in the period, by their written date, and reads them by
// the fee rows' index, never through every receipt of the period.
TEST_F(FeeLinesOfAPeriod, TheUploadPaysByTheReceiptsWrittenDateThroughTheFeeRowsIndex)
{
    Receipt(QStringLiteral("OR1"), "01/31/2024 23:00:00");
    FeeLine(1, QStringLiteral("OR1"), "02/01/2024"); // written in January, collected under 1 February
    Receipt(QStringLiteral("OR2"), "02/01/2024 00:30:00");
    FeeLine(2, QStringLiteral("OR2"), "01/31/2024"); // written in February, collected under 31 January
    SlipFee(1, QStringLiteral("OR2"));
    Receipt(QStringLiteral("OR3"), "01/15/2024 10:00:00");
    SlipFee(2, QStringLiteral("OR3"));

    const QString january =
        QStringLiteral("Billing..spCash_UpLoadDoctorsReport_UB '01/01/2024', '01/31/2024' , '','W', '2024', '01', '1'");
    EXPECT_EQ(Rows(january), QStringList{QStringLiteral("2|0|0")});
    EXPECT_EQ(Rows(QStringLiteral("SELECT RefNum, isnull(TransID, 0), isnull(PaymentID, 0), Amount FROM "
                                  "BILLING..tbDoctorsReportUB WHERE Batch = '2024011' ORDER BY RefNum")),
              (QStringList{QStringLiteral("OR1|1|0|500"), QStringLiteral("OR3|0|2|300")}));

    QueryPlans plans(Folder());
    EXPECT_EQ(plans.FullScans({january}), QStringList());
    for (const char *index : {"BILLING.ixCashTransFeeReceiptDate", "BILLING.ixCashPaymentDiscountFeeReceiptDate"})
        EXPECT_TRUE(plans.IndexesRead().contains(QLatin1String(index))) << index;
    EXPECT_FALSE(plans.IndexesRead().contains(QStringLiteral("BILLING.ixCashORMasterTransDate")))
        << "the period's receipts are read one by one";
}

} // namespace
