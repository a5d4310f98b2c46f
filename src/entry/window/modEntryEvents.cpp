#include "entry/window/modEntryEvents.h"

#include "main/HandlerFailures.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/ValueEvents.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <utility>

namespace entry {

namespace {

// How many handlers of the windows are running, the outermost first: a Change or Click raised inside one leaves its
// failure to it.
int runningHandlers = 0;

class Running
{
public:
    Running() { ++runningHandlers; }
    ~Running() { --runningHandlers; }
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;
};

// Runs the handler, counted as running until it ends; a failure is shown (the shared Attempt) and gives false.
bool Handle(const std::function<void()> &handler)
{
    return ::Attempt([&handler] {
        Running running;
        handler();
    });
}

// A Change or Click: raised by code inside another handler, its failure goes to that handler.
void HandleValueEvent(const std::function<void()> &handler)
{
    if (runningHandlers > 0) {
        Running running;
        handler();
        return;
    }
    Handle(handler);
}

} // namespace

void OnValidate(QWidget *control, std::function<void(bool &cancel)> handler)
{
    ui::OnValidate(control, [handler = std::move(handler)](bool &cancel) {
        if (!Handle([&] { handler(cancel); }))
            cancel = true;
    });
}

void OnGotFocus(QWidget *control, std::function<void()> handler)
{
    ui::OnGotFocus(control, [handler = std::move(handler)] { Handle(handler); });
}

void OnLostFocus(QWidget *control, std::function<void()> handler)
{
    ui::OnLostFocus(control, [handler = std::move(handler)] { Handle(handler); });
}

void OnKeyDown(QWidget *control, std::function<void(int &keyCode, int shift)> handler)
{
    ui::OnKeyDown(control, [handler = std::move(handler)](int &keyCode, int shift) {
        if (!Handle([&] { handler(keyCode, shift); }))
            keyCode = 0;
    });
}

void OnKeyPress(QWidget *control, std::function<void(int &keyAscii)> handler)
{
    ui::OnKeyPress(control, [handler = std::move(handler)](int &keyAscii) {
        if (!Handle([&] { handler(keyAscii); }))
            keyAscii = 0;
    });
}

void OnChange(QLineEdit *box, std::function<void()> handler)
{
    ui::OnChange(box, [handler = std::move(handler)] { HandleValueEvent(handler); });
}

void OnClick(QAbstractButton *button, std::function<void()> handler)
{
    ui::OnClick(button, [handler = std::move(handler)] { HandleValueEvent(handler); });
}

void OnClick(QComboBox *list, std::function<void()> handler)
{
    ui::OnClick(list, [handler = std::move(handler)] { HandleValueEvent(handler); });
}

bool Attempt(const std::function<void()> &work)
{
    return Handle(work);
}

} // namespace entry
