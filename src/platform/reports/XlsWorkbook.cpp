/*
 * Builds a one-sheet Excel 97 file in memory. SetText and SetNumber queue cells through Put, which
 * rejects positions off the sheet. Save keeps the last value per cell and sorts the cells, and
 * gathers the distinct texts into the shared string table. It then writes the workbook globals and
 * the sheet as records built with Bytes, patches the sheet's position into BOUNDSHEET and wraps
 * the stream as the "Workbook" entry of a compound file. Save leaves the queue unchanged, so it
 * can be called again.
 */
#include "platform/reports/XlsWorkbook.h"

#include "platform/reports/CompoundFile.h"
#include "platform/reports/ReportError.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace reports {

namespace {

// Record types of BIFF8.
enum : quint16 {
    BOF = 0x0809,
    EOF_ = 0x000A,
    CODEPAGE = 0x0042,
    WINDOW1 = 0x003D,
    DATEMODE = 0x0022,
    PRECISION = 0x000E,
    BOOKBOOL = 0x00DA,
    FONT = 0x0031,
    XF = 0x00E0,
    STYLE = 0x0293,
    BOUNDSHEET = 0x0085,
    COUNTRY = 0x008C,
    SST = 0x00FC,
    CONTINUE = 0x003C,
    EXTSST = 0x00FF,
    DIMENSIONS = 0x0200,
    WINDOW2 = 0x023E,
    LABELSST = 0x00FD,
    NUMBER = 0x0203,
};

// The largest data part of one record; the shared strings are split into SST and CONTINUE records
// at this size.
constexpr int MaxRecordData = 8224;
// These indexes hold only while Save writes fifteen style XFs followed by the General and then the
// amount cell XF, in that order.
constexpr quint16 GeneralXf = 15;
constexpr quint16 AmountXf = 16;

class Bytes
{
public:
    Bytes &U8(quint8 v)
    {
        m_data.append(char(v));
        return *this;
    }
    Bytes &U16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        m_data.append(b, 2);
        return *this;
    }
    Bytes &U32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        m_data.append(b, 4);
        return *this;
    }
    Bytes &F64(double v)
    {
        // The double's bits are copied as they are and only their byte order is set, so the IEEE
        // value is written unchanged.
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        char b[8];
        qToLittleEndian(bits, b);
        m_data.append(b, 8);
        return *this;
    }
    Bytes &Raw(const QByteArray &b)
    {
        m_data.append(b);
        return *this;
    }
    const QByteArray &Data() const { return m_data; }
    int Size() const { return int(m_data.size()); }

private:
    QByteArray m_data;
};

// A record is its type and its data length, two bytes each, then the data; the length is cut to 16
// bits, so the data has to stay within 65,535 bytes.
void Record(Bytes &out, quint16 type, const QByteArray &data)
{
    out.U16(type).U16(quint16(data.size())).Raw(data);
}

bool FitsLatin1(const QString &s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 256; });
}

// The characters of a string with its flags byte: 8-bit when every character fits, else UTF-16.
QByteArray StringBody(const QString &s)
{
    Bytes b;
    if (FitsLatin1(s)) {
        b.U8(0x00);
        for (QChar c : s)
            b.U8(quint8(c.unicode()));
    } else {
        b.U8(0x01);
        for (QChar c : s)
            b.U16(c.unicode());
    }
    return b.Data();
}

QByteArray Font()
{
    Bytes b;
    b.U16(200).U16(0).U16(0x7FFF).U16(400).U16(0).U8(0).U8(0).U8(0).U8(0);
    const QString name = QStringLiteral("Arial");
    b.U8(quint8(name.size())).Raw(StringBody(name));
    return b.Data();
}

QByteArray Xf(quint16 font, quint16 format, bool style, quint8 usedAttributes)
{
    Bytes b;
    b.U16(font).U16(format);
    b.U16(style ? 0xFFF5 : 0x0001); // locked; a style XF has no parent (0xFFF), a cell XF has style 0
    b.U8(0x20);                     // bottom aligned
    b.U8(0).U8(0).U8(usedAttributes);
    b.U32(0).U32(0); // no borders
    b.U16(0x20C0);   // default pattern colours
    return b.Data();
}

} // namespace

void XlsWorkbook::Put(const Cell &cell)
{
    // Checked before queuing, so a cell off the sheet throws and leaves the queue as it was.
    if (cell.Row < 0 || cell.Row >= MaxRows || cell.Column < 0 || cell.Column >= MaxColumns)
        throw ReportError(QStringLiteral("The report does not fit on an Excel 97 sheet (%1 rows, %2 columns at most).")
                              .arg(MaxRows)
                              .arg(MaxColumns));
    m_cells.append(cell);
}

void XlsWorkbook::SetText(int row, int column, const QString &text)
{
    Cell c;
    c.Row = row;
    c.Column = column;
    c.IsText = true;
    // Texts longer than 32,767 characters are cut to that length before queuing.
    c.Text = text.left(32767);
    Put(c);
}

void XlsWorkbook::SetNumber(int row, int column, double value, bool amount)
{
    Cell c;
    c.Row = row;
    c.Column = column;
    c.Number = value;
    c.Amount = amount;
    Put(c);
}

QByteArray XlsWorkbook::Save(const QString &sheetName) const
{
    // The last value set for a cell wins; cells go out row by row, left to right.
    QList<Cell> cells;
    {
        QHash<qint64, int> at;
        for (const Cell &c : m_cells) {
            // Unique per cell since Put keeps columns below 256: row 2, column 3 gives 2 × 256 + 3
            // = 515. A later value overwrites the first one in its place; the sort then orders the
            // cells.
            const qint64 key = qint64(c.Row) * MaxColumns + c.Column;
            if (at.contains(key))
                cells[at.value(key)] = c;
            else
                at.insert(key, int(cells.size())), cells.append(c);
        }
        std::sort(cells.begin(), cells.end(),
                  [](const Cell &a, const Cell &b) { return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column; });
    }

    // stringUses counts every text cell, while strings holds each distinct text once, in order of
    // first use. The SST header carries both counts, and LABELSST names a text by its index here.
    QStringList strings;
    QHash<QString, int> stringIndex;
    int stringUses = 0;
    for (const Cell &c : cells) {
        if (!c.IsText)
            continue;
        ++stringUses;
        if (!stringIndex.contains(c.Text)) {
            stringIndex.insert(c.Text, int(strings.size()));
            strings.append(c.Text);
        }
    }

    // Workbook globals. The sheet's position goes into BOUNDSHEET once the globals' size is known.
    Bytes globals;
    Record(globals, BOF, Bytes().U16(0x0600).U16(0x0005).U16(0x0DBB).U16(0x07CC).U32(0).U32(6).Data());
    Record(globals, CODEPAGE, Bytes().U16(1200).Data());
    Record(globals, WINDOW1,
           Bytes().U16(0x0168).U16(0x001E).U16(0x3FCF).U16(0x2A4E).U16(0x0038).U16(0).U16(0).U16(1).U16(0x0258).Data());
    Record(globals, DATEMODE, Bytes().U16(0).Data());
    Record(globals, PRECISION, Bytes().U16(1).Data());
    Record(globals, BOOKBOOL, Bytes().U16(0).Data());
    for (int i = 0; i < 4; ++i) // fonts 0 to 3 (there is never a font 4)
        Record(globals, FONT, Font());
    // Style XFs 1 and 2 take font 1, XFs 3 and 4 take font 2, and the rest take font 0.
    for (int i = 0; i < 15; ++i) // the fifteen style XFs every workbook has
        Record(globals, XF, Xf(i == 1 || i == 2 ? 1 : (i == 3 || i == 4 ? 2 : 0), 0, true, i == 0 ? 0x00 : 0xF4));
    Record(globals, XF, Xf(0, 0, false, 0x00)); // 15: General
    Record(globals, XF, Xf(0, 4, false, 0x04)); // 16: #,##0.00
    Record(globals, STYLE, Bytes().U16(0x8000).U8(0).U8(0xFF).Data());

    QString name = sheetName.left(31);
    for (QChar &c : name) {
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = QLatin1Char('_');
    }
    if (name.isEmpty())
        name = QStringLiteral("Sheet1");
    const QByteArray sheetNameBytes = Bytes().U8(quint8(name.size())).Raw(StringBody(name)).Data();
    // Kept so the sheet's stream position, unknown until the globals are complete, can be written
    // into this record's first field later.
    const int boundSheetAt = globals.Size();
    Record(globals, BOUNDSHEET, Bytes().U32(0).U8(0).U8(0).Raw(sheetNameBytes).Data());
    Record(globals, COUNTRY, Bytes().U16(1).U16(1).Data());

    // The shared strings: SST, then CONTINUE records; a string never straddles two records here, since one
    // string (at most 32,767 characters would not fit) is cut to fit a record.
    const int dsst = std::max(8, int((strings.size() + 127) / 128));
    // dsst strings go to a bucket: (count + 127) / 128, but at least 8, so 1,000 strings give 8
    // and 2,000 give 16. Each bucket records where its first string begins: in the stream
    // (globals' size, plus the 4-byte header of the record being filled, plus what it holds) and
    // within its record.
    QList<QPair<quint32, quint16>> buckets; // stream position and offset within its record, per bucket
    {
        Bytes record;
        record.U32(quint32(stringUses)).U32(quint32(strings.size()));
        quint16 type = SST;
        auto flush = [&] {
            Record(globals, type, record.Data());
            record = Bytes();
            type = CONTINUE;
        };
        for (int i = 0; i < strings.size(); ++i) {
            QString s = strings.at(i);
            QByteArray body = StringBody(s);
            // A 9,000-character Latin-1 text has a 9,001-byte body; one chop of 9000 / 8 = 1,125
            // characters leaves 7,875, whose 7,876-byte body fits.
            while (3 + body.size() > MaxRecordData) { // only a very long text: keep what fits
                s.chop(std::max<qsizetype>(1, s.size() / 8));
                body = StringBody(s);
            }
            QByteArray item = Bytes().U16(quint16(s.size())).Raw(body).Data();
            // A string that does not fit in what is left of the record starts a new CONTINUE
            // record, so no string is split.
            if (record.Size() + item.size() > MaxRecordData)
                flush();
            if (i % dsst == 0)
                buckets.append({quint32(globals.Size() + 4 + record.Size()), quint16(4 + record.Size())});
            record.Raw(item);
        }
        // Writes the last record; with no strings this is the SST alone, holding just the two
        // counts.
        flush();
    }
    {
        Bytes ext;
        ext.U16(quint16(dsst));
        for (const auto &b : buckets)
            ext.U32(b.first).U16(b.second).U16(0);
        Record(globals, EXTSST, ext.Data());
    }
    Record(globals, EOF_, QByteArray());

    // The sheet.
    Bytes sheet;
    Record(sheet, BOF, Bytes().U16(0x0600).U16(0x0010).U16(0x0DBB).U16(0x07CC).U32(0).U32(6).Data());
    // With no cells both stay -1, so DIMENSIONS gives zero rows and zero columns.
    int lastRow = -1;
    int lastColumn = -1;
    for (const Cell &c : cells) {
        lastRow = std::max(lastRow, c.Row);
        lastColumn = std::max(lastColumn, c.Column);
    }
    Record(sheet, DIMENSIONS,
           Bytes().U32(0).U32(quint32(lastRow + 1)).U16(0).U16(quint16(lastColumn + 1)).U16(0).Data());
    for (const Cell &c : cells) {
        if (c.IsText) {
            Record(sheet, LABELSST,
                   Bytes()
                       .U16(quint16(c.Row))
                       .U16(quint16(c.Column))
                       .U16(GeneralXf)
                       .U32(quint32(stringIndex.value(c.Text)))
                       .Data());
        } else {
            Record(sheet, NUMBER,
                   Bytes()
                       .U16(quint16(c.Row))
                       .U16(quint16(c.Column))
                       .U16(c.Amount ? AmountXf : GeneralXf)
                       .F64(c.Number)
                       .Data());
        }
    }
    Record(sheet, WINDOW2, Bytes().U16(0x06B6).U16(0).U16(0).U16(0x40).U16(0).U16(0).U16(0).U32(0).Data());
    Record(sheet, EOF_, QByteArray());

    QByteArray stream = globals.Data();
    // The sheet follows the globals directly, so its position is the globals' size; it goes past
    // BOUNDSHEET's 4-byte header into the field first written as 0.
    qToLittleEndian(quint32(stream.size()), stream.data() + boundSheetAt + 4);
    stream += sheet.Data();
    return CompoundFile::Write(QStringLiteral("Workbook"), stream);
}

} // namespace reports
