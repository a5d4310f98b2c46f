#include "summaries/SummaryWindowParts.h"

#include "hospital/clsCurrentUser.h"
#include "main/WorkstationState.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MoneyBox.h"
#include "platform/ui/WindowKit.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QLineEdit *NewAmountBox(const QString &name)
{
    auto *box = ui::Named(new QLineEdit, name);
    box->setAlignment(Qt::AlignRight);
    return box;
}

void AmountBox(QLineEdit *box, const QString &caption, const QString &title)
{
    if (!box)
        return;
    QString name = caption.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name = name.chopped(1).trimmed();
    if (!name.endsWith(QLatin1Char('.')))
        name += QLatin1Char('.');
    ui::MoneyBox(box, QStringLiteral("Invalid entry for ") + name, title);
}

void BeginningBalanceBox(QLineEdit *box, const QString &title)
{
    AmountBox(box, QStringLiteral("Beginning Balance"), title);
}

void NewReportButtons(QPushButton *(&cmdReport)[2])
{
    cmdReport[0] = ui::Named(new QPushButton(QStringLiteral("&Show")), QStringLiteral("cmdReport(0)"));
    cmdReport[1] = ui::Named(new QPushButton(QStringLiteral("E&xit")), QStringLiteral("cmdReport(1)"));
    for (QPushButton *button : cmdReport)
        button->setAutoDefault(false);
    // Leaving checks no box: a refused amount still typed does not keep the cashier in the window.
    ui::SetCausesValidation(cmdReport[1], false);
}

void LayOutSummaryWindow(QDialog *window, QPushButton *const (&cmdReport)[2], std::initializer_list<QWidget *> frames,
                         QLineEdit *txtEncoder)
{
    auto *encoder = ui::Named(new QGroupBox(QStringLiteral("Encoder")), QStringLiteral("fraEncoder"));
    (new QHBoxLayout(encoder))->addWidget(txtEncoder);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmdReport[0]);
    buttons->addWidget(cmdReport[1]);
    buttons->addStretch();
    auto *body = new QVBoxLayout;
    for (QWidget *frame : frames)
        body->addWidget(frame);
    body->addWidget(encoder);
    // The boxes are laid out before the buttons, which stand to their left: the boxes come first in the tab order,
    // so that the window opens in its first box.
    auto *layout = new QHBoxLayout(window);
    layout->addLayout(body);
    layout->insertLayout(0, buttons);
}

QString SignedOnEncoderName()
{
    const WorkstationState &ws = WorkstationState::Instance();
    return ws.CurrentUser ? ws.CurrentUser->EmployeeName() : QString();
}

void ApplyClientCaptions(QLabel *depositCaption, QLineEdit *deposit, QLabel *uncollectedCaption,
                         QLabel *collectedCaption)
{
    const WorkstationState &ws = WorkstationState::Instance();
    if (ws.SiteSettings.ClientCode.compare(QLatin1String("HUZ"), Qt::CaseInsensitive) != 0)
        return;
    depositCaption->hide();
    deposit->hide();
    uncollectedCaption->setText(QStringLiteral("Credit Card"));
    collectedCaption->setText(QStringLiteral("Check Payments"));
}

void RunSummaryReport(QWidget *window, const std::function<void()> &show)
{
    // A typed amount its box refuses is never reported, even when its box was never left.
    if (!ui::MoneyBoxesPass(window))
        return;
    ui::Attempt(show, window->windowTitle());
}
