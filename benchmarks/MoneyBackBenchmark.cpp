// The roads on which money goes back, and the day's collection summaries, on a hospital of 1,000,000 receipts
// and on the demo hospital side by side (the last argument of each benchmark: 0 the demo hospital, 1 the big
// one). Each road runs as the cashier's window runs it, through the road's own public code: its reads of the
// receipt and its posting, inside the posting's own transaction, committed:
//   - LineBalances: what is left of each line of a 20-line receipt (main/modReceiptLineBalance.h);
//   - CreditMemo: the receipt's creditable lines (spCash_ORDetailCredit), one line picked, one of its two returned
//     and posted (PostCreditMemoItem);
//   - LineAdjustment: the adjustable lines listed and one adjusted (AdjustReceiptLines);
//   - ItemRefund: the receipt checked, one item picked and refunded (PostRefund);
//   - Cancellation: the receipt's header, lines and checks, and the whole receipt cancelled
//     (PostReceiptCancellation);
//   - TRPosting: a temporary receipt's header, lines and check, posted as an OR (PostTemporaryReceipt);
//   - DaySummary/<name>: each collection summary of one day, the report procedures and the templates' queries of
//     the day view vwCashCollection, read to the last row; MonthSummary: the month's collection (the receipts
//     used in it worked out, and the month template's query).
// A road that posts is run on a fresh receipt each iteration (saved, with the clock stopped, as the receipt
// saves save it), so the hospital does not change between iterations but for that receipt and what the road
// wrote of it. Goals: each road at 1,000,000 receipts within 50 ms and within twice its figure on the demo
// hospital; a day's summary within 100 ms:
//
//   build/release/bin/norvane_moneyback_benchmark --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
//
// The big hospital is made once (the demo hospital with a million receipts over 500 collection days, their
// three items each in tbCashTrans, their line records, assessments, payment rows and daily charges, and the
// reversals, credit memos, refunds and cancellations of some; a few minutes) and kept in the folder
// NORVANE_BENCH_MONEYBACK names, by default bench-hospital-moneyback-1m next to the program; a later run reuses
// it while the stand-in's schema stays as it was (one of another schema is made again). The demo hospital is made anew
// in a temporary folder at each run.

#include "BenchmarkRun.h"
#include "hospital/clsCurrentUser.h"
#include "hospital/modHospitalConnection.h"
#include "hospitaldb/CreateHospital.h"
#include "main/ReceiptCommands.h"
#include "main/StoredProcs.h"
#include "main/WorkstationLifetime.h"
#include "main/WorkstationState.h"
#include "main/modLockedReads.h"
#include "main/modReceiptLineBalance.h"
#include "maintenance/modORDetailedCancellation.h"
#include "maintenance/modReceiptAdjustment.h"
#include "maintenance/modReceiptCancellation.h"
#include "maintenance/modReceiptDetails.h"
#include "maintenance/modTRPosting.h"
#include "memos/modCreditMemo.h"
#include "memos/modCreditMemoGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/db/sqlite/StandinSchema.h"
#include "platform/reports/ParameterField.h"
#include "platform/reports/QueryText.h"
#include "platform/reports/ReportTemplate.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Failures.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/ModalScript.h"
#include "printing/clsOfficialReceipt.h"
#include "printing/clsReceiptDetails.h"
#include "printing/clsReceiptPrinting.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <utility>

#include <functional>
#include <memory>

namespace {

using db::SqlQuote;

constexpr int Receipts = 1000000;
constexpr int ReceiptsPerDay = 2000;
const QDate FirstDay(2024, 1, 1);
// The days the summaries read: on the big hospital a day in the middle of its 500, on the demo hospital the day
// its demo receipts were taken.
const QDate BigDay(2024, 9, 16);
const QDate DemoDay(2024, 1, 7);

QString BigHospitalFolder()
{
    const QString chosen = qEnvironmentVariable("NORVANE_BENCH_MONEYBACK");
    return chosen.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/bench-hospital-moneyback-1m")
                            : chosen;
}

void Run(sqlite3 *raw, const QString &sql)
{
    db::standin::ExecuteSql(raw, sql);
}

// The tables, indexes and views of the hospital's databases, as one text.
QString SchemaOf(const QString &folder)
{
    sqlite3 *raw = db::standin::OpenDatabaseFile(QStringLiteral(":memory:"));
    db::standin::AttachDatabaseFiles(raw, folder);
    auto column = [raw](const QString &sql) {
        QStringList values;
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(raw, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW)
                values << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
        return values;
    };
    QStringList schema;
    for (const QString &database : column(QStringLiteral("SELECT name FROM pragma_database_list WHERE seq > 1")))
        schema << column(
            QStringLiteral("SELECT type || ' ' || name || ' ' || coalesce(sql, '') FROM \"%1\".sqlite_master "
                           "WHERE name NOT LIKE 'sqlite_%' ORDER BY type, name")
                .arg(database));
    db::standin::CloseDatabaseFile(raw);
    return schema.join(QLatin1Char('\n'));
}

// The schema a hospital made now gets, worked out once a run. A kept hospital records the schema it was made with
// (in its "complete" mark) and is made again when the stand-in's schema has changed since; the hospital's own
// schema is not compared, since the program adds columns to a hospital it logs in to.
const QString &FreshSchema()
{
    static const QString schema = [] {
        QTemporaryDir empty;
        hospitaldb::CreateHospital(empty.path(), false);
        return SchemaOf(empty.path());
    }();
    return schema;
}

QString MadeWithSchema(const QString &folder)
{
    QFile file(folder + QStringLiteral("/complete"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The million receipts, set by set. Receipt i (from 0) of collection day i / 2000 (from 1 January 2024), number
// OR<i + 1, seven digits>Z, by one of six collectors (three receipts in turn each) in three shifts; a third are
// in-patients' (a numeric ID number), the rest walk-ins'. Each has three items in tbCashTrans: a laboratory test
// and two of a medicine paid for one assessment (AS<number>, its items keyed A<TransID> in tbCashAssessment), and
// an X-ray paid for a department's charge slip (CS<number>, no key); one line record per reference in
// tbCashChargeSlips. One in ten has a discount of a tenth, cheque when i % 10 is 3, card when 7 (its card row).
// What went back: i % 100 = 17 its laboratory item adjusted (a reversal row), 67 its X-ray line adjusted (the
// item's and the line record's reversal rows), 29 one of its two medicines credited (the memo line and its "CM"
// daily-charge row), i % 200 = 41 its laboratory item refunded (revoked, with the refund's own row, the receipt's
// amount lowered), 50 cancelled. In-patients' receipts have a payment row and two daily-bill charges, walk-ins'
// an out-patient daily charge.
void MakeBigHospital()
{
    const QString folder = BigHospitalFolder();
    if (QFileInfo::exists(folder + QStringLiteral("/complete")) && MadeWithSchema(folder) == FreshSchema())
        return;
    const QString building = folder + QStringLiteral(".building");
    QDir(building).removeRecursively();
    QDir().mkpath(building);
    hospitaldb::CreateHospital(building, true);

    sqlite3 *raw = db::standin::OpenDatabaseFile(QStringLiteral(":memory:"));
    db::standin::AttachDatabaseFiles(raw, building);
    // r: one row per receipt with its figures; the three items' gross a0..a2 and net n0..n2.
    const QString receipts =
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1), "
            "g AS (SELECT i, printf('OR%07dZ', i + 1) AS RefNum, printf('AS%07dZ', i + 1) AS Assess, "
            "printf('CS%07dZ', i + 1) AS Slip, date('%2', '+' || (i / %3) || ' days') AS Day, "
            "'C00' || (1 + (i / 3) % 6) AS UserID, CAST(1 + (i % %3) / 700 AS TEXT) AS Shift, "
            "CASE WHEN i % 3 = 0 THEN CAST(100000 + i % 5000 AS TEXT) ELSE 'W-' || (i % 5000) END AS IDNum, "
            "'PATIENT ' || (i % 5000) AS Payor, 'LB' || (i % 50) AS LabItem, 'MED' || (i % 200) AS MedItem, "
            "'XR' || (i % 20) AS XrItem, 100 + (i * 37) % 900 AS a0, 2 * (20 + (i * 13) % 180) AS a1, "
            "300 + (i * 7) % 700 AS a2, CASE WHEN i % 10 = 4 THEN 0.9 ELSE 1 END AS f FROM n), "
            "r AS (SELECT *, round(a0 * f, 2) AS n0, round(a1 * f, 2) AS n1, round(a2 * f, 2) AS n2 FROM g) ")
            .arg(QString::number(Receipts), FirstDay.toString(Qt::ISODate), QString::number(ReceiptsPerDay));
    const QString items = QStringLiteral(
        "INSERT INTO BILLING.tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, "
        "UserID, ItemID, LocationID, AssessID, DiscountType, DiscountAmount, NetAmount, IDNum, InPatient, DebitCard, "
        "VatExempt, ChargeSlip, ExamName, Refunded) ");
    Run(raw, QStringLiteral("BEGIN"));
    Run(raw, receipts + items +
                 QStringLiteral(
                     "SELECT 100001 + 3 * i, RefNum, 'LB', Day || ' 00:00:00.000', Payor, a0, 1, UserID, LabItem, "
                     "'LAB', 'A' || (100001 + 3 * i), CASE WHEN f < 1 THEN 'SC' ELSE '' END, a0 - n0, n0, IDNum, "
                     "CASE WHEN i % 3 = 0 THEN '1' ELSE '0' END, 0, 0, Assess, 'LABORATORY TEST', "
                     "CASE WHEN i % 200 = 41 THEN 1 END FROM r"));
    Run(raw, receipts + items +
                 QStringLiteral(
                     "SELECT 100002 + 3 * i, RefNum, 'PH', Day || ' 00:00:00.000', Payor, a1, 2, UserID, MedItem, "
                     "'PHA', 'A' || (100002 + 3 * i), CASE WHEN f < 1 THEN 'SC' ELSE '' END, a1 - n1, n1, IDNum, "
                     "CASE WHEN i % 3 = 0 THEN '1' ELSE '0' END, 0, 0, Assess, 'MEDICINE', NULL FROM r"));
    Run(raw,
        receipts + items +
            QStringLiteral("SELECT 100003 + 3 * i, RefNum, 'XR', Day || ' 00:00:00.000', NULL, a2, 1, UserID, XrItem, "
                           "'', '', CASE WHEN f < 1 THEN 'SC' ELSE '' END, a2 - n2, n2, IDNum, "
                           "CASE WHEN i % 3 = 0 THEN '1' ELSE '0' END, 0, 0, Slip, 'X-RAY', NULL FROM r"));
    Run(raw,
        receipts + QStringLiteral(
                       "INSERT INTO BILLING.tbCashAssessment (RefNum, AssessID, IDNum, PatientName, RevenueID, "
                       "ItemID, Quantity, Amount, Discount, TransDate, ORNumber) "
                       "SELECT Assess, 'A' || (100001 + 3 * i), IDNum, Payor, 'LB', LabItem, 1, a0, a0 - n0, "
                       "Day || ' 00:00:00.000', CASE WHEN i % 200 = 41 THEN NULL ELSE RefNum END FROM r "
                       "UNION ALL SELECT Assess, 'A' || (100002 + 3 * i), IDNum, Payor, 'PH', MedItem, 2, a1, a1 - n1, "
                       "Day || ' 00:00:00.000', RefNum FROM r"));
    const QString lineRecords = QStringLiteral(
        "INSERT INTO BILLING.tbCashChargeSlips (RefNum, Reference, TransCode, ItemID, Amount, DiscCode, DiscPercent, "
        "DiscAmount, NetAmount, UserID, Particulars, DrCr, IDNum, HospitalShare, DoctorShareTax, TransDate) ");
    Run(raw, receipts + lineRecords +
                 QStringLiteral("SELECT RefNum, Assess, 'LB', '', a0 + a1, CASE WHEN f < 1 THEN 'SC' ELSE '' END, "
                                "CASE WHEN f < 1 THEN 10 ELSE 0 END, a0 + a1 - n0 - n1, n0 + n1, UserID, 'CASH', 'C', "
                                "IDNum, 0, 0, Day || ' 08:00:00.000' FROM r"));
    Run(raw, receipts + lineRecords +
                 QStringLiteral("SELECT RefNum, Slip, 'XR', XrItem, a2, CASE WHEN f < 1 THEN 'SC' ELSE '' END, "
                                "CASE WHEN f < 1 THEN 10 ELSE 0 END, a2 - n2, n2, UserID, 'CASH', 'C', IDNum, 0, 0, "
                                "Day || ' 08:00:00.000' FROM r"));
    Run(raw,
        receipts +
            QStringLiteral(
                "INSERT INTO BILLING.tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckAmount, "
                "CardAmount, CheckNum, Bank, UserID, IDNum, PaymentFrom, PaymentFor, PrintType, PaymentType, Status, "
                "Shift, ReceiptKind, PatientType, EncoderID, Particulars, TransCode) "
                "SELECT RefNum, Day || ' ' || printf('%02d:%02d:00.000', 7 + (i % 2000) / 200, (i * 7) % 60), "
                "Day || ' 00:00:00.000', n0 + n1 + n2 - CASE WHEN i % 200 = 41 THEN n0 ELSE 0 END, "
                "CASE WHEN i % 10 IN (3, 7) THEN 0 ELSE n0 + n1 + n2 - CASE WHEN i % 200 = 41 THEN n0 ELSE 0 END END, "
                "CASE WHEN i % 10 = 3 THEN n0 + n1 + n2 ELSE 0 END, CASE WHEN i % 10 = 7 THEN n0 + n1 + n2 ELSE 0 END, "
                "CASE WHEN i % 10 = 3 THEN printf('%06d', i) END, CASE WHEN i % 10 = 3 THEN 'PNB' END, UserID, IDNum, "
                "Payor, 'LABORATORY', 'P', 'C', CASE WHEN i % 200 = 50 THEN 'C' END, Shift, 0, "
                "CASE WHEN i % 3 = 0 THEN 'I' ELSE 'O' END, UserID, 'CASH', 'LB' FROM r"));
    Run(raw, receipts + QStringLiteral("INSERT INTO BILLING.tbCashCardMaster (RefNum, Card, TransDate, Amount, UserID, "
                                       "IDNum, Reference, PaymentFrom, PaymentFor, EncoderID, ORNumber) "
                                       "SELECT RefNum, 'VISA', Day || ' 00:00:00.000', n0 + n1 + n2, UserID, IDNum, "
                                       "printf('%06d', i), Payor, 'LABORATORY', UserID, RefNum FROM r "
                                       "WHERE i % 10 = 7"));
    // What went back: the adjusted items and the adjusted X-ray lines (item and line record), the refunded items'
    // own rows, the credited medicines.
    Run(raw, receipts + items.chopped(2) +
                 QStringLiteral(", IsReversal, ReversedID) "
                                "SELECT 4000001 + i, RefNum, 'LB', Day || ' 15:00:00.000', Payor, -a0, -1, UserID, "
                                "LabItem, 'LAB', 'A' || (100001 + 3 * i), '', n0 - a0, -n0, IDNum, '0', 0, 0, Assess, "
                                "'LABORATORY TEST', NULL, 1, 100001 + 3 * i FROM r WHERE i % 100 = 17 "
                                "UNION ALL SELECT 5000001 + i, RefNum, 'XR', Day || ' 15:00:00.000', NULL, -a2, -1, "
                                "UserID, XrItem, '', '', '', n2 - a2, -n2, IDNum, '0', 0, 0, Slip, 'X-RAY', NULL, 1, "
                                "100003 + 3 * i FROM r WHERE i % 100 = 67 "
                                "UNION ALL SELECT 6000001 + i, RefNum, 'LB', Day || ' 11:00:00.000', Payor, -a0, -1, "
                                "UserID, LabItem, 'LAB', 'A' || (100001 + 3 * i), '', n0 - a0, -n0, IDNum, '0', 0, 0, "
                                "Assess, 'LABORATORY TEST', 1, NULL, NULL FROM r WHERE i % 200 = 41"));
    Run(raw, receipts + lineRecords.chopped(2) +
                 QStringLiteral(", IsReversal) SELECT RefNum, Slip, 'XR', XrItem, -a2, '', 0, n2 - a2, -n2, UserID, "
                                "'CASH', 'C', IDNum, 0, 0, Day || ' 15:00:00.000', 1 FROM r WHERE i % 100 = 67"));
    Run(raw,
        receipts + QStringLiteral(
                       "INSERT INTO BILLING.tbCashCreditMemo (LineID, RevenueID, CMNumber, IDNum, Amount, UserID, "
                       "DrCr, TransType, ReportDate, PxType, ItemID, ChargeSlip, Quantity, CollectionDate, "
                       "Shift, ORNumber, Collector, ShiftCode, GrossAmount, TransDate) "
                       "SELECT 100001 + i, 'PH', printf('CM%07dZ', i), IDNum, round(n1 / 2, 2), UserID, 'C', 'CASH', "
                       "Day || ' 00:00:00.000', 'O', MedItem, Assess, 1, Day || ' 00:00:00.000', Shift, RefNum, "
                       "UserID, Shift, a1 / 2, Day || ' 16:00:00.000' FROM r WHERE i % 100 = 29"));
    Run(raw, receipts +
                 QStringLiteral("INSERT INTO BILLING.tbBillOPDailyOut (RefNum, IDNum, RevenueID, ItemID, Description, "
                                "Quantity, Amount, TransDate, ORNumber) "
                                "SELECT printf('CM%07dZ', i), substr(IDNum, 1, 10), 'CM', MedItem, 'CREDIT MEMO', 1, "
                                "round(n1 / 2, 2), Day || ' 16:00:00.000', RefNum FROM r WHERE i % 100 = 29 "
                                "UNION ALL SELECT Slip, substr(IDNum, 1, 10), 'XR', XrItem, 'X-RAY', 1, a2, "
                                "Day || ' 08:00:00.000', NULL FROM r WHERE i % 3 <> 0"));
    Run(raw, receipts + QStringLiteral("INSERT INTO BILLING.tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, "
                                       "Description, Quantity, Amount, TransDate) "
                                       "SELECT Assess, IDNum, 'LB', LabItem, 'LABORATORY TEST', 1, a0, "
                                       "Day || ' 08:00:00.000' FROM r WHERE i % 3 = 0 "
                                       "UNION ALL SELECT Assess, IDNum, 'PH', MedItem, 'MEDICINE', 2, a1, "
                                       "Day || ' 08:00:00.000' FROM r WHERE i % 3 = 0"));
    Run(raw, receipts + QStringLiteral("INSERT INTO BILLING.tbCashPaymentDiscount (PaymentID, PaymentFrom, Amount, "
                                       "UserID, RowType, CollectionDate, IDNum, TransCode, PatientType, RefNum, "
                                       "Reference, Quantity, NetAmount, TransDate) "
                                       "SELECT 100001 + i, Payor, n0 + n1 + n2, UserID, 'C', Day || ' 00:00:00.000', "
                                       "IDNum, 'HB', 'I', RefNum, Assess, 1, n0 + n1 + n2, "
                                       "Day || ' 00:00:00.000' FROM r WHERE i % 3 = 0"));
    Run(raw, QStringLiteral("INSERT INTO PASSWORD.tbPasswordMain (EmployeeID, UserID, Password, departmentid, "
                            "FirstName, LastName) VALUES ('BENCH', 'bench', 'pw', '47', 'BENCH', 'CASHIER')"));
    // No ANALYZE: the stand-in never analyzes a hospital, so its planner works from the indexes alone, as on every
    // hospital the program meets. Statistics would also count the NULLs of a sparse column (AppliedOR,
    // ReversedID) as one value shared by every row and make its index look useless.
    Run(raw, QStringLiteral("COMMIT"));
    db::standin::CloseDatabaseFile(raw);

    QDir(folder).removeRecursively();
    QDir().rename(building, folder);
    QFile file(folder + QStringLiteral("/complete"));
    if (!file.open(QIODevice::WriteOnly) || file.write(FreshSchema().toUtf8()) < 0)
        qWarning("cannot mark the hospital complete: %s", qPrintable(folder));
}

// The demo hospital of this run, in a folder of its own, with the cashier BENCH.
struct DemoHospital
{
    QTemporaryDir folder;
    DemoHospital()
    {
        hospitaldb::CreateHospital(folder.path(), true);
        db::Connection::Open(db::standin::StandinConnectionString(folder.path()))
            ->Execute(QStringLiteral("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, UserID, Password, "
                                     "departmentid, FirstName, LastName) VALUES ('BENCH', 'bench', 'pw', '47', "
                                     "'BENCH', 'CASHIER')"));
    }
};

// The workstation of the cashier BENCH on one of the two hospitals; switching logs in again.
struct Workstation
{
    settings::ScopedTestStore store;
    int hospital = -1;
    QString suffix;
    qint64 next = 0;
    QString lineBalanceReceipt[2];

    Workstation()
    {
        // Each run its own numbers, so that they are new on the kept hospital.
        suffix = QStringLiteral("K") + QString::number(QDateTime::currentSecsSinceEpoch() % 1000000);
    }

    void Use(int kind)
    {
        if (hospital == kind)
            return;
        QString folder;
        if (kind == 0) {
            folder = BenchmarkRun::Kept<DemoHospital>().folder.path();
        } else {
            MakeBigHospital();
            folder = BigHospitalFolder();
        }
        const QString connectionString = db::standin::StandinConnectionString(folder);
        settings::Write(ConnectionStringSetting, connectionString);
        auto user = std::make_shared<clsCurrentUser>([](const QString &password) { return password; });
        user->PasswordDeptCode = QStringLiteral("47");
        QString message;
        if (!user->LogIn(QStringLiteral("bench"), QStringLiteral("pw"), &message))
            qFatal("log-in failed: %s", qPrintable(message));
        WorkstationState &ws = WorkstationState::Instance();
        ws.CurrentUser = user;
        ws.DBConnection = user->SQLConnection();
        ws.LoginEmployeeCode = QStringLiteral("BENCH");
        ws.CollectorID = QStringLiteral("BENCH");
        ws.SiteSettings.ClientCode = QStringLiteral("DEMO");
        ws.DirectPrintMode = true;
        ws.ReceiptSeries.CollectionDate = QDate::currentDate();
        ws.ReceiptSeries.CurrentShift = QStringLiteral("1");
        ws.ReceiptSeries.ORSuffix = suffix;
        ws.ServerDate = QDate::currentDate().toString(QStringLiteral("M/d/yyyy")) + QStringLiteral(" 9:00:00 AM");
        hospital = kind;
    }

    QString NextNumber(const char *prefix)
    {
        return QLatin1String(prefix) + QStringLiteral("%1").arg(++next, 7, 10, QLatin1Char('0')) + suffix;
    }

    // A receipt of today by BENCH, saved as the receipt save saves it: `lines` lines, each its own charge slip
    // (S<nn> and the number's digits and suffix) with one item of two of a medicine (keyed by an assessment when
    // `keyed`).
    QString NewReceipt(const char *prefix, int lines, bool keyed)
    {
        const QString number = NextNumber(prefix);
        db::Connection &connection = SharedConnection();
        db::Transaction transaction(connection);
        ORMasterValues master;
        master.ORNumber = number;
        master.CollectionDate = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
        master.Amount = 120.0 * lines;
        master.CashAmount = master.Amount;
        master.EmployeeCode = QStringLiteral("BENCH");
        master.IDNumber = QStringLiteral("W-1");
        master.PayorName = QStringLiteral("SANTOS, MARIA");
        master.PatientType = QStringLiteral("O");
        master.PaymentType = QStringLiteral("C");
        master.Particulars = QStringLiteral("CASH");
        connection.Execute(BuildSaveORMasterCommand(master));
        for (int line = 1; line <= lines; ++line) {
            const QString slip = QStringLiteral("S%1").arg(line, 2, 10, QLatin1Char('0')) + number.mid(2);
            const QString key =
                keyed ? QStringLiteral("K%1").arg(line, 2, 10, QLatin1Char('0')) + number.mid(2) : QString();
            const QString item = QStringLiteral("MED%1").arg(line);
            if (keyed)
                connection.Execute(
                    QStringLiteral("INSERT INTO BILLING..tbCashAssessment (RefNum, AssessID, IDNum, PatientName, "
                                   "RevenueID, ItemID, Quantity, Amount) VALUES (") +
                    SqlQuote(slip) + QStringLiteral(", ") + SqlQuote(key) +
                    QStringLiteral(", 'W-1', 'SANTOS, MARIA', 'PH', ") + SqlQuote(item) + QStringLiteral(", 2, 120)"));
            ChargeSlipValues record;
            record.ORNumber = number;
            record.Reference = slip;
            record.TransCode = QStringLiteral("PH");
            record.GrossAmount = text::Currency(120.0);
            record.NetAmount = text::Currency(120.0);
            record.EmployeeCode = QStringLiteral("BENCH");
            record.IDNum = QStringLiteral("W-1");
            record.DrCr = QStringLiteral("C");
            connection.Execute(BuildSaveChargeSlipsCommand(record));
            CashTransValues cash;
            cash.RevenueID = QStringLiteral("PH");
            cash.ORNumber = number;
            cash.Amount = text::Currency(120.0);
            cash.Quantity = 2;
            cash.EmployeeCode = QStringLiteral("BENCH");
            cash.ItemID = item;
            cash.AssessID = key;
            cash.NetAmount = text::Currency(120.0);
            cash.IDNum = QStringLiteral("W-1");
            cash.InPatient = QStringLiteral("0");
            connection.Execute(BuildSaveToCashTransCommand(cash));
            // A line of no assessment names its charge slip itself.
            if (!keyed)
                connection.Execute(QStringLiteral("update BILLING..tbCashTrans set ChargeSlip = ") + SqlQuote(slip) +
                                   QStringLiteral(" where RefNum = ") + SqlQuote(number) +
                                   QStringLiteral(" and ItemID = ") + SqlQuote(item));
            if (keyed)
                connection.Execute(QStringLiteral("billing..spCash_MarkAssessment ") + SqlQuote(key) +
                                   QStringLiteral(", ") + SqlQuote(number));
        }
        transaction.Commit();
        return number;
    }
};

Workstation &On(benchmark::State &state)
{
    Workstation &workstation = BenchmarkRun::Kept<Workstation>();
    workstation.Use(static_cast<int>(state.range(0)));
    return workstation;
}

void Fail(benchmark::State &state, const QString &what)
{
    state.SkipWithError(qPrintable(what));
}

// Runs the road, telling a refusal or an error as the benchmark's error; true when it went through.
template <typename Road>
bool Through(benchmark::State &state, Road road)
{
    try {
        road();
        return true;
    } catch (const ui::Refusal &refused) {
        Fail(state, QStringLiteral("refused: ") + refused.Message);
    } catch (const db::DbError &error) {
        Fail(state, QStringLiteral("database error: ") + error.Description);
    }
    return false;
}

// Runs the road once an iteration on what `prepare` makes for it (a fresh receipt) with the clock stopped; the run
// ends at the first refusal or error, told as the benchmark's error.
template <typename Prepare, typename Road>
void EachIteration(benchmark::State &state, Prepare prepare, Road road)
{
    for (auto _ : state) {
        state.PauseTiming();
        const auto made = prepare();
        state.ResumeTiming();
        if (!Through(state, [&] { road(made); }))
            break;
    }
}

void LineBalances(benchmark::State &state)
{
    Workstation &workstation = On(state);
    QString &receipt = workstation.lineBalanceReceipt[state.range(0)];
    if (receipt.isEmpty())
        receipt = workstation.NewReceipt("OR", 20, false);
    int lines = 0;
    for (auto _ : state)
        lines = static_cast<int>(ReceiptLineBalances(SharedConnection(), receipt).size());
    if (lines != 20)
        Fail(state, QStringLiteral("lines read: %1").arg(lines));
}

void CreditMemo(benchmark::State &state)
{
    using namespace creditgrid;
    Workstation &workstation = On(state);
    EachIteration(
        state, [&] { return workstation.NewReceipt("OR", 3, false); },
        [&](const QString &number) {
            db::Connection &connection = SharedConnection();
            if (!LoadReceiptStatus(connection, number) || !ReceiptNotCancelled(connection, number))
                throw PostingRefused{QStringLiteral("receipt not found"), 0, QString()};
            ui::GridModel grid;
            grid.SetCols(ColumnCount);
            grid.SetRows(2);
            db::Recordset lines = connection.OpenRecordset(QStringLiteral("Billing..spCash_ORDetailCredit ") +
                                                           SqlQuote(number) + QStringLiteral(", ''"));
            if (lines.EOF_())
                throw PostingRefused{QStringLiteral("no creditable line"), 0, QString()};
            FillRowFromAdvise(grid, 1, lines);
            lines.Close();
            grid.SetTextMatrix(1, colQtyRet, QStringLiteral("1"));
            ProrateRow(grid, 1);
            grid.SetCurrentCell(1, colItemID);
            CreditMemoPosting posting;
            posting.Variant = MemoVariant::MemoItem;
            posting.Lines = &grid;
            posting.Collector = QStringLiteral("BENCH");
            posting.ShiftCode = QStringLiteral("1");
            posting.ReceivedFrom = QStringLiteral("SANTOS, MARIA");
            posting.Caption = QStringLiteral("Credit Memo");
            benchmark::DoNotOptimize(PostCreditMemoItem(posting).Credited);
        });
}

void LineAdjustment(benchmark::State &state)
{
    Workstation &workstation = On(state);
    db::ConnectionPtr window = OpenAdjustmentConnection();
    EachIteration(
        state, [&] { return workstation.NewReceipt("OR", 3, false); },
        [&](const QString &number) {
            db::Connection &user = SharedConnection();
            if (!ReceiptMayBeAdjusted(user, number))
                throw PostingRefused{QStringLiteral("not adjustable"), 0, QString()};
            const QList<DetailLine> lines = LoadAdjustableLines(user, number);
            if (lines.isEmpty())
                throw PostingRefused{QStringLiteral("no adjustable line"), 0, QString()};
            AdjustReceiptLines(*window, user, number, {lines.first()}, QStringLiteral("OR Adjustment"));
        });
}

void ItemRefund(benchmark::State &state)
{
    Workstation &workstation = On(state);
    EachIteration(
        state, [&] { return workstation.NewReceipt("OR", 3, true); },
        [&](const QString &number) {
            clsOfficialReceipt receipt;
            const adjustment::ReceiptCheck check = adjustment::CheckRefundReceipt(receipt, number);
            if (check.Result != adjustment::ReceiptCheck::Accepted)
                throw PostingRefused{check.Message, 0, QString()};
            // The first line picked in the receipt-items dialog.
            clsReceiptDetails line;
            {
                ui::ModalScript modals;
                modals.On(QStringLiteral("frmReceiptDetails"), [](QDialog &dialog) {
                    dialog.findChild<ui::Grid *>(QStringLiteral("grdDispWindow"))->SetRow(1);
                    dialog.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click();
                });
                if (!line.Validate(number))
                    throw PostingRefused{QStringLiteral("no line picked"), 0, QString()};
            }
            if (adjustment::ItemCreditedOrReversed(SharedConnection(), number, line.RevenueID, line.ItemID,
                                                   line.ChargeSlip))
                throw PostingRefused{AlreadyReturnedMessage(number), 0, QString()};
            ui::GridModel grid;
            adjustment::PrepareRefundGrid(grid);
            adjustment::FillRefundRow(grid, 1, line);
            adjustment::RefundPosting posting;
            posting.Number = check.Number;
            posting.PaymentFrom = QStringLiteral("SANTOS, MARIA");
            posting.PayMode = check.PayMode;
            posting.Items = &grid;
            const QString refused = adjustment::PostRefund(posting);
            if (!refused.isEmpty())
                throw PostingRefused{refused, 0, QString()};
        });
}

// The receipt's header and its lines in the grid, as the cancellation and the TR posting load them.
void LoadReceipt(const QString &number, ui::GridModel &grid)
{
    db::Connection &connection = SharedConnection();
    const std::optional<ReceiptHeader> header = LoadReceiptHeader(connection, number);
    if (!header)
        throw PostingRefused{QStringLiteral("not on file"), 0, QString()};
    PrepareReceiptLinesGrid(grid);
    LoadReceiptLines(connection, number, PatientKindOf(header->IDNum), grid);
}

void Cancellation(benchmark::State &state)
{
    Workstation &workstation = On(state);
    EachIteration(
        state, [&] { return workstation.NewReceipt("OR", 3, false); },
        [&](const QString &number) {
            ui::GridModel grid;
            LoadReceipt(number, grid);
            db::Connection &connection = SharedConnection();
            if (IsCreditMemoOrRefunded(connection, number) || !NoCreditAdviseExists(connection, number) ||
                !LumpSumIsBalanced(connection, number))
                throw PostingRefused{QStringLiteral("not to be cancelled"), 0, QString()};
            ReceiptCancellation posting;
            posting.Number = number;
            posting.Reason = QStringLiteral("WRONG PATIENT");
            posting.Lines = &grid;
            posting.Caption = QStringLiteral("OR Cancellation");
            PostReceiptCancellation(posting);
        });
}

void TRPosting(benchmark::State &state)
{
    Workstation &workstation = On(state);
    EachIteration(
        state,
        [&] {
            const QString tr = workstation.NewReceipt("PR", 3, false);
            return std::make_pair(tr, workstation.NextNumber("OR"));
        },
        [&](const std::pair<QString, QString> &numbers) {
            const auto &[tr, official] = numbers;
            ui::GridModel grid;
            LoadReceipt(tr, grid);
            const QString returned = trposting::ReturnedRefusal(SharedConnection(), tr);
            if (!returned.isEmpty())
                throw PostingRefused{returned, 0, QString()};
            clsReceiptPrinting printer;
            const trposting::Outcome outcome = trposting::PostTemporaryReceipt(printer, tr, official, grid);
            if (outcome.Result != trposting::Outcome::Posted)
                throw PostingRefused{trposting::RefusalMessage(outcome, tr, official), 0, QString()};
        });
}

// ---- The summaries --------------------------------------------------------------------------------------------

QDate DayOf(const benchmark::State &state)
{
    return state.range(0) == 0 ? DemoDay : BigDay;
}

QString Day(const QDate &date)
{
    return SqlQuote(date.toString(QStringLiteral("MM/dd/yyyy")));
}

// Every row of the text, every field read; the rows read.
int ReadAll(const QString &sql)
{
    db::Recordset rows = SharedConnection().OpenRecordset(sql);
    int count = 0;
    for (; !rows.EOF_(); rows.MoveNext()) {
        for (int field = 0; field < rows.FieldCount(); ++field)
            benchmark::DoNotOptimize(rows.Value(field));
        ++count;
    }
    rows.Close();
    return count;
}

void Summary(benchmark::State &state, const std::function<QStringList(const QDate &)> &texts)
{
    On(state);
    const QStringList sql = texts(DayOf(state));
    int rows = 0;
    for (auto _ : state) {
        const bool ok = Through(state, [&] {
            rows = 0;
            for (const QString &text : sql)
                rows += ReadAll(text);
        });
        if (!ok)
            break;
    }
    state.counters["rows"] = rows;
}

// A template's queries, its sub-reports' too, with the hospital's tables and the parameters as the summary
// windows give them: every date parameter the day (or the month's first day), the collector's the one given
// (empty: every collector), by collection date, amounts 0 and other texts empty.
QStringList TemplateQueries(const QString &file, const QDate &date, const QString &collector = QString())
{
    QStringList texts;
    std::function<void(const reports::ReportTemplate &)> add = [&](const reports::ReportTemplate &t) {
        if (!t.Query.isEmpty()) {
            texts << reports::ExpandQuery(t.Query, [&](const reports::QueryReference &ref) -> QString {
                if (!ref.Parameter) {
                    for (const reports::TableDefinition &table : t.Tables)
                        if (table.Name.compare(ref.Name, Qt::CaseInsensitive) == 0)
                            return table.Location;
                    return ref.Name;
                }
                if (ref.Name.contains(QLatin1String("Date"), Qt::CaseInsensitive) &&
                    ref.Name.compare(QLatin1String("ByCollectionDate"), Qt::CaseInsensitive) != 0)
                    return Day(date);
                if (ref.Name.contains(QLatin1String("UserID"), Qt::CaseInsensitive) ||
                    ref.Name.compare(QLatin1String("Collector"), Qt::CaseInsensitive) == 0)
                    return SqlQuote(collector);
                if (ref.Name.compare(QLatin1String("ByCollectionDate"), Qt::CaseInsensitive) == 0)
                    return QStringLiteral("1");
                for (const reports::ParameterDefinition &parameter : t.Parameters)
                    if (parameter.Name.compare(ref.Name, Qt::CaseInsensitive) == 0 &&
                        (parameter.Type == reports::FieldValueType::Number ||
                         parameter.Type == reports::FieldValueType::Currency))
                        return QStringLiteral("0");
                return QStringLiteral("''");
            });
        }
        for (const auto &sub : t.Subreports)
            add(*sub.Template);
    };
    add(*reports::ReadTemplate(QStringLiteral(NORVANE_BENCH_DEMO_REPORTS "/") + file));
    return texts;
}

void RegisterSummaries()
{
    const struct
    {
        const char *name;
        std::function<QStringList(const QDate &)> texts;
    } days[] = {
        {"DailyRegisterSummary",
         [](const QDate &d) {
             return QStringList{QStringLiteral("Billing..spCash_ReportDailyRegisterSummary ") + Day(d) +
                                QStringLiteral(", ") + Day(d) + QStringLiteral(", '', ''")};
         }},
        {"CashPositionReceiptSeries",
         [](const QDate &d) {
             return QStringList{QStringLiteral("Billing..spCash_CashPositionReceiptSeries ") + Day(d)};
         }},
        {"DailyInpatient",
         [](const QDate &d) { return QStringList{QStringLiteral("Billing..sp_Cash_DailyInpatient ") + Day(d)}; }},
        {"DailySummaryByShiftUser",
         [](const QDate &d) {
             return QStringList{QStringLiteral("Billing..sp_Cash_DailySummary_ByShift_User ") + Day(d) +
                                QStringLiteral(", ") + Day(d) + QStringLiteral(", ''")};
         }},
        {"CreditCardDaily",
         [](const QDate &d) {
             return QStringList{QStringLiteral("Billing..spCash_ReportCreditCard_Daily ") + Day(d) +
                                QStringLiteral(", ") + Day(d) + QStringLiteral(", 1, ''")};
         }},
        {"DailyCashCollectionReportSummary.rpt",
         [](const QDate &d) { return TemplateQueries(QStringLiteral("DailyCashCollectionReportSummary.rpt"), d); }},
        {"CashierReport.rpt", [](const QDate &d) { return TemplateQueries(QStringLiteral("CashierReport.rpt"), d); }},
        {"DailyReportSummary.rpt",
         [](const QDate &d) {
             // One collector's: the demo day's cashier, or the first of the big hospital's six.
             return TemplateQueries(QStringLiteral("DailyReportSummary.rpt"), d,
                                    d == DemoDay ? QStringLiteral("CASHIER1") : QStringLiteral("C001"));
         }},
        {"ReportCreditCardTrans.rpt",
         [](const QDate &d) { return TemplateQueries(QStringLiteral("ReportCreditCardTrans.rpt"), d); }},
    };
    for (const auto &day : days) {
        auto texts = day.texts;
        benchmark::RegisterBenchmark((std::string("DaySummary/") + day.name).c_str(),
                                     [texts](benchmark::State &state) { Summary(state, texts); })
            ->ArgName("million")
            ->Arg(0)
            ->Arg(1)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    // The month of the day, as the month's window reads it: the receipts used in the month worked out and read,
    // then the month's collection template read whole.
    benchmark::RegisterBenchmark("MonthSummary",
                                 [](benchmark::State &state) {
                                     Summary(state, [](const QDate &d) {
                                         const QDate first(d.year(), d.month(), 1);
                                         return QStringList{QStringLiteral("Billing..spCash_ReportTotalMonthly"
                                                                           "Collection_Receipts ") +
                                                                Day(first),
                                                            QStringLiteral("Billing..spCash_GetReceipts")} +
                                                TemplateQueries(QStringLiteral("ReportTotalMonthlyCollection.rpt"),
                                                                first);
                                     });
                                 })
        ->ArgName("million")
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
}

// Few iterations: before the reads had their indexes, one road took seconds at a million receipts.
BENCHMARK(LineBalances)->ArgName("million")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CreditMemo)->ArgName("million")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LineAdjustment)->ArgName("million")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ItemRefund)->ArgName("million")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Cancellation)->ArgName("million")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(TRPosting)->ArgName("million")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The workstation ends before the application object: the run's objects first, then what it holds.
    WorkstationLifetime workstation;
    BenchmarkRun run;
    RegisterSummaries();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
