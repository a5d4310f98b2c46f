#include "main/frmShow.h"

#include "main/modWindowPlacement.h"
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QVBoxLayout>

frmShow::frmShow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmShow"));

    auto *picture = new QLabel(QStringLiteral("<div align='center'><span style='font-size:40pt; font-weight:600; "
                                              "color:#2f5d8a'>Norvane</span><br/><span style='font-size:16pt; "
                                              "color:#555'>Hospital Cashier System</span></div>"));
    picture->setObjectName(QStringLiteral("imgBackground"));
    picture->setAlignment(Qt::AlignCenter);
    // clang-format off
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    // clang-format on
    setFixedSize(ui::Twips(9000), ui::Twips(3000));
}

frmShow *frmShow::ShowIn(QMdiArea *area)
{
    auto *window = new frmShow;
    QMdiSubWindow *frame = area->addSubWindow(window, Qt::FramelessWindowHint);
    frame->setObjectName(QStringLiteral("frmShowFrame"));
    connect(area, &QMdiArea::subWindowActivated, window, [window, frame](QMdiSubWindow *active) {
        if (active == frame)
            window->Form_Activate();
    });
    frame->show();
    window->Form_Activate();
    return window;
}

QMdiSubWindow *frmShow::Frame() const
{
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

void frmShow::Form_Activate()
{
    QMdiSubWindow *frame = Frame();
    if (!frame)
        return;
    CenterFormTop(frame);
    QScreen *screen = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->geometry().height() : 0;
    frame->move(frame->x(), screenHeight / 2 - frame->height());
}
