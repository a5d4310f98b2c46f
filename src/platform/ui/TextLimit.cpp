#include "platform/ui/TextLimit.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace ui {

void LimitLength(QPlainTextEdit *box, int maxLength)
{
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maxLength] {
        const QString text = box->toPlainText();
        const int excess = int(text.length()) - maxLength;
        if (excess <= 0)
            return;
        QTextCursor cursor = box->textCursor();
        const int end = cursor.position();
        if (end >= excess) {
            // What was just typed or pasted ends at the caret: drop its last characters, those past the limit.
            cursor.setPosition(end - excess);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
        } else {
            // A text set by code (the caret at its start): keep its beginning.
            cursor.setPosition(maxLength);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        }
        cursor.removeSelectedText();
        box->setTextCursor(cursor);
    });
}

} // namespace ui
