/*
 * Runs the batch lookup: a single dialog on the shared search window whose list is a two-column
 * tree view, filled once per showing from SearchListRows on Query and Criteria. The search box is
 * inert, since m_searchBoxLists is false and KeyDown does nothing, so the list never runs again
 * while the window is open. Enter or a double-click in the list, or Select, chooses the selected
 * row's Batch column through Choose.
 */
#include "lookups/frmSearchBatch.h"

#include "lookups/modSearchList.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const QString WindowCaption = QStringLiteral("Search Listing");

} // namespace

frmSearchBatch &frmSearchBatch::Instance()
{
    // QPointer becomes null when the dialog is deleted, so the next call builds a fresh one
    // instead of handing back a dangling reference.
    static QPointer<frmSearchBatch> instance;
    if (!instance)
        instance = new frmSearchBatch;
    return *instance;
}

frmSearchBatch::frmSearchBatch()
    : frmSearchBase(QStringLiteral("frmSearchBatch"), new QTreeWidget, QStringLiteral("Total Patients Listed:"))
{
    // Replaces the base's dialog flags with a tool window that keeps only the title and close
    // button, still fixed in size.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(WindowCaption);
    lblSTitle->hide();
    // The hospital label stays empty here: its band is not shown.
    lblHospital->hide();
    // A text box without behaviour: no upper case, no listing again.
    txtSearchStr->setObjectName(QStringLiteral("txtSearchStr1"));
    m_searchBoxLists = false;

    // The tree view handed to the base constructor now sits inside the frame; findChild fetches it
    // back because the base keeps no pointer to it.
    lvwDispWindow = fraDispWinFrame->findChild<QTreeWidget *>();
    lvwDispWindow->setObjectName(QStringLiteral("lvwDispWindow"));
    lvwDispWindow->setRootIsDecorated(false);
    lvwDispWindow->setSelectionMode(QAbstractItemView::SingleSelection);
    setFixedSize(ui::Twips(8400), ui::Twips(6870));

    ui::OnKeyDown(lvwDispWindow,
                  [this](int &keyCode, int shift) { Guarded([&] { lvwDispWindow_KeyDown(keyCode, shift); }); });
    connect(lvwDispWindow, &QTreeWidget::itemDoubleClicked, this, [this] { Guarded([this] { cmdSelect_Click(); }); });
}

void frmSearchBatch::Form_Load()
{
    frmSearchBase::Form_Load();
    // Base Form_Load set the caption to SearchCaption; the window caption goes back to "Search
    // Listing" while the caption given stays in lblTitle.
    setWindowTitle(WindowCaption);
    lblHospital->clear();
    lvwDispWindow->clear();
    lvwDispWindow->setHeaderLabels({QStringLiteral("Report Date"), QStringLiteral("Batch")});
    lvwDispWindow->setColumnWidth(0, ui::Twips(4150));
    lvwDispWindow->setColumnWidth(1, ui::Twips(1500));
    // Re-enabled at each load, since an empty list in an earlier showing left Select disabled.
    cmdSelect->setEnabled(true);
    RefreshList();
}

void frmSearchBatch::RefreshList()
{
    const QList<SearchListRow> rows = SearchListRows(Query, Criteria);
    // An empty result disables Select and returns before clearing, so the view stays as Form_Load
    // cleared it.
    if (rows.isEmpty()) {
        cmdSelect->setEnabled(false);
        return;
    }
    lvwDispWindow->clear();
    for (const SearchListRow &row : rows) {
        auto *item = new QTreeWidgetItem(lvwDispWindow);
        item->setText(0, row.Description);
        item->setText(1, row.Code);
    }
    // As in the list views of the system, a filled list starts with its first item selected.
    lvwDispWindow->setCurrentItem(lvwDispWindow->topLevelItem(0));
}

void frmSearchBatch::txtSearchStr_KeyDown(int &, int) {}

void frmSearchBatch::lvwDispWindow_KeyDown(int &keyCode, int)
{
    if (keyCode != ui::vbKeyReturn)
        return;
    // Zeroing keyCode marks Enter as handled before choosing.
    keyCode = 0;
    cmdSelect_Click();
}

void frmSearchBatch::cmdSelect_Click()
{
    const QList<QTreeWidgetItem *> selected = lvwDispWindow->selectedItems();
    // With no selected item, the dialog stays open and Valid is unchanged.
    if (selected.isEmpty())
        return;
    Choose(selected.first()->text(1));
}
