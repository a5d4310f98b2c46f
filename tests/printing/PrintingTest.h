#pragma once

#include "fixtures/WorkstationTest.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/reports/Report.h"
#include "printing/modReportRunner.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <memory>

// One report that reached the printer: its template, the copies and its parameter values at that moment.
struct PrintedReport
{
    QString File;
    int Copies = 0;
    QVariantList Values;
    QMap<QString, QVariantList> Subreports; // by name
};

// The workstation of WorkstationTest with the demo hospital's client (DEMO, name and address), its report
// folder next to the program (as the build copies it) and cashier C001 logged in: the collector is the same
// cashier, and his log-in row is open for the audit line. Reports sent to the printer are recorded, not printed.
class PrintingTest : public WorkstationTest
{
protected:
    static constexpr const char *Cashier = "C001";

    void SetUp() override
    {
        WorkstationTest::SetUp();
        Exec(QStringLiteral(
            "INSERT INTO BILLING..tbBilling_UserLogin (LogSequence, EmployeeID, LogName, LogInDate, Remarks, Module) "
            "VALUES (1, 'C001', 'cashier1', '12/13/2026', 'LogIn (CASHIER):', 'CASHIER')"));
        LogIn(QString::fromLatin1(Cashier), QStringLiteral("cashier1"),
              {{QStringLiteral("LastName"), QStringLiteral("REYES")},
               {QStringLiteral("FirstName"), QStringLiteral("ANA")},
               {QStringLiteral("MiddleName"), QStringLiteral("LIM")}});
        if (HasFatalFailure())
            return;

        WorkstationState &ws = WorkstationState::Instance();
        ws.CollectorID = QString::fromLatin1(Cashier);
        ws.LoginEmployeeCode = QString::fromLatin1(Cashier);
        ws.SiteSettings.HospitalName = QStringLiteral("Norvane Demo Hospital");
        ws.SiteSettings.HospitalAddress = QStringLiteral("100 Demo Avenue, Sample City");
        ws.SiteSettings.ClientCode = QStringLiteral("DEMO");
        ws.ReportFolder = DemoReportFolder();

        SetReportPrintFunction([this](reports::Report &report, int copies) {
            PrintedReport printed{report.FilePath(), copies, ValuesOf(report), {}};
            for (const QString &name : report.SubreportNames())
                printed.Subreports.insert(name, ValuesOf(*report.Subreport(name)));
            Printed.append(printed);
        });
    }

    void TearDown() override
    {
        SetReportPrintFunction(nullptr);
        WorkstationTest::TearDown();
    }

    // The demo client's templates as the build copies them next to the program, in the workstation's form.
    static QString DemoReportFolder()
    {
        return QStringLiteral(NORVANE_PROGRAM_FOLDER) + QStringLiteral("\\Reports_DEMO");
    }

    static QVariantList ValuesOf(const reports::Report &report)
    {
        QVariantList values;
        for (const reports::ParameterField &field : report.ParameterFields())
            values.append(field.CurrentValue());
        return values;
    }

    // The report runner's current report.
    static std::shared_ptr<reports::Report> &Current() { return WorkstationState::Instance().CurrentReport; }

    // On the shared connection, the current user's. Scalar gives the first field of the first row as its text.
    static db::Connection &Shared() { return *WorkstationState::Instance().DBConnection; }
    void Execute(const QString &sql) { Shared().Execute(sql); }
    db::Recordset Open(const QString &sql) { return Shared().OpenRecordset(sql); }
    QString Scalar(const QString &sql)
    {
        db::Recordset rows = Open(sql);
        return rows.EOF_() ? QString() : rows.Text(0);
    }

    // Writes a template into the test's own folder and returns its path.
    QString WriteTemplate(const QString &name, const QString &xml)
    {
        const QString path = m_templates.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            ADD_FAILURE() << "cannot write " << qPrintable(path);
        file.write(xml.toUtf8());
        return path;
    }
    QString TestReportFolder() const { return m_templates.path(); }

    QList<PrintedReport> Printed;

private:
    QTemporaryDir m_templates;
};
