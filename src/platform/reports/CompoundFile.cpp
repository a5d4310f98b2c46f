/*
 * Builds, in memory, a compound-file container that holds one named stream under a root storage.
 * Write pads the stream to whole 4096-byte blocks and sizes the FAT and DIFAT so that the FAT maps
 * every sector, its own and the DIFAT's included. It then returns the 512-byte header followed by
 * the stream, directory, FAT and DIFAT sectors, numbered from 0 after the header. Put16, Put32 and
 * DirectoryEntry write the little-endian fields.
 */
#include "platform/reports/CompoundFile.h"

#include <QtEndian>

namespace reports {

namespace {

constexpr int SectorSize = 512;
// Values kept in FAT entries and header fields in place of a next sector number.
constexpr quint32 FreeSector = 0xFFFFFFFF;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FatSector = 0xFFFFFFFD;
constexpr quint32 DifatSector = 0xFFFFFFFC;
constexpr quint32 NoStream = 0xFFFFFFFF;
constexpr int HeaderDifatEntries = 109;
constexpr int EntriesPerSector = SectorSize / 4;

void Put16(QByteArray &out, int offset, quint16 v)
{
    qToLittleEndian(v, out.data() + offset);
}

void Put32(QByteArray &out, int offset, quint32 v)
{
    qToLittleEndian(v, out.data() + offset);
}

// Type 0 gives an unused entry: zeros, with all three sibling and child links set to NoStream. The
// name is cut to 31 UTF-16 units, and its byte length counts the closing null, so "Root Entry"
// stores 22.
QByteArray DirectoryEntry(const QString &name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray e(128, '\0');
    Put32(e, 68, NoStream); // left sibling
    Put32(e, 72, NoStream); // right sibling
    Put32(e, 76, NoStream); // child
    if (type == 0)
        return e;
    const QString n = name.left(31);
    for (int i = 0; i < n.size(); ++i)
        Put16(e, i * 2, n.at(i).unicode());
    Put16(e, 64, quint16((n.size() + 1) * 2));
    e[66] = char(type);
    e[67] = 1; // black
    Put32(e, 76, child);
    Put32(e, 116, start);
    Put32(e, 120, size);
    return e;
}

} // namespace

QByteArray CompoundFile::Write(const QString &streamName, const QByteArray &stream)
{
    QByteArray data = stream;
    // Rounds up to a whole 4096 bytes with at least one block: 5000 bytes become 8192, and an
    // empty stream becomes 4096.
    const int padded = std::max(4096, (int(data.size()) + 4095) / 4096 * 4096);
    data.append(QByteArray(padded - data.size(), '\0'));

    const int streamSectors = int(data.size()) / SectorSize;
    const int dirSectors = 1;
    // The FAT covers every sector, its own and the DIFAT's included.
    int fatSectors = 1;
    int difatSectors = 0;
    // Grows the FAT until it covers every sector. For 8192 bytes there are 16 stream sectors, 1
    // directory sector and 1 FAT sector, 18 in all, which needs 1 FAT sector, so the loop stops at
    // once.
    for (;;) {
        // The header lists 109 FAT sectors, and each DIFAT sector lists 127 more plus a link: 110
        // FAT sectors give (1 + 126) / 127 = 1.
        difatSectors = fatSectors > HeaderDifatEntries
                           ? (fatSectors - HeaderDifatEntries + EntriesPerSector - 2) / (EntriesPerSector - 1)
                           : 0;
        const int total = streamSectors + dirSectors + fatSectors + difatSectors;
        const int needed = (total + EntriesPerSector - 1) / EntriesPerSector;
        if (needed <= fatSectors)
            break;
        fatSectors = needed;
    }
    const quint32 dirStart = quint32(streamSectors);
    const quint32 fatStart = dirStart + dirSectors;
    const quint32 difatStart = fatStart + quint32(fatSectors);

    // Entries are written in sector order, and those left as all-0xFF bytes read as FreeSector.
    QByteArray fat(fatSectors * SectorSize, '\xFF');
    int entry = 0;
    auto setFat = [&](quint32 value) { Put32(fat, 4 * entry++, value); };
    for (int s = 0; s < streamSectors; ++s)
        setFat(s + 1 < streamSectors ? quint32(s + 1) : EndOfChain);
    setFat(EndOfChain); // the directory
    for (int s = 0; s < fatSectors; ++s)
        setFat(FatSector);
    for (int s = 0; s < difatSectors; ++s)
        setFat(DifatSector);

    QByteArray header(SectorSize, '\0');
    const char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    header.replace(0, 8, QByteArray(signature, 8));
    Put16(header, 24, 0x003E); // minor version
    Put16(header, 26, 0x0003); // major version 3
    Put16(header, 28, 0xFFFE); // little-endian
    Put16(header, 30, 9);      // 512-byte sectors
    Put16(header, 32, 6);      // 64-byte mini sectors
    Put32(header, 44, quint32(fatSectors));
    Put32(header, 48, dirStart);
    Put32(header, 56, 4096); // mini stream cut-off
    Put32(header, 60, EndOfChain);
    Put32(header, 64, 0);
    Put32(header, 68, difatSectors > 0 ? difatStart : EndOfChain);
    Put32(header, 72, quint32(difatSectors));
    // The header's table lists the first 109 FAT sectors, and the DIFAT sectors list the rest.
    for (int i = 0; i < HeaderDifatEntries; ++i)
        Put32(header, 76 + 4 * i, i < fatSectors ? fatStart + quint32(i) : FreeSector);

    QByteArray difat(difatSectors * SectorSize, '\xFF');
    for (int d = 0; d < difatSectors; ++d) {
        for (int i = 0; i < EntriesPerSector - 1; ++i) {
            const int fatIndex = HeaderDifatEntries + d * (EntriesPerSector - 1) + i;
            if (fatIndex < fatSectors)
                Put32(difat, d * SectorSize + 4 * i, fatStart + quint32(fatIndex));
        }
        // Each DIFAT sector's last entry links to the next, and the last ends the chain.
        Put32(difat, d * SectorSize + SectorSize - 4, d + 1 < difatSectors ? difatStart + quint32(d + 1) : EndOfChain);
    }

    QByteArray directory;
    // The root's child is entry 1, the stream. The two unused entries fill the directory sector to
    // 512 bytes.
    directory += DirectoryEntry(QStringLiteral("Root Entry"), 5, 1, EndOfChain, 0);
    directory += DirectoryEntry(streamName, 2, NoStream, 0, quint32(data.size()));
    directory += DirectoryEntry(QString(), 0, NoStream, 0, 0);
    directory += DirectoryEntry(QString(), 0, NoStream, 0, 0);

    return header + data + directory + fat + difat;
}

} // namespace reports
