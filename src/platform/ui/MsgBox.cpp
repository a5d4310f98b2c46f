#include "platform/ui/MsgBox.h"

#include "platform/settings/ProgramName.h"

#include "platform/ui/MessageScript.h"
#include "platform/ui/TestHooks.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace ui {

namespace {

QString ShownTitle(const QString &title)
{
    return title.isEmpty() ? ProgramTitle() : title;
}

// The system breaks lines with a carriage return and a line feed, or a carriage return alone.
QString ShownText(const QString &prompt)
{
    QString text = prompt;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QMessageBox::Icon IconFor(int icon)
{
    switch (icon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct BoxButton
{
    QMessageBox::StandardButton standard;
    MsgBoxResult result;
};

QList<BoxButton> BoxButtons(int buttons)
{
    switch (buttons) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
    }
}

// A window manager shortens a title its bar cannot hold ("Info...ion"), and a box sized to a short prompt is
// narrower than its title: the box is made wide enough for the whole title, the bar's buttons and its margins.
// The bar's font is the window manager's own, often bold and larger, hence the allowance.
void WidenForTitle(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const int titleWidth = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 3 / 2;
    const int barAllowance = 160; // the close, maximise and minimise buttons and the icon
    grid->addItem(new QSpacerItem(titleWidth + barAllowance, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

QString ProgramTitle()
{
    return ProgramName();
}

MsgBoxResult MsgBox(const QString &prompt, int style, const QString &title, const QString &detail)
{
    Prompt asked;
    asked.kind = Prompt::Kind::Message;
    asked.prompt = prompt;
    asked.detail = detail;
    asked.title = ShownTitle(title);
    asked.buttons = ButtonsOf(style);
    asked.icon = IconOf(style);
    asked.defaultButton = DefaultButtonOf(style);
    if (asked.buttons > vbRetryCancel)
        asked.buttons = vbOKOnly;
    if (IsScripted()) {
        MessageScript::Respond(asked);
        return asked.answer;
    }

    QMessageBox box(IconFor(asked.icon), asked.title, ShownText(prompt), QMessageBox::NoButton,
                    QApplication::activeWindow());
    const QList<BoxButton> buttons = BoxButtons(asked.buttons);
    for (const BoxButton &button : buttons)
        box.addButton(button.standard);
    const int defaultIndex = asked.defaultButton / vbDefaultButton2;
    box.setDefaultButton(buttons.value(defaultIndex, buttons.first()).standard);
    if (!detail.isEmpty())
        box.setDetailedText(ShownText(detail));
    WidenForTitle(box);
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const BoxButton &button : buttons) {
        if (button.standard == pressed)
            return button.result;
    }
    // Closed without a button (Escape where the box allows it): the box's cancel, else its only button.
    return buttons.size() == 1 ? buttons.first().result : vbCancel;
}

QString InputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    Prompt asked;
    asked.kind = Prompt::Kind::Input;
    asked.prompt = prompt;
    asked.title = ShownTitle(title);
    asked.buttons = vbOKCancel;
    asked.defaultText = defaultText;
    if (IsScripted()) {
        MessageScript::Respond(asked);
        return asked.answerText;
    }

    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), asked.title, ShownText(prompt),
                                               QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
}

} // namespace ui
