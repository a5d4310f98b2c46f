#pragma once

#include "hospital/clsCurrentUser.h"
#include "hospital/modHospitalConnection.h"
#include "hospitaldb/CreateHospital.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// A fresh stand-in hospital per test, with the workstation state empty and its shared connection open on the
// hospital, as the start-up leaves it. LogIn() makes a current user whose connection is the shared one.
//
// The hospital is built from hospitaldb/ plus what the shared routines read that the stand-in does not hold
// yet (the ward station's discharge notices, the revenue code's location, the patient's other information).
class MainHospitalTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_source = std::make_unique<QTemporaryDir>();
        CopyTree(hospitaldb::EmbeddedSourceFolder(), s_source->path());
        AddWhenMissing(QStringLiteral("schema/STATION.sql"),
                       "CREATE TABLE tbnursedischargenotice (\n"
                       "    IDNum varchar(20) NULL,\n"
                       "    NoticeDate varchar(30) NULL\n"
                       ");\n");
        AddWhenMissing(QStringLiteral("procedures/BILLING/spCash_GetOtherInfo.sql"),
                       "-- parameters: @Reference varchar(20)\n"
                       "SELECT 'ACCT-01' AS AccountNum, 'ACME TRADING' AS Company WHERE @Reference = 'CS-100';\n");
    }

    static void TearDownTestSuite() { s_source.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        hospitaldb::CreateHospitalFrom(s_source->path(), m_folder.path(), false);
        settings::SaveSetting(QString::fromLatin1(ConnectionSettingApp), QString::fromLatin1(ConnectionSettingSection),
                              QString::fromLatin1(ConnectionSettingKey),
                              QStringLiteral("Provider=Norvane.Standin;Data Source=") + m_folder.path());
        m_connection = db::Connection::Open(HospitalConnectionString());
        m_connection->Execute(QStringLiteral(
            "IF NOT EXISTS(SELECT 1 FROM SYS.columns WHERE name = N'LocationID' AND OBJECT_ID = "
            "OBJECT_ID(N'BUILD_FILE..tbCoRevenueCode')) BEGIN ALTER TABLE BUILD_FILE..tbCoRevenueCode ADD LocationID "
            "varchar(10) NULL END"));
        WorkstationState::Reset();
        WorkstationState::Instance().DBConnection = m_connection;
    }

    void TearDown() override { WorkstationState::Reset(); }

    // Logs the employee in as the current user; the shared connection becomes the user's, as at start-up.
    void LogIn(const QString &employeeCode)
    {
        Execute(QStringLiteral("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, UserID, Password, LastName, "
                               "FirstName, departmentid) VALUES ('%1', 'u%1', 'pw', 'CASHIER', 'TEST', '47')")
                    .arg(employeeCode));
        auto user = std::make_shared<clsCurrentUser>([](const QString &password) { return password; });
        user->PasswordDeptCode = QStringLiteral("47");
        QString message;
        ASSERT_TRUE(user->LogIn(QStringLiteral("u") + employeeCode, QStringLiteral("pw"), &message)) << qPrintable(message);
        WorkstationState &ws = WorkstationState::Instance();
        ws.CurrentUser = user;
        ws.DBConnection = user->SQLConnection();
        m_connection = ws.DBConnection;
    }

    void Execute(const QString &sql) { m_connection->Execute(sql); }
    db::Recordset Open(const QString &sql) { return m_connection->OpenRecordset(sql); }
    const db::ConnectionPtr &Connection() const { return m_connection; }

private:
    static void CopyTree(const QString &from, const QString &to)
    {
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(file, target);
        }
    }

    static void AddWhenMissing(const QString &relativePath, const char *content)
    {
        const QString path = s_source->path() + QLatin1Char('/') + relativePath;
        if (QFile::exists(path))
            return;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static inline std::unique_ptr<QTemporaryDir> s_source;
    settings::ScopedTestStore m_store;
    QTemporaryDir m_folder;
    db::ConnectionPtr m_connection;
};
