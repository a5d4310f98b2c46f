/*
 * Tests the report viewer window through its own buttons and menu. Each test opens the
 * one-parameter label report and shows it: without a main window the viewer is a top-level window
 * found by its title, and inside a shown main window it sits in a maximized frame of that window's
 * MDI area. Modal save dialogs and message boxes are answered by scripts registered before the
 * click that opens them. Closing a viewer is a deferred deletion, so tests flush DeferredDelete
 * events before checking that a QPointer went null. TearDown deletes any viewers still open before
 * the base fixture tears down.
 */
#include "PrintingTest.h"
#include "common/Find.h"

#include "main/frmMainCashier.h"
#include "platform/reports/ReportError.h"
#include "platform/reports/ReportViewer.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "printing/frmReportViewer.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

// A report that prints "Report " and its one parameter, so that an export shows which report it wrote.
const char *const LabelTemplate = R"XML(<?xml version="1.0" encoding="UTF-8"?>
<Report>
  <Parameters><Parameter name="Label" type="string"/></Parameters>
  <Detail height="240"><Field x="0" y="0" width="6000" height="240" value="'Report ' &amp; {?Label}"/></Detail>
</Report>
)XML";

class ViewerWindow : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        // Every Show opens this same template, so the label parameter alone tells the viewers and
        // their exports apart.
        path = WriteTemplate(QStringLiteral("Label.rpt"), QString::fromLatin1(LabelTemplate));
    }

    // Opens a report labelled label and shows it in a new child viewer (no main window: a top-level window).
    QPointer<frmReportViewer> Show(const QString &label)
    {
        // The label is the report's only parameter, and the title given to ShowReport carries it,
        // which is how the loop below tells this viewer from those shown before.
        OpenReport(QStringLiteral("Billing"), path, {label});
        ShowReport(false, QStringLiteral("Report ") + label, false, false);
        frmReportViewer *shown = nullptr;
        // Every top-level viewer is checked and the last one with the title wins; with no match,
        // shown stays null, the expectation fails and a null pointer is returned.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *viewer = qobject_cast<frmReportViewer *>(widget);
            if (viewer && viewer->windowTitle() == QStringLiteral("Report ") + label)
                shown = viewer;
        }
        EXPECT_TRUE(shown);
        return shown;
    }

    template <typename Control>
    static void Click(QWidget *window, const char *name)
    {
        // click() emits the button's clicked signal as a mouse click would, so the viewer's
        // handler runs synchronously, modal dialogs included.
        Find<Control>(*window, name)->click();
    }

    // Answers the save dialog with a file name in the test's output folder (a name with a folder that does not
    // exist is refused by the export), or cancels it when the name is empty.
    void AnswerSaveDialog(ui::ModalScript &modals, const QString &file, QString *filter = nullptr)
    {
        // The folder is captured by value when the handler is registered, and filter, if given,
        // must outlive the click that opens the dialog.
        modals.On(QStringLiteral("dlgOpen1"), [file, filter, folder = out.path()](QDialog &dialog) {
            auto &save = static_cast<QFileDialog &>(dialog);
            if (filter)
                *filter = save.nameFilters().join(QLatin1Char(';'));
            if (file.isEmpty()) {
                save.reject();
                return;
            }
            // The typed name is relative to the temporary folder, so "no such folder/report.rtf"
            // names a subfolder that does not exist there.
            save.setDirectory(folder);
            Find<QLineEdit>(save, QStringLiteral("fileNameEdit"))->setText(file);
            // done(Accepted) closes with the typed name without going through
            // QFileDialog::accept's own checks, such as its overwrite question.
            dialog.done(QDialog::Accepted);
        });
    }

    static QString Content(const QString &file)
    {
        QFile f(file);
        // An unreadable or missing file gives an empty string, so the contains and startsWith
        // checks fail instead of throwing.
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    void TearDown() override
    {
        // QPointers let a viewer already deleted with another become null before qDeleteAll
        // reaches it.
        QList<QPointer<frmReportViewer>> viewers;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *viewer = qobject_cast<frmReportViewer *>(widget))
                viewers.append(viewer);
        }
        qDeleteAll(viewers);
        PrintingTest::TearDown();
    }

    QString path;
    QTemporaryDir out;
};

TEST_F(ViewerWindow, MoreShowsAndHidesTheCommandPanel)
{
    QPointer<frmReportViewer> viewer = Show(QStringLiteral("A"));
    QWidget *panel = Find<QWidget>(*viewer, QStringLiteral("pctMore"));
    // The panel starts hidden, and each cmdMore click flips it.
    EXPECT_TRUE(panel->isHidden());
    Click<QPushButton>(viewer, "cmdMore");
    EXPECT_FALSE(panel->isHidden());
    Click<QPushButton>(viewer, "cmdMore");
    EXPECT_TRUE(panel->isHidden());
}

TEST_F(ViewerWindow, EachViewerExportsTheReportItShowsAlsoAfterAnotherWasClosed)
{
    QPointer<frmReportViewer> older = Show(QStringLiteral("OLDER"));
    QPointer<frmReportViewer> newer = Show(QStringLiteral("NEWER"));
    const QString rtf = QStringLiteral("older.rtf");
    const QString xls = QStringLiteral("older.xls");
    ui::ModalScript modals;
    QString rtfFilter;
    QString xlsFilter;
    // The handler must be in place before the click, since the save dialog is modal and blocks
    // inside it.
    AnswerSaveDialog(modals, rtf, &rtfFilter);
    Click<QToolButton>(older, "imgRTF");
    EXPECT_EQ(rtfFilter, QStringLiteral("Rich Text Format (*.rtf)"));
    EXPECT_TRUE(Content(out.filePath(rtf)).contains(QLatin1String("Report OLDER")));

    // Closing the newer viewer clears Current(), yet the older one must still export its own
    // report, as the second export checks.
    newer->close();
    EXPECT_EQ(Current(), nullptr);
    AnswerSaveDialog(modals, xls, &xlsFilter);
    Click<QToolButton>(older, "imgExcel");
    EXPECT_EQ(xlsFilter, QStringLiteral("Microsof Excel (*.xls)"));
    EXPECT_TRUE(Content(out.filePath(xls)).startsWith(QLatin1String("\xD0\xCF\x11\xE0"))); // an Excel 97 workbook
}

TEST_F(ViewerWindow, ACancelledExportSaysNothingAndARefusedOneSaysWhy)
{
    QPointer<frmReportViewer> viewer = Show(QStringLiteral("A"));
    ui::ModalScript modals;
    {
        ui::MessageScript messages; // no message may show
        AnswerSaveDialog(modals, QString());
        Click<QToolButton>(viewer, "imgExcel");
        EXPECT_TRUE(messages.Prompts().isEmpty());
    }
    // A cancelled dialog writes no file at all.
    EXPECT_TRUE(QDir(out.path()).isEmpty());

    // A file that cannot be written: the cashier is told, the window stays open and no file is left.
    ui::MessageScript messages;
    // One OK answer is queued for the single critical message the refused export shows.
    messages.Answer(ui::vbOK);
    AnswerSaveDialog(modals, QStringLiteral("no such folder/report.rtf"));
    Click<QToolButton>(viewer, "imgRTF");
    ASSERT_EQ(messages.Prompts().size(), 1);
    EXPECT_TRUE(messages.Prompts()[0].prompt.startsWith(QStringLiteral("Cannot write the export file")))
        << qPrintable(messages.Prompts()[0].prompt);
    EXPECT_EQ(messages.Prompts()[0].icon, ui::vbCritical);
    EXPECT_TRUE(QDir(out.path()).isEmpty());
    // A non-null QPointer means the viewer was not deleted by the failure.
    EXPECT_TRUE(viewer);
}

TEST_F(ViewerWindow, PrintClosesTheWindowAfterPrintingAndThePanelsPrintKeepsItOpen)
{
    QPointer<frmReportViewer> viewer = Show(QStringLiteral("A"));
    Click<QToolButton>(viewer, "imgPrint");
    ASSERT_EQ(Printed.size(), 1);
    // Values[0] is the Label parameter, so the print was of this viewer's report.
    EXPECT_EQ(Printed[0].Values.value(0).toString(), QStringLiteral("A"));
    // The toolbar's imgPrint prints but keeps the window and its report; cmdPrint below prints and
    // closes.
    EXPECT_TRUE(viewer && viewer->isVisible());
    EXPECT_TRUE(Current());

    Click<QPushButton>(viewer, "cmdPrint");
    EXPECT_EQ(Printed.size(), 2);
    // The close is a deferred deletion, so the QPointer only turns null after these events are
    // delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(viewer) << "the window closed";
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(ViewerWindow, APrintThatFailsIsReportedAndTheWindowStays)
{
    QPointer<frmReportViewer> viewer = Show(QStringLiteral("A"));
    // Replacing the print function makes every print throw; the error's text must reach the
    // cashier as a critical message.
    SetReportPrintFunction(
        [](reports::Report &, int) { throw reports::ReportError(QStringLiteral("No printer is installed.")); });
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("No printer is installed."));
    Click<QPushButton>(viewer, "cmdPrint");
    EXPECT_TRUE(viewer && viewer->isVisible());
    EXPECT_EQ(messages.Prompts().value(0).icon, ui::vbCritical);
}

TEST_F(ViewerWindow, ExitClosesTheWindowAndReleasesTheReport)
{
    QPointer<frmReportViewer> viewer = Show(QStringLiteral("A"));
    Find<QAction>(*viewer, QStringLiteral("mnuExit"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(viewer);
    EXPECT_EQ(Current(), nullptr);
}

// A report shown inside the main window goes with its frame: Exit (Ctrl+X) or Print leaves no empty frame over the
// other windows, and the main window's caption no longer names the report.
TEST_F(ViewerWindow, InsideTheMainWindowExitAndPrintCloseTheFrameAndTheCaptionFollows)
{
    // With a shown main window, ShowReport places the viewer in a frame of its MDI area instead of
    // a top-level window.
    frmMainCashier main;
    main.setWindowTitle(QStringLiteral("Norvane: Demo Hospital"));
    main.show();
    // Both closing commands get the same checks, each on a freshly opened report, and the
    // empty-list assertion proves the first pass left nothing behind.
    for (const char *command : {"mnuExit", "cmdPrint"}) {
        SCOPED_TRACE(command);
        OpenReport(QStringLiteral("Billing"), path, {QStringLiteral("A")});
        ShowReport(false, QStringLiteral("Daily Collection Report"), false, false);
        ASSERT_EQ(main.mdiArea()->subWindowList().size(), 1);
        // The frame is held by a QPointer so its own deletion, not just the viewer's, can be
        // checked.
        QPointer<QMdiSubWindow> frame = main.mdiArea()->subWindowList().first();
        QPointer<frmReportViewer> viewer = qobject_cast<frmReportViewer *>(frame->widget());
        ASSERT_TRUE(viewer);
        EXPECT_TRUE(frame->isMaximized());
        if (QLatin1String(command) == QLatin1String("mnuExit"))
            Find<QAction>(*viewer, QStringLiteral("mnuExit"))->trigger();
        else
            Click<QPushButton>(viewer, "cmdPrint");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(viewer);
        EXPECT_FALSE(frame) << "no empty frame stays behind";
        EXPECT_TRUE(main.mdiArea()->subWindowList().isEmpty());
        // The caption must return exactly to what was set above once the report's frame is gone.
        EXPECT_EQ(main.windowTitle(), QStringLiteral("Norvane: Demo Hospital"));
        EXPECT_EQ(Current(), nullptr);
    }
}

} // namespace
