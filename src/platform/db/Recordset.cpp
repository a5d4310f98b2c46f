/*
 * Implements the client-side recordset over a shared Data block. Moves shift an index into rows,
 * and reads go through field lookup and the current-row check; Text formats numbers and dates in a
 * fixed US style. An edit saves the row's values in originalRow and changes the row in place.
 * Update hands the whole Data to the owning connection's WriteRow, and any move writes a pending
 * edit first. CancelUpdate restores the edited row, or drops it when it was being added.
 */
#include "platform/db/Recordset.h"

#include "platform/db/Connection.h"
#include "platform/db/sqlite/StandinValues.h"

#include <QDateTime>
#include <cmath>

namespace db {

namespace {

const QString RecordsetSource = QStringLiteral("Norvane.Recordset");

// Thrown by moves past either end and by reads with no current row.
DbError NoCurrentRecord()
{
    return DbError(DbError::NoCurrentRecord, RecordsetSource,
                   QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                  "Requested operation requires a current record."));
}

QString NumberText(double value)
{
    // Also catches -0.0, which compares equal to 0.
    if (value == 0)
        return QStringLiteral("0");
    const double magnitude = std::fabs(value);
    // Very large or very small magnitudes use fifteen-digit exponent form, uppercased: 1e20 gives
    // "1E+20".
    if (magnitude >= 1e15 || magnitude < 1e-5)
        return QString::number(value, 'g', 15).toUpper();
    // Fifteen significant digits, then the trailing zeros dropped.
    const int integerDigits = magnitude >= 1 ? int(std::floor(std::log10(magnitude))) + 1 : 0;
    // For example, 1234.5 has 4 integer digits and gets 11 decimals, "1234.50000000000", which
    // trims to "1234.5".
    QString text = QString::number(value, 'f', std::max(0, 15 - integerDigits));
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString DateTimeText(const QDateTime &value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    // Midnight counts as no time, so a date at midnight shows the date alone.
    const bool hasTime = time.isValid() && time != QTime(0, 0);
    // 30 Dec 1899 with a time shows only the time; at midnight it shows "12/30/1899".
    const bool timeOnly = date == QDate(1899, 12, 30) && hasTime;
    QString text;
    if (!timeOnly)
        text = QString::number(date.month()) + QLatin1Char('/') + QString::number(date.day()) + QLatin1Char('/') +
               QString::number(date.year());
    if (hasTime) {
        // Uses a 12-hour clock with an unpadded hour: 0 and 12 show as 12, and 13:05:09 gives
        // "1:05:09 PM".
        const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QString::number(hour12) + QLatin1Char(':') +
                QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0')) + QLatin1Char(':') +
                QStringLiteral("%1").arg(time.second(), 2, 10, QLatin1Char('0')) +
                (time.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
    }
    return text;
}

} // namespace

Recordset::Recordset()
    : m_data(std::make_shared<Data>())
{
    m_data->open = false;
}

Recordset::Recordset(std::shared_ptr<Data> data)
    : m_data(std::move(data))
{
    // A null pointer is replaced with an empty, closed Data, so no member ever dereferences null.
    if (!m_data) {
        m_data = std::make_shared<Data>();
        m_data->open = false;
    }
}

bool Recordset::IsOpen() const
{
    return m_data->open;
}

void Recordset::Close()
{
    m_data->open = false;
}

bool Recordset::EOF_() const
{
    return m_data->position >= m_data->rows.size() || m_data->rows.isEmpty();
}

bool Recordset::BOF_() const
{
    return m_data->position < 0 || m_data->rows.isEmpty();
}

void Recordset::MoveFirst()
{
    UpdateIfEditing();
    // On an empty recordset, position 0 is both EOF and BOF.
    m_data->position = 0;
}

void Recordset::MoveNext()
{
    UpdateIfEditing();
    // From the last row, this steps to position == size (EOF) without throwing; only a further
    // move throws.
    if (EOF_())
        throw NoCurrentRecord();
    ++m_data->position;
}

void Recordset::MovePrevious()
{
    UpdateIfEditing();
    if (BOF_())
        throw NoCurrentRecord();
    --m_data->position;
}

void Recordset::MoveLast()
{
    UpdateIfEditing();
    // An empty recordset clamps to 0 rather than -1.
    m_data->position = int(m_data->rows.size()) - 1;
    if (m_data->position < 0)
        m_data->position = 0;
}

int Recordset::RecordCount() const
{
    return int(m_data->rows.size());
}

int Recordset::AbsolutePosition() const
{
    return m_data->position;
}

int Recordset::FieldCount() const
{
    return int(m_data->names.size());
}

QString Recordset::FieldName(int index) const
{
    if (index < 0 || index >= m_data->names.size())
        throw DbError(DbError::ItemNotFound, RecordsetSource,
                      QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                                     "name or ordinal."));
    return m_data->names.at(index);
}

FieldType Recordset::Type(int index) const
{
    // Called only for its range check, which throws ItemNotFound.
    FieldName(index);
    // The types list may be shorter than the names; a field with no type gives Unknown.
    return index < m_data->types.size() ? m_data->types.at(index) : FieldType::Unknown;
}

FieldType Recordset::Type(const QString &name) const
{
    return Type(RequireField(name));
}

bool Recordset::HasField(const QString &name) const
{
    return FieldIndex(name) >= 0;
}

int Recordset::FieldIndex(const QString &name) const
{
    const QStringList &names = m_data->names;
    // With duplicate names, the first match wins.
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int Recordset::RequireField(const QString &name) const
{
    const int index = FieldIndex(name);
    if (index < 0)
        throw DbError(DbError::ItemNotFound, RecordsetSource,
                      QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                                     "name or ordinal: ") +
                          name);
    return index;
}

const QList<QVariant> &Recordset::CurrentRow() const
{
    if (EOF_() || BOF_())
        throw NoCurrentRecord();
    return m_data->rows.at(m_data->position);
}

QVariant Recordset::Value(const QString &name) const
{
    return Value(RequireField(name));
}

QVariant Recordset::Value(int index) const
{
    FieldName(index);
    const QList<QVariant> &row = CurrentRow();
    // A row shorter than the field list reads as null in its missing fields.
    if (index >= row.size())
        return QVariant();
    const QVariant &value = row.at(index);
    // The stand-in keeps a date as its stored text until it is read.
    if (value.typeId() == QMetaType::QString && index < m_data->types.size() &&
        m_data->types.at(index) == FieldType::DateTime && standin::IsCanonicalDateTime(value.toString()))
        return standin::FromCanonicalDateTime(value.toString());
    return value;
}

bool Recordset::IsNull(const QString &name) const
{
    return Value(name).isNull();
}

QString Recordset::Text(const QString &name) const
{
    return ValueText(Value(name));
}

QString Recordset::Text(int index) const
{
    return ValueText(Value(index));
}

QString Recordset::ValueText(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: return NumberText(value.toDouble());
    case QMetaType::QDateTime: return DateTimeText(value.toDateTime());
    // Formatted as midnight, so a QDate shows the date alone.
    case QMetaType::QDate: return DateTimeText(QDateTime(value.toDate(), QTime(0, 0)));
    default: return value.toString();
    }
}

QString Recordset::Source() const
{
    return m_data->source;
}

void Recordset::AddNew()
{
    UpdateIfEditing();
    // Appends a row of nulls, one per field, makes it current, and starts the edit; originalRow
    // holds those nulls.
    m_data->rows.append(QList<QVariant>(m_data->names.size()));
    m_data->position = int(m_data->rows.size()) - 1;
    m_data->editRow = m_data->position;
    m_data->adding = true;
    m_data->originalRow = m_data->rows.last();
}

void Recordset::SetValue(const QString &name, const QVariant &value)
{
    const int index = RequireField(name);
    // The first SetValue on an existing row starts the edit: it requires a current row (and throws
    // without one) and saves the row's values for CancelUpdate.
    if (m_data->editRow < 0) {
        CurrentRow();
        m_data->editRow = m_data->position;
        m_data->adding = false;
        m_data->originalRow = m_data->rows.at(m_data->position);
    }
    QList<QVariant> &row = m_data->rows[m_data->editRow];
    // Pads a short row, so the index assignment below stays in range.
    while (row.size() < m_data->names.size())
        row.append(QVariant());
    row[index] = value;
}

void Recordset::Update()
{
    if (m_data->editRow < 0)
        return;
    // When the connection is gone, the throw leaves the edit pending; a failing WriteRow does the
    // same, so the caller can retry or call CancelUpdate.
    const std::shared_ptr<Connection> connection = m_data->connection.lock();
    if (!connection)
        throw DbError(DbError::ObjectClosed, RecordsetSource,
                      QStringLiteral("The recordset has no open connection to write its row through."));
    connection->WriteRow(*m_data);
    m_data->editRow = -1;
    m_data->adding = false;
    m_data->originalRow.clear();
}

void Recordset::CancelUpdate()
{
    if (m_data->editRow < 0)
        return;
    if (m_data->adding) {
        m_data->rows.removeAt(m_data->editRow);
        // After dropping an added row, the last remaining row becomes current (0 when none are
        // left).
        m_data->position = std::max(0, int(m_data->rows.size()) - 1);
    } else {
        m_data->rows[m_data->editRow] = m_data->originalRow;
    }
    m_data->editRow = -1;
    m_data->adding = false;
    m_data->originalRow.clear();
}

void Recordset::UpdateIfEditing()
{
    // Called by every move and by AddNew; a failing write throws before the position changes.
    if (m_data->editRow >= 0)
        Update();
}

} // namespace db
