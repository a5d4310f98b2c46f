/*
 * Gives the debit-card windows a shared fixed dialog frame on a light blue-grey background, and
 * adds their large text boxes with bold captions to a form layout.
 */
#include "cards/DebitCardLayout.h"

#include "platform/ui/FormRow.h"

#include <QFont>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace debitcard {

void StyleWindow(QWidget *window)
{
    // CustomizeWindowHint with only WindowTitleHint leaves a title bar with no minimise, maximise
    // or close button.
    window->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint);
    // Without auto-fill, the palette's Window colour is not painted behind the child widgets.
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(0xD8, 0xE4, 0xF0));
    window->setPalette(palette);
}

QLineEdit *AddBox(QFormLayout *form, const QString &caption, const QString &name)
{
    auto *box = new QLineEdit;
    QFont font(QStringLiteral("Courier New"), 18, QFont::Bold);
    box->setFont(font);
    box->setMinimumWidth(320);
    // Dark red on white, also while disabled.
    box->setStyleSheet(QStringLiteral("QLineEdit { color: #8B0000; background: white; }"));
    QLabel *label = ui::AddCaptionedRow(form, caption, box, name);
    label->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    return box;
}

} // namespace debitcard
