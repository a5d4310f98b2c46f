#pragma once

#include "platform/ui/GridModel.h"

#include <QTableView>

namespace ui {

// The grid control of the windows: shows a GridModel, its fixed rows and columns drawn as headers, the current
// cell (Row, Col) followed both ways: the user moving it changes the model's, code setting the model's moves
// it. Widths are the model's, converted from twips; a column of the default width (-1) is as wide as the
// grid's default or its row-0 text, whichever is wider; width 0 hides it. Fixed cells cannot be made current
// by mouse or keys, and scroll with the others. Cells are not edited in place (a window lays its own editor
// over a cell). As the old grid did, Tab leaves the grid for the next control instead of moving between cells.
//
// The grid's members forward to its model, so window code reads like the system's documents:
//     m_grdSlips->SetRows(2);
//     m_grdSlips->SetTextMatrix(1, 3, description);
// and logic that needs no widget takes the model: ComputeTotals(*m_grdSlips->Model()).
class Grid : public QTableView
{
    Q_OBJECT

public:
    // A grid with a model of its own.
    explicit Grid(QWidget *parent = nullptr);
    // A grid that shows a model kept elsewhere (a window's engine keeps its grids' cells); the model must
    // outlive the grid or be deleted before it.
    explicit Grid(GridModel *model, QWidget *parent = nullptr);

    GridModel *Model() const { return m_model; }

    int Rows() const { return m_model->Rows(); }
    void SetRows(int rows) { m_model->SetRows(rows); }
    int Cols() const { return m_model->Cols(); }
    void SetCols(int cols) { m_model->SetCols(cols); }
    int FixedRows() const { return m_model->FixedRows(); }
    void SetFixedRows(int fixedRows) { m_model->SetFixedRows(fixedRows); }
    int FixedCols() const { return m_model->FixedCols(); }
    void SetFixedCols(int fixedCols) { m_model->SetFixedCols(fixedCols); }
    QString TextMatrix(int row, int col) const { return m_model->TextMatrix(row, col); }
    void SetTextMatrix(int row, int col, const QString &text) { m_model->SetTextMatrix(row, col, text); }
    QString Text() const { return m_model->Text(); }
    void SetText(const QString &text) { m_model->SetText(text); }
    int Row() const { return m_model->Row(); }
    void SetRow(int row) { m_model->SetRow(row); }
    int Col() const { return m_model->Col(); }
    void SetCol(int col) { m_model->SetCol(col); }
    int ColWidth(int col) const { return m_model->ColWidth(col); }
    void SetColWidth(int col, int twips) { m_model->SetColWidth(col, twips); }
    int ColAlignment(int col) const { return m_model->ColAlignment(col); }
    void SetColAlignment(int col, int alignment) { m_model->SetColAlignment(col, alignment); }
    QString FormatString() const { return m_model->FormatString(); }
    void SetFormatString(const QString &format) { m_model->SetFormatString(format); }
    void AddItem(const QString &item) { m_model->AddItem(item); }
    void AddItem(const QString &item, int index) { m_model->AddItem(item, index); }
    bool RemoveItem(int index) { return m_model->RemoveItem(index); }
    void Clear() { m_model->Clear(); }

private:
    void ApplyColumnWidths();
    void ShowCurrentCell();
    void TakeCurrentCell(const QModelIndex &current);

    GridModel *m_model = nullptr;
    bool m_syncing = false;
};

} // namespace ui
