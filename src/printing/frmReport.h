#pragma once

#include <QDialog>

namespace reports {
class ReportViewer;
}

// The plain modal report window of the windows that open and fill a report themselves (the principal-OR print,
// the cashier's summary windows): the opener sets the caption, gives crvReport the report, tells it to display
// it (ViewReport) and shows the window modally through Show. It opens maximized; its hidden menu's Exit
// (Ctrl+X) and the close box close it. Closing releases nothing of the report runner.
class frmReport : public QDialog
{
    Q_OBJECT

public:
    explicit frmReport(QWidget *parent = nullptr);

    reports::ReportViewer *crvReport() const { return m_crvReport; }

    // Shows the window modally and returns when it has closed.
    void Show();

private:
    reports::ReportViewer *m_crvReport = nullptr;
};
