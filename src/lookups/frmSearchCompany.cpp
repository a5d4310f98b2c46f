/*
 * Runs the company lookup on the shared search window: a single dialog whose list is a tree view
 * of company name and code. RefreshList fills it from SearchCompanies on Query and Criteria at
 * each load and, through the base's Change handler, after each typed change. Select, Enter and a
 * double-click all end in cmdSelect_Click, which chooses the selected row's code.
 */
#include "lookups/frmSearchCompany.h"

#include "lookups/modLookup.h"
#include "lookups/modSearchList.h"
#include "platform/db/Connection.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/Twips.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

frmSearchCompany &frmSearchCompany::Instance()
{
    // QPointer becomes null when the dialog is deleted, so the next call builds a fresh one.
    static QPointer<frmSearchCompany> instance;
    if (!instance)
        instance = new frmSearchCompany;
    return *instance;
}

frmSearchCompany::frmSearchCompany()
    : frmSearchBase(QStringLiteral("frmSearchCompany"), new QTreeWidget, QStringLiteral("Total Patients Listed:"))
{
    // The tree view handed to the base constructor is fetched back from the frame, where the base
    // placed it.
    lvwDispWindow = fraDispWinFrame->findChild<QTreeWidget *>();
    lvwDispWindow->setObjectName(QStringLiteral("lvwDispWindow"));
    lvwDispWindow->setRootIsDecorated(false);
    lvwDispWindow->setHeaderLabels({QStringLiteral("Company"), QStringLiteral("Code")});
    lvwDispWindow->setColumnWidth(0, ui::Twips(4150));
    lvwDispWindow->setSelectionMode(QAbstractItemView::SingleSelection);
    setFixedSize(ui::Twips(9255), ui::Twips(6870));

    ui::OnKeyDown(lvwDispWindow,
                  [this](int &keyCode, int shift) { Guarded([&] { lvwDispWindow_KeyDown(keyCode, shift); }); });
    connect(lvwDispWindow, &QTreeWidget::itemDoubleClicked, this, [this] { Guarded([this] { cmdSelect_Click(); }); });
}

void frmSearchCompany::Form_Load()
{
    frmSearchBase::Form_Load();
    RefreshList();
}

void frmSearchCompany::RefreshList()
{
    const QList<SearchCompanyRow> companies = SearchCompanies(Query, Criteria);
    // The list is cleared on every run, so an empty result leaves it empty with nothing selected.
    lvwDispWindow->clear();
    for (const SearchCompanyRow &company : companies) {
        auto *item = new QTreeWidgetItem(lvwDispWindow);
        item->setText(0, company.Company);
        item->setText(1, company.Code);
    }
    // As in the list views of the system, a filled list starts with its first item selected.
    if (lvwDispWindow->topLevelItemCount() > 0)
        lvwDispWindow->setCurrentItem(lvwDispWindow->topLevelItem(0));
}

void frmSearchCompany::txtSearchStr_KeyDown(int &keyCode, int)
{
    switch (keyCode) {
    case ui::vbKeyDown:
        lvwDispWindow->setFocus();
        // Zeroing keyCode marks the key as handled, so the search box does not act on it.
        keyCode = 0;
        break;
    case ui::vbKeyReturn:
        keyCode = 0;
        cmdSelect_Click();
        break;
    // Any other key counts as typed, so the Change it causes runs the list again, keys such as
    // Delete that give no KeyPress included.
    default: m_typed = true; break;
    }
}

void frmSearchCompany::lvwDispWindow_KeyDown(int &keyCode, int)
{
    if (keyCode != ui::vbKeyReturn)
        return;
    keyCode = 0;
    // Enter in the list chooses only while Select is enabled.
    if (cmdSelect->isEnabled())
        cmdSelect_Click();
}

void frmSearchCompany::cmdSelect_Click()
{
    const QList<QTreeWidgetItem *> selected = lvwDispWindow->selectedItems();
    // With nothing selected, the dialog stays open.
    if (selected.isEmpty())
        return;
    Choose(selected.first()->text(1));
}
