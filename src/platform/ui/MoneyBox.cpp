#include "platform/ui/MoneyBox.h"

#include "platform/text/Conversions.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/MsgBox.h"

#include <QLineEdit>
#include <QVariant>

namespace ui {

namespace {

constexpr char kMessage[] = "norvaneMoneyBoxMessage";
constexpr char kTitle[] = "norvaneMoneyBoxTitle";

bool Typable(const QLineEdit *box)
{
    return box->isVisibleTo(box->window()) && box->isEnabled() && !box->isReadOnly();
}

} // namespace

void MarkMoneyBox(QLineEdit *box, const QString &message, const QString &title)
{
    if (!box)
        return;
    box->setProperty(kMessage, message);
    box->setProperty(kTitle, title);
}

void MoneyBox(QLineEdit *box, const QString &message, const QString &title)
{
    if (!box)
        return;
    MarkMoneyBox(box, message, title);
    OnValidate(box, [box, message, title](bool &cancel) {
        if (!text::IsRefusedAmount(box->text()))
            return;
        MsgBox(message, vbExclamation, title);
        cancel = true;
    });
}

QString MoneyBoxMessage(const QWidget *box)
{
    return box ? box->property(kMessage).toString() : QString();
}

QString MoneyBoxTitle(const QWidget *box)
{
    return box ? box->property(kTitle).toString() : QString();
}

QList<QLineEdit *> MoneyBoxesOf(const QWidget *window)
{
    QList<QLineEdit *> boxes;
    if (!window)
        return boxes;
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (!MoneyBoxMessage(box).isEmpty())
            boxes.append(box);
    }
    return boxes;
}

QLineEdit *RefusedMoneyBox(const QWidget *window)
{
    for (QLineEdit *box : MoneyBoxesOf(window)) {
        if (Typable(box) && text::IsRefusedAmount(box->text()))
            return box;
    }
    return nullptr;
}

bool MoneyBoxesPass(QWidget *window)
{
    QLineEdit *refused = RefusedMoneyBox(window);
    if (!refused)
        return true;
    MsgBox(MoneyBoxMessage(refused), vbExclamation, MoneyBoxTitle(refused));
    refused->setFocus();
    return false;
}

QString CopiedAmount(const QString &typed)
{
    return text::IsRefusedAmount(typed) ? QString() : typed;
}

} // namespace ui
