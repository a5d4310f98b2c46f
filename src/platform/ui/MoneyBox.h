#pragma once

#include <QList>
#include <QString>

class QLineEdit;
class QWidget;

namespace ui {

class Grid;

// Every money box carries a mark: the message it refuses a text with, and the title of that message. The save
// paths and the tests find a window's money boxes by it.

// Makes a box with no check of its own a money box: leaving it while it holds a number that is no plain amount of
// money (text::IsRefusedAmount: a third decimal, an exponent, beyond what money holds) shows the box's own message
// (exclamation icon; the title given, or the program's) and keeps the focus in the box, so that what is stored or
// printed is what the box shows. Any other text is left to the window, as before. The box is marked.
void MoneyBox(QLineEdit *box, const QString &message, const QString &title = QString());

// Marks a box whose Validate handler of its own refuses a number that is no plain amount of money
// (text::IsMoneyAmount or text::IsRefusedAmount) with this message and title. A missing box is passed over.
void MarkMoneyBox(QLineEdit *box, const QString &message, const QString &title = QString());

// Marks a column of a grid whose cells take typed money (through an editor the window lays over a cell): a data cell
// holding a number that is no plain amount of money (text::IsRefusedAmount) is refused at the window's save, as a
// money box is, with this message and title. The window's own check of a cell gives the same message.
void MoneyColumn(Grid *grid, int col, const QString &message, const QString &title = QString());

// The mark of a grid's column: its refusal message (empty for a column that takes no money) and title.
QString MoneyColumnMessage(const Grid *grid, int col);
QString MoneyColumnTitle(const Grid *grid, int col);

// The mark of a box: its refusal message and title; an empty message for a box that is no money box.
QString MoneyBoxMessage(const QWidget *box);
QString MoneyBoxTitle(const QWidget *box);

// The marked boxes of a window, in the order of its children.
QList<QLineEdit *> MoneyBoxesOf(const QWidget *window);

// The first marked box of the window that can be typed in (shown, enabled, not read-only) and holds a number no
// money box takes; null when there is none.
QLineEdit *RefusedMoneyBox(const QWidget *window);

// The one check of every road that saves or prints (a click, an access key, a function key): false, after showing
// the refused box's own message and putting the focus back in it, when a money box of the window holds a number no
// money box takes (one the cashier left by a control that checks nothing, or that a Validate never saw), or a cell of
// a marked grid column does (the cell made the grid's current one and the grid given the focus, so that the window
// lays its editor over it); true otherwise. Boxes come before cells; only what can be typed in counts.
bool MoneyBoxesPass(QWidget *window);

// What a copy of a typed amount shows elsewhere (a total, a grid cell) while the amount is being typed: the text
// itself, or nothing while it is a number no money box takes, so that a refused text shows nowhere but in its box.
QString CopiedAmount(const QString &typed);

} // namespace ui
