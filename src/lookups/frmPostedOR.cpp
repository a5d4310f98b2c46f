/*
 * Lists the posted lines of one OR in a grid and lets the cashier pick one back into the
 * PostedORLine fields the dialog inherits. Form_Load resets the grid to an empty 4-column shape,
 * then loads the lines for ORNum. If any come back, it widens the grid, copies each line one
 * column right of the fixed column, and applies the header format and widths, then fills the total
 * label. cmdSelect_Click checks that total and overwrites the inherited fields from the current
 * row; cmdCancel_Click clears them. Focus and current-cell signals keep only the current cell
 * highlighted while the grid has the focus.
 */
#include "lookups/frmPostedOR.h"

#include "main/Module1.h"
#include "platform/text/Conversions.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/Grid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QPalette>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>

using namespace posted;

namespace {

// Holds one header per grid column, separated by '|', beginning with the fixed column's blank
// header.
const char *const FormatString =
    "< |<RefNum |<RevenueID |<ChargeSlip |<ItemID |<Item Description |<Quantity |<Amount |<Discount |<Net Amount "
    "|<IDNum |<HospNum |<DrCr |<TransType |<ARCode |<RoomID |<Disc. Revenue |<Disc. Desc. |<ReportDate |<PxType "
    "|<SummaryCode |<RequestDocID |<TaxWithheld |<PFTaken |<vTax |<AccountNum |<CashIDNum |<Cash Type |<LGRP "
    "|<UserID |<Status";

// Column widths in twips; the columns not listed keep the grid's default.
const struct
{
    int twips;
    // One width goes to every column listed. Width 0 hides a column, such as 13 and 14.
    std::initializer_list<int> cols;
} Widths[] = {
    {4000, {5}}, {2000, {17, 25}}, {1500, {7, 8, 9}}, {1000, {1, 2, 3, 10, 11, 15, 21, 29, 30}},
    {800, {6}},  {700, {4}},       {500, {12, 20}},   {0, {13, 14, 16, 18, 19, 22, 23, 24, 26, 27, 28}},
};

} // namespace

frmPostedOR::frmPostedOR(QWidget *parent)
    : QDialog(parent)
{
    // Controls.
    setObjectName(QStringLiteral("frmPostedOR"));
    setWindowTitle(QStringLiteral("Posted Medicines"));
    // Without WindowCloseButtonHint the title bar has no close box. Together with the swallowed
    // Esc, this leaves Select and Close as the only ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    auto *fraInvoiceDetails =
        ui::Named(new QGroupBox(QStringLiteral("OR Details")), QStringLiteral("fraInvoiceDetails"));
    flexORDetails = ui::Named(new ui::Grid, QStringLiteral("flexORDetails"));
    flexORDetails->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexORDetails->setMinimumSize(760, 260);
    cmdSelect = ui::Named(new QPushButton(QStringLiteral("&Select Item")), QStringLiteral("cmdSelect"));
    cmdCancel = ui::Named(new QPushButton(QStringLiteral("C&lose")), QStringLiteral("cmdCancel"));
    auto *lblTotalCap = ui::Named(new QLabel(QStringLiteral("Total Charges:")), QStringLiteral("lblTotalCap"));
    lblTotal = ui::Named(new QLabel, QStringLiteral("lblTotal"));
    lblTotal->setMinimumWidth(120);
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotal->setFrameShape(QFrame::Panel);
    lblTotal->setFrameShadow(QFrame::Sunken);

    // Layout.
    // clang-format off
    auto *frame = new QVBoxLayout(fraInvoiceDetails);
    frame->addWidget(flexORDetails);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(cmdSelect);
    bottom->addWidget(cmdCancel);
    bottom->addStretch(1);
    bottom->addWidget(lblTotalCap);
    bottom->addWidget(lblTotal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraInvoiceDetails, 1);
    layout->addLayout(bottom);
    // clang-format on

    // Events. The current cell is highlighted while the grid has the focus.
    ui::OnGotFocus(flexORDetails, [this] { SetGridColors(*flexORDetails->Model(), true); });
    ui::OnLostFocus(flexORDetails, [this] { SetGridColors(*flexORDetails->Model(), false); });
    connect(flexORDetails->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                // Leaving a cell gives it the window's colours back; entering one highlights it while focused.
                ui::GridModel &grid = *flexORDetails->Model();
                if (previous.isValid() && previous.row() < grid.Rows() && previous.column() < grid.Cols()) {
                    // The cell just left gets the application palette's Base and Text colours
                    // back.
                    const QPalette palette = QApplication::palette();
                    grid.SetCellBackColor(previous.row(), previous.column(), palette.color(QPalette::Base));
                    grid.SetCellForeColor(previous.row(), previous.column(), palette.color(QPalette::Text));
                }
                // A move while the grid lacks the focus leaves the new cell unhighlighted.
                if (current.isValid() && flexORDetails->hasFocus())
                    SetGridColors(grid, true);
            });
    connect(flexORDetails, &QAbstractItemView::doubleClicked, this, [this] { flexORDetails_DblClick(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

frmPostedOR &frmPostedOR::Default()
{
    // Created once and never destroyed, so every caller shares one window, its ORNum and its line
    // fields.
    static auto *instance = new frmPostedOR;
    return *instance;
}

void frmPostedOR::Show()
{
    Form_Load();
    // Resizing after the load lets the window fit the newly sized grid.
    adjustSize();
    ui::ShowModal(this);
}

void frmPostedOR::Form_Load()
{
    ui::Grid &grid = *flexORDetails;
    grid.Clear();
    grid.SetCols(4);
    grid.SetFixedCols(1);
    grid.SetRows(2);
    // Blanks the header row, so an OR with no lines shows only an empty 4-column grid.
    for (int col = 0; col < grid.Cols(); ++col)
        grid.SetTextMatrix(0, col, QString());

    const QList<QStringList> lines = LoadPostedORLines(ORNum);
    if (!lines.isEmpty()) {
        // Line r goes to grid row r + 1, field c to column c + 1. Fields that would pass the last
        // column are dropped.
        grid.SetCols(PostedORColumnCount);
        grid.SetRows(int(lines.size()) + 1);
        for (int row = 0; row < lines.size(); ++row)
            for (int col = 0; col < lines[row].size() && col + 1 < PostedORColumnCount; ++col)
                grid.SetTextMatrix(row + 1, col + 1, lines[row][col]);
        // The format string is applied after the column count is set, so each header finds its
        // column.
        grid.SetFormatString(QString::fromLatin1(FormatString));
        for (const auto &width : Widths)
            for (int col : width.cols)
                grid.SetColWidth(col, width.twips);
        grid.SetRow(1);
    }
    // Select stays enabled even on an empty list. Its total check then refuses the choice.
    cmdSelect->setEnabled(true);
    // The trailing space keeps the right-aligned amount off the label's frame.
    lblTotal->setText(TotalCharges() + QLatin1Char(' '));
}

QString frmPostedOR::TotalCharges() const
{
    return PostedORTotal(*flexORDetails->Model());
}

void frmPostedOR::cmdSelect_Click()
{
    // The check reads the label, so it uses the total of the list as last loaded. A total of "0.00
    // " is refused.
    if (ToDouble(lblTotal->text()) <= 0) {
        ui::MsgBox(
            QStringLiteral("Can't Process credit advise for the selected item. Total OR Amount is already equal to 0."),
            ui::vbCritical + ui::vbOKOnly, QStringLiteral("MESSAGE"));
        return;
    }
    // Assigning through the base reference replaces only the inherited PostedORLine part, leaving
    // ORNum and the dialog untouched.
    static_cast<PostedORLine &>(*this) = ReadPostedORLine(*flexORDetails->Model(), flexORDetails->Row());
    accept();
}

void frmPostedOR::flexORDetails_DblClick()
{
    // A row with a blank RevenueID, such as the empty row shown when no lines loaded, ignores the
    // double-click.
    if (text::Trim(flexORDetails->TextMatrix(flexORDetails->Row(), colRevenueID)).isEmpty())
        return;
    cmdSelect_Click();
}

void frmPostedOR::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Accepting the event stops QDialog from treating Esc as a reject.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmPostedOR::cmdCancel_Click()
{
    // ORNum is a member of frmPostedOR, not of PostedORLine, so it survives this reset.
    static_cast<PostedORLine &>(*this) = PostedORLine();
    reject();
}
