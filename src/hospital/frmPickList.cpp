/*
 * Shows the rows that the Search callback returns for the search box's text and lets the user pick
 * one. The constructor fills the table once from the given criteria, so the list opens already
 * searched. Enter in the box searches again. Enter or a double-click in the table, or Select,
 * stores the current row in m_selectedRow and accepts; Cancel sets it to -1 and rejects.
 */
#include "hospital/frmPickList.h"

#include "platform/ui/WindowKit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

frmPickList::frmPickList(const QString &caption, const QStringList &headers, Search search, const QString &criteria,
                         QWidget *parent)
    : QDialog(parent)
    , m_search(std::move(search))
{
    setObjectName(QStringLiteral("frmPickList"));
    setWindowTitle(caption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setText(criteria);
    grdList = new QTableWidget(0, int(headers.size()), this);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setHorizontalHeaderLabels(headers);
    grdList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdList->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdList->setSelectionMode(QAbstractItemView::SingleSelection);
    grdList->verticalHeader()->hide();
    grdList->horizontalHeader()->setStretchLastSection(true);
    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    // No button takes Enter as its default; the event filter handles Return and Enter for the
    // search box and the table instead.
    cmdSelect->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    // clang-format off
    auto *searchRow = new QHBoxLayout;
    auto *lblSearch = new QLabel(QStringLiteral("Searc&h"), this);
    lblSearch->setBuddy(txtSearch);
    searchRow->addWidget(lblSearch);
    searchRow->addWidget(txtSearch, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(grdList, 1);
    layout->addLayout(ui::ButtonRow({cmdSelect, cmdCancel}));
    // clang-format on
    resize(560, 360);

    txtSearch->installEventFilter(this);
    grdList->installEventFilter(this);
    connect(grdList, &QTableWidget::cellDoubleClicked, this, [this] { cmdSelect_Click(); });
    connect(cmdSelect, &QPushButton::clicked, this, &frmPickList::cmdSelect_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPickList::cmdCancel_Click);

    Refresh();
    txtSearch->setFocus();
}

bool frmPickList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtSearch)
                txtSearch_KeyEnter();
            else if (watched == grdList)
                cmdSelect_Click();
            // The key is consumed so the dialog's own Enter handling does not also run.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPickList::txtSearch_KeyEnter()
{
    Refresh();
    // Focus moves to the table only when the search found rows, so after an empty result the user
    // keeps typing in the box.
    if (grdList->rowCount() > 0)
        grdList->setFocus();
}

void frmPickList::Refresh()
{
    const QList<QStringList> rows = m_search ? m_search(txtSearch->text()) : QList<QStringList>();
    grdList->clearContents();
    grdList->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        // A cell is set only where both the column and the row's value exist. With four headings,
        // a six-value row shows its first four values, and a two-value row leaves two blank cells.
        for (int c = 0; c < grdList->columnCount() && c < rows.at(r).size(); ++c)
            grdList->setItem(r, c, new QTableWidgetItem(rows.at(r).at(c)));
    }
    // Row 0 is selected so the first result is marked as soon as the table fills.
    if (!rows.isEmpty())
        grdList->selectRow(0);
    grdList->resizeColumnsToContents();
}

void frmPickList::cmdSelect_Click()
{
    const int row = grdList->currentRow();
    // currentRow is -1 when the table has no current cell, as after an empty search; Select then
    // does nothing and the dialog stays open.
    if (row < 0 || row >= grdList->rowCount())
        return;
    m_selectedRow = row;
    accept();
}

void frmPickList::cmdCancel_Click()
{
    m_selectedRow = -1;
    reject();
}
