#include "entry/window/EntryWindows.h"

#include "entry/window/frmDataEntry.h"
#include "entry/window/frmDataEntryNew.h"
#include "entry/window/frmManualOREntry.h"
#include "entry/window/frmTemporaryReceipt.h"
#include "lookups/clsCashier.h"
#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UnloadEvents.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

constexpr int kKinds = 4;

QPointer<frmReceiptEntry> &Loaded(EntryWindowKind kind)
{
    static QPointer<frmReceiptEntry> windows[kKinds];
    return windows[int(kind)];
}

frmReceiptEntry *Make(EntryWindowKind kind)
{
    switch (kind) {
    case EntryWindowKind::Standard: return new frmDataEntry;
    case EntryWindowKind::SequenceMode: return new frmDataEntryNew;
    case EntryWindowKind::Manual: return new frmManualOREntry;
    case EntryWindowKind::Temporary: return new frmTemporaryReceipt;
    }
    return nullptr;
}

// The window of that name; false for a name that is none of the four.
bool KindOfName(const QString &name, EntryWindowKind &kind)
{
    static const struct
    {
        const char *name;
        EntryWindowKind kind;
    } names[] = {{"frmDataEntry", EntryWindowKind::Standard},
                 {"frmDataEntryNew", EntryWindowKind::SequenceMode},
                 {"frmManualOREntry", EntryWindowKind::Manual},
                 {"frmTemporaryReceipt", EntryWindowKind::Temporary}};
    for (const auto &entry : names) {
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) {
            kind = entry.kind;
            return true;
        }
    }
    return false;
}

QWidget *Frame(frmReceiptEntry *window)
{
    return window->parentWidget() ? window->parentWidget() : window;
}

// F9's steps, with or without the standard window among those that close first.
void SwitchSeries(EntryWindowKind kind, bool closeStandard)
{
    QList<EntryWindowKind> closing;
    if (closeStandard)
        closing.append(EntryWindowKind::Standard);
    if (EntryWindowVisible(EntryWindowKind::Temporary))
        closing.append(EntryWindowKind::Temporary);
    if (!UnloadEntryWindows(closing))
        return;
    const auto &dialog = MainHooks::Instance().ShowReceiptSeriesOptions;
    const bool confirmed = dialog ? dialog() : true;
    frmMainCashier *main = frmMainCashier::Instance();
    if (confirmed && main)
        ShowEntryWindow(kind, *main);
}

// The command's steps; a failure ends it (UpdateCashierSettings shows it).
void UpdateSettingsAndSeries()
{
    const WorkstationState &ws = WorkstationState::Instance();
    clsCashier::Instance().Update_LogFile(ws.CollectorID, QStringLiteral("Open Update Cashier Settings;"));
    const bool sequenceMode = ws.SiteSettings.ActivateCashierSeqORNumber == 1;
    // In sequence mode a visible standard window closes too; F9's own steps close it only when it is the one asked.
    if (sequenceMode)
        SwitchSeries(EntryWindowKind::SequenceMode, EntryWindowVisible(EntryWindowKind::Standard));
    else
        SwitchReceiptSeries(EntryWindowKind::Standard);
}

} // namespace

frmReceiptEntry *EntryWindow(EntryWindowKind kind)
{
    frmReceiptEntry *window = Loaded(kind).data();
    // A window closed by the user is unloaded though its frame deletes it later.
    return window && window->IsLoaded() ? window : nullptr;
}

frmReceiptEntry *ShowEntryWindow(EntryWindowKind kind, frmMainCashier &main)
{
    frmReceiptEntry *window = EntryWindow(kind);
    if (!window) {
        window = Make(kind);
        Loaded(kind) = window;
        QMdiSubWindow *frame = main.mdiArea()->addSubWindow(window);
        // Wide enough for the whole layout, as the window was designed; no smaller than the layout needs.
        frame->resize(frame->sizeHint().expandedTo(QSize(ui::Twips(15600), ui::Twips(10800))));
        // Activate runs again each time the window becomes the active child window. The area reports no active
        // child while the main window itself is inactive (a message box, another program): coming back from
        // there is no new activation.
        QObject::connect(main.mdiArea(), &QMdiArea::subWindowActivated, window, [window, frame](QMdiSubWindow *active) {
            if (active)
                window->SubWindowActivated(active == frame);
        });
    }
    QWidget *frame = Frame(window);
    frame->raise();
    frame->show();
    window->show();
    if (auto *subWindow = qobject_cast<QMdiSubWindow *>(frame))
        main.mdiArea()->setActiveSubWindow(subWindow);
    return window;
}

bool EntryWindowVisible(EntryWindowKind kind)
{
    frmReceiptEntry *window = EntryWindow(kind);
    return window && window->isVisible();
}

bool UnloadEntryWindows(const QList<EntryWindowKind> &kinds)
{
    QList<EntryWindowKind> loaded;
    for (EntryWindowKind kind : kinds) {
        if (EntryWindow(kind) && !loaded.contains(kind))
            loaded.append(kind);
    }
    // Every command that makes way for another window comes here: no receipt being typed is lost unasked, and
    // every window is asked before any closes, so that No leaves them all as they were.
    for (EntryWindowKind kind : loaded) {
        if (!EntryWindow(kind)->ConfirmClose())
            return false;
    }
    for (EntryWindowKind kind : loaded) {
        frmReceiptEntry *window = EntryWindow(kind);
        ui::Unload(window);
        window->Form_Unload();
        Loaded(kind) = nullptr;
    }
    return true;
}

bool UnloadEntryWindow(EntryWindowKind kind)
{
    return UnloadEntryWindows({kind});
}

void SwitchReceiptSeries(EntryWindowKind kind)
{
    SwitchSeries(kind, kind == EntryWindowKind::Standard);
}

void UpdateCashierSettings()
{
    ui::Attempt(&UpdateSettingsAndSeries);
}

frmDataEntry *DataEntryWindow()
{
    return static_cast<frmDataEntry *>(EntryWindow(EntryWindowKind::Standard));
}

void ShowDataEntry(frmMainCashier &main)
{
    ShowEntryWindow(EntryWindowKind::Standard, main);
}

void RegisterDataEntryWindow(MainHooks &hooks)
{
    hooks.ShowDataEntry = &ShowDataEntry;
    hooks.RegisterCommand(QStringLiteral("mnuDataEntry"), &ShowDataEntry);
    hooks.RegisterCommand(QStringLiteral("ENTRY"), &ShowDataEntry);
    hooks.RegisterCommand(QStringLiteral("mnuFileSettings"), [](frmMainCashier &) { UpdateCashierSettings(); });
    hooks.ShowEntryWindow = [](const QString &name, frmMainCashier &main) {
        EntryWindowKind kind;
        if (KindOfName(name, kind))
            ShowEntryWindow(kind, main);
    };
    hooks.EntryWindowVisible = [](const QString &name) {
        EntryWindowKind kind;
        return KindOfName(name, kind) && EntryWindowVisible(kind);
    };
    hooks.UnloadEntryWindows = [](const QStringList &names) {
        QList<EntryWindowKind> kinds;
        for (const QString &name : names) {
            EntryWindowKind kind;
            if (KindOfName(name, kind))
                kinds.append(kind);
        }
        return UnloadEntryWindows(kinds);
    };
}

void RegisterManualAndTemporaryWindows(MainHooks &hooks)
{
    // The tool bar's MANUALENTRY and TEMPORARY run these menu items' commands.
    hooks.RegisterCommand(QStringLiteral("mnuManualEntry"),
                          [](frmMainCashier &main) { ShowEntryWindow(EntryWindowKind::Manual, main); });
    hooks.RegisterCommand(QStringLiteral("mnuTemporaryReceipt"),
                          [](frmMainCashier &main) { ShowEntryWindow(EntryWindowKind::Temporary, main); });
}
