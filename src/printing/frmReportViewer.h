#pragma once

#include <QWidget>

#include <memory>

class QFileDialog;
class QLabel;
class QPushButton;
class QToolButton;

namespace reports {
class Report;
class ReportViewer;
} // namespace reports

// The report window of the menus and report windows: a child window of the main window (a top-level window
// when no main window is open), opened maximized by ShowReport for each report shown on screen, so that several
// can be open together. It shows the report that CurrentReport holds when it loads and keeps showing it.
//
// Commands: "&Print" prints the report shown and closes the window; "&More" shows or hides the panel of the
// three commands below; the Excel and rich-text exports ask for a file in the save dialog and write the report
// shown to it (a cancelled dialog exports nothing; an export that fails ends quietly); "Print report without
// closing the report window" prints the report shown and leaves the window open. Closing the window (Exit,
// "&Print", the close box) releases CurrentReport.
class frmReportViewer : public QWidget
{
    Q_OBJECT

public:
    explicit frmReportViewer(QWidget *parent = nullptr);
    ~frmReportViewer() override;

    // Set before Show.
    void SetShowGroupTree(bool value) { m_showGroupTree = value; }
    void SetDirectPrint(bool value) { m_directPrint = value; }

    // Loads the window with CurrentReport and shows it maximized as a child of the main window.
    void Show();

    // The report the window shows.
    std::shared_ptr<reports::Report> ShownReport() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void cmdPrint_Click();
    void cmdMore_Click();
    void imgExcel_Click();
    void imgRTF_Click();
    void imgPrint_Click();
    bool PrintShownReport();
    void ExportShownReport(const QString &filter, int format);

    bool m_showGroupTree = false;
    bool m_directPrint = false;

    reports::ReportViewer *CRViewer1 = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdMore = nullptr;
    QWidget *pctMore = nullptr;
    QToolButton *imgPrint = nullptr;
    QLabel *Label1 = nullptr;
    QToolButton *imgExcel = nullptr;
    QLabel *Label2 = nullptr;
    QToolButton *imgRTF = nullptr;
    QLabel *Label3 = nullptr;
    QFileDialog *dlgOpen1 = nullptr;
};
