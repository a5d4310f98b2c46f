#include "settings/frmStandBy.h"

#include "main/WorkstationState.h"
#include "main/modAuditLine.h"
#include "main/modReLogIn.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/WindowKit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

frmStandBy::frmStandBy(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmStandBy"));
    ui::SetCaption(this, QString());
    // No control box: only the title bar, and the window cannot be closed but by the unlock.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // clang-format off
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0x10, 0x2a, 0x5c));
    setPalette(background);
    auto *label = ui::Named(new QLabel(QStringLiteral("STAND BY MODE")), QStringLiteral("Label1"));
    QFont large = label->font();
    large.setPointSize(28);
    large.setBold(true);
    label->setFont(large);
    label->setStyleSheet(QStringLiteral("color: white;"));
    label->setAlignment(Qt::AlignCenter);
    cmdOK = ui::Named(new QPushButton(QStringLiteral("&Unlock")), QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 40, 48, 32);
    layout->addWidget(label);
    layout->addSpacing(24);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    // clang-format on

    connect(cmdOK, &QPushButton::clicked, this, &frmStandBy::cmdOK_Click);
    ui::CenterOnScreen(this);
}

// Esc does nothing.
void frmStandBy::reject() {}

// Alt+F4 and the window manager's close do nothing while locked.
void frmStandBy::closeEvent(QCloseEvent *event)
{
    if (m_unlocked)
        event->accept();
    else
        event->ignore();
}

void frmStandBy::cmdOK_Click()
{
    if (!ReLogIn(this))
        return;
    m_unlocked = true;
    // Who unlocked goes to the cashier's audit line, as the other log-in events do. The workstation is free
    // whether or not the remark could be written.
    const WorkstationState &ws = WorkstationState::Instance();
    ui::Attempt([&] {
        WriteCashierAuditLine(ws.CollectorID, QStringLiteral("Stand-by Unlocked by User:") + CurrentUserEmployeeCode() +
                                                  QStringLiteral(";"));
    });
    accept();
}
