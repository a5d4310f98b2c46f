#pragma once

#include "platform/db/Connection.h"

#include <QWidget>

class MainHooks;
class QLineEdit;
class QPushButton;

// The OR sequence settings window: the hospital-wide in-patient and out-patient counters and suffixes of
// billing..tbCashrefNumSequence (clsORSequence). Modeless and top level; it reads the row once when it loads,
// Proceed writes the boxes back and leaves the window open, Cancel closes it.
class frmSequenceOptions : public QWidget
{
    Q_OBJECT

public:
    // Works on the given connection; the workstation's shared connection when none is given.
    explicit frmSequenceOptions(db::ConnectionPtr connection = {}, QWidget *parent = nullptr);

private:
    void Form_Load();
    // Index 1 Proceed, 0 Cancel.
    void cmdOR_Click(int Index);
    void Proceed();

    db::ConnectionPtr m_connection;
    // The counters as last read from the table, to tell a counter that receipts have raised since.
    double m_loadedRefNum = 0;
    double m_loadedOPRefNum = 0;

    QLineEdit *mskORNumber = nullptr;
    QLineEdit *mskSuffix = nullptr;
    QLineEdit *mskORNumberV = nullptr;
    QLineEdit *mskSuffixV = nullptr;
    QPushButton *cmdOR[2] = {nullptr, nullptr};
};

// Puts "Update Sequence Number" (mnuSeqNum) behind the main window's hooks: it shows the window modeless, on
// the workstation's shared connection, as a window of its own owned by the main window. While it is open, the
// command brings it to the front; there is never a second one.
void RegisterSequenceOptionsWindow(MainHooks &hooks);
