#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Parameter.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace db {

// A stored procedure called with typed parameters, as the few commands that need output values or a return
// value do. Execute sends the call with the input values bound (never spliced into the text), then fills the
// output parameters and the return value.
class Command
{
public:
    Command(ConnectionPtr connection, QString procedureName);

    void AddParameter(const QString &name, FieldType type, ParameterDirection direction, int size,
                      const QVariant &value = {});
    Parameter &Param(const QString &name); // throws DbError when absent
    Parameter &Param(int index);           // 0-based, in the order added; throws DbError when absent
    QList<Parameter> &Parameters() { return m_parameters; }

    Recordset Execute();
    QVariant ReturnValue() const { return m_returnValue; }
    QString ProcedureName() const { return m_procedureName; }

private:
    ConnectionPtr m_connection;
    QString m_procedureName;
    QList<Parameter> m_parameters;
    QVariant m_returnValue;
};

} // namespace db
