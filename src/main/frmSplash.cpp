/*
 * Builds the start-up splash window: a picture label inside a one-pixel box frame, at a fixed size
 * converted from twips, shown frameless as a splash window and re-centred on its screen every time
 * it is shown.
 */
#include "main/frmSplash.h"

#include "platform/ui/Twips.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

frmSplash::frmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    // Showing the splash does not activate it, so it does not take the keyboard from the window
    // that has it.
    setAttribute(Qt::WA_ShowWithoutActivating);

    // Controls and layout: the picture in its thin frame.
    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    auto *picture = new QLabel(QStringLiteral("<div align='center'><span style='font-size:28pt; font-weight:600'>"
                                              "Norvane</span><br/><span style='font-size:14pt'>Cashier System"
                                              "</span></div>"));
    picture->setObjectName(QStringLiteral("imgLogo"));
    picture->setAlignment(Qt::AlignCenter);
    // clang-format off
    auto *inside = new QVBoxLayout(frame);
    inside->addWidget(picture);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    // clang-format on
    setFixedSize(ui::Twips(6000), ui::Twips(3000));
}

void frmSplash::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Centring waits for the show event, when the window's screen is known; with no screen at all
    // the window stays where it was placed.
    if (QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - rect().center());
    }
}
