#pragma once

#include "main/modMainMenu.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class QAction;
class QLockFile;
class QMdiArea;
class frmShow;
class frmSplash;

// The program's main window: the multiple-document frame whose menu bar and tool bar (tlbCashier) open every
// function of the workstation. Loading it (MDIForm_Load) is the whole start-up; closing it (MDIForm_Unload) is
// the shutdown. Commands of later subsystems run through MainHooks (MainHooks.h).
class frmMainCashier : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMainCashier(QWidget *parent = nullptr);
    ~frmMainCashier() override;

    // The window while it exists (there is one per program); null before and after.
    static frmMainCashier *Instance();

    QMdiArea *mdiArea() const { return m_mdiArea; }

    // The start-up, step by step: the single-instance test, the log-in, the shared connection, the workstation
    // and hospital settings with the switch-column migration, the receipt-series dialog, the cashier options,
    // the menu rules and rights, the log-in record, the caption, the first receipt-entry window, the customer
    // display and the sequence-number check. True when the program runs on; false when the start-up ended it
    // (a second copy, a log-in refused or abandoned, Cancel in the receipt-series dialog, the sequence number
    // missing, a database error): the window and its children are then closed without the exit question and
    // without writing a setting. Only a start-up that got past the receipt-series dialog writes the log-in
    // record.
    bool MDIForm_Load();
    // True when the start-up ended on a failure (a database error or another error of a step, the receipt series
    // that could not be read among them), shown before it ended; false when it ended by a refusal or a choice
    // (a second copy, the log-in, Cancel in the receipt-series dialog, the sequence number missing). The program
    // ends with the status 1 after a failure and 0 otherwise.
    bool StartUpFailed() const { return m_startUpFailed; }

    // The shutdown, run when the window is asked to close: while loading it closes without a question;
    // otherwise it asks "Exit Cashier System??", and on OK closes the shared connection, writes the print
    // settings back and ends the program. Cancel sets *cancel and keeps the window open.
    void MDIForm_Unload(bool *cancel);

    // True from the first step of a start-up that passed the single-instance test to its last step.
    bool IsLoading() const { return m_isLoading; }
    // The program's folder, a backslash and the help file's name.
    QString HelpFilePath;
    // The rights letters of the start-up's log-in; a re-log-in does not change them.
    QString CurrentUserRights() const { return m_currentUserRights; }
    void SetCurrentUserRights(const QString &rights) { m_currentUserRights = rights; }

    // The menu and tool-bar rights of the user's row (tbFinancialUserSettings), for the module code.
    void ApplyUserSettings(const QString &UserID, const QString &FormType);
    // Stores the window's placement under its caption (Remember Settings uses it for the customer display).
    void SaveWinSettings(QWidget *window);

    // The items by name (a submenu by its menu action), the tool-bar buttons by number from 1 and their
    // drop-down items by number from 1; null when there is none.
    QAction *Item(const QString &name) const;
    QAction *ToolButton(int number) const;
    QAction *ToolButtonMenuItem(int number, int item) const;
    MainMenu &Menu() { return m_menu; }

    // The tool bar's commands by key, matched in upper case.
    void tlbCashier_ButtonClick(const QString &key);
    void tlbCashier_ButtonMenuClick(const QString &key);

    // Runs what the Daily Cash Report Summary item has registered.
    void ShowDailySummaryForm();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Start-up steps that belong to the window.
    bool LogIn();
    void ShowMaximized();
    void LoadPrintSettings();
    void SetUpCodeLookup();
    void CreatePatientLookup();
    void WriteLogInRecord();
    void SetCaption();
    void ShowCustomerDisplay();
    bool SequenceNumberSet();
    void EndRefusedStartUp();

    // Menu commands of the window's own.
    void RunItem(const QString &name);
    void mnuDirectPrint_Click();
    void mnuViewBeforePrinting_Click();
    void SelectPrinter(const QString &printer);
    void mnuDualAutoShow_Click();
    void mnuDualRemember_Click();
    void ShowPrintChecks();
    // Help Contents (HELP_CONTENTS) and Search For Help On (HELP_PARTIALKEY).
    void ShowHelp(unsigned command);
    void mnuRemit_Click();

    MainMenu m_menu;
    QMdiArea *m_mdiArea = nullptr;
    QPointer<frmSplash> m_splash;
    QPointer<frmShow> m_background;
    std::unique_ptr<QLockFile> m_instanceLock;
    bool m_isLoading = false;
    bool m_startUpFailed = false;
    bool m_ending = false;
    QString m_currentUserRights;
};
