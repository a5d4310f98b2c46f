#pragma once

#include "platform/db/DbError.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace db {

class Connection;

// The type of a field as the server declares it.
enum class FieldType { Text, Integer, Double, Currency, Boolean, DateTime, Binary, Unknown };

// A client-side recordset: every row of a query's result, read by field name (without regard to case, names
// with blanks allowed) or by position. A null value is a null QVariant. A recordset is a value: copies share
// their rows and their position.
//
// Values by field type: Text QString, Integer int (qlonglong beyond 32 bits), Double and Currency double,
// Boolean bool, DateTime QDateTime (local time), Binary QByteArray.
class Recordset
{
public:
    Recordset();

    bool IsOpen() const;
    void Close();

    // Position.
    bool EOF_() const; // past the last row (also when there are no rows)
    bool BOF_() const; // before the first row (also when there are no rows)
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    int RecordCount() const;
    int AbsolutePosition() const; // 0-based row index of the current row

    // Fields of the current row. Reading a value with no current row throws DbError (NoCurrentRecord).
    int FieldCount() const;
    QString FieldName(int index) const;
    FieldType Type(int index) const;
    FieldType Type(const QString &name) const;
    bool HasField(const QString &name) const;
    QVariant Value(const QString &name) const; // throws DbError when the field does not exist
    QVariant Value(int index) const;
    bool IsNull(const QString &name) const;
    // The value as text: empty for null; True/False; numbers in plain form (no grouping, no trailing zeros);
    // dates as M/d/yyyy, with " h:mm:ss AM" when the time is not midnight.
    QString Text(const QString &name) const;
    QString Text(int index) const;

    // The command text this recordset came from.
    QString Source() const;

    // Updatable use on one table (the recordset of "SELECT ... FROM <table> ..."): add a row or change the
    // current one, set its fields, then Update writes it through the connection it came from. Moving to
    // another row while a change is pending writes it first.
    void AddNew();
    void SetValue(const QString &name, const QVariant &value);
    void Update();
    void CancelUpdate();

    // Backends build recordsets through this.
    struct Data;
    explicit Recordset(std::shared_ptr<Data> data);
    std::shared_ptr<Data> data() const { return m_data; }

    // The text of a value as Text() gives it.
    static QString ValueText(const QVariant &value);

private:
    friend class Connection;
    // A recordset without data, for the connection to fill (every use of it gives it data first).
    struct Unfilled
    {};
    explicit Recordset(Unfilled) {}

    int FieldIndex(const QString &name) const; // -1 when absent
    int RequireField(const QString &name) const;
    const QList<QVariant> &CurrentRow() const;
    void UpdateIfEditing();
    std::shared_ptr<Data> m_data;
};

struct Recordset::Data
{
    QStringList names;
    QList<FieldType> types;
    QList<QList<QVariant>> rows;
    int position = 0;
    bool open = true;
    QString source;

    // Updatable use.
    std::weak_ptr<Connection> connection;
    QString table;         // the one table of the source, as the backend names it
    QStringList keyFields; // the table's key, to find the row to change
    int editRow = -1;      // row being edited, -1 none
    bool adding = false;
    QList<QVariant> originalRow; // values before the edit
};

} // namespace db
