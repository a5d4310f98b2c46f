#include "AssessmentsTest.h"

#include "entry/window/EntryHooks.h"
#include "fixtures/EntryWindowFixture.h"
#include "fixtures/SaveFromWindow.h"
#include "main/WorkstationState.h"
#include "printing/clsReceiptPrinting.h"

#include <QComboBox>
#include <QLineEdit>

void AssessmentsTest::SetUp()
{
    WorkstationTest::SetUp();
    LogIn(QStringLiteral("E0042"));
    WorkstationState &ws = WorkstationState::Instance();
    ws.LoginEmployeeCode = QStringLiteral("E0001");
    ws.ReceiptSeries.CollectionDate = QDate(2026, 1, 5);
    ws.ServerDate = QStringLiteral("1/5/2026 8:30:00 AM");
    ws.SiteSettings.ClientCode = QStringLiteral("DEMO");
    EntryHooks::Reset();
}

void AssessmentsTest::TearDown()
{
    m_transaction.reset();
    m_printer.reset();
    m_window.reset();
    EntryHooks::Reset();
    WorkstationTest::TearDown();
}

SiteSettingsRecord &AssessmentsTest::Site()
{
    return WorkstationState::Instance().SiteSettings;
}

frmReceiptEntry &AssessmentsTest::Open(EntryWindowKind kind, const QString &payor)
{
    m_transaction.reset();
    m_printer.reset();
    m_window.reset();
    m_posted = ReceiptToSave();
    m_window = MakeEntryWindow(kind);
    frmReceiptEntry &w = *m_window;
    const int index = w.cboPaymentCode->findText(QStringLiteral("CA"), Qt::MatchStartsWith);
    EXPECT_GE(index, 0);
    w.cboPaymentCode->setCurrentIndex(index);
    w.txtPatientName->setText(payor);
    w.txtIDNum->setText(QStringLiteral("CASH"));
    w.txtAccountNum->setText(QStringLiteral("ACCT-9"));

    m_printer = std::make_unique<clsReceiptPrinting>();
    m_printer->SetConnect(WorkstationState::Instance().DBConnection);
    m_printer->UserID = QStringLiteral("E0042");
    m_transaction = std::make_unique<db::Transaction>(w.Engine().EntryConnection);
    return w;
}

void AssessmentsTest::SetLine(int row, const Cells &cells)
{
    posting_fixture::SetLine(Entry().grdSlips, row, cells);
}

void AssessmentsTest::SetItems(const std::vector<Cells> &items)
{
    posting_fixture::SetItems(Entry().grdPentry, items);
}

void AssessmentsTest::Post(const PostingRoutine &routine, qint16 row, const QString &receiptNumber)
{
    PostFromWindow(Window(), m_posted, *m_printer, routine, row, receiptNumber);
}

QStringList AssessmentsTest::Commands(const std::function<void()> &post)
{
    return posting_fixture::Commands(Folder() + QStringLiteral("/trace%1.sql").arg(++m_traces), post);
}

QStringList AssessmentsTest::Rows(const QString &sql)
{
    return RowsOf(Entry().EntryConnection->OpenRecordset(sql));
}

QStringList AssessmentsTest::PrintedLines()
{
    m_printer->SaveBuffer();
    return RowsOf(WorkstationState::Instance().DBConnection->OpenRecordset(
        QStringLiteral("SELECT AccountCode, ChargeSlip, Description, Quantity, Amount FROM BILLING..tbCashDumpOR "
                       "WHERE userid = 'E0042' ORDER BY LineNum")));
}
