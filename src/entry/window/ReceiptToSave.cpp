/*
 * Copies grid models into plain rows of texts, lets tests build such rows cell by cell, and
 * derives the receipt type and a save's starting answers from a read receipt.
 */
#include "entry/window/ReceiptToSave.h"

#include "platform/ui/GridModel.h"

GridCells::GridCells(const ui::GridModel &grid)
{
    m_rows.reserve(grid.Rows());
    for (int row = 0; row < grid.Rows(); ++row) {
        QStringList cells;
        cells.reserve(grid.Cols());
        for (int col = 0; col < grid.Cols(); ++col)
            cells.append(grid.TextMatrix(row, col));
        m_rows.append(cells);
    }
}

QString GridCells::TextMatrix(int row, int col) const
{
    // A negative index or a column past the end of a short row reads as an empty text.
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= m_rows[row].size())
        return QString();
    return m_rows[row][col];
}

void GridCells::SetRows(int rows)
{
    m_rows.resize(qMax(rows, 0));
}

void GridCells::SetTextMatrix(int row, int col, const QString &text)
{
    if (row < 0 || col < 0)
        return;
    if (row >= m_rows.size())
        SetRows(row + 1);
    QStringList &cells = m_rows[row];
    // Pads the row with empty cells up to the column: SetTextMatrix(0, 2, t) on an empty grid
    // gives row 0 as "", "", t.
    while (cells.size() <= col)
        cells.append(QString());
    cells[col] = text;
}

entry::ReceiptType ReceiptToSave::Type() const
{
    // Vat wins when both Vat and Varmina are set; NonVatChosen is not read.
    if (VatChosen)
        return entry::ReceiptType::Vat;
    if (VarminaChosen)
        return entry::ReceiptType::Varmina;
    return entry::ReceiptType::NonVat;
}

SaveAnswers SaveAnswersOf(const ReceiptToSave &receipt)
{
    SaveAnswers answers;
    answers.PatientHospnum = receipt.PatientHospnum;
    answers.PatientAddress = receipt.PatientAddress;
    answers.LoyaltyCard = receipt.LoyaltyCard;
    return answers;
}
