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
class Recordset
{
public:
    Recordset();

    bool IsOpen() const;
    void Close();

    // Position.
    bool EOF_() const;          // past the last row (also when there are no rows)
    bool BOF_() const;          // before the first row
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    int RecordCount() const;
    int AbsolutePosition() const; // 0-based row index of the current row

    // Fields of the current row.
    int FieldCount() const;
    QString FieldName(int index) const;
    FieldType Type(int index) const;
    FieldType Type(const QString &name) const;
    bool HasField(const QString &name) const;
    QVariant Value(const QString &name) const;   // throws DbError when the field does not exist
    QVariant Value(int index) const;
    bool IsNull(const QString &name) const;
    // The value as text: empty for null; dates as the server's text form; numbers in plain form.
    QString Text(const QString &name) const;
    QString Text(int index) const;

    // The command text this recordset came from.
    QString Source() const;

    // Updatable use on one table (the recordset of "SELECT ... FROM <table> ..."): add a row or change the
    // current one, set its fields, then Update writes it through the connection it came from.
    void AddNew();
    void SetValue(const QString &name, const QVariant &value);
    void Update();
    void CancelUpdate();

    // Backends build recordsets through this.
    struct Data;
    explicit Recordset(std::shared_ptr<Data> data);
    std::shared_ptr<Data> data() const { return m_data; }

private:
    int FieldIndex(const QString &name) const; // -1 when absent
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
    QString table;               // the one table of the source, as named there
    QStringList keyFields;       // the table's key, to find the row to change
    int editRow = -1;            // row being edited, -1 none
    bool adding = false;
    QList<QVariant> originalRow; // values before the edit
};

} // namespace db
