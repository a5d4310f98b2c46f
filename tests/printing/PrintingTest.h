#pragma once

#include "hospital/clsCurrentUser.h"
#include "hospital/modHospitalConnection.h"
#include "hospitaldb/CreateHospital.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/reports/Report.h"
#include "platform/settings/Settings.h"
#include "printing/modReportRunner.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// One report that reached the printer: its template, the copies and its parameter values at that moment.
struct PrintedReport
{
    QString File;
    int Copies = 0;
    QVariantList Values;
    QMap<QString, QVariantList> Subreports;   // by name
};

// A fresh, empty stand-in hospital per test, with the demo hospital's client (DEMO, name and address), its
// report folder next to the program (as the build copies it) and cashier C001 logged in: the current user's
// connection is the shared one, the collector is the same cashier, and his log-in row is open for the audit
// line. Reports sent to the printer are recorded, not printed.
class PrintingTest : public ::testing::Test
{
protected:
    static constexpr const char *Cashier = "C001";

    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        hospitaldb::CreateHospital(m_folder.path(), false);
        settings::SaveSetting(QString::fromLatin1(ConnectionSettingApp), QString::fromLatin1(ConnectionSettingSection),
                              QString::fromLatin1(ConnectionSettingKey),
                              QStringLiteral("Provider=Norvane.Standin;Data Source=") + m_folder.path());
        WorkstationState::Reset();

        auto connection = db::Connection::Open(HospitalConnectionString());
        connection->Execute(QStringLiteral(
            "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, UserID, Password, LastName, FirstName, MiddleName, "
            "departmentid) VALUES ('C001', 'cashier1', 'pw', 'REYES', 'ANA', 'LIM', '47')"));
        connection->Execute(QStringLiteral(
            "INSERT INTO BILLING..tbBilling_UserLogin (LogSequence, EmployeeID, LogName, LogInDate, Remarks, Module) "
            "VALUES (1, 'C001', 'cashier1', '12/13/2026', 'LogIn (CASHIER):', 'CASHIER')"));
        auto user = std::make_shared<clsCurrentUser>([](const QString &password) { return password; });
        user->PasswordDeptCode = QStringLiteral("47");
        QString message;
        ASSERT_TRUE(user->LogIn(QStringLiteral("cashier1"), QStringLiteral("pw"), &message)) << qPrintable(message);

        WorkstationState &ws = WorkstationState::Instance();
        ws.CurrentUser = user;
        ws.DBConnection = user->SQLConnection();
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
        WorkstationState::Reset();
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

    db::Connection &Db() const { return *WorkstationState::Instance().DBConnection; }
    void Execute(const QString &sql) { Db().Execute(sql); }
    db::Recordset Open(const QString &sql) { return Db().OpenRecordset(sql); }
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
    QString TemplateFolder() const { return m_templates.path(); }

    QList<PrintedReport> Printed;

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_templates;
    settings::ScopedTestStore m_store;
};
