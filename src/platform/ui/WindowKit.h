#pragma once

#include <QCursor>
#include <QGuiApplication>
#include <QList>
#include <QString>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace ui {

// The pieces every window lays out the same way, so that no window builds them again. The reference window is
// the log-in dialog (frmLogIn): its constructor creates the controls, lays them out in one block with these
// pieces and FormRow.h, connects the events, and only then loads. A new window copies that order.
//
//     auto *layout = new QVBoxLayout(this);
//     layout->addWidget(ui::ShadowedTitle(QStringLiteral("OR Sequence Number"), this));
//     layout->addLayout(fields);
//     layout->addWidget(ui::Separator(this));
//     layout->addLayout(ui::ButtonRow({cmdOK, cmdCancel}));
//
// Key filters (upper case) are in KeyFilters.h, rows of caption and box in FormRow.h.

// A sunken horizontal line between a window's fields and its buttons.
QFrame *Separator(QWidget *parent = nullptr);

// The buttons of a window's foot, in the order given, pushed to the right.
QHBoxLayout *ButtonRow(const QList<QPushButton *> &buttons);

// A window's title: a caption in bold type 1.6 times the parent's own size, named as given (lblTitle).
QLabel *TitleLabel(const QString &caption, const QString &name, QWidget *parent);
// The title label lblTitle with a grey copy of it (lblTitleShadow) two points behind it to the lower right.
QWidget *ShadowedTitle(const QString &caption, QWidget *parent);

// A caption named by its documented name ("lblCashier").
QLabel *Caption(const QString &text, const QString &name, QWidget *parent = nullptr);

// A hand-placed grid of labelled boxes: puts the caption at (row, col) and the box to its right, over
// boxColumnSpan columns, and makes the caption the box's buddy, so its "&" key puts the focus in the box.
// A window whose rows move between layouts places them again with the same call.
//     ui::PlaceLabelled(grid, 1, 0, lblORNumber, mskORNumber);
//     ui::PlaceLabelled(grid, 1, 2, lblSuffix, mskSuffix);
void PlaceLabelled(QGridLayout *grid, int row, int col, QLabel *caption, QWidget *box, int boxColumnSpan = 1);

// A modeless window of its own (a QWidget with Qt::Window) stays in front of the window that owns it, as a
// dialog does, instead of falling behind the owner at the owner's first click. Called in the constructor, before
// the window is shown.
void StayInFrontOfOwner(QWidget *window);

// Sets a window's caption. An empty caption is a blank title bar: the window system names an untitled window
// after the program, so the caption becomes one space.
void SetCaption(QWidget *window, const QString &caption);

// The hourglass pointer for as long as the guard lives.
class Hourglass
{
public:
    Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
};

} // namespace ui
