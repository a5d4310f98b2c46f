/*
 * Implements Backend over the ODBC wide-character API: the constructor allocates an environment
 * and a connection handle and connects, and each command then gets a fresh statement handle from
 * NewStatement, carrying the command time-out. Execute and CallProcedure pass their statement to
 * OdbcResults::Read, which fills a Recordset::Data that MakeRecordset wraps. Transactions are
 * tracked by m_inTransaction together with the autocommit attribute, so BeginTrans must come
 * before CommitTrans or RollbackTrans. WriteRow turns the edited row of a recordset into a
 * parameterised INSERT or UPDATE, binding each value through OdbcBinding and locating the row by
 * the catalog's primary key.
 */
#include "platform/db/odbc/OdbcBackend.h"

#include "platform/db/odbc/OdbcBinding.h"
#include "platform/db/odbc/OdbcHandle.h"
#include "platform/db/odbc/OdbcResults.h"
#include "platform/db/odbc/UpdatableTable.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace db {

namespace {

using namespace odbc;

// A bracketed identifier, as both SQL Server and SQLite read it.
QString QuoteName(const QString &name)
{
    // Doubling each closing bracket keeps the whole name one identifier: a]b becomes [a]]b].
    QString quoted = name;
    quoted.replace(QLatin1Char(']'), QLatin1String("]]"));
    return QLatin1Char('[') + quoted + QLatin1Char(']');
}

// Case-insensitive linear search that returns the first match or -1, so a key name from the
// catalog finds its column whatever its letter case.
int IndexOf(const QStringList &names, const QString &name)
{
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// One marker per value, joined by commas: 3 gives "?, ?, ?", and 0 gives an empty string.
QString Markers(qsizetype count)
{
    QStringList markers;
    for (qsizetype i = 0; i < count; ++i)
        markers.append(QStringLiteral("?"));
    return markers.join(QLatin1String(", "));
}

// Records the text or procedure name as the recordset's source, and marks the recordset not open
// when the command produced no result set.
Recordset MakeRecordset(std::shared_ptr<Recordset::Data> data, bool gotResultSet, const QString &source)
{
    data->source = source;
    if (!gotResultSet)
        data->open = false;
    return Recordset(std::move(data));
}

class OdbcBackend final : public Backend
{
public:
    OdbcBackend(const QString &connectionString, int connectionTimeoutSeconds);
    ~OdbcBackend() override;

    void Close() override;
    bool IsOpen() const override { return m_open; }

    long Execute(const QString &sql, Recordset *rows) override;

    void BeginTrans() override;
    void CommitTrans() override;
    void RollbackTrans() override;
    bool InTransaction() const override { return m_inTransaction; }

    QString DefaultDatabase() const override;
    void SetDefaultDatabase(const QString &database) override;
    void SetCommandTimeout(int seconds) override;

    Recordset CallProcedure(const QString &name, QList<Parameter> &parameters, QVariant &returnValue) override;
    void WriteRow(Recordset::Data &data) override;

private:
    SQLHDBC Dbc() const { return m_dbc.get(); }
    void RequireOpen() const;
    OdbcHandle NewStatement();
    OdbcResults ExecuteBound(const QString &sql, std::vector<OdbcBinding> &bindings, Recordset::Data *data);
    QStringList PrimaryKey(const UpdatableTable &table);
    void EndTransaction(SQLSMALLINT completion);
    void SetAutocommit(bool on);

    // Declared in this order so that the connection is freed before its environment.
    OdbcHandle m_env;
    OdbcHandle m_dbc;
    // Set only once SQLDriverConnectW has succeeded and cleared by Close; RequireOpen checks it
    // before statements and transaction calls.
    bool m_open = false;
    // Mirrors autocommit being off: set by BeginTrans, and cleared when a transaction ends or the
    // connection closes.
    bool m_inTransaction = false;
    // Seconds given to each new statement as SQL_ATTR_QUERY_TIMEOUT, so a change reaches only
    // statements created afterwards; ODBC reads 0 as no time-out.
    int m_commandTimeout = 30;
    // The name last set through SetDefaultDatabase; DefaultDatabase falls back to it when the
    // connection is closed or the driver reports no catalog.
    QString m_defaultDatabase;
};

OdbcBackend::OdbcBackend(const QString &connectionString, int connectionTimeoutSeconds)
{
    SQLHANDLE env = SQL_NULL_HANDLE;
    // There is no handle yet to read diagnostics from, so this failure carries a fixed message.
    if (!Succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        throw DbError(DbError::ConnectionFailed, OwnSource(),
                      QStringLiteral("The ODBC driver manager could not be started."));
    // Ownership is taken before the next Check, so a throw from here on still frees the
    // environment through the member's destructor.
    m_env = OdbcHandle(SQL_HANDLE_ENV, env);
    // ODBC requires the version attribute on the environment before a connection handle is
    // allocated from it.
    Check(SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQLULEN(SQL_OV_ODBC3)), 0),
          SQL_HANDLE_ENV, env, "SQLSetEnvAttr", DbError::ConnectionFailed);

    SQLHANDLE dbc = SQL_NULL_HANDLE;
    Check(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc), SQL_HANDLE_ENV, env, "SQLAllocHandle", DbError::ConnectionFailed);
    // Wrapped at once for the same reason as the environment: a failed login below must not leak
    // the handle.
    m_dbc = OdbcHandle(SQL_HANDLE_DBC, dbc);

    // A negative time-out is clamped to 0, which ODBC reads as waiting for the login without
    // limit.
    Check(SQLSetConnectAttrW(dbc, SQL_ATTR_LOGIN_TIMEOUT,
                             reinterpret_cast<SQLPOINTER>(SQLULEN(std::max(connectionTimeoutSeconds, 0))), 0),
          SQL_HANDLE_DBC, dbc, "SQLSetConnectAttrW", DbError::ConnectionFailed);

    // The connection string may hold a password: it goes to the driver only, and the completed string the
    // driver could hand back is not asked for.
    Check(SQLDriverConnectW(dbc, nullptr, Wide(connectionString), SQLSMALLINT(connectionString.size()), nullptr, 0,
                            nullptr, SQL_DRIVER_NOPROMPT),
          SQL_HANDLE_DBC, dbc, "SQLDriverConnectW", DbError::ConnectionFailed);
    // Only a successful connect marks the backend open, so Close and the destructor never
    // disconnect a handle that never connected.
    m_open = true;
}

OdbcBackend::~OdbcBackend()
{
    // Close returns at once when the backend is not open, so destroying an already closed backend
    // does nothing more.
    Close();
}

void OdbcBackend::Close()
{
    // A second Close returns here.
    if (!m_open)
        return;
    // A transaction still open when the connection closes is undone, not left to the driver's choice.
    if (m_inTransaction) {
        // Close also runs from the destructor, so neither the rollback nor the disconnect is
        // checked, and neither can throw from there.
        SQLEndTran(SQL_HANDLE_DBC, Dbc(), SQL_ROLLBACK);
        m_inTransaction = false;
    }
    SQLDisconnect(Dbc());
    m_open = false;
}

void OdbcBackend::RequireOpen() const
{
    if (!m_open)
        throw DbError(DbError::ObjectClosed, OwnSource(),
                      QStringLiteral("Operation is not allowed when the object is closed."));
}

OdbcHandle OdbcBackend::NewStatement()
{
    // Each command gets its own statement handle, owned by the returned OdbcHandle, so the results
    // of one command are never read by the next.
    RequireOpen();
    SQLHANDLE stmt = SQL_NULL_HANDLE;
    Check(SQLAllocHandle(SQL_HANDLE_STMT, Dbc(), &stmt), SQL_HANDLE_DBC, Dbc(), "SQLAllocHandle");
    OdbcHandle handle(SQL_HANDLE_STMT, stmt);
    // The time-out is applied per statement, because SetCommandTimeout only stores the value.
    Check(SQLSetStmtAttrW(stmt, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(m_commandTimeout)), 0),
          SQL_HANDLE_STMT, stmt, "SQLSetStmtAttrW");
    return handle;
}

long OdbcBackend::Execute(const QString &sql, Recordset *rows)
{
    OdbcHandle stmt = NewStatement();
    // The text reaches the server as written: the driver does not rewrite ODBC escape sequences in it. A driver
    // that cannot switch this off scans as usual, which changes nothing in T-SQL.
    SQLSetStmtAttrW(stmt.get(), SQL_ATTR_NOSCAN, reinterpret_cast<SQLPOINTER>(SQLULEN(SQL_NOSCAN_ON)), 0);

    // The length is given in UTF-16 units, which is QString::size, so the text needs no
    // terminator.
    const SQLRETURN rc = SQLExecDirectW(stmt.get(), Wide(sql), SQLINTEGER(sql.size()));
    Check(rc, SQL_HANDLE_STMT, stmt.get(), "SQLExecDirectW");

    auto data = std::make_shared<Recordset::Data>();
    // The results are walked even when the caller wants no rows, so that row counts are added up
    // and errors later in the text still come through; rows are collected only when rows is
    // non-null.
    const OdbcResults results = OdbcResults::Read(stmt.get(), rc, rows ? data.get() : nullptr);
    if (rows) {
        if (results.gotResultSet) {
            // Only a SELECT that UpdatableTable recognises as reading one table gets a table name.
            // WriteRow needs that name and throws on a recordset without it.
            if (const auto table = UpdatableTable::FromSelect(sql))
                data->table = table->name;
        }
        *rows = MakeRecordset(std::move(data), results.gotResultSet, sql);
    }
    // The statements' row counts added up, or -1 when none of them reports one.
    return results.affected;
}

OdbcResults OdbcBackend::ExecuteBound(const QString &sql, std::vector<OdbcBinding> &bindings, Recordset::Data *data)
{
    // Parameters are bound to markers 1 to n in vector order. The driver writes output values into
    // the binding buffers during execution and the walk of results, so the vector must stay in
    // place until Read returns.
    OdbcHandle stmt = NewStatement();
    for (size_t i = 0; i < bindings.size(); ++i)
        bindings[i].Bind(stmt.get(), SQLUSMALLINT(i + 1));
    const SQLRETURN rc = SQLExecDirectW(stmt.get(), Wide(sql), SQLINTEGER(sql.size()));
    Check(rc, SQL_HANDLE_STMT, stmt.get(), "SQLExecDirectW");
    return OdbcResults::Read(stmt.get(), rc, data);
}

void OdbcBackend::SetAutocommit(bool on)
{
    // SQL_ATTR_AUTOCOMMIT is what BeginTrans and EndTransaction switch; with autocommit off, every
    // statement joins one transaction until SQLEndTran.
    const SQLULEN value = on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF;
    Check(SQLSetConnectAttrW(Dbc(), SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(value), 0), SQL_HANDLE_DBC, Dbc(),
          "SQLSetConnectAttrW");
}

void OdbcBackend::BeginTrans()
{
    RequireOpen();
    // Nesting is refused; the Transaction guard joins an already open transaction instead of
    // beginning a second one.
    if (m_inTransaction)
        throw DbError(DbError::ErrorsInCommand, OwnSource(),
                      QStringLiteral("A transaction is already open on this connection."));
    SetAutocommit(false);
    // The flag is set only after autocommit is off, so a failed switch leaves no transaction
    // recorded.
    m_inTransaction = true;
}

void OdbcBackend::EndTransaction(SQLSMALLINT completion)
{
    RequireOpen();
    if (!m_inTransaction)
        throw DbError(DbError::NoTransaction, OwnSource(), QStringLiteral("No transaction is active."));
    // completion is SQL_COMMIT or SQL_ROLLBACK, passed in by CommitTrans and RollbackTrans.
    if (!Succeeded(SQLEndTran(SQL_HANDLE_DBC, Dbc(), completion))) {
        const DbError error = ErrorFrom(SQL_HANDLE_DBC, Dbc(), "SQLEndTran");
        // A failed commit leaves the transaction open for the caller to roll back; after a failed rollback
        // there is nothing left that a caller could do with it.
        if (completion == SQL_ROLLBACK) {
            m_inTransaction = false;
            // Autocommit is turned back on unchecked, so the rollback's own error is the one
            // thrown.
            SQLSetConnectAttrW(Dbc(), SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQLULEN(SQL_AUTOCOMMIT_ON)), 0);
        }
        throw error;
    }
    // The flag is cleared before autocommit is restored, so if that switch throws, no transaction
    // is still recorded as open.
    m_inTransaction = false;
    SetAutocommit(true);
}

void OdbcBackend::CommitTrans()
{
    EndTransaction(SQL_COMMIT);
}

void OdbcBackend::RollbackTrans()
{
    EndTransaction(SQL_ROLLBACK);
}

QString OdbcBackend::DefaultDatabase() const
{
    // A closed connection has no server to ask, so the cached name is returned.
    if (!m_open)
        return m_defaultDatabase;
    // The server's own idea: a "USE" inside an executed text changes it too.
    std::vector<SQLWCHAR> buffer(256);
    SQLINTEGER length = 0;
    auto read = [&] {
        return SQLGetConnectAttrW(Dbc(), SQL_ATTR_CURRENT_CATALOG, buffer.data(),
                                  SQLINTEGER(buffer.size() * sizeof(SQLWCHAR)), &length);
    };
    SQLRETURN rc = read();
    // When the name did not fit, length holds its full size in bytes. A 300-character name gives
    // 600, so the buffer grows to 301 characters and the attribute is read again.
    if (rc == SQL_SUCCESS_WITH_INFO && length >= SQLINTEGER((buffer.size() - 1) * sizeof(SQLWCHAR))) {
        buffer.resize(size_t(length) / sizeof(SQLWCHAR) + 1);
        rc = read();
    }
    // A failed read or an empty name falls back to the name last set.
    if (!Succeeded(rc) || length <= 0)
        return m_defaultDatabase;
    // The count is capped one short of the buffer, so the terminator slot is never taken as text.
    const qsizetype chars = std::min<qsizetype>(length / qsizetype(sizeof(SQLWCHAR)), qsizetype(buffer.size()) - 1);
    return FromWide(buffer.data(), chars);
}

void OdbcBackend::SetDefaultDatabase(const QString &database)
{
    RequireOpen();
    // Check throws before the cache is updated, so m_defaultDatabase changes only when the driver
    // accepted the switch.
    Check(SQLSetConnectAttrW(Dbc(), SQL_ATTR_CURRENT_CATALOG, Wide(database), SQL_NTS), SQL_HANDLE_DBC, Dbc(),
          "SQLSetConnectAttrW");
    m_defaultDatabase = database;
}

void OdbcBackend::SetCommandTimeout(int seconds)
{
    // Negative values are stored as 0.
    m_commandTimeout = std::max(seconds, 0);
}

Recordset OdbcBackend::CallProcedure(const QString &name, QList<Parameter> &parameters, QVariant &returnValue)
{
    // Marker 1 is the return value; the others follow in the order of the list, which is the procedure's.
    std::vector<OdbcBinding> bindings;
    std::vector<qsizetype> positions; // the parameter behind each binding after the first
    bindings.reserve(size_t(parameters.size()) + 1);
    // Marker 1 always receives the procedure's integer return status, whether or not the list
    // holds a ReturnValue parameter.
    bindings.push_back(OdbcBinding::Make(QStringLiteral("RETURN_VALUE"), FieldType::Integer,
                                         ParameterDirection::ReturnValue, 0, QVariant()));
    qsizetype returnParameter = -1;
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        const Parameter &parameter = parameters.at(i);
        // A ReturnValue entry gets no marker of its own. Only the first such entry is remembered,
        // and it receives the return status afterwards.
        if (parameter.Direction == ParameterDirection::ReturnValue) {
            if (returnParameter < 0)
                returnParameter = i;
            continue;
        }
        bindings.push_back(
            OdbcBinding::Make(parameter.Name, parameter.Type, parameter.Direction, parameter.Size, parameter.Value));
        positions.push_back(i);
    }

    // Two other parameters give "{? = call name(?, ?)}"; with none the parentheses are left out.
    QString sql = QStringLiteral("{? = call ") + name;
    if (!positions.empty())
        sql += QLatin1Char('(') + Markers(qsizetype(positions.size())) + QLatin1Char(')');
    sql += QLatin1Char('}');

    auto data = std::make_shared<Recordset::Data>();
    // Output values arrive with the end of the results, which Read walks to.
    const OdbcResults results = ExecuteBound(sql, bindings, data.get());

    // Read has already consumed every result, so the output buffers hold their final values here.
    returnValue = bindings.front().OutputValue();
    if (returnParameter >= 0)
        parameters[returnParameter].Value = returnValue;
    // positions maps binding i+1 back to its index in the list, so parameters after a skipped
    // ReturnValue entry still get their own outputs; input-only parameters keep their values.
    for (size_t i = 0; i < positions.size(); ++i) {
        if (bindings[i + 1].IsOutput())
            parameters[positions[i]].Value = bindings[i + 1].OutputValue();
    }
    // The recordset's source is the procedure name rather than the call text.
    return MakeRecordset(std::move(data), results.gotResultSet, name);
}

// The primary key of a table, in key order, as the driver's catalog gives it; empty when it has none or the
// driver cannot tell.
QStringList OdbcBackend::PrimaryKey(const UpdatableTable &table)
{
    // The catalog query runs on its own statement handle, so it does not disturb the recordset
    // that is being written.
    OdbcHandle stmt = NewStatement();
    const QString catalog = table.Catalog();
    const QString schema = table.Schema();
    const QString name = table.Table();
    // An empty catalog or schema is passed as a null pointer, leaving the driver to apply its
    // default rather than match an empty name.
    const SQLRETURN rc =
        SQLPrimaryKeysW(stmt.get(), catalog.isEmpty() ? nullptr : Wide(catalog),
                        SQLSMALLINT(catalog.isEmpty() ? 0 : catalog.size()), schema.isEmpty() ? nullptr : Wide(schema),
                        SQLSMALLINT(schema.isEmpty() ? 0 : schema.size()), Wide(name), SQLSMALLINT(name.size()));
    // A catalog call the driver rejects yields an empty key, so WriteRow falls back to comparing
    // every field instead of failing.
    if (!Succeeded(rc))
        return {};
    Recordset::Data keys;
    OdbcResults::Read(stmt.get(), rc, &keys);
    // Columns 4 and 5 of the catalog's answer: COLUMN_NAME and KEY_SEQ.
    std::vector<std::pair<int, QString>> columns;
    // Rows shorter than five fields are skipped. Sorting the pairs by KEY_SEQ puts a composite key
    // in its declared order: sequences 2 and 1 give the column numbered 1 first.
    for (const QList<QVariant> &row : keys.rows) {
        if (row.size() >= 5)
            columns.emplace_back(row.at(4).toInt(), row.at(3).toString());
    }
    std::sort(columns.begin(), columns.end());
    QStringList key;
    for (const auto &column : columns)
        key.append(column.second);
    return key;
}

void OdbcBackend::WriteRow(Recordset::Data &data)
{
    RequireOpen();
    // Only a recordset that names its table (a one-table SELECT) can be written back.
    if (data.table.isEmpty())
        throw DbError(DbError::ErrorsInCommand, OwnSource(),
                      QStringLiteral("Insufficient base table information for updating or refreshing."));
    // editRow must point at an existing row; otherwise there is nothing to write.
    if (data.editRow < 0 || data.editRow >= data.rows.size())
        throw DbError(DbError::NoCurrentRecord, OwnSource(), QStringLiteral("There is no row being edited."));
    const QList<QVariant> &row = data.rows.at(data.editRow);
    // Missing originals count as null and missing types as Text, so a row with more fields than
    // the first-read data still binds.
    auto original = [&](int column) {
        return column < data.originalRow.size() ? data.originalRow.at(column) : QVariant();
    };
    auto type = [&](int column) { return column < data.types.size() ? data.types.at(column) : FieldType::Text; };

    // Only the fields that changed are written: a column the row did not touch keeps its default (identity
    // columns, defaults) or its value on the server.
    QList<int> changed;
    for (int column = 0; column < data.names.size() && column < row.size(); ++column) {
        const QVariant &value = row.at(column);
        const QVariant before = original(column);
        // A change between null and non-null counts, as do two unequal non-null values; two nulls
        // are unchanged.
        if (value.isNull() != before.isNull() || (!value.isNull() && value != before))
            changed.append(column);
    }

    std::vector<OdbcBinding> bindings;
    // An update can bind two values per column: the new value, and the first-read value in the
    // WHERE clause.
    bindings.reserve(size_t(data.names.size()) * 2);
    auto bind = [&](int column, const QVariant &value) {
        bindings.push_back(OdbcBinding::Make(data.names.at(column), type(column), ParameterDirection::Input, 0, value));
    };

    QString sql;
    if (data.adding) {
        QStringList columns;
        for (int column : changed) {
            columns.append(QuoteName(data.names.at(column)));
            bind(column, row.at(column));
        }
        sql = QStringLiteral("INSERT INTO ") + data.table;
        // A new row with no fields set is inserted with the table's defaults alone.
        if (columns.isEmpty())
            sql += QStringLiteral(" DEFAULT VALUES");
        else
            sql += QStringLiteral(" (") + columns.join(QLatin1String(", ")) + QStringLiteral(") VALUES (") +
                   Markers(columns.size()) + QLatin1Char(')');
    } else {
        // An unchanged row sends nothing, so it can never raise RowNotFound.
        if (changed.isEmpty())
            return;
        QStringList assignments;
        for (int column : changed) {
            assignments.append(QuoteName(data.names.at(column)) + QStringLiteral(" = ?"));
            bind(column, row.at(column));
        }

        // The row is found by its key and by the values first read of the fields that change, so that a row
        // another user changed in the meantime is not overwritten (optimistic locking). Without the whole key
        // in the recordset, every field's first value finds it.
        if (data.keyFields.isEmpty()) {
            // The key is fetched once and stored in data.keyFields, so later writes through the
            // same recordset skip the catalog query.
            if (const auto table = UpdatableTable::FromName(data.table))
                data.keyFields = PrimaryKey(*table);
        }
        QList<int> criteria;
        for (const QString &key : data.keyFields) {
            const int column = IndexOf(data.names, key);
            // A key column missing from the recordset drops the whole key rather than using part
            // of it, and the code below then compares every field.
            if (column < 0) {
                criteria.clear();
                break;
            }
            criteria.append(column);
        }
        // With key [Id] and [Name] changed, the WHERE clause is [Id] = ? AND [Name] = ?. Without a
        // usable key, every column's first-read value is compared.
        if (criteria.isEmpty()) {
            for (int column = 0; column < data.names.size(); ++column)
                criteria.append(column);
        } else {
            for (int column : changed) {
                if (!criteria.contains(column))
                    criteria.append(column);
            }
        }
        QStringList conditions;
        for (int column : criteria) {
            const QVariant before = original(column);
            // A null first value needs IS NULL, because = ? never matches NULL. It binds nothing,
            // so the markers and bindings stay in step.
            if (before.isNull()) {
                conditions.append(QuoteName(data.names.at(column)) + QStringLiteral(" IS NULL"));
            } else {
                conditions.append(QuoteName(data.names.at(column)) + QStringLiteral(" = ?"));
                // The SET values were bound first and the WHERE values follow, which is the order
                // of the markers in the text.
                bind(column, before);
            }
        }
        sql = QStringLiteral("UPDATE ") + data.table + QStringLiteral(" SET ") + assignments.join(QLatin1String(", ")) +
              QStringLiteral(" WHERE ") + conditions.join(QLatin1String(" AND "));
    }

    // The write's own count comes first; a trigger's statements may report theirs after it.
    const OdbcResults results = ExecuteBound(sql, bindings, nullptr);
    // The write's own count is checked, so a trigger's later counts cannot hide a row that was
    // missed; inserts are not checked.
    if (!data.adding && results.firstAffected == 0)
        throw DbError(DbError::RowNotFound, OwnSource(),
                      QStringLiteral("Row cannot be located for updating. Some values may have been changed since "
                                     "it was last read."));
}

} // namespace

// The constructor throws DbError when it cannot connect, so a backend is returned only once it is
// open.
std::unique_ptr<Backend> CreateOdbcBackend(const QString &connectionString, int connectionTimeoutSeconds)
{
    return std::make_unique<OdbcBackend>(connectionString, connectionTimeoutSeconds);
}

} // namespace db
