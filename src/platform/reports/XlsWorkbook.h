#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace reports {

// A one-sheet Excel 97 workbook (BIFF8) of texts and numbers, saved in its compound-file container, the form
// that Excel and LibreOffice open without a warning. Texts go to the shared string table; numbers are
// IEEE doubles, in the General format or, for amounts, "#,##0.00".
class XlsWorkbook
{
public:
    static constexpr int MaxRows = 65536;
    static constexpr int MaxColumns = 256;

    // Rows and columns count from 0; a cell set twice keeps the last value. Throws ReportError outside the
    // sheet's limits.
    void SetText(int row, int column, const QString &text);
    void SetNumber(int row, int column, double value, bool amount = false);

    QByteArray Save(const QString &sheetName) const;

private:
    struct Cell
    {
        int Row = 0;
        int Column = 0;
        bool IsText = false;
        QString Text;
        double Number = 0.0;
        bool Amount = false;
    };
    void Put(const Cell &cell);
    QList<Cell> m_cells;
};

} // namespace reports
