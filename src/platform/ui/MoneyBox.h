#pragma once

#include <QString>

class QLineEdit;

namespace ui {

// Makes a box with no check of its own a money box: leaving it while it holds a number that is no plain amount of
// money (text::IsRefusedAmount: a third decimal, an exponent, beyond what money holds) shows the box's own message
// (exclamation icon; the title given, or the program's) and keeps the focus in the box, so that what is stored or
// printed is what the box shows. Any other text is left to the window, as before. A box with a Validate handler of
// its own tests text::IsMoneyAmount or text::IsRefusedAmount there instead.
void MoneyBox(QLineEdit *box, const QString &message, const QString &title = QString());

} // namespace ui
