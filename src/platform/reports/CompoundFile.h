#pragma once

#include <QByteArray>
#include <QString>

namespace reports {

// The compound-file container (version 3, 512-byte sectors) that holds an Excel 97 workbook: a root storage
// with one stream. The stream is padded with zeros to a multiple of 4096 bytes, so that it lives in ordinary
// sectors (a stream below 4096 bytes would belong in the container's mini stream).
class CompoundFile
{
public:
    static QByteArray Write(const QString &streamName, const QByteArray &stream);
};

} // namespace reports
