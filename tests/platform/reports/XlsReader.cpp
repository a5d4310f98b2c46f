/*
 * Parses an Excel 97 file held in memory far enough to check it. It reads the compound-file
 * header, then the FAT gathered from the header's DIFAT slots and any DIFAT sectors. Through that
 * FAT it reads the directory and the single stream that is the root's child, then walks that
 * stream's BIFF8 records. The walk keeps shared strings in table order so later LABELSST cells can
 * look them up by index, and counts BOF records. Each failed check returns at once through fail,
 * keeping whatever fields were already filled.
 */
#include "XlsReader.h"

#include <QtEndian>

#include <cstring>

namespace {

// The caller keeps at + 2 within the array; the same holds for U32 with at + 4.
quint16 U16(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 U32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// Advances at past the characters it reads, two bytes each when wide and one Latin-1 byte each
// otherwise, so count 3 with wide false moves at by 3.
QString ReadChars(const QByteArray &b, qsizetype &at, int count, bool wide)
{
    QString s;
    for (int i = 0; i < count; ++i) {
        s += QChar(wide ? U16(b, at) : quint8(b.at(at)));
        at += wide ? 2 : 1;
    }
    return s;
}

} // namespace

XlsContents ReadXls(const QByteArray &file)
{
    XlsContents out;
    auto fail = [&](const QString &what) {
        out.Error = what;
        return out;
    };
    if (file.size() < 512 || !file.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
        return fail(QStringLiteral("no compound-file signature"));
    // Offset 28 holds the byte-order mark and offset 30 the sector shift; a shift of 9 means 2^9 =
    // 512-byte sectors, the only size read here.
    if (U16(file, 28) != 0xFFFE || U16(file, 30) != 9)
        return fail(QStringLiteral("not a little-endian file of 512-byte sectors"));
    if ((file.size() - 512) % 512 != 0)
        return fail(QStringLiteral("the file is not a whole number of sectors"));
    // Sector s starts after the 512-byte header, so sector 3 begins at 512 + 3 * 512 = 2048.
    auto sector = [&](quint32 s) { return file.mid(512 + qsizetype(s) * 512, 512); };

    // The FAT: its sectors from the header's DIFAT (and DIFAT sectors).
    const quint32 fatSectors = U32(file, 44);
    QList<quint32> fatList;
    // The header holds up to 109 FAT sector numbers from offset 76, read only up to the FAT sector
    // count at offset 44.
    for (int i = 0; i < 109 && quint32(fatList.size()) < fatSectors; ++i)
        fatList.append(U32(file, 76 + 4 * i));
    quint32 difat = U32(file, 68);
    // Further FAT sector numbers come from DIFAT sectors chained from offset 68: 127 entries each,
    // with the last four bytes naming the next DIFAT sector.
    while (quint32(fatList.size()) < fatSectors && difat != 0xFFFFFFFE) {
        const QByteArray d = sector(difat);
        for (int i = 0; i < 127 && quint32(fatList.size()) < fatSectors; ++i)
            fatList.append(U32(d, 4 * i));
        difat = U32(d, 508);
    }
    QList<quint32> fat;
    // Each FAT sector holds 128 entries, so with two FAT sectors fat covers 256 sectors, and
    // fat[s] is the sector after s in its chain.
    for (quint32 s : fatList) {
        const QByteArray f = sector(s);
        for (int i = 0; i < 128; ++i)
            fat.append(U32(f, 4 * i));
    }
    // Appends 512 bytes per sector until the end-of-chain marker; guard stops a looping chain
    // after as many steps as fat has entries.
    auto chain = [&](quint32 start, QString &error) {
        QByteArray data;
        quint32 s = start;
        int guard = 0;
        while (s != 0xFFFFFFFE) {
            if (s >= quint32(fat.size()) || ++guard > fat.size()) {
                error = QStringLiteral("a broken sector chain");
                return QByteArray();
            }
            data += sector(s);
            s = fat[s];
        }
        return data;
    };

    QString error;
    const QByteArray directory = chain(U32(file, 48), error);
    if (!error.isEmpty())
        return fail(error);
    // Entry 0 must be the root, type 5 at offset 66; its child at offset 76 is taken as the one
    // stream expected.
    if (directory.size() < 256 || quint8(directory.at(66)) != 5)
        return fail(QStringLiteral("no root entry"));
    const quint32 child = U32(directory, 76);
    const QByteArray entry = directory.mid(qsizetype(child) * 128, 128);
    if (quint8(entry.at(66)) != 2)
        return fail(QStringLiteral("the root's child is not a stream"));
    // The name length is in bytes and counts the terminating null, so 18 bytes give 18 / 2 - 1 = 8
    // characters.
    const int nameBytes = U16(entry, 64);
    qsizetype at = 0;
    out.StreamName = ReadChars(entry, at, nameBytes / 2 - 1, true);
    const quint32 size = U32(entry, 120);
    if (size < 4096)
        return fail(QStringLiteral("the stream is small enough for the mini stream but is not in it"));
    QByteArray stream = chain(U32(entry, 116), error);
    if (!error.isEmpty())
        return fail(error);
    // The chain holds whole sectors, so it may be longer than the stream; truncate drops the last
    // sector's tail.
    if (quint32(stream.size()) < size)
        return fail(QStringLiteral("the stream's chain is shorter than its size"));
    stream.truncate(size);

    // The BIFF records.
    QStringList strings;
    int sheetOffset = -1;
    bool inSheet = false;
    at = 0;
    int bofs = 0;
    // Each record is a 16-bit type and a 16-bit length followed by that many data bytes.
    while (at + 4 <= stream.size()) {
        const quint16 type = U16(stream, at);
        const quint16 length = U16(stream, at + 2);
        if (type == 0 && length == 0)
            break; // padding after the last record
        const qsizetype data = at + 4;
        if (data + length > stream.size())
            return fail(QStringLiteral("a record runs past the stream"));
        if (length > 8224)
            return fail(QStringLiteral("a record longer than 8224 bytes"));
        switch (type) {
        // BOF: version 0x0600 marks BIFF8, and substream type 0x0010 a worksheet; the offset
        // BOUNDSHEET gave must match where the sheet's BOF really is.
        case 0x0809:
            if (U16(stream, data) != 0x0600)
                return fail(QStringLiteral("not a BIFF8 BOF"));
            ++bofs;
            inSheet = U16(stream, data + 2) == 0x0010;
            if (inSheet && at != sheetOffset)
                return fail(QStringLiteral("BOUNDSHEET does not point at the sheet's BOF"));
            break;
        // BOUNDSHEET: four bytes of BOF offset, byte 6 the name length in characters, bit 0 of
        // byte 7 set for two-byte characters.
        case 0x0085: {
            sheetOffset = int(U32(stream, data));
            const int count = quint8(stream.at(data + 6));
            qsizetype p = data + 8;
            out.SheetName = ReadChars(stream, p, count, stream.at(data + 7) & 1);
            break;
        }
        case 0x00E0: out.XfFormats.append(U16(stream, data + 2)); break;
        // SST strings start after two 32-bit counts, CONTINUE data at once; appending both keeps
        // string indexes running across records.
        case 0x00FC:
        case 0x003C: {
            qsizetype p = data + (type == 0x00FC ? 8 : 0);
            while (p < data + length) {
                const int count = U16(stream, p);
                const bool wide = stream.at(p + 2) & 1;
                p += 3;
                strings.append(ReadChars(stream, p, count, wide));
            }
            if (p != data + length)
                return fail(QStringLiteral("a string runs past its record"));
            break;
        }
        case 0x0200:
            out.DimensionRows = int(U32(stream, data + 4));
            out.DimensionColumns = U16(stream, data + 10);
            break;
        // LABELSST: row, column, XF index, then a 32-bit index into the strings read so far, so
        // the SST must come earlier.
        case 0x00FD: {
            const quint32 index = U32(stream, data + 6);
            if (index >= quint32(strings.size()))
                return fail(QStringLiteral("a cell names a string that is not in the table"));
            out.Cells.insert({U16(stream, data), U16(stream, data + 2)}, strings.at(index));
            out.CellXf.insert({U16(stream, data), U16(stream, data + 2)}, U16(stream, data + 4));
            break;
        }
        case 0x0203: {
            double v;
            const quint64 bits = qFromLittleEndian<quint64>(stream.constData() + data + 6);
            std::memcpy(&v, &bits, sizeof v);
            out.Cells.insert({U16(stream, data), U16(stream, data + 2)}, v);
            out.CellXf.insert({U16(stream, data), U16(stream, data + 2)}, U16(stream, data + 4));
            break;
        }
        default: break;
        }
        // Records of any unlisted type are skipped by this step.
        at = data + length;
    }
    // One BOF for the workbook globals and one for the single sheet.
    if (bofs != 2)
        return fail(QStringLiteral("expected the globals and one sheet"));
    return out;
}
