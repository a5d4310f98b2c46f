#pragma once

#include "platform/db/Parameter.h"
#include "platform/db/Recordset.h"
#include "platform/db/sqlite/StandinProcedure.h"
#include "platform/db/sqlite/TsqlTranslator.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db::standin {

// The stand-in server of one hospital folder in this process: one SQLite handle with the seven database files
// attached, shared by every connection opened on that folder. See StandinServer.cpp for the design.
class StandinServer : public SchemaInfo, public std::enable_shared_from_this<StandinServer>
{
public:
    // What the server keeps of one connection.
    struct Session
    {
        quint64 transaction = 0;   // the connection's open transaction, 0 when none
        bool materialized = false; // the transaction has written (holds the write lock)
        int timeoutSeconds = 30;
        QString defaultDatabase = QStringLiteral("BILLING");
    };

    // The server of a folder, shared with the other connections of this process on it. Throws DbError when the
    // folder holds no hospital.
    static std::shared_ptr<StandinServer> ForFolder(const QString &folder);
    // How many servers are open in this process: each lives while a connection holds it.
    static int OpenCount();
    ~StandinServer() override;

    long ExecuteText(Session &session, const QString &text, Recordset *rows);
    Recordset CallProcedure(Session &session, const QString &name, QList<Parameter> &parameters, QVariant &returnValue);
    void WriteRow(Session &session, Recordset::Data &data);

    void Begin(Session &session);
    void Commit(Session &session);
    void Rollback(Session &session);
    // A connection going away: its open transaction is rolled back.
    void EndSession(Session &session);

    void InstallProcedure(const QString &database, const QString &name, bool isFunction, const QString &source);

    TypeSpec ColumnType(const QString &qualifiedTable, const QString &column) const override;

    // For the benchmark and tests: the translation of a text, its literals, and the raw handle.
    std::shared_ptr<const Translation> Translate(const QString &text, const QString &defaultDatabase,
                                                 std::vector<QVariant> *literals);
    sqlite3 *Handle() const { return m_db; }
    QString Folder() const { return m_folder; }

    // Runs a scalar function of the hospital's files (norvane_fn).
    QVariant CallFunction(const QString &qualifiedName, const std::vector<QVariant> &arguments);

private:
    struct Prepared;
    struct Compiled;
    struct BodyStep;
    struct Frame;
    struct LogEntry
    {
        quint64 transaction; // 0: written outside any open transaction, or by one that committed
        QString sql;
        std::vector<QVariant> values;
    };
    class Lease;
    class NativeCall;

    explicit StandinServer(QString folder);
    void Open();

    Prepared *Prepare(const QString &sql, const QString &origin);
    // The prepared statement for sql, through a cache slot of the caller (see TranslatedStatement::Prepared).
    Prepared *Prepare(const QString &sql, const QString &origin, TranslatedStatement::Prepared *slot);
    void ClearStatements();
    long Run(Session &session, const QString &sql, const std::vector<QVariant> &values, bool lockHint,
             Recordset::Data *rows, std::vector<QVariant> *firstRow, const QString &origin,
             const QHash<QString, FieldType> *fieldTypes = nullptr, TranslatedStatement::Prepared *slot = nullptr);
    // A statement of a procedure's body, its @parameters bound from the variables of the run.
    // A statement that gives columns gives its rows in *result.
    long RunBodyStatement(Session &session, const Compiled &procedure, BodyStep &step, const Frame &frame,
                          Recordset *result, std::vector<QVariant> *firstRow, const QString &origin);
    // The values of a run's parameters, in order: a vector of them, or where each lies.
    struct Values
    {
        const QVariant *list = nullptr;
        const QVariant *const *places = nullptr;
        std::size_t size = 0;

        Values(const std::vector<QVariant> &values)
            : list(values.data())
            , size(values.size())
        {}
        Values(const QVariant *const *where, std::size_t count)
            : places(where)
            , size(count)
        {}
        const QVariant &operator[](std::size_t i) const { return list ? list[i] : *places[i]; }
    };
    long Step(Session &session, Prepared &prepared, const QString &sql, Values values, bool lockHint,
              Recordset::Data *rows, std::vector<QVariant> *firstRow, const QString &origin,
              const QHash<QString, FieldType> *fieldTypes);
    void SetTimeout(int seconds);
    // SQLite's busy handler: waits for another process's write lock up to the time-out (see SetTimeout).
    static int WaitForLock(void *server, int attempt);
    void BeginImmediate(int timeoutSeconds);
    // Ends the session's transaction on the session's side; gives the transaction's number when it had written
    // (so the SQLite transaction and the write log need settling), 0 when it had not.
    quint64 EndTransaction(Session &session);
    void Exec(const QString &sql);
    void SetJournalMode(const QString &database);

    long RunItems(Session &session, const std::vector<BatchItem> &items, const std::vector<QVariant> &literals,
                  Recordset *rows, bool *haveRows, const QString &text);
    void SchemaChanged(const QString &qualifiedTable);
    void ClearTranslations();
    QStringList KeyFields(const QString &qualifiedTable);

    std::shared_ptr<Compiled> FindProcedure(const QString &database, const QString &name, bool function);
    Recordset RunProcedure(Session &session, Compiled &procedure, Frame &frame, QVariant &returnValue);
    Frame BindArguments(const Compiled &procedure, const ProcedureCallSpec &call,
                        const std::vector<QVariant> &literals);

    QString m_folder;
    sqlite3 *m_db = nullptr;
    int m_timeout = 30;       // the lock wait's time-out in seconds, that of the text in hand; 0 waits for ever
    qint64 m_waitStarted = 0; // when the lock wait in hand began, in milliseconds of the steady clock

    QHash<QString, Prepared *> m_statements;
    quint64 m_generation = 1;                                          // raised whenever prepared statements are let go
    QHash<QString, std::shared_ptr<const Translation>> m_translations; // by shape
    QHash<QString, std::shared_ptr<const Translation>> m_skeletons;    // by skeleton; null: see Translate
    QString m_skeleton;                                                // room for the skeleton of the text in hand
    QString m_keyDatabase; // the default database of the last text, and its translation key prefix
    QString m_keyPrefix;
    mutable QHash<QString, QHash<QString, TypeSpec>> m_columns; // "BILLING.TBX" -> lower column -> type
    QHash<QString, QStringList> m_keys;
    QHash<QString, std::shared_ptr<Compiled>> m_procedures;
    quint64 m_procedureGeneration = 1; // raised whenever a compiled procedure is let go

    bool m_sqliteTransaction = false; // BEGIN IMMEDIATE is in effect on the handle
    int m_materialized = 0;           // open transactions that have written
    quint64 m_nextTransaction = 0;
    std::vector<LogEntry> m_log;
    bool m_replaying = false;
};

} // namespace db::standin
