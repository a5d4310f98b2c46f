#pragma once

#include "platform/db/Backend.h"

#include <QString>
#include <memory>

namespace db {
class Connection;
}

namespace db::standin {

// True for "Provider=Norvane.Standin;Data Source=<folder>" (keys in any case and order; a value that holds ";" in
// braces, "{...}" with "}}" for a "}", or in quotes: db::ConnectionStringValue).
bool IsStandinConnectionString(const QString &connectionString);
// The connection string of the stand-in hospital in folder, which names the whole folder whatever it holds.
QString StandinConnectionString(const QString &folder);

// The backend of the embedded stand-in server (its design: StandinServer.cpp). Throws DbError when the folder
// holds no hospital.
std::unique_ptr<Backend> CreateStandinBackend(const QString &connectionString);

// Stores a procedure or function in an open stand-in hospital (as the hospital's files would hold it) and
// makes it callable at once. Throws DbError when the connection is not on the stand-in.
void InstallProcedure(Connection &connection, const QString &database, const QString &name, bool isFunction,
                      const QString &source);

} // namespace db::standin
