#include "entry/window/frmDataEntry.h"

#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVBoxLayout>

namespace {

QPointer<frmDataEntry> &LoadedWindow()
{
    static QPointer<frmDataEntry> window;
    return window;
}

} // namespace

frmDataEntry::frmDataEntry(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDataEntry"));
    setWindowTitle(QStringLiteral("OR Data Entry"));
    new QVBoxLayout(this);

    Form_Load();
}

frmDataEntry::~frmDataEntry()
{
    Form_Unload();
}

void frmDataEntry::Form_Load()
{
    const db::ConnectionPtr &shared = WorkstationState::Instance().DBConnection;
    if (shared)
        EntryConnection = db::Connection::Open(shared->ConnectionString());
}

// Closing unloads the window at once; its frame deletes it later.
void frmDataEntry::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    Form_Unload();
    if (LoadedWindow() == this)
        LoadedWindow() = nullptr;
}

void frmDataEntry::Form_Unload()
{
    if (EntryConnection && EntryConnection->IsOpen())
        EntryConnection->Close();
    EntryConnection.reset();
}

frmDataEntry *DataEntryWindow()
{
    return LoadedWindow().data();
}

void ShowDataEntry(frmMainCashier &main)
{
    frmDataEntry *window = LoadedWindow().data();
    if (!window) {
        window = new frmDataEntry;
        LoadedWindow() = window;
        main.mdiArea()->addSubWindow(window)->resize(ui::Twips(14000), ui::Twips(8000));
    }
    QWidget *frame = window->parentWidget() ? window->parentWidget() : window;
    frame->raise();
    frame->show();
    window->show();
    if (auto *subWindow = qobject_cast<QMdiSubWindow *>(frame))
        main.mdiArea()->setActiveSubWindow(subWindow);
}

void RegisterDataEntryWindow(MainHooks &hooks)
{
    hooks.ShowDataEntry = &ShowDataEntry;
    hooks.RegisterCommand(QStringLiteral("mnuDataEntry"), &ShowDataEntry);
    hooks.RegisterCommand(QStringLiteral("ENTRY"), &ShowDataEntry);
}
