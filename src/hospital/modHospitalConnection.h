#pragma once

#include "platform/settings/Settings.h"

#include <QString>
#include <QStringList>

// Where the workstation finds the hospital's databases.
//
// The connection string is a workstation setting: section "Database", key "ConnectionString" (an ODBC
// connection string for the hospital's SQL Server in production). When it is not set, the workstation runs on
// the demo hospital, the embedded stand-in in DemoHospitalFolder().
inline const settings::Setting<QString> ConnectionStringSetting{"Database", "ConnectionString", QString()};

// The demo hospital's folder: $NORVANE_DEMO_HOSPITAL when it is set, else "demo-hospital" in the program's
// application data folder.
QString DemoHospitalFolder();

// "Provider=Norvane.Standin;Data Source=" followed by DemoHospitalFolder() (in braces when it holds ";").
QString DemoHospitalConnectionString();

// The workstation's connection string: the setting when it holds a non-blank text, else the demo hospital's.
QString HospitalConnectionString();

// The value of the first of the given keys (compared without regard to case) that the connection string
// names (db::ConnectionStringValue); a value in braces ("{...}") comes without them. Empty when none is named.
QString ConnectionStringValue(const QString &connectionString, const QStringList &keys);
