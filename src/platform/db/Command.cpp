/*
 * Holds a stored procedure's name, connection and parameter list. Execute passes them to the
 * connection's CallProcedure and copies the return value into every ReturnValue parameter. A
 * parameter is found by position, or by name ignoring case and a leading "@". A miss either way
 * throws ItemNotFound.
 */
#include "platform/db/Command.h"

namespace db {

namespace {

// So "@Amount" and "amount" match.
QString Bare(const QString &name)
{
    return name.startsWith(QLatin1Char('@')) ? name.mid(1) : name;
}

DbError NotFound(const QString &what)
{
    return DbError(DbError::ItemNotFound, QStringLiteral("Norvane.Command"),
                   QStringLiteral("Item cannot be found in the collection corresponding to the requested name or "
                                  "ordinal: ") +
                       what);
}

} // namespace

Command::Command(ConnectionPtr connection, QString procedureName)
    : m_connection(std::move(connection))
    , m_procedureName(std::move(procedureName))
{}

void Command::AddParameter(const QString &name, FieldType type, ParameterDirection direction, int size,
                           const QVariant &value)
{
    // Duplicates are appended as well; Param by name returns the first match.
    m_parameters.append(Parameter{name, type, direction, size, value});
}

Parameter &Command::Param(const QString &name)
{
    for (Parameter &parameter : m_parameters)
        if (Bare(parameter.Name).compare(Bare(name), Qt::CaseInsensitive) == 0)
            return parameter;
    throw NotFound(name);
}

Parameter &Command::Param(int index)
{
    if (index < 0 || index >= m_parameters.size())
        throw NotFound(QString::number(index));
    return m_parameters[index];
}

Recordset Command::Execute()
{
    if (!m_connection)
        throw DbError(DbError::ObjectClosed, QStringLiteral("Norvane.Command"),
                      QStringLiteral("The command has no connection."));
    // Cleared before each call, so no value from an earlier run survives.
    m_returnValue = QVariant();
    Recordset rows = m_connection->CallProcedure(m_procedureName, m_parameters, m_returnValue);
    // Output values come back through the list itself, since CallProcedure takes it by reference.
    for (Parameter &parameter : m_parameters)
        if (parameter.Direction == ParameterDirection::ReturnValue)
            parameter.Value = m_returnValue;
    return rows;
}

} // namespace db
