#include "platform/ui/WindowKit.h"

#include "platform/ui/FormRow.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace ui {

void SetCaption(QWidget *window, const QString &caption)
{
    window->setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
}

void StayInFrontOfOwner(QWidget *window)
{
    if (!window->parentWidget())
        return;
    // Window managers keep a window above the one it is transient for, and Qt marks only dialogs and tool windows
    // as transient: the window takes the dialog's type, still modeless and still with its own buttons.
    // A window that chose its own title-bar buttons keeps them.
    Qt::WindowFlags hints = window->windowFlags() & ~Qt::WindowType_Mask;
    if (!hints.testFlag(Qt::CustomizeWindowHint))
        hints |=
            Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    window->setWindowFlags(hints | Qt::Dialog);
}

QFrame *Separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QHBoxLayout *ButtonRow(const QList<QPushButton *> &buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *button : buttons)
        row->addWidget(button);
    return row;
}

QLabel *TitleLabel(const QString &caption, const QString &name, QWidget *parent)
{
    auto *label = Named(new QLabel(caption, parent), name);
    QFont font = parent ? parent->font() : label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.6);
    label->setFont(font);
    return label;
}

QWidget *ShadowedTitle(const QString &caption, QWidget *parent)
{
    auto *title = new QWidget(parent);
    QLabel *shadow = TitleLabel(caption, QStringLiteral("lblTitleShadow"), title);
    shadow->setStyleSheet(QStringLiteral("color: gray;"));
    QLabel *label = TitleLabel(caption, QStringLiteral("lblTitle"), title);
    label->adjustSize();
    shadow->adjustSize();
    shadow->move(2, 2);
    label->move(0, 0);
    label->raise();
    title->setMinimumSize(label->width() + 2, label->height() + 2);
    return title;
}

QLabel *Caption(const QString &text, const QString &name, QWidget *parent)
{
    return Named(new QLabel(text, parent), name);
}

void PlaceLabelled(QGridLayout *grid, int row, int col, QLabel *caption, QWidget *box, int boxColumnSpan)
{
    grid->addWidget(caption, row, col);
    grid->addWidget(box, row, col + 1, 1, boxColumnSpan);
    caption->setBuddy(box);
}

} // namespace ui
