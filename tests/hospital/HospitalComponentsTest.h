#pragma once

#include "fixtures/HospitalTest.h"
#include "hospital/modHospitalConnection.h"
#include "platform/settings/Settings.h"

// A fresh stand-in hospital named as the workstation's connection string in a test settings store, with one
// settings row in BILLING and one in PATIENT_DATA told apart by their client names.
class HospitalComponentsTest : public HospitalTest
{
protected:
    void SetUp() override
    {
        HospitalTest::SetUp();
        UseConnectionString(ConnectionString());
        Exec(QStringLiteral("INSERT INTO BILLING..tbHospitalInfo (ClientName) VALUES ('BILLINGROW')"));
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbHospitalInfo (ClientName) VALUES ('PATIENTROW')"));
    }

    void UseConnectionString(const QString &connectionString)
    {
        settings::Write(ConnectionStringSetting, connectionString);
    }

private:
    settings::ScopedTestStore m_store;
};
