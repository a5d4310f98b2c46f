#pragma once

#include "maintenance/ReceiptRecords.h"
#include "printing/PrintingTest.h"

#include "main/WorkstationState.h"

// The workstation of the receipt printer's tests (cashier C001, the demo client's templates, printed reports
// recorded) with the cashier's OR series at OR0000123A and temporary receipts stored as the saves store them:
// PR0000050 of in-patient 1002 with a pharmacy line (two items of a stocked revenue code, paid for assessment
// AS-5) and an x-ray line without items (a department's charge slip, marked paid), PR0000060 cancelled and
// PR0000070 posted.
class TRPostingTest : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        if (HasFatalFailure())
            return;
        WorkstationState &ws = WorkstationState::Instance();
        ws.ServerDate = QStringLiteral("12/13/2026 8:30:00 AM");
        ws.DirectPrintMode = true;
        ws.SelectedPrinter = QStringLiteral("Receipts");
        ReceiptSeriesRecord &series = ws.ReceiptSeries;
        series.NextORNumber = 123;
        series.ORSuffix = QStringLiteral("A");
        series.ORRangeFrom = 1;
        series.ORRangeTo = 500;
        series.NextPRNumber = 71;
        series.CollectionDate = QDate(2026, 12, 13);

        Insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"), {{"RevenueID", "PH"}, {"LocationID", "PHA"}});
        Insert(QStringLiteral("INVENTORY..tbInvmaster"), {{"ItemID", "MED1"}, {"Description", "PARACETAMOL 500MG"}});
        Insert(QStringLiteral("INVENTORY..tbInvmaster"), {{"ItemID", "MED2"}, {"Description", "AMOXICILLIN 500MG"}});
        Insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"), {{"RevenueID", "XR"}, {"LocationID", ""}});
        receipts::Receipt tr;
        tr.Number = QStringLiteral("PR0000050");
        tr.IDNum = QStringLiteral("1002");
        tr.Employee = QString::fromLatin1(Cashier);
        tr.Lines = {
            receipts::AssessmentLine(*this, QStringLiteral("AS-5"),
                                     {{QStringLiteral("PH"), QStringLiteral("MED1"), 2, 60, QStringLiteral("A51")},
                                      {QStringLiteral("PH"), QStringLiteral("MED2"), 1, 40, QStringLiteral("A52")}}),
            receipts::SlipLine(*this, QStringLiteral("CS-300"), QStringLiteral("X-RAY CHEST"), QStringLiteral("1002"),
                               QStringLiteral("XR"), QStringLiteral("CXR"), 350)};
        receipts::Save(*this, tr);
        for (const char *other : {"PR0000060", "PR0000070"}) {
            receipts::Receipt closed;
            closed.Number = QString::fromLatin1(other);
            receipts::Save(*this, closed);
        }
        Exec(QStringLiteral("update BILLING..tbCashORMaster set Status = 'C' where RefNum = 'PR0000060'"));
        Exec(QStringLiteral("update BILLING..tbCashORMaster set Status = 'P' where RefNum = 'PR0000070'"));
    }

    // Each row's fields joined with "|", rows joined with ";".
    QString Rows(const QString &sql) { return receipts::Rows(Query(sql)); }

    // What a posting may write, table by table, as one text.
    QString Written()
    {
        return Rows(QStringLiteral("select RefNum, Status from BILLING..tbCashORMaster order by RefNum")) +
               QStringLiteral(" / ") +
               Rows(QStringLiteral(
                   "select RefNum, count(*) from BILLING..tbCashTrans group by RefNum order by RefNum")) +
               QStringLiteral(" / ") +
               Rows(QStringLiteral(
                   "select RefNum, count(*) from BILLING..tbCashChargeSlips group by RefNum order by RefNum")) +
               QStringLiteral(" / ") + Rows(QStringLiteral("select count(*) from INVENTORY..tbInvStockCard")) +
               QStringLiteral(" / ") +
               Rows(QStringLiteral("select TerminalID, ORNumber from BILLING..tbCashReceiptTerminal")) +
               QStringLiteral(" / ") +
               Rows(QStringLiteral("select ORNumber from BILLING..tbCashAssessment order by AssessID")) +
               QStringLiteral(" / ") + Rows(QStringLiteral("select PaidORNumber from BILLING..tbBillChargeSlipHeader"));
    }
};
