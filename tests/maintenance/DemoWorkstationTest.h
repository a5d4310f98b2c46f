#pragma once

#include "fixtures/WorkstationTest.h"
#include "hospital/clsCurrentUser.h"
#include "hospitaldb/CreateHospital.h"
#include "main/WorkstationState.h"
#include "platform/db/sqlite/StandinBackend.h"

#include <QDate>
#include <QTemporaryDir>
#include <memory>

// The demo hospital (hospitaldb/demo) as the cashier finds it, for the tests that walk its receipts: built once
// per test program and copied for each test. CASHIER1 is logged in with his rights of the demo ("S"), the
// collection date today, shift 1. His password is "pw" as typed, as the second workstations of the posting tests
// (PeerWorkstation.h) log in.
class DemoWorkstationTest : public WorkstationTest
{
protected:
    QString TemplateFolder() const override
    {
        static QTemporaryDir hospital;
        static const bool made = [] {
            hospitaldb::CreateHospital(hospital.path(), true);
            db::ConnectionPtr db = db::Connection::Open(db::standin::StandinConnectionString(hospital.path()));
            db->Execute(
                QStringLiteral("update PASSWORD..tbPasswordMain set Password = 'pw' where UserID = 'CASHIER1'"));
            db->Close();
            return true;
        }();
        return made ? hospital.path() : QString();
    }

    void SetUp() override
    {
        WorkstationTest::SetUp();
        if (HasFatalFailure())
            return;
        auto user = std::make_shared<clsCurrentUser>([](const QString &password) { return password; });
        user->PasswordDeptCode = QStringLiteral("47");
        QString message;
        ASSERT_TRUE(user->LogIn(QStringLiteral("CASHIER1"), QStringLiteral("pw"), &message)) << qPrintable(message);
        WorkstationState &ws = WorkstationState::Instance();
        ws.CurrentUser = user;
        ws.DBConnection = user->SQLConnection();
        ws.ReceiptSeries.CollectionDate = QDate::currentDate();
        ws.ReceiptSeries.CurrentShift = QStringLiteral("1");
        ws.ServerDate = QDate::currentDate().toString(QStringLiteral("M/d/yyyy")) + QStringLiteral(" 9:00:00 AM");
    }
};
