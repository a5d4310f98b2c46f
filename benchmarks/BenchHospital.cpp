#include "BenchHospital.h"
#include "WorkstationBenchmarkMain.h"

#include "hospital/clsCurrentUser.h"
#include "hospital/modHospitalConnection.h"
#include "hospitaldb/CreateHospital.h"
#include "main/ReceiptCommands.h"
#include "main/StoredProcs.h"
#include "main/WorkstationState.h"
#include "main/modLockedReads.h"
#include "maintenance/modORDetailedCancellation.h"
#include "maintenance/modReceiptCancellation.h"
#include "maintenance/modReceiptDetails.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/db/sqlite/StandinSchema.h"
#include "platform/db/sqlite/StandinServer.h"
#include "platform/ui/GridModel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <memory>

namespace bench {

namespace {

using db::SqlQuote;

// Raised whenever what MakeHospital writes changes, so that a kept hospital made the old way is made again.
const QString HospitalMake = QStringLiteral("hospital make 4");

// The surnames of the patients, by hospital number modulo ten.
const QStringList Surnames{QStringLiteral("SANTOS"),   QStringLiteral("REYES"),  QStringLiteral("CRUZ"),
                           QStringLiteral("BAUTISTA"), QStringLiteral("OCAMPO"), QStringLiteral("GARCIA"),
                           QStringLiteral("MENDOZA"),  QStringLiteral("TORRES"), QStringLiteral("TOMAS"),
                           QStringLiteral("ANDRES")};

int Admissions(int receipts)
{
    return std::max(1, receipts / 60);
}

int Registrations(int receipts)
{
    return std::max(1, receipts / 30);
}

// The SQL of a patient's name from the hospital-number index `k` (an SQL expression).
QString NameSql(const QString &k)
{
    QString surname = QStringLiteral("CASE (") + k + QStringLiteral(") % 10");
    for (int s = 0; s < Surnames.size(); ++s)
        surname += QStringLiteral(" WHEN %1 THEN '%2'").arg(s).arg(Surnames.at(s));
    return surname + QStringLiteral(" END || ' ' || (") + k + QStringLiteral(") || ', JUAN'");
}

void Run(sqlite3 *raw, const QString &sql)
{
    db::standin::ExecuteSql(raw, sql);
}

// The tables, indexes and views of the hospital's databases, and the procedures and functions they hold, as one
// text.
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
    for (const QString &database : column(QStringLiteral("SELECT name FROM pragma_database_list WHERE seq > 1"))) {
        schema << column(
            QStringLiteral("SELECT type || ' ' || name || ' ' || coalesce(sql, '') FROM \"%1\".sqlite_master "
                           "WHERE name NOT LIKE 'sqlite_%' ORDER BY type, name")
                .arg(database));
        schema << column(
            QStringLiteral("SELECT Name || ' ' || Source FROM \"%1\".norvane_procedures ORDER BY Name").arg(database));
    }
    db::standin::CloseDatabaseFile(raw);
    return schema.join(QLatin1Char('\n'));
}

// What a hospital made now is made with, worked out once a run: the stand-in's schema (its procedures and functions
// among it) and the way this file fills a hospital. A kept hospital records it (in its "complete" mark) and is made
// again when it has changed since; the hospital's own schema is not compared, since the program adds columns to a
// hospital it logs in to.
const QString &FreshMake()
{
    static const QString made = [] {
        QTemporaryDir empty;
        hospitaldb::CreateHospital(empty.path(), false);
        return QString(HospitalMake + QLatin1Char('\n') + SchemaOf(empty.path()));
    }();
    return made;
}

QString MadeWith(const QString &folder)
{
    QFile file(folder + QStringLiteral("/complete"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString HospitalFolder(int receipts)
{
    const QString parent = qEnvironmentVariable("NORVANE_BENCH_HOSPITALS");
    return (parent.isEmpty() ? QCoreApplication::applicationDirPath() : parent) +
           QStringLiteral("/bench-hospital-%1").arg(receipts);
}

// The hospital, set by set. Receipt i (from 0) of collection day i / 2000, number OR<i + 1, seven digits>Z, by
// one of six collectors (three receipts in turn each) in three shifts, under its collector's principal OR of the
// day (batch 1 before the day's 1,000th receipt, else 2). A third are in-patients' (i % 3 = 0: admission
// (i / 3) % (n / 60), ID number 1000000 + admission), the rest out-patients' (registration i % (n / 30), ID
// number W-<registration>). Each has three items in tbCashTrans: a laboratory test and two of a medicine paid for
// one assessment (AS<number>, its items keyed A<TransID> in tbCashAssessment), and an X-ray paid for a
// department's charge slip (CS<number>, no key; its header and two lines in the charge-slip tables); one line
// record per reference in tbCashChargeSlips; when i % 20 = 5 a doctor's fee of 500 as well (DF<number>). One in
// ten has a discount of a tenth, cheque when i % 10 is 3, card when 7 (its card row). What went back: i % 100 =
// 17 its laboratory item adjusted (a reversal row), 67 its X-ray line adjusted (the item's and the line record's
// reversal rows), 29 one of its two medicines credited (the memo line, its "CM" daily-charge row and the
// pharmacy's credit advise), i % 200 = 41 its laboratory item refunded (revoked, with the refund's own row, the
// receipt's amount lowered), 50 cancelled. i % 100 = 13 leaves a laboratory assessment pending (AP<number>).
// In-patients' receipts have a payment row and their charges on the daily bill, walk-ins' an out-patient daily
// charge. Each admission has a deposit receipt of 100,000 (DP<admission + 1>), one in four an over-deposit refund
// of 1,000 (RD<admission + 1>).
void MakeHospital(const QString &folder, int count)
{
    if (count > 1000000)
        qFatal("the benchmark hospital numbers its rows for at most a million receipts");
    const QString building = folder + QStringLiteral(".building");
    QDir(building).removeRecursively();
    QDir().mkpath(building);
    hospitaldb::CreateHospital(building, true);

    const QString n = QString::number(count);
    const QString admissions = QString::number(Admissions(count));
    const QString registrations = QString::number(Registrations(count));
    const QString first = FirstDay.toString(Qt::ISODate);
    const QString perDay = QString::number(ReceiptsPerDay);

    sqlite3 *raw = db::standin::OpenDatabaseFile(QStringLiteral(":memory:"));
    db::standin::AttachDatabaseFiles(raw, building);
    // r: one row per receipt with its figures; the three items' gross a0..a2 and net n0..n2, the doctor's fee md,
    // the receipt's total t; k the payor's hospital-number index.
    const QString receipts =
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1), "
            "p AS (SELECT i, CASE WHEN i % 3 = 0 THEN (i / 3) % %4 ELSE %4 + i % %5 END AS k, "
            "CASE WHEN i % 3 = 0 THEN CAST(1000000 + (i / 3) % %4 AS TEXT) ELSE 'W-' || (i % %5) END AS IDNum "
            "FROM n), "
            "g AS (SELECT i, k, IDNum, printf('OR%07dZ', i + 1) AS RefNum, printf('AS%07dZ', i + 1) AS Assess, "
            "printf('CS%07dZ', i + 1) AS Slip, printf('DF%07dZ', i + 1) AS Fee, "
            "date('%2', '+' || (i / %3) || ' days') AS Day, "
            "'C00' || (1 + (i / 3) % 6) AS UserID, CAST(1 + (i % %3) / 700 AS TEXT) AS Shift, "
            "printf('P%06d', (i / %3) * 6 + (i / 3) % 6) AS Principal, "
            "CASE WHEN i % %3 < 1000 THEN '1' ELSE '2' END AS Batch, ")
            .arg(n, first, perDay, admissions, registrations) +
        NameSql(QStringLiteral("k")) +
        QStringLiteral(
            " AS Payor, 'LB' || (i % 50) AS LabItem, 'MED' || (i % 200) AS MedItem, "
            "'XR' || (i % 20) AS XrItem, 'DR' || (1 + i % 40) AS Doctor, 100 + (i * 37) % 900 AS a0, "
            "2 * (20 + (i * 13) % 180) AS a1, 300 + (i * 7) % 700 AS a2, "
            "CASE WHEN i % 20 = 5 THEN 500 ELSE 0 END AS md, CASE WHEN i % 10 = 4 THEN 0.9 ELSE 1 END AS f FROM p), "
            "h AS (SELECT *, round(a0 * f, 2) AS n0, round(a1 * f, 2) AS n1, round(a2 * f, 2) AS n2 FROM g), "
            "r AS (SELECT *, n0 + n1 + n2 + md AS t FROM h) ");
    // a: one row per admission, d its first collection day.
    const QString admitted = QStringLiteral("WITH RECURSIVE a(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM a WHERE "
                                            "k + 1 < %1), "
                                            "b AS (SELECT k, CAST(1000000 + k AS TEXT) AS IDNum, "
                                            "date('%2', '+' || (3 * k / %3) || ' days') AS Day, ")
                                 .arg(admissions, first, perDay) +
                             NameSql(QStringLiteral("k")) + QStringLiteral(" AS Payor FROM a) ");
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
    Run(raw, receipts + items +
                 QStringLiteral("SELECT 7000001 + i, RefNum, 'MD', Day || ' 00:00:00.000', Payor, md, 1, UserID, "
                                "Doctor, '', '', '', 0, md, IDNum, CASE WHEN i % 3 = 0 THEN '1' ELSE '0' END, 0, 0, "
                                "Fee, 'PROFESSIONAL FEE', NULL FROM r WHERE md > 0"));
    Run(raw,
        receipts + QStringLiteral(
                       "INSERT INTO BILLING.tbCashAssessment (RefNum, AssessID, IDNum, PatientName, RevenueID, "
                       "ItemID, Quantity, Amount, Discount, TransDate, ORNumber) "
                       "SELECT Assess, 'A' || (100001 + 3 * i), IDNum, Payor, 'LB', LabItem, 1, a0, a0 - n0, "
                       "Day || ' 00:00:00.000', CASE WHEN i % 200 = 41 THEN NULL ELSE RefNum END FROM r "
                       "UNION ALL SELECT Assess, 'A' || (100002 + 3 * i), IDNum, Payor, 'PH', MedItem, 2, a1, a1 - n1, "
                       "Day || ' 00:00:00.000', RefNum FROM r "
                       "UNION ALL SELECT printf('AP%07dZ', i + 1), 'P' || i, IDNum, Payor, 'LB', LabItem, 1, a0, 0, "
                       "Day || ' 00:00:00.000', NULL FROM r WHERE i % 100 = 13"));
    Run(raw,
        receipts + QStringLiteral("INSERT INTO BILLING.tbBillChargeSlipHeader (ChargeSlip, TransDate, IDNum, Name, "
                                  "Description, AccountCode, DepartmentID, Revoked, Expired, PaidORNumber, PaidDate) "
                                  "SELECT Slip, Day || ' 08:00:00.000', IDNum, Payor, 'X-RAY', '', 'XR', 0, 0, "
                                  "CASE WHEN i % 200 = 50 THEN NULL ELSE RefNum END, "
                                  "CASE WHEN i % 200 = 50 THEN NULL ELSE Day || ' 00:00:00.000' END FROM r"));
    Run(raw, receipts + QStringLiteral("INSERT INTO BILLING.tbBillChargeSlipDetail (ChargeSlip, LineNum, RevenueID, "
                                       "ItemID, Description, Quantity, Amount, DRCR, LGRP, DepartmentID) "
                                       "SELECT Slip, 1, 'XR', XrItem, 'X-RAY', 1, a2 - 50, 'C', 'X', 'XR' FROM r "
                                       "UNION ALL SELECT Slip, 2, 'XR', 'FILM', 'X-RAY FILM', 1, 50, 'C', 'X', 'XR' "
                                       "FROM r"));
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
    Run(raw, receipts + lineRecords +
                 QStringLiteral("SELECT RefNum, Fee, 'MD', Doctor, md, '', 0, 0, md, UserID, 'CASH', 'C', IDNum, 0, 0, "
                                "Day || ' 08:00:00.000' FROM r WHERE md > 0"));
    const QString masters = QStringLiteral(
        "INSERT INTO BILLING.tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckAmount, "
        "CardAmount, CheckNum, Bank, UserID, IDNum, PaymentFrom, PaymentFor, PrintType, PaymentType, Status, "
        "Shift, ReceiptKind, PatientType, EncoderID, Particulars, TransCode, PrincipalOR, Batch) ");
    Run(raw,
        receipts + masters +
            QStringLiteral(
                "SELECT RefNum, Day || ' ' || printf('%02d:%02d:00.000', 7 + (i % 2000) / 200, (i * 7) % 60), "
                "Day || ' 00:00:00.000', t - CASE WHEN i % 200 = 41 THEN n0 ELSE 0 END, "
                "CASE WHEN i % 10 IN (3, 7) THEN 0 ELSE t - CASE WHEN i % 200 = 41 THEN n0 ELSE 0 END END, "
                "CASE WHEN i % 10 = 3 THEN t ELSE 0 END, CASE WHEN i % 10 = 7 THEN t ELSE 0 END, "
                "CASE WHEN i % 10 = 3 THEN printf('%06d', i) END, CASE WHEN i % 10 = 3 THEN 'PNB' END, UserID, IDNum, "
                "Payor, 'LABORATORY', 'P', 'C', CASE WHEN i % 200 = 50 THEN 'C' END, Shift, 0, "
                "CASE WHEN i % 3 = 0 THEN 'I' ELSE 'O' END, UserID, 'CASH', 'LB', Principal, Batch FROM r"));
    Run(raw, receipts + QStringLiteral("INSERT INTO BILLING.tbCashPrincipalOR (PrincipalOR, ReportDate, RemitDate, "
                                       "UserID, Shift) SELECT Principal, MIN(Day) || ' 00:00:00.000', "
                                       "MIN(Day) || ' 00:00:00.000', MIN(UserID), '1' FROM r GROUP BY Principal"));
    Run(raw, receipts + QStringLiteral("INSERT INTO BILLING.tbCashCardMaster (RefNum, Card, TransDate, Amount, UserID, "
                                       "IDNum, Reference, PaymentFrom, PaymentFor, EncoderID, ORNumber) "
                                       "SELECT RefNum, 'VISA', Day || ' 00:00:00.000', t, UserID, IDNum, "
                                       "printf('%06d', i), Payor, 'LABORATORY', UserID, RefNum FROM r "
                                       "WHERE i % 10 = 7"));
    // The last card batch was closed the day before the last collection day.
    Run(raw, QStringLiteral("UPDATE BILLING.tbCashOptions SET CardReportDate = date('%1', '+%2 days') || "
                            "' 23:59:59.000'")
                 .arg(first, QString::number((count - 1) / ReceiptsPerDay - 1)));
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
    Run(raw, receipts + QStringLiteral("INSERT INTO BILLING.tbCashCreditAdvise (ORNumber, AdviseNo, RecordStatus, "
                                       "Payee, RevenueID) SELECT RefNum, printf('CA%07dZ', i + 1), 'P', Payor, 'PH' "
                                       "FROM r WHERE i % 100 = 29"));
    Run(raw, receipts + QStringLiteral("INSERT INTO BILLING.tbCashCreditAdviseDetail (AdviseNo, ORNumber, RevenueID, "
                                       "ItemID, Quantity) SELECT printf('CA%07dZ', i + 1), RefNum, 'PH', MedItem, 1 "
                                       "FROM r WHERE i % 100 = 29"));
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
                                       "Day || ' 08:00:00.000' FROM r WHERE i % 3 = 0 "
                                       "UNION ALL SELECT Fee, IDNum, 'MD', Doctor, 'PROFESSIONAL FEE', 1, md, "
                                       "Day || ' 08:00:00.000' FROM r WHERE i % 3 = 0 AND md > 0"));
    const QString payments = QStringLiteral(
        "INSERT INTO BILLING.tbCashPaymentDiscount (PaymentID, PaymentFrom, Amount, UserID, RowType, CollectionDate, "
        "IDNum, TransCode, PatientType, RefNum, Reference, Quantity, NetAmount, TransDate) ");
    Run(raw, receipts + payments +
                 QStringLiteral("SELECT 100001 + i, Payor, t, UserID, 'C', Day || ' 00:00:00.000', IDNum, 'HB', 'I', "
                                "RefNum, Assess, 1, t, Day || ' 00:00:00.000' FROM r WHERE i % 3 = 0"));
    // The loyalty points: each in-patient's receipt earns its laboratory test's amount to the patient's card (his
    // hospital number), and one in sixty redeems 100 of them; each doctor's fee earns the doctor 5 per cent from the
    // billing side (under the fee), and one receipt in a hundred redeems 100 of a doctor's points.
    Run(raw, receipts + QStringLiteral("INSERT INTO BILLING.CardTransaction (TransType, CardNumber, Points, Hospnum, "
                                       "IDNum, UserID, RefNum, TransDate) "
                                       "SELECT 'C', printf('H%07d', k), a0, printf('H%07d', k), IDNum, UserID, RefNum, "
                                       "Day || ' 00:00:00.000' FROM r WHERE i % 3 = 0 "
                                       "UNION ALL SELECT 'D', printf('H%07d', k), -100, printf('H%07d', k), IDNum, "
                                       "UserID, RefNum, Day || ' 00:00:00.000' FROM r WHERE i % 60 = 30"));
    Run(raw, receipts + QStringLiteral("INSERT INTO BILLING.DoctorsLoyaltyTrans (DoctorID, HospitalPoints, IDNum, "
                                       "PatientKind, RefNum, Reference, Amount2, TransDate) "
                                       "SELECT Doctor, md * 0.05, IDNum, CASE WHEN i % 3 = 0 THEN 'I' ELSE 'O' END, "
                                       "Fee, '', 0, Day || ' 00:00:00.000' FROM r WHERE md > 0 "
                                       "UNION ALL SELECT Doctor, -100, IDNum, 'C', RefNum, 'DL', 0, "
                                       "Day || ' 00:00:00.000' FROM r WHERE i % 100 = 45"));
    // The patients: a hospital number per admission and registration, the admissions, the registrations.
    Run(raw, QStringLiteral("WITH RECURSIVE m(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM m WHERE k + 1 < %1 + %2) "
                            "INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, MiddleName) "
                            "SELECT printf('H%07d', k), ")
                     .arg(admissions, registrations) +
                 NameSql(QStringLiteral("k")) + QStringLiteral(", 'JUAN', 'DELA' FROM m"));
    Run(raw, admitted + QStringLiteral("INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, RoomID, AdmDate) "
                                       "SELECT IDNum, printf('H%07d', k), 'R' || (k % 300), Day || ' 06:00:00.000' "
                                       "FROM b"));
    Run(raw, QStringLiteral("WITH RECURSIVE o(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM o WHERE k + 1 < %1) "
                            "INSERT INTO PATIENT_DATA.tbOutpatient (IDNum, HospNum, AdmDate) "
                            "SELECT 'W-' || k, printf('H%07d', %2 + k), date('%3', '+' || (k * 3 / 2 / %4) || "
                            "' days') || ' 06:00:00.000' FROM o")
                 .arg(registrations, admissions, first, perDay));
    // The admissions' deposits (receipt, line record, payment row) and the over-deposit refunds already made.
    Run(raw, admitted + masters.chopped(2) +
                 QStringLiteral(") SELECT printf('DP%07dZ', k + 1), Day || ' 07:00:00.000', Day || ' 00:00:00.000', "
                                "100000, 100000, 0, 0, NULL, NULL, 'C001', IDNum, Payor, 'DEPOSIT', 'P', 'D', NULL, "
                                "'1', 0, 'I', 'C001', 'DEPOSIT', 'PD', NULL, NULL FROM b "
                                "UNION ALL SELECT printf('RD%07dZ', k + 1), date(Day, '+1 days') || ' 10:00:00.000', "
                                "date(Day, '+1 days') || ' 00:00:00.000', -1000, -1000, 0, 0, NULL, NULL, 'C001', "
                                "IDNum, Payor, 'REFUND OF OVER DEPOSIT', 'P', 'I', NULL, '1', 0, 'I', 'C001', "
                                "'REFUND OF OVER DEPOSIT', 'DO', NULL, NULL FROM b WHERE k % 4 = 0"));
    Run(raw, admitted + lineRecords +
                 QStringLiteral("SELECT printf('DP%07dZ', k + 1), IDNum, 'PD', '', 100000, '', 0, 0, 100000, 'C001', "
                                "'DEPOSIT', 'C', IDNum, 0, 0, Day || ' 07:00:00.000' FROM b"));
    Run(raw, admitted + payments +
                 QStringLiteral("SELECT 3000001 + k, Payor, 100000, 'C001', 'C', Day || ' 00:00:00.000', IDNum, 'PD', "
                                "'I', printf('DP%07dZ', k + 1), IDNum, 1, 100000, Day || ' 07:00:00.000' FROM b "
                                "UNION ALL SELECT 4000001 + k, Payor, -1000, 'C001', 'C', date(Day, '+1 days') || "
                                "' 00:00:00.000', IDNum, 'DO', 'I', printf('RD%07dZ', k + 1), '', 1, -1000, "
                                "date(Day, '+1 days') || ' 10:00:00.000' FROM b WHERE k % 4 = 0"));
    Run(raw, QStringLiteral("INSERT INTO PASSWORD.tbPasswordMain (EmployeeID, UserID, Password, departmentid, "
                            "FirstName, LastName) VALUES ('BENCH', 'bench', 'pw', '47', 'BENCH', 'CASHIER')"));
    // No ANALYZE: the stand-in never analyzes a hospital, so its planner works from the indexes alone, as on every
    // hospital the program meets. Statistics would also count the NULLs of a sparse column (AppliedOR,
    // ReversedID) as one value shared by every row and make its index look useless.
    Run(raw, QStringLiteral("COMMIT"));
    db::standin::CloseDatabaseFile(raw);

    QDir(folder).removeRecursively();
    QDir().rename(building, folder);
}

// Whether receipt i is one the day of many give-backs may give back: a walk-in's paid in cash, with no doctor's fee
// and nothing given back nor pending of it as the hospital was made (i % 100 of 13, 17, 29, 41, 50, 67), nor a
// doctor's points redeemed (45).
bool FreeToGiveBack(int i)
{
    static const QList<int> taken{13, 17, 29, 41, 45, 50, 67};
    return i % 3 != 0 && i % 10 != 3 && i % 10 != 7 && i % 20 != 5 && !taken.contains(i % 100);
}

// Runs one give-back of receipt `number`; a refusal or an error stops the make, named.
template <typename Road>
void GiveBack(const char *road, const QString &number, Road run)
{
    try {
        run();
    } catch (const ui::Refusal &refused) {
        qFatal("%s of %s refused: %s", road, qPrintable(number), qPrintable(refused.Message));
    } catch (const db::DbError &error) {
        qFatal("%s of %s failed: %s", road, qPrintable(number), qPrintable(error.Description));
    }
}

// The day of many give-backs, written by the program's own postings as the cashier BENCH on that day: the first
// GiveBackDayCancelled of the day's receipts free to give back cancelled whole, the next GiveBackDayAdjusted
// adjusted (the "&Adjust" of the cancellation window: cancelled, the number released), the next
// GiveBackDayLineAdjusted with their first adjustable line adjusted. The cancellations date their reversal rows with
// the day alone, so that all of theirs share one moment; each line adjustment dates its own with the moment it is
// made.
void GiveBackManyOnOneDay(const QString &folder, int count)
{
    const QDate day = GiveBackDay(count);
    LogInBenchCashier(folder);
    WorkstationState &ws = WorkstationState::Instance();
    ws.CollectorID = QStringLiteral("BENCH");
    ws.ReceiptSeries.CollectionDate = day;
    ws.ReceiptSeries.CurrentShift = QStringLiteral("1");
    ws.ServerDate = day.toString(QStringLiteral("M/d/yyyy")) + QStringLiteral(" 9:00:00 AM");
    db::ConnectionPtr window = OpenAdjustmentConnection();
    const int first = static_cast<int>(FirstDay.daysTo(day)) * ReceiptsPerDay;
    int given = 0;
    for (int i = first;
         i < first + ReceiptsPerDay && given < GiveBackDayCancelled + GiveBackDayAdjusted + GiveBackDayLineAdjusted;
         ++i) {
        if (!FreeToGiveBack(i))
            continue;
        const QString number = ReceiptNumber(i);
        if (given < GiveBackDayCancelled + GiveBackDayAdjusted) {
            const bool adjust = given >= GiveBackDayCancelled;
            GiveBack(adjust ? "the adjustment" : "the cancellation", number, [&] {
                db::Connection &connection = SharedConnection();
                const std::optional<ReceiptHeader> header = LoadReceiptHeader(connection, number);
                if (!header)
                    throw db::DbError(0, QString(), QStringLiteral("not on file"));
                ui::GridModel grid;
                PrepareReceiptLinesGrid(grid);
                LoadReceiptLines(connection, number, PatientKindOf(header->IDNum), grid);
                ReceiptCancellation posting;
                posting.Number = number;
                posting.Reason = adjust ? QStringLiteral("WRONG AMOUNT") : QStringLiteral("WRONG PATIENT");
                posting.Lines = &grid;
                posting.Adjust = adjust;
                posting.Caption = adjust ? QStringLiteral("OR Adjustment") : QStringLiteral("OR Cancellation");
                PostReceiptCancellation(posting);
            });
        } else {
            GiveBack("the line adjustment", number, [&] {
                db::Connection &user = SharedConnection();
                const QList<DetailLine> lines = LoadAdjustableLines(user, number);
                if (!ReceiptMayBeAdjusted(user, number) || lines.isEmpty())
                    throw db::DbError(0, QString(), QStringLiteral("no adjustable line"));
                AdjustReceiptLines(*window, user, number, {lines.first()}, QStringLiteral("OR Adjustment"));
            });
        }
        ++given;
    }
    if (given < GiveBackDayCancelled + GiveBackDayAdjusted + GiveBackDayLineAdjusted)
        qFatal("the day of many give-backs found %d receipts to give back", given);
    window->Close();
}

void MarkComplete(const QString &folder)
{
    QFile file(folder + QStringLiteral("/complete"));
    if (!file.open(QIODevice::WriteOnly) || file.write(FreshMake().toUtf8()) < 0)
        qWarning("cannot mark the hospital complete: %s", qPrintable(folder));
}

} // namespace

QString ReceiptNumber(int i)
{
    return QStringLiteral("OR%1Z").arg(i + 1, 7, 10, QLatin1Char('0'));
}

QString PayorIDNumber(int i, int receipts)
{
    return i % 3 == 0 ? QString::number(1000000 + (i / 3) % Admissions(receipts))
                      : QStringLiteral("W-") + QString::number(i % Registrations(receipts));
}

QString PayorName(int i, int receipts)
{
    const int k = i % 3 == 0 ? (i / 3) % Admissions(receipts) : Admissions(receipts) + i % Registrations(receipts);
    return Surnames.at(k % 10) + QLatin1Char(' ') + QString::number(k) + QStringLiteral(", JUAN");
}

QString ChargeSlipNumber(int i)
{
    return QStringLiteral("CS%1Z").arg(i + 1, 7, 10, QLatin1Char('0'));
}

QString PrincipalORNumber(int i)
{
    return QStringLiteral("P%1").arg((i / ReceiptsPerDay) * 6 + (i / 3) % 6, 6, 10, QLatin1Char('0'));
}

QDate GiveBackDay(int receipts)
{
    return DayOf(MiddleReceipt(receipts)).addDays(2);
}

QString KeptHospital(int receipts)
{
    const QString folder = HospitalFolder(receipts);
    if (!QFileInfo::exists(folder + QStringLiteral("/complete")) || MadeWith(folder) != FreshMake()) {
        MakeHospital(folder, receipts);
        GiveBackManyOnOneDay(folder, receipts);
        MarkComplete(folder);
    }
    return folder;
}

DemoHospital::DemoHospital()
{
    hospitaldb::CreateHospital(folder.path(), true);
    db::Connection::Open(db::standin::StandinConnectionString(folder.path()))
        ->Execute(QStringLiteral("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, UserID, Password, "
                                 "departmentid, FirstName, LastName) VALUES ('BENCH', 'bench', 'pw', '47', "
                                 "'BENCH', 'CASHIER')"));
}

Workstation::Workstation()
{
    // Each run its own numbers, so that they are new on a kept hospital.
    suffix = QStringLiteral("K") + QString::number(QDateTime::currentSecsSinceEpoch() % 1000000);
}

void Workstation::Use(int receipts)
{
    if (hospital == receipts)
        return;
    const QString folder = receipts == 0 ? BenchmarkRun::Kept<DemoHospital>().folder.path() : KeptHospital(receipts);
    LogInBenchCashier(folder);
    WorkstationState &ws = WorkstationState::Instance();
    ws.CollectorID = QStringLiteral("BENCH");
    ws.ReceiptSeries.CollectionDate = QDate::currentDate();
    ws.ReceiptSeries.CurrentShift = QStringLiteral("1");
    ws.ReceiptSeries.ORSuffix = suffix;
    ws.ServerDate = QDate::currentDate().toString(QStringLiteral("M/d/yyyy")) + QStringLiteral(" 9:00:00 AM");
    hospital = receipts;
}

void Workstation::LogInAfresh()
{
    WorkstationState &ws = WorkstationState::Instance();
    ws.DBConnection.reset();
    ws.CurrentUser.reset();
    if (db::standin::StandinServer::OpenCount() != 0)
        throw db::DbError(db::DbError::ErrorsInCommand, QStringLiteral("bench"),
                          QStringLiteral("a connection of the run still holds the hospital open"));
    const int receipts = hospital;
    hospital = -1;
    Use(receipts);
}

QString Workstation::NextNumber(const char *prefix)
{
    return QLatin1String(prefix) + QStringLiteral("%1").arg(++next, 7, 10, QLatin1Char('0')) + suffix;
}

QString Workstation::NewReceipt(const char *prefix, int lines, bool keyed)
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
            connection.Execute(QStringLiteral("INSERT INTO BILLING..tbCashAssessment (RefNum, AssessID, IDNum, "
                                              "PatientName, RevenueID, ItemID, Quantity, Amount) VALUES (") +
                               SqlQuote(slip) + QStringLiteral(", ") + SqlQuote(key) +
                               QStringLiteral(", 'W-1', 'SANTOS, MARIA', 'PH', ") + SqlQuote(item) +
                               QStringLiteral(", 2, 120)"));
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

} // namespace bench
