#pragma once

#include "fixtures/WorkstationTest.h"
#include "hospitaldb/CreateHospital.h"
#include "main/WorkstationState.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

// The workstation of WorkstationTest on a hospital that also holds what the shared routines read that
// hospitaldb/ does not hold yet: the ward station's discharge notices and the patient's other information
// (spCash_GetOtherInfo, which knows the charge-slip reference CS-100 on account ACCT-01 of ACME TRADING).
class MainHospitalTest : public WorkstationTest
{
protected:
    QString TemplateFolder() const override
    {
        static const QString folder = BuildTemplate();
        return folder;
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
};
