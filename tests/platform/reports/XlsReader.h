#pragma once

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>

// Reads back what the report engine's Excel 97 export writes: the compound file's directory and its FAT chain,
// the "Workbook" stream, and from it the shared strings and the LABELSST and NUMBER cells of the one sheet.
// Each structural fault is reported in Error, so a test can show what is wrong with a file.
struct XlsContents
{
    QString Error; // empty when the file read cleanly
    QString StreamName;
    QString SheetName;
    QMap<QPair<int, int>, QVariant> Cells; // (row, column) -> QString or double
    QMap<QPair<int, int>, int> CellXf;     // (row, column) -> XF index
    QList<int> XfFormats;                  // the format index of each XF record
    int DimensionRows = 0;                 // DIMENSIONS: last row + 1
    int DimensionColumns = 0;
};

XlsContents ReadXls(const QByteArray &file);
