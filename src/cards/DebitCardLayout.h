#pragma once

#include <QString>

class QFormLayout;
class QLineEdit;
class QWidget;

// The look shared by the debit-card dialog and the debit-card inquiry: boxes in Courier New 18 bold, dark red
// on white; captions in Arial 12 bold; a fixed window without a control box.
namespace debitcard {

void StyleWindow(QWidget *window);
QLineEdit *AddBox(QFormLayout *form, const QString &caption, const QString &name);

} // namespace debitcard
