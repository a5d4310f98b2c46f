#pragma once

// The program's start-up on a fresh demo hospital, for the tests of what its main window offers: the hospital's
// client set to the test's parameter, the subsystems wired as the program wires them, the log-in as CASHIER1 (the
// receipt series taken as confirmed, no receipt window opened).

// The program's source, with its entry point renamed so that the test's own main runs.
#define main NorvaneProgramMain
#include "app/main.cpp"
#undef main

#include "common/Find.h"
#include "hospital/modHospitalConnection.h"
#include "hospitaldb/CreateHospital.h"
#include "main/modMainMenu.h"
#include "main/modSingleInstance.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/settings/MemoryStore.h"
#include "platform/settings/Settings.h"
#include "platform/ui/ModalScript.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// True when the action and every menu that holds it are visible and enabled: what a cashier can reach.
inline bool Reachable(const QAction *action)
{
    if (!action->isVisible() || !action->isEnabled())
        return false;
    for (QObject *holder : action->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(holder)) {
            if (!Reachable(menu->menuAction()))
                return false;
        }
    }
    return true;
}

class DemoStartUp : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_hospital.isValid());
        hospitaldb::CreateHospital(m_hospital.path(), true);
        const QString connection = db::standin::StandinConnectionString(m_hospital.path());
        const db::ConnectionPtr db = db::Connection::Open(connection);
        db->Execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = ") +
                    db::SqlQuote(QString::fromLatin1(GetParam())));
        db->Close();

        m_store = std::make_unique<settings::ScopedTestStore>(std::make_shared<settings::MemoryStore>());
        settings::Write(ConnectionStringSetting, connection);
        SetSingleInstanceLockFile(m_hospital.filePath(QStringLiteral("Norvane.lock")));
        ClearWorkstation();
        WireSubsystems(MainHooks::Instance());
        // The start-up's dialogs are not what is looked at here: the series is taken as confirmed, and no receipt
        // window opens.
        MainHooks::Instance().ShowReceiptSeriesOptions = [] { return true; };
        MainHooks::Instance().ShowDataEntry = [](frmMainCashier &) {};
    }

    void TearDown() override
    {
        m_window.reset();
        ClearWorkstation();
        SetSingleInstanceLockFile(QString());
        m_store.reset();
    }

    frmMainCashier &StartUp()
    {
        m_window = std::make_unique<frmMainCashier>();
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmLogIn"), [](QDialog &dialog) {
            Find<QLineEdit>(dialog, QStringLiteral("txtUserID"))->setText(QStringLiteral("CASHIER1"));
            Find<QLineEdit>(dialog, QStringLiteral("txtPassword"))->setText(QStringLiteral("demo"));
            Find<QPushButton>(dialog, QStringLiteral("cmdOK"))->click();
        });
        EXPECT_TRUE(m_window->MDIForm_Load());
        return *m_window;
    }

    frmMainCashier &Window() { return *m_window; }

private:
    QTemporaryDir m_hospital;
    std::unique_ptr<settings::ScopedTestStore> m_store;
    std::unique_ptr<frmMainCashier> m_window;
};
