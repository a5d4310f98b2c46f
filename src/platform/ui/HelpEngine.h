#pragma once

#include <QString>

#include <functional>

class QWidget;

// Our stand-in for the platform's help engine: a help file of our own (HTML, with a contents section at the
// anchor "contents" and a keyword index at the anchor "index") shown in a help window of its own.
namespace ui {

constexpr unsigned HELP_CONTENTS = 3;
constexpr unsigned HELP_PARTIALKEY = 0x105;

// Shows the help file for the owner window: HELP_CONTENTS at its contents, HELP_PARTIALKEY at its index (the key
// is not used: the index is the search). Gives the error's description, or the empty text when the help shows.
// A file that does not exist is the engine's error.
QString WinHelp(QWidget *owner, const QString &helpFile, unsigned command, const QString &key = {});

// Where the help is shown: by default the help window. A test puts a recorder here; an empty function restores
// the window.
using HelpViewer = std::function<void(const QString &file, const QString &anchor)>;
void SetHelpViewer(HelpViewer viewer);

} // namespace ui
