#pragma once

#include <functional>

class QWidget;

namespace ui {

// The QueryUnload event of a window: asked before the window closes, with how it is being closed; a handler that
// sets cancel keeps the window open. One application-wide mechanism raises it for every registered window (a
// dialog, a top-level window or the widget of a multiple-document child window, whose frame then stays too):
//
//     ui::OnQueryUnload(this, [this](bool &cancel, int unloadMode) { Form_QueryUnload(cancel, unloadMode); });
//
// The mode is vbFormControlMenu when the user closes the window (its title bar's close box, its system menu,
// Ctrl+F4 on a child window) and vbFormCode when code closes it through Unload. A window's own closing while the
// program ends raises nothing. Registering again replaces the handler; an empty function removes it.
enum UnloadMode { vbFormControlMenu = 0, vbFormCode = 1 };
using QueryUnloadHandler = std::function<void(bool &cancel, int unloadMode)>;
void OnQueryUnload(QWidget *window, QueryUnloadHandler handler);

// Closes the window from code: the window itself, or its frame when it is a child window of a multiple-document
// area, so that no empty frame stays behind. Its QueryUnload sees vbFormCode. True when the window closed.
bool Unload(QWidget *window);

} // namespace ui
