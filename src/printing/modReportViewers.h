#pragma once

#include <memory>

class QMenuBar;
class QWidget;

namespace reports {
class Report;
class ReportViewer;
} // namespace reports

// What the report viewer windows share.

// Loading a viewer window: its viewer control takes the report, fits the page's width, shows its group tree
// when asked (enabled and displayed, or neither), and then prints the report at once when directPrint is set
// and displays it otherwise. Errors of the report reach the caller.
void LoadReportViewer(reports::ReportViewer &viewer, std::shared_ptr<reports::Report> report, bool showGroupTree,
                      bool directPrint);

// The menu "Options" with its item "Exit" (Ctrl+X) that closes the window (with its frame, when it is a child window
// of the main window), and, when withDetailedItem, the item
// "View OR in detailed format" (Ctrl+V), which carries no command and is shown disabled.
QMenuBar *CreateOptionsMenu(QWidget *window, bool withDetailedItem);
