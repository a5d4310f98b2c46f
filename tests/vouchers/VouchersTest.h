/*
 * A gtest fixture built on LookupsTest. SetUp hands the WorkstationState singleton a clsSivarro
 * patient listing, seeds the patients and doctors through SQL, and then clears the command trace.
 * The helpers write refund transactions and the next-voucher counter straight into the database,
 * and read them back as text for comparison. They also build and read refund grids in the window's
 * layout, where row 0 is the header and data starts at row 1. The last helpers read the report
 * runner's current report as its template name and its parameter values as texts.
 */
#pragma once

#include "hospital/clsSivarro.h"
#include "lookups/LookupsTest.h"
#include "main/WorkstationState.h"
#include "platform/reports/Report.h"
#include "platform/ui/GridModel.h"
#include "vouchers/RefundColumns.h"

#include <QApplication>
#include <QDate>
#include <QVariant>
#include <memory>

// The look-up tests' workstation (CASHIER1 logged in, the code look-up set up, every command traced) with the
// patient listing set up too, and what the refund vouchers read: three doctors (one with an apostrophe in his
// name, one without a bank account), an in-patient (1001) and an out-patient (5001B).
class VouchersTest : public LookupsTest
{
protected:
    void SetUp() override
    {
        LookupsTest::SetUp();
        // Stop here when the base setup failed fatally, because the workstation and its connection
        // that the steps below use would not be there.
        if (HasFatalFailure())
            return;
        WorkstationState &ws = WorkstationState::Instance();
        auto listing = std::make_shared<clsSivarro>();
        listing->Initialize_Classes();
        // The listing is given the workstation's own database connection, the same one the Exec
        // calls below write through.
        listing->InitConnection = ws.DBConnection;
        ws.PatientLookup = listing;
        Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'SANTOS', 'MARIA')");
        Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES ('H2', 'REYES', 'JUAN')");
        Exec("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate) VALUES ('1001', 'H1', '01/05/2024')");
        Exec("INSERT INTO PATIENT_DATA..tbOutpatient (IDNum, HospNum, AdmDate) VALUES ('5001B', 'H2', '01/06/2024')");
        Exec("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, BankAccount) VALUES ('D001', "
             "'AQUINO', 'RAMON', '0012-3456')");
        // 'O''NEIL' is the SQL-escaped form of O'NEIL, which gives the tests a doctor's name that
        // holds an apostrophe.
        Exec("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, BankAccount) VALUES ('D002', "
             "'O''NEIL', 'CARMEN', '0099-1')");
        Exec("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D003', 'CRUZ', 'LEA')");
        // The seeding commands are cleared so that each test's TraceStartingWith checks see only
        // what the test itself ran.
        ClearTrace();
    }

    // Takes plain UTF-8 literals. The using line is needed because declaring Exec here would
    // otherwise hide every HospitalTest::Exec overload.
    void Exec(const char *sql) { HospitalTest::Exec(QString::fromUtf8(sql)); }
    using HospitalTest::Exec;

    // A refund transaction; numbered when voucherNo is given (voucher and process date the voucherDate).
    void AddRefund(int id, const QString &transDate, const QString &idNum, const QString &doctor,
                   const QVariant &caseType, double pf, double phic = 0, double vat = 0, double wtax = 0.1,
                   const QString &voucherNo = QString(), const QString &voucherDate = QString(),
                   const QString &releaseDate = QString())
    {
        // Each empty string becomes a null QVariant, so an unnumbered transaction has NULL
        // voucher, process and release dates. ProcessDate always takes the same value as
        // VoucherDate, and the discount, PFFee and capital-stock columns are always 0.
        Insert(QStringLiteral("BILLING..tbCashDoctorRefund"),
               {{QStringLiteral("TransID"), id},
                {QStringLiteral("TransDate"), transDate},
                {QStringLiteral("IDNum"), idNum},
                {QStringLiteral("ItemID"), doctor},
                {QStringLiteral("CaseType"), caseType},
                {QStringLiteral("pf"), pf},
                {QStringLiteral("pfdiscount"), 0},
                {QStringLiteral("PFFee"), 0},
                {QStringLiteral("PHICPF"), phic},
                {QStringLiteral("vat"), vat},
                {QStringLiteral("WithHoldingTax"), wtax},
                {QStringLiteral("capitalstock"), 0},
                {QStringLiteral("VoucherNo"), voucherNo.isEmpty() ? QVariant() : QVariant(voucherNo)},
                {QStringLiteral("VoucherDate"), voucherDate.isEmpty() ? QVariant() : QVariant(voucherDate)},
                {QStringLiteral("ProcessDate"), voucherDate.isEmpty() ? QVariant() : QVariant(voucherDate)},
                {QStringLiteral("ReleaseDate"), releaseDate.isEmpty() ? QVariant() : QVariant(releaseDate)}});
    }

    void SetLastNumber(const QString &number)
    {
        // The old rows are deleted first so that the table holds exactly one row, which is the one
        // that LastNumber's unfiltered SELECT reads.
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashNextVoucher"));
        Insert(QStringLiteral("BILLING..tbCashNextVoucher"), {{QStringLiteral("NextVoucherNo"), number}});
    }
    QString LastNumber()
    {
        return Scalar(QStringLiteral("SELECT NextVoucherNo FROM BILLING..tbCashNextVoucher")).toString();
    }

    // "TransID=VoucherNo" of every refund transaction, by TransID.
    QString Numbers()
    {
        QStringList numbers;
        db::Recordset rs =
            Query(QStringLiteral("SELECT TransID, VoucherNo FROM BILLING..tbCashDoctorRefund ORDER BY TransID"));
        // A NULL VoucherNo prints as nothing after the '='. For example, transactions 1 and 2 with
        // only 2 numbered give "1= 2=RF00000154".
        for (; !rs.EOF_(); rs.MoveNext())
            numbers << rs.Text(QStringLiteral("TransID")) + QLatin1Char('=') + rs.Text(QStringLiteral("VoucherNo"));
        return numbers.join(QLatin1Char(' '));
    }

    // A refund list as the window keeps it: the header row and one row per (date, ID, doctor, tagged).
    struct ListRow
    {
        const char *transDate;
        const char *idNum;
        const char *doctor;
        bool tagged;
    };
    static void FillList(ui::GridModel &list, std::initializer_list<ListRow> rows)
    {
        list.SetCols(RefundColumnCount);
        // One extra row is added for the header, so two ListRows give three rows, with the data in
        // rows 1 and 2.
        list.SetRows(int(rows.size()) + 1);
        int row = 0;
        for (const ListRow &r : rows) {
            ++row;
            list.SetTextMatrix(row, TransDate, QString::fromLatin1(r.transDate));
            list.SetTextMatrix(row, IDNum, QString::fromLatin1(r.idNum));
            list.SetTextMatrix(row, ItemID, QString::fromLatin1(r.doctor));
            list.SetTextMatrix(row, TagMark, r.tagged ? QStringLiteral("*") : QString());
        }
    }
    static QStringList Column(const ui::GridModel &list, int col)
    {
        QStringList texts;
        // Row 0 is the header, so only the data rows are collected.
        for (int row = 1; row < list.Rows(); ++row)
            texts << list.TextMatrix(row, col);
        return texts;
    }

    // The report runner's current report, its template's file name, and a report's values as texts (dates as
    // MM/dd/yyyy).
    static std::shared_ptr<reports::Report> &Current() { return WorkstationState::Instance().CurrentReport; }
    static QString CurrentTemplate()
    {
        // section('/', -1) keeps the last path part, so "a/b/x.rpt" gives "x.rpt". When there is
        // no current report, the result is empty.
        return Current() ? Current()->FilePath().section(QLatin1Char('/'), -1) : QString();
    }
    static QStringList Values(const reports::Report *report)
    {
        QStringList values;
        if (report) {
            // Only QDate values are reformatted as MM/dd/yyyy; every other type goes through
            // toString. A null report gives an empty list.
            for (const reports::ParameterField &field : report->ParameterFields())
                values << (field.CurrentValue().typeId() == QMetaType::QDate
                               ? field.CurrentValue().toDate().toString(QStringLiteral("MM/dd/yyyy"))
                               : field.CurrentValue().toString());
        }
        return values;
    }
};
