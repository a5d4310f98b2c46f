#pragma once

#include <QDialog>

#include <memory>

namespace reports {
class Report;
class ReportViewer;
} // namespace reports

// The modal report window: the viewer of frmReportViewer without its command buttons, opened by ShowReport
// when its caller asks for a modal window (receipts, and documents printed right after they are saved). It
// shows the report that CurrentReport holds when it loads, opens maximized and holds its opener until the user
// closes it (Options, Exit or the close box), which releases CurrentReport.
class frmReportViewervbModal : public QDialog
{
    Q_OBJECT

public:
    explicit frmReportViewervbModal(QWidget *parent = nullptr);
    ~frmReportViewervbModal() override;

    // Set before Show.
    void SetShowGroupTree(bool value) { m_showGroupTree = value; }
    void SetDirectPrint(bool value) { m_directPrint = value; }

    // Loads the window with CurrentReport, shows it modally and returns when it has closed.
    void Show();

    std::shared_ptr<reports::Report> ShownReport() const;

    void done(int result) override;

private:
    void Form_Load();

    bool m_showGroupTree = false;
    bool m_directPrint = false;

    reports::ReportViewer *CRViewer1 = nullptr;
};
