#pragma once

#include "hospital/modHospitalConnection.h"
#include "hospitaldb/CreateHospital.h"
#include "platform/db/Connection.h"
#include "platform/settings/Settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fresh, empty stand-in hospital for each test, named as the workstation's connection string in a test
// settings store, with one settings row in BILLING and one in PATIENT_DATA told apart by their client names.
class HospitalComponentsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        hospitaldb::CreateHospital(m_folder.path(), false);
        UseConnectionString(QStringLiteral("Provider=Norvane.Standin;Data Source=") + m_folder.path());
        m_connection = db::Connection::Open(HospitalConnectionString());
        Execute("INSERT INTO BILLING..tbHospitalInfo (ClientName) VALUES ('BILLINGROW')");
        Execute("INSERT INTO PATIENT_DATA..tbHospitalInfo (ClientName) VALUES ('PATIENTROW')");
    }

    void UseConnectionString(const QString &connectionString)
    {
        settings::SaveSetting(QString::fromLatin1(ConnectionSettingApp), QString::fromLatin1(ConnectionSettingSection),
                              QString::fromLatin1(ConnectionSettingKey), connectionString);
    }

    void Execute(const QString &sql) { m_connection->Execute(sql); }
    const db::ConnectionPtr &Connection() const { return m_connection; }
    QString HospitalFolder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    settings::ScopedTestStore m_store;
    db::ConnectionPtr m_connection;
};
