#include "main/frmShow.h"

#include "main/modWindowPlacement.h"
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>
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

void frmShow::SendBehind(QMdiArea *area, QMdiSubWindow *frame)
{
    frame->lower();
    if (area->activeSubWindow() != frame)
        return;
    const QList<QMdiSubWindow *> stacking = area->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stacking.crbegin(); it != stacking.crend(); ++it) {
        QMdiSubWindow *other = *it;
        if (other != frame && other->isVisible() && !other->isMinimized()) {
            area->setActiveSubWindow(other);
            return;
        }
    }
}

frmShow *frmShow::ShowIn(QMdiArea *area)
{
    auto *window = new frmShow;
    QMdiSubWindow *frame = area->addSubWindow(window, Qt::FramelessWindowHint);
    frame->setObjectName(QStringLiteral("frmShowFrame"));
    // A picture, never a place to click: a click goes through to the area.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setFocusPolicy(Qt::NoFocus);
    connect(area, &QMdiArea::subWindowActivated, window, [window, frame, area](QMdiSubWindow *active) {
        if (active != frame)
            return;
        window->Form_Activate();
        // The area activates the picture when the window in front goes (a report closed) or the main window comes
        // back (a menu, a message box), and raises it once its activation is done: it then goes back behind, and
        // the window that was in front before it has the keyboard again.
        QTimer::singleShot(0, frame, [frame, area] { SendBehind(area, frame); });
    });
    frame->show();
    frame->lower();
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
