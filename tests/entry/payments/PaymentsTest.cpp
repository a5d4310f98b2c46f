#include "PaymentsTest.h"

#include "entry/window/EntryHooks.h"
#include "fixtures/EntryWindowFixture.h"
#include "fixtures/SaveFromWindow.h"
#include "main/WorkstationState.h"
#include "printing/clsReceiptPrinting.h"

#include <QComboBox>
#include <QLineEdit>

void PaymentsTest::SetUp()
{
    WorkstationTest::SetUp();
    LogIn(QString::fromLatin1(CurrentUser));
    WorkstationState &ws = WorkstationState::Instance();
    ws.LoginEmployeeCode = QString::fromLatin1(StartUpUser);
    ws.ReceiptSeries.CollectionDate = QDate(2026, 1, 5);
    EntryHooks::Reset();
}

void PaymentsTest::TearDown()
{
    m_transaction.reset();
    m_window.reset();
    m_printer.reset();
    EntryHooks::Reset();
    WorkstationTest::TearDown();
}

frmReceiptEntry &PaymentsTest::Open(EntryWindowKind kind, const Header &header)
{
    // A receipt saved before in the test is rolled back with its window.
    m_transaction.reset();
    m_window.reset();
    m_posted = ReceiptToSave();
    IsDebitCardDeposit = false;
    m_window = MakeEntryWindow(kind);
    frmReceiptEntry &w = *m_window;
    // The window's own entry of that text, else its entry of the same first two letters ("CASH TRANS",
    // "DEPOSIT/PARTIAL PAYMENT").
    int index = w.cboPaymentCode->findText(header.PaymentCode);
    if (index < 0)
        index = w.cboPaymentCode->findText(header.PaymentCode.left(2), Qt::MatchStartsWith);
    EXPECT_GE(index, 0) << qPrintable(header.PaymentCode);
    w.cboPaymentCode->setCurrentIndex(index);
    w.txtPatientName->setText(header.Payor);
    w.txtIDNum->setText(header.IDNum);
    w.txtCheckNum->setText(header.CheckNum);
    w.txtAccountNum->setText(header.AccountNum);
    w.txtTransCode->setText(header.TransCode);
    w.txtTotalAmount->setText(header.TotalAmount);

    m_printer = std::make_unique<clsReceiptPrinting>();
    m_printer->SetConnect(WorkstationState::Instance().DBConnection);
    m_printer->UserID = QString::fromLatin1(CurrentUser);
    m_transaction = std::make_unique<db::Transaction>(w.Engine().EntryConnection);
    return w;
}

void PaymentsTest::Post(const PostingRoutine &routine, qint16 row, const QString &receiptNumber)
{
    PostFromWindow(Window(), m_posted, *m_printer, routine, row, receiptNumber,
                   [this](ReceiptToSave &receipt) { receipt.IsDebitCardDeposit = IsDebitCardDeposit; });
}

void PaymentsTest::SetLine(int row, const Cells &cells)
{
    posting_fixture::SetLine(Entry().grdSlips, row, cells);
}

void PaymentsTest::SetItems(const std::vector<Cells> &items)
{
    posting_fixture::SetItems(Entry().grdPentry, items);
}

QStringList PaymentsTest::Commands(const std::function<void()> &post)
{
    return posting_fixture::Commands(Folder() + QStringLiteral("/trace%1.sql").arg(++m_traces), post);
}

QStringList PaymentsTest::Payments(const QString &columns)
{
    return RowsOf(Entry().EntryConnection->OpenRecordset(
        QStringLiteral("SELECT ") + columns +
        QStringLiteral(" FROM BILLING..tbCashPaymentDiscount ORDER BY PaymentID")));
}

QStringList PaymentsTest::PrintedLines()
{
    m_printer->SaveBuffer();
    return BufferRows();
}

QStringList PaymentsTest::BufferRows()
{
    return RowsOf(WorkstationState::Instance().DBConnection->OpenRecordset(
        QStringLiteral("SELECT AccountCode, ChargeSlip, Description, Quantity, Amount FROM BILLING..tbCashDumpOR "
                       "WHERE userid = 'E0042' ORDER BY LineNum")));
}
