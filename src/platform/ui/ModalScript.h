#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;

namespace ui {

// A test's script of the modal windows it expects. While the script lives, ShowModal runs the handler given for
// the window instead of a modal loop. A window is known by its objectName (the documented name, such as
// "frmSearch") or by its class name:
//
//     ui::ModalScript modals;
//     modals.On("frmSearch", [](QDialog &dialog) {
//         dialog.findChild<QLineEdit *>("txtSearchStr")->setText("ABC");
//         dialog.findChild<QPushButton *>("cmdSelect")->click();
//     });
//     modals.On<frmReceiptInfo>([](frmReceiptInfo &dialog) { dialog.accept(); });
//
// Each handler answers one showing, in the order given for that window; a window shown more often needs one
// handler per showing. Handlers never used fail the test when the script goes out of scope. Scripts nest: the
// newest that has a handler for the window answers.
class ModalScript
{
public:
    using Handler = std::function<void(QDialog &)>;

    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript &) = delete;
    ModalScript &operator=(const ModalScript &) = delete;

    ModalScript &On(const QString &window, Handler handler);

    // The handler gets the window as its own class; the window is known by that class's name.
    template <typename Window, typename F>
    ModalScript &On(F handler)
    {
        return On(QString::fromLatin1(Window::staticMetaObject.className()),
                  [handler](QDialog &dialog) { handler(static_cast<Window &>(dialog)); });
    }

    // The windows shown while the script lived, in order, each by the name it was matched by (its objectName
    // when it has one, else its class name).
    const QStringList &Shown() const { return m_shown; }

    static ModalScript *Current();
    // Takes the next handler for the dialog from the newest script that has one, and records the showing;
    // an empty handler when no script has one. Used by ShowModal.
    static Handler Take(const QDialog &dialog);

private:
    struct Entry
    {
        QString window;
        Handler handler;
    };

    QList<Entry> m_entries;
    QStringList m_shown;
    ModalScript *m_previous = nullptr;
};

} // namespace ui
