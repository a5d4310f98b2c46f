#pragma once

#include <QDialog>

class QPushButton;

// The stand-by lock: a modal window that blocks the workstation until a fresh log-in succeeds (ReLogIn, the
// log-in dialog owned by this window). It has no close box; Esc and Alt+F4 do nothing. A cancelled or refused
// log-in leaves it shown; any accepted user unlocks it and is the current user from then on.
class frmStandBy : public QDialog
{
    Q_OBJECT

public:
    explicit frmStandBy(QWidget *parent = nullptr);

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void cmdOK_Click();

    bool m_unlocked = false;
    QPushButton *cmdOK = nullptr;
};
