#pragma once

#include "fixtures/HospitalTest.h"
#include "hospital/clsCurrentUser.h"
#include "hospital/modHospitalConnection.h"
#include "hospitaldb/CreateHospital.h"
#include "main/WorkstationState.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// The stand-in hospital of HospitalTest with the workstation state empty and its shared connection open on
// the hospital, as the start-up leaves it. LogIn() makes a current user whose connection is the shared one.
//
// The hospital also holds what the shared routines read that hospitaldb/ does not hold yet: the ward
// station's discharge notices and the patient's other information (spCash_GetOtherInfo, which knows the
// charge-slip reference CS-100 on account ACCT-01 of ACME TRADING).
class MainHospitalTest : public HospitalTest
{
protected:
    void SetUp() override
    {
        HospitalTest::SetUp();
        settings::SaveSetting(QString::fromLatin1(ConnectionSettingApp), QString::fromLatin1(ConnectionSettingSection),
                              QString::fromLatin1(ConnectionSettingKey), ConnectionString());
        WorkstationState::Reset();
        WorkstationState::Instance().DBConnection = Db();
    }

    void TearDown() override
    {
        WorkstationState::Reset();
        HospitalTest::TearDown();
    }

    QString TemplateFolder() const override
    {
        static const QString folder = BuildTemplate();
        return folder;
    }

    // Logs the employee in as the current user; the shared connection becomes the user's, as at start-up.
    void LogIn(const QString &employeeCode)
    {
        Insert(QStringLiteral("PASSWORD..tbPasswordMain"), {{QStringLiteral("EmployeeID"), employeeCode},
                                                             {QStringLiteral("UserID"), QString(QStringLiteral("u") + employeeCode)},
                                                             {QStringLiteral("Password"), QStringLiteral("pw")},
                                                             {QStringLiteral("departmentid"), QStringLiteral("47")}});
        auto user = std::make_shared<clsCurrentUser>([](const QString &password) { return password; });
        user->PasswordDeptCode = QStringLiteral("47");
        QString message;
        ASSERT_TRUE(user->LogIn(QStringLiteral("u") + employeeCode, QStringLiteral("pw"), &message)) << qPrintable(message);
        WorkstationState &ws = WorkstationState::Instance();
        ws.CurrentUser = user;
        ws.DBConnection = user->SQLConnection();
    }

    void Execute(const QString &sql) { Exec(sql); }

private:
    static QString BuildTemplate()
    {
        static QTemporaryDir source;
        static QTemporaryDir hospital;
        CopyTree(hospitaldb::EmbeddedSourceFolder(), source.path());
        AddWhenMissing(source.path(), QStringLiteral("schema/STATION.sql"),
                       "CREATE TABLE tbnursedischargenotice (\n"
                       "    IDNum varchar(20) NULL,\n"
                       "    NoticeDate varchar(30) NULL\n"
                       ");\n");
        AddWhenMissing(source.path(), QStringLiteral("procedures/BILLING/spCash_GetOtherInfo.sql"),
                       "-- parameters: @Reference varchar(20)\n"
                       "SELECT 'ACCT-01' AS AccountNum, 'ACME TRADING' AS Company WHERE @Reference = 'CS-100';\n");
        hospitaldb::CreateHospitalFrom(source.path(), hospital.path(), false);
        return hospital.path();
    }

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

    static void AddWhenMissing(const QString &root, const QString &relativePath, const char *content)
    {
        const QString path = root + QLatin1Char('/') + relativePath;
        if (QFile::exists(path))
            return;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }

    settings::ScopedTestStore m_store;
};
