/*
 * Sets up a gtest fixture on top of VouchersTest. It fills in the workstation settings, copies the
 * bank report templates into a temporary folder, and seeds the receipts, their daily lines and an
 * uploaded batch. It then registers the bank windows in MainHooks and shows a frmMainCashier.
 * Tests open windows through Trigger and Get, and read results back through BatchRows,
 * ViewerCaptions and ReportFolder. SetUp stops as soon as the base setup fails fatally. TearDown
 * destroys the main window before it resets the hooks and the current report, and only then runs
 * the base teardown.
 */
#pragma once

#include "VouchersTest.h"

#include "main/MainHooks.h"
#include "main/frmMainCashier.h"
#include "platform/reports/Report.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "vouchers/VouchersCommands.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <memory>

// The bank windows as a site that shows their menu items opens them: the main window with the bank commands
// registered, the items triggered. The hospital holds two doctors' fee receipts (OR1 of in-patient 1001 with
// Dr. Aquino's fee and tax withheld, OR2 of out-patient 5001B with Dr. O'Neil's, by another encoder), their
// lines in the daily tables, and the three rows of the uploaded batch 2024011. The report folder is a copy of
// the bank's templates in a folder of the test's own, where the text files are written.
class BankTest : public VouchersTest
{
protected:
    void SetUp() override
    {
        VouchersTest::SetUp();
        // If the base setup failed fatally, everything below would run against an unprepared
        // database, so setup ends here.
        if (HasFatalFailure())
            return;
        WorkstationState &ws = WorkstationState::Instance();
        ws.SiteSettings.ClientCode = QStringLiteral("PANRIK");
        ws.SiteSettings.HospitalName = QStringLiteral("Norvane Demo Hospital");
        ws.SiteSettings.HospitalAddress = QStringLiteral("1 Demo Street");
        ws.ReceiptSeries.CollectionDate = QDate(2024, 1, 6);
        // QTemporaryDir may fail to create its folder; the copies below need it, so the fixture
        // stops with a fatal failure.
        ASSERT_TRUE(m_reports.isValid());
        for (const char *name :
             {"PerDoctorsReport_UB.rpt", "PerDoctorsReport_UB_Summary.rpt", "PerDoctorsReport_WO.rpt",
              "PerDoctorsReportUploaded_UB.rpt", "rptPostedRefundVoucher.rpt"}) {
            const QString file = QString::fromLatin1(name);
            // QFile::copy returns false when the source is missing or the target already exists,
            // and any failed copy ends setup. NORVANE_PROGRAM_FOLDER must expand to a string
            // literal so it joins the path at compile time.
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(NORVANE_PROGRAM_FOLDER "/Reports_DEMO/") + file, m_reports.filePath(file)));
        }
        // Reports are read from, and text files written to, the copy, which is removed along with
        // m_reports.
        ws.ReportFolder = m_reports.path();

        AddReceipt("OR1", "01/06/2024 16:30:00", "1001", "CASHIER1", "SANTOS, MARIA");
        AddReceipt("OR2", "01/07/2024 09:10:00", "5001B", "CASHIER2", "REYES, JUAN");
        // The withheld tax is stored as text: '300' on OR1's fee line and an empty string on
        // OR2's.
        Exec("INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, Amount, WTax) VALUES "
             "(1, 'OR1', 'MD', 'D001', 3000, '300')");
        Exec("INSERT INTO BILLING..tbCashTrans (TransID, RefNum, RevenueID, ItemID, Amount, WTax) VALUES "
             "(2, 'OR2', 'MD', 'D002', 2500, '')");
        Exec("INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Amount, WTaxYN) VALUES "
             "('OR1', '1001', 'MD', 'D001', 3000, 0)");
        Exec("INSERT INTO BILLING..tbBillOPDailyOut (RefNum, IDNum, RevenueID, ItemID, Amount, WTaxYN) VALUES "
             "('OR2', '5001B', 'MD', 'D002', 2500, 0)");
        // NetAmount is derived inside AddUploaded as amount less tax: 3000 - 300 = 2700 for D001,
        // 2500 - 250 = 2250 for D002, and 5000 for D003, which has no bank account.
        AddUploaded("D001", "AQUINO, ROBERTO S.", "0012-3456-78", "OR0000105", "01/06/2024", "SANTOS, MARIA", 3000,
                    300);
        AddUploaded("D002", "BAUTISTA, LIZA C.", "0012-9876-54", "OR0000106", "01/07/2024", "GARCIA, JOSE", 2500, 250);
        AddUploaded("D003", "CASTILLO, MIGUEL T.", "", "OR0000107", "01/08/2024", "O'HARA, ANN", 5000, 0);

        // The hooks are reset before the bank windows are registered, so no handlers survive from
        // an earlier test, and the main window is built only after the registration.
        MainHooks::Reset();
        RegisterBankWindows(MainHooks::Instance());
        main = std::make_unique<frmMainCashier>();
        main->show();
        QApplication::setActiveWindow(main.get());
        // Setup's own statements are dropped from the trace, so a test's trace starts with its own
        // actions.
        ClearTrace();
    }

    void TearDown() override
    {
        // The window goes first, while the hooks and workstation state still exist. Clearing the
        // hooks and the current report afterwards keeps them out of the next test.
        main.reset();
        MainHooks::Reset();
        WorkstationState::Instance().CurrentReport.reset();
        VouchersTest::TearDown();
    }

    void AddReceipt(const char *refNum, const char *date, const char *idNum, const char *user, const char *payor)
    {
        // Status is written as an empty string, so each receipt starts with no status.
        Insert(QStringLiteral("BILLING..tbCashORMaster"), {{QStringLiteral("RefNum"), QString::fromLatin1(refNum)},
                                                           {QStringLiteral("TransDate"), QString::fromLatin1(date)},
                                                           {QStringLiteral("IDNum"), QString::fromLatin1(idNum)},
                                                           {QStringLiteral("UserID"), QString::fromLatin1(user)},
                                                           {QStringLiteral("PaymentFrom"), QString::fromLatin1(payor)},
                                                           {QStringLiteral("Status"), QString()}});
    }

    void AddUploaded(const char *doctor, const char *name, const char *account, const char *refNum, const char *date,
                     const char *patient, double amount, double tax)
    {
        // Every row goes into batch 2024011 with tax type "W", and NetAmount is computed here
        // rather than passed in.
        Insert(QStringLiteral("BILLING..tbDoctorsReportUB"),
               {{QStringLiteral("Batch"), QStringLiteral("2024011")},
                {QStringLiteral("DoctorID"), QString::fromLatin1(doctor)},
                {QStringLiteral("DoctorName"), QString::fromLatin1(name)},
                {QStringLiteral("BankAccount"), QString::fromLatin1(account)},
                {QStringLiteral("RefNum"), QString::fromLatin1(refNum)},
                {QStringLiteral("TransDate"), QString::fromLatin1(date)},
                {QStringLiteral("PatientName"), QString::fromLatin1(patient)},
                {QStringLiteral("Amount"), amount},
                {QStringLiteral("WithheldTax"), tax},
                {QStringLiteral("NetAmount"), amount - tax},
                {QStringLiteral("TaxType"), QStringLiteral("W")}});
    }

    // Runs a menu item of the main window, hidden as it is.
    void Trigger(const char *item) const { main->Item(QString::fromLatin1(item))->trigger(); }

    // Control defaults to QWidget, and the child is looked up by object name inside the given
    // window.
    template <typename Control = QWidget>
    static Control *Get(QWidget *window, const char *name)
    {
        return Find<Control>(*window, name);
    }

    // "RefNum|Amount|...": the rows of a batch of the bank table.
    QString BatchRows(const QString &key)
    {
        QStringList rows;
        // Rows are ordered by RefNum so the string is stable. The five columns are joined by '|'
        // and the rows by ';'. A batch with no rows gives an empty string.
        db::Recordset rs = Query(QStringLiteral("SELECT DoctorID, RefNum, Amount, WithheldTax, TaxType FROM "
                                                "BILLING..tbDoctorsReportUB WHERE Batch = '") +
                                 key + QStringLiteral("' ORDER BY RefNum"));
        for (; !rs.EOF_(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < 5; ++i)
                cells << rs.Text(i);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char(';'));
    }

    QStringList ViewerCaptions() const
    {
        QStringList captions;
        // Titles come back in the order of the MDI area's subwindow list.
        for (QMdiSubWindow *sub : main->mdiArea()->subWindowList())
            captions << sub->windowTitle();
        return captions;
    }
    QString ReportFolder() const { return m_reports.path(); }

    // The fixture owns the main window and destroys it in TearDown; derived fixtures and tests
    // reach it directly.
    std::unique_ptr<frmMainCashier> main;

private:
    // Deleting the fixture removes the folder together with the copied templates and any written
    // files.
    QTemporaryDir m_reports;
};
