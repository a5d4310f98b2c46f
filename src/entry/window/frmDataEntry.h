#pragma once

#include "platform/db/Connection.h"

#include <QWidget>

class MainHooks;
class frmMainCashier;

// The standard receipt-entry window ("OR Data Entry"), a child window of the main window. When it loads it
// opens its own second connection (EntryConnection) on the connection string of the shared connection; the
// connection lives as long as the window. Closing the window unloads it (its frame in the main window deletes
// it), so the next opening loads it afresh.
class frmDataEntry : public QWidget
{
    Q_OBJECT

public:
    explicit frmDataEntry(QWidget *parent = nullptr);
    ~frmDataEntry() override;

    // The window's own connection for its transactions.
    db::ConnectionPtr EntryConnection;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();
};

// The loaded window, or null when it is not loaded.
frmDataEntry *DataEntryWindow();

// Loads the window into the main window when it is not loaded, then brings it to the front and shows it
// modeless.
void ShowDataEntry(frmMainCashier &main);

// Fills in the main window's hooks for this window: the start-up's first receipt-entry window, "Cash
// Transactions" (mnuDataEntry) and the tool bar's "ENTRY".
void RegisterDataEntryWindow(MainHooks &hooks);
