#pragma once

#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <QList>
#include <QString>

namespace db {

// What a backend does for a Connection. Each operation throws DbError on failure; the Connection keeps the
// error list and the trace.
class Backend
{
public:
    virtual ~Backend() = default;

    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // Runs a text; returns rows affected (-1 unknown). When the text returns rows and rows is not null, fills it.
    virtual long Execute(const QString &sql, Recordset *rows) = 0;

    virtual void BeginTrans() = 0;
    virtual void CommitTrans() = 0;
    virtual void RollbackTrans() = 0;
    virtual bool InTransaction() const = 0;

    virtual QString DefaultDatabase() const = 0;
    virtual void SetDefaultDatabase(const QString &database) = 0;
    virtual void SetCommandTimeout(int seconds) = 0;

    // Calls a procedure with bound parameters; fills output parameters and the return value.
    virtual Recordset CallProcedure(const QString &name, QList<Parameter> &parameters, QVariant &returnValue) = 0;

    // Writes one row of an updatable recordset (insert when adding, else update by key or by original values).
    virtual void WriteRow(Recordset::Data &data) = 0;
};

} // namespace db
