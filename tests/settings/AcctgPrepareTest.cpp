// Handing a day's cash receipts to accounting: the window's opening date, the check on leaving the picker and on
// Process, the call and its message; and the receipt-series dialog's free-number test.

#include "common/Find.h"
#include "fixtures/MainHospitalTest.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/ShowModal.h"
#include "settings/frmAcctgPrepare.h"
#include "settings/frmOptions.h"

#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The exact wording the window shows when the day's "CR" batch already carries a status; each
// messages.Expect below is compared with this text, so the window's message and this constant must
// stay the same.
const QString InBooks = QStringLiteral("Cannot proceed because this report has already been entered in the books.");
const QString Processed = QStringLiteral("Report date has been processed.");

// Every test starts logged in as CASH01, with the collection date set to 6 Jan 2024 and
// NORVANE_SQL_TRACE pointing at a file in a temporary folder. The tests then read the statements
// they expect from that file.
class AcctgPrepare : public MainHospitalTest
{
protected:
    void SetUp() override
    {
        MainHospitalTest::SetUp();
        LogIn(QStringLiteral("CASH01"));
        // The window opens on the day before this date, 5 Jan 2024, which is why every batch below
        // is dated the 5th.
        WorkstationState::Instance().ReceiptSeries.CollectionDate = QDate(2024, 1, 6);
        // Checked before the variable is set, so a temporary folder that could not be made stops
        // the test rather than tracing to a path that does not exist.
        ASSERT_TRUE(m_traceDir.isValid());
        qputenv("NORVANE_SQL_TRACE", TracePath().toLocal8Bit());
    }

    void TearDown() override
    {
        // Unset because the trace file's folder goes away with the fixture, and the next test must
        // not write to it.
        qunsetenv("NORVANE_SQL_TRACE");
        MainHospitalTest::TearDown();
    }

    void AddBatch(const QDate &date, const QString &type, const QVariant &status)
    {
        // Status is a QVariant so that a test can store SQL null (an empty QVariant) as well as an
        // empty or set text; the rows table in the second test relies on telling these apart.
        Insert(QStringLiteral("ACCOUNTING..tbAcctgLink"), {{QStringLiteral("BatchDate"), date},
                                                           {QStringLiteral("BatchType"), type},
                                                           {QStringLiteral("Status"), status}});
    }

    QStringList Trace() const
    {
        QFile file(TracePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Each traced statement becomes one element, and empty parts are skipped so a trailing
        // newline adds nothing. A file that cannot be opened reads as an empty list.
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Truncates the file rather than removing it, so the path stays the same. The tests call it
    // after their own inserts, so only what runs afterwards is compared.
    void ClearTrace() const { QFile(TracePath()).resize(0); }

    // The reports handed over, as "M/d/yyyy" report dates.
    QStringList Runs()
    {
        QStringList dates;
        // Read as text, so the comparisons match the stored short form exactly, e.g. "1/5/2024"
        // with no leading zeros.
        db::Recordset rows = Query(QStringLiteral("SELECT ReportDate FROM BILLING..tbNorvaneAcctgCashReceiptsRun"));
        for (rows.MoveFirst(); !rows.EOF_(); rows.MoveNext())
            dates << rows.Text(0);
        return dates;
    }

    static QString BatchQuery(const char *shortDate)
    {
        // The date is inserted exactly as given, so the result must match the traced statement
        // character for character, including the lower-case database name and the quoting.
        return QStringLiteral("select * from accounting..tbAcctgLink where BatchDate = '%1' and BatchType = 'CR'")
            .arg(QString::fromLatin1(shortDate));
    }

private:
    QString TracePath() const { return m_traceDir.filePath(QStringLiteral("trace.sql")); }
    QTemporaryDir m_traceDir;
};

TEST_F(AcctgPrepare, OpensOnTheDayBeforeTheCollectionDateAndProcessesAnOpenDay)
{
    // A batch of another type on the day shown does not block it.
    AddBatch(QDate(2024, 1, 5), QStringLiteral("DV"), QStringLiteral("P"));
    ClearTrace();
    frmAcctgPrepare window;
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmAcctgPrepare"), [this](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Prepare Data for Accounting"));
        auto *picker = Find<QDateEdit>(dialog, QStringLiteral("dtpReportDate"));
        // Collection date 6 Jan 2024 minus one day.
        EXPECT_EQ(picker->date(), QDate(2024, 1, 5));
        EXPECT_EQ(picker->displayFormat(), QStringLiteral("MM/dd/yyyy"));
        ui::MessageScript messages;
        // Registered before the click because the message is shown inside click(); the button
        // press and the message both happen before the next line runs.
        messages.Expect(Processed);
        Find<QPushButton>(dialog, QStringLiteral("cmdProcess"))->click();
        EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbInformation);
        EXPECT_EQ(messages.Prompts().at(0).title, ui::ProgramTitle());
        // A successful Process closes the dialog, which also ends ShowModal below.
        EXPECT_FALSE(dialog.isVisible());
    });
    ui::ShowModal(&window);
    // The batch query carries the short date; the procedure gets "mm/dd/yyyy".
    EXPECT_EQ(Trace(),
              QStringList({BatchQuery("1/5/2024"), QStringLiteral("Billing..spAcctg_CashReceipts '01/05/2024'")}));
    // One run recorded for the day processed, stored in the same short form as the batch query.
    EXPECT_EQ(Runs(), QStringList({QStringLiteral("1/5/2024")}));
}

TEST_F(AcctgPrepare, ABatchInTheBooksKeepsTheFocusInThePickerAndProcessRefusesIt)
{
    struct Row
    {
        QVariant status;
        bool open;
    };
    // A "CR" batch with a null status is still open; any status closes it.
    const Row rows[] = {{QVariant(), true}, {QStringLiteral("P"), false}, {QString(), false}};
    for (const Row &row : rows) {
        // Each round empties the table first, so only that round's single batch decides
        // IsBatchOpen.
        Exec(QStringLiteral("DELETE FROM ACCOUNTING..tbAcctgLink"));
        AddBatch(QDate(2024, 1, 5), QStringLiteral("CR"), row.status);
        frmAcctgPrepare window;
        EXPECT_EQ(window.IsBatchOpen(), row.open) << row.status.toString().toStdString();
    }

    ClearTrace();
    frmAcctgPrepare window;
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmAcctgPrepare"), [](QDialog &dialog) {
        auto *picker = Find<QDateEdit>(dialog, QStringLiteral("dtpReportDate"));
        auto *process = Find<QPushButton>(dialog, QStringLiteral("cmdProcess"));
        auto *exit = Find<QPushButton>(dialog, QStringLiteral("cmdExit"));
        // Focus starts in the picker, so moving it to Process counts as leaving the picker and
        // runs the check.
        picker->setFocus();
        {
            // Leaving the picker: the message, and the focus stays.
            ui::MessageScript messages;
            messages.Expect(InBooks);
            process->setFocus();
            // The refused check puts the focus back in the picker.
            EXPECT_TRUE(picker->hasFocus());
            EXPECT_EQ(messages.Prompts().at(0).buttons, ui::vbOKOnly);
        }
        {
            // Process checks again, whatever the focus did.
            ui::MessageScript messages;
            messages.Expect(InBooks);
            // Process runs the check itself, so a batch in the books is refused even if focus
            // handling were skipped; the dialog stays open.
            process->click();
            EXPECT_TRUE(dialog.isVisible());
        }
        {
            // Going to E&xit checks nothing.
            ui::MessageScript messages;
            // No messages are expected in this scope, so any prompt here fails the test; clicking
            // Exit then closes the dialog and ends ShowModal.
            exit->setFocus();
            EXPECT_TRUE(exit->hasFocus());
            exit->click();
        }
    });
    ui::ShowModal(&window);
    // Nothing was handed over: no run row was written, and no traced statement called the
    // procedure.
    EXPECT_TRUE(Runs().isEmpty());
    for (const QString &text : Trace())
        EXPECT_FALSE(text.startsWith(QStringLiteral("Billing..spAcctg_CashReceipts"))) << text.toStdString();
}

TEST_F(AcctgPrepare, ADatabaseErrorIsShownAndTheWindowStaysOpen)
{
    // With the batch table gone, the window's batch query fails with a database error.
    Exec(QStringLiteral("DROP TABLE ACCOUNTING..tbAcctgLink"));
    frmAcctgPrepare window;
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmAcctgPrepare"), [](QDialog &dialog) {
        ui::MessageScript messages;
        // Answer rather than Expect, because the error's wording comes from the database; the test
        // checks the critical icon instead.
        messages.Answer(ui::vbOK);
        Find<QPushButton>(dialog, QStringLiteral("cmdProcess"))->click();
        EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbCritical);
        EXPECT_TRUE(dialog.isVisible());
        // The error left the dialog open, so Exit is needed to close it and let ShowModal return.
        Find<QPushButton>(dialog, QStringLiteral("cmdExit"))->click();
    });
    ui::ShowModal(&window);
    EXPECT_TRUE(Runs().isEmpty());
}

TEST_F(AcctgPrepare, AReceiptNumberIsFreeWhenNoReceiptIsOnFile)
{
    // The receipt on file, with the seven-digit number 123 and suffix "A".
    Insert(QStringLiteral("BILLING..tbCashORMaster"),
           {{QStringLiteral("RefNum"), QStringLiteral("OR0000123A")}, {QStringLiteral("Amount"), 100}});
    WorkstationState::Instance().ReceiptSeries.ORSuffix = QStringLiteral("A");
    ClearTrace();
    // A leading "OR" is dropped and the rest rounded to a whole number.
    EXPECT_FALSE(IsReceiptNumberFree(QStringLiteral("OR122.6")));
    // 124 becomes OR0000124A; no receipt has that number, so it is free. The trace shows one load
    // call per check, in order.
    EXPECT_TRUE(IsReceiptNumberFree(QStringLiteral("124")));
    EXPECT_EQ(Trace(), QStringList({QStringLiteral("billing..sp_Cash_LoadReceipt 'OR0000123A'"),
                                    QStringLiteral("billing..sp_Cash_LoadReceipt 'OR0000124A'")}));
}

} // namespace
