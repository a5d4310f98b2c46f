#include "main/frmMainCashier.h"

#include "hospital/clsCurrentUser.h"
#include "hospital/clsPondrel.h"
#include "hospital/clsSivarro.h"
#include "main/FileSystemObject.h"
#include "main/HospitalSettings.h"
#include "main/MainHooks.h"
#include "main/Module1.h"
#include "main/ProgramVersion.h"
#include "main/WorkstationState.h"
#include "main/frmShow.h"
#include "main/frmSplash.h"
#include "main/modAuditLine.h"
#include "main/modCalculator.h"
#include "main/modCashOptions.h"
#include "main/modDepositEntry.h"
#include "main/modEncryption.h"
#include "main/modMenuRules.h"
#include "main/modReLogIn.h"
#include "main/modSingleInstance.h"
#include "main/modStartUp.h"
#include "main/modWindowPlacement.h"
#include "main/modWorkstationSettings.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlQuote.h"
#include "platform/settings/ProgramName.h"
#include "platform/text/Dates.h"
#include "platform/ui/Failures.h"
#include "platform/ui/HelpEngine.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLockFile>
#include <QMdiArea>
#include <QScreen>
#include <exception>

namespace {

QPointer<frmMainCashier> &TheMainWindow()
{
    static QPointer<frmMainCashier> window;
    return window;
}

const QString kHelpFileName = QStringLiteral("Norvane.html");
const QString kLoginLogName = QStringLiteral("LogIn (CASHIER):");
const QString kPrinterLX300 = QStringLiteral("EpsonLX300+");
const QString kPrinterLQ580 = QStringLiteral("EpsonLQ580+");
const QString kOtherPrinter = QStringLiteral("OtherPrinter");

} // namespace

frmMainCashier::frmMainCashier(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMainCashier"));
    setWindowTitle(ProgramName());
    TheMainWindow() = this;

    // Controls and layout.
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdiArea);
    m_menu = BuildMainMenu(*this);

    // Events. Every command, from its item, button or key, runs inside the last-resort net.
    for (QAction *item : std::as_const(m_menu.Commands)) {
        const QString name = item->objectName();
        connect(item, &QAction::triggered, this, [this, name] { ui::RunHandler([&] { RunItem(name); }); });
    }
    for (QAction *button : std::as_const(m_menu.Buttons)) {
        const QString key = button->data().toString();
        connect(button, &QAction::triggered, this,
                [this, key] { ui::RunHandler([&] { tlbCashier_ButtonClick(key); }); });
    }
    for (const QList<QAction *> &dropDown : std::as_const(m_menu.ButtonMenus)) {
        for (QAction *item : dropDown) {
            const QString key = item->data().toString();
            connect(item, &QAction::triggered, this,
                    [this, key] { ui::RunHandler([&] { tlbCashier_ButtonMenuClick(key); }); });
        }
    }
    connect(m_menu.Command1, &QAction::triggered, this,
            [this] { ui::RunHandler([&] { MainHooks::Instance().RunCommand(QStringLiteral("Command1"), *this); }); });
    // The menu's shortcuts come before a text box's own use of the key (Ctrl+C is Cash Transactions, not copy).
    qApp->installEventFilter(this);
}

frmMainCashier::~frmMainCashier()
{
    if (m_splash)
        delete m_splash.data();
}

bool frmMainCashier::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == this) {
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        for (QAction *item : std::as_const(m_menu.Commands)) {
            if (item->isEnabled() && item->isVisible() && item->shortcut() == pressed) {
                // Left unaccepted, the key goes to the shortcut rather than to the focused control.
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

frmMainCashier *frmMainCashier::Instance()
{
    return TheMainWindow().data();
}

QAction *frmMainCashier::Item(const QString &name) const
{
    return m_menu.Items.value(name);
}

QAction *frmMainCashier::ToolButton(int number) const
{
    return m_menu.Buttons.value(number - 1);
}

QAction *frmMainCashier::ToolButtonMenuItem(int number, int item) const
{
    return m_menu.ButtonMenus.value(number).value(item - 1);
}

// The start-up. Each numbered step is a step of the documented order.
bool frmMainCashier::MDIForm_Load()
{
    // 1. One running copy per user: a second one ends at once, asking nothing and writing nothing.
    m_instanceLock = TakeSingleInstanceLock();
    if (!m_instanceLock) {
        ui::MsgBox(QStringLiteral("Application is already running"), ui::vbOKOnly);
        return false;
    }

    // A cipher setting with which no password can be checked is named before the log-in refuses everyone.
    if (const QString problem = CipherSettingsProblem(); !problem.isEmpty()) {
        ui::MsgBox(problem, ui::vbOKOnly + ui::vbCritical);
        m_startUpFailed = true;
        return false;
    }

    // 2, 3.
    HelpFilePath = ProgramFolder() + QLatin1Char('\\') + kHelpFileName;
    m_isLoading = true;
    m_splash = new frmSplash;
    m_splash->show();

    WorkstationState &ws = WorkstationState::Instance();
    MainHooks &hooks = MainHooks::Instance();
    try {
        // 4 to 6. A log-in refused or abandoned ends the program without a message of its own.
        ws.CurrentUser = std::make_shared<clsCurrentUser>(CurrentUserEncipher());
        ws.CodeLookup = std::make_shared<clsPondrel>();
        ws.FileSystem = std::make_shared<FileSystemObject>();
        if (!LogIn()) {
            EndRefusedStartUp();
            return false;
        }

        // 7. The shared connection is the current user's connection object itself.
        ws.DBConnection = ws.CurrentUser->SQLConnection();
        ws.DBConnection->SetDefaultDatabase(QStringLiteral("BILLING"));

        // 8, 9.
        LoadPrintSettings();
        m_currentUserRights = ws.CurrentUser->UserRights();
        ApplyRightsLetters(m_menu, m_currentUserRights);

        // 10 to 15: the hospital settings, the code look-up, the server date, the patient listing, and the
        // billing settings row brought up to date and read.
        LoadHospitalInfo();
        SetReportFolder();
        SetUpCodeLookup();
        LoadServerDate();
        CreatePatientLookup();
        UpdateBillingHospitalInfo();
        LoadBillingSwitches();

        // 16, 17.
        ApplyFirstMenuPass(m_menu);
        ws.LoginEmployeeCode.clear();
        ws.LoginEmployeeCode = ws.CurrentUser->EmployeeCode();

        // 18. Cancel in the receipt-series dialog ends the program; a series that cannot be read fails the
        // start-up (below). What the dialog writes to the audit line waits for this run's log-in row (step 23).
        HoldCashierAuditLine();
        if (hooks.ShowReceiptSeriesOptions && !hooks.ShowReceiptSeriesOptions()) {
            EndRefusedStartUp();
            return false;
        }

        // 19 to 22.
        LoadCashOptions();
        ShowMaximized();
        m_background = frmShow::ShowIn(m_mdiArea);
        ApplyUserSettings(ws.CurrentUser->EmployeeCode(), QStringLiteral("1"));
        ApplySecondMenuPass(m_menu);

        // 23 to 25.
        WriteLogInRecord();
        ReleaseCashierAuditLine([](const std::exception &error) { ui::ShowFailure(error); });
        SetCaption();
        if (hooks.ShowDataEntry)
            hooks.ShowDataEntry(*this);

        // 26 to 28.
        if (m_splash)
            m_splash->close();
        ShowCustomerDisplay();
        if (!SequenceNumberSet()) {
            ui::MsgBox(QStringLiteral("Please contact IT Department. Cashier Sequence Number not set!"), ui::vbOKOnly);
            EndRefusedStartUp();
            return false;
        }
    } catch (const db::DbError &error) {
        ui::MsgBox(QStringLiteral("Error %1: %2").arg(error.Number).arg(error.Description), ui::vbCritical);
        m_startUpFailed = true;
        EndRefusedStartUp();
        return false;
    } catch (const std::exception &error) {
        // Any other failure of a step ends the start-up the same way rather than the program without a word.
        ui::ShowFailure(error);
        m_startUpFailed = true;
        EndRefusedStartUp();
        return false;
    }

    m_isLoading = false;
    return true;
}

// The window opens maximised; on a desktop without a window manager to maximise it, it covers the screen.
void frmMainCashier::ShowMaximized()
{
    if (QScreen *screen = this->screen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

bool frmMainCashier::LogIn()
{
    clsCurrentUser &user = *WorkstationState::Instance().CurrentUser;
    user.PasswordDeptCode = QStringLiteral("47");
    user.hwndParentForm = this;
    user.ShowMain();
    return user.Connected();
}

void frmMainCashier::LoadPrintSettings()
{
    WorkstationState &ws = WorkstationState::Instance();
    ws.DirectPrintMode = ReadDirectPrintMode();
    ws.SelectedPrinter = ReadSelectedPrinter();
    ShowPrintChecks();

    // The printer text is compared exactly; the two items not chosen keep their design state.
    if (ws.SelectedPrinter == kPrinterLX300)
        Item(QStringLiteral("mnuPrintEpsonLX300"))->setChecked(true);
    else if (ws.SelectedPrinter == kPrinterLQ580)
        Item(QStringLiteral("mnuPrintEpsonLQ580"))->setChecked(true);
    else
        Item(QStringLiteral("mnuOtherPrinter"))->setChecked(true);
}

void frmMainCashier::ShowPrintChecks()
{
    const bool directPrint = WorkstationState::Instance().DirectPrintMode;
    Item(QStringLiteral("mnuDirectPrint"))->setChecked(directPrint);
    Item(QStringLiteral("mnuViewBeforePrinting"))->setChecked(!directPrint);
}

void frmMainCashier::SetUpCodeLookup()
{
    WorkstationState &ws = WorkstationState::Instance();
    clsPondrel &lookup = *ws.CodeLookup;
    lookup.MTS_Server = ws.SiteSettings.MTSServerName;
    lookup.CompanyName = ws.SiteSettings.HospitalName;
    lookup.SearchMode = true;
    lookup.Initialize_Classes();
    lookup.Connection = ws.CurrentUser->SQLConnection();
}

void frmMainCashier::CreatePatientLookup()
{
    WorkstationState &ws = WorkstationState::Instance();
    ws.PatientLookup = std::make_shared<clsSivarro>();
    ws.PatientLookup->Hospital = ws.SiteSettings.HospitalName;
    ws.PatientLookup->Initialize_Classes();
    ws.PatientLookup->InitConnection = ws.DBConnection;
}

void frmMainCashier::WriteLogInRecord()
{
    WorkstationState &ws = WorkstationState::Instance();
    ws.LoginDateTime = text::CStr(QDateTime::currentDateTime());
    ws.LoginLogName = kLoginLogName;
    WriteUserLogin(ws.CurrentUser->SQLConnection(), ws.CurrentUser->EmployeeCode(), ws.LoginLogName, ws.LoginDateTime);
}

void frmMainCashier::SetCaption()
{
    setWindowTitle(ProgramName() + QStringLiteral(": ") + WorkstationState::Instance().SiteSettings.HospitalName +
                   QStringLiteral(" ver.") + ProgramVersion::Current().Text());
}

void frmMainCashier::ShowCustomerDisplay()
{
    if (WorkstationState::Instance().SiteSettings.ActivateDualScreen != 1)
        return;
    QAction *autoShow = Item(QStringLiteral("mnuDualAutoShow"));
    autoShow->setChecked(ReadAutoshowMenu());
    const MainHooks &hooks = MainHooks::Instance();
    if (autoShow->isChecked() && hooks.ShowTenderScreen)
        hooks.ShowTenderScreen();
}

bool frmMainCashier::SequenceNumberSet()
{
    if (WorkstationState::Instance().SiteSettings.ActivateCashierSeqORNumber != 1)
        return true;
    return CashierSequenceRowExists();
}

// A refused start-up closes the window and its children without the exit question (IsLoading is still set),
// lets go of the workstation's connections and writes no setting.
void frmMainCashier::EndRefusedStartUp()
{
    DropCashierAuditLine();
    m_mdiArea->closeAllSubWindows();
    close();
    if (m_splash)
        m_splash->close();
    WorkstationState::Instance().ReleaseConnections();
}

void frmMainCashier::closeEvent(QCloseEvent *event)
{
    bool cancel = false;
    MDIForm_Unload(&cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

void frmMainCashier::MDIForm_Unload(bool *cancel)
{
    if (m_isLoading || m_ending)
        return;
    if (ui::MsgBox(QStringLiteral("Exit Cashier System??"), ui::vbOKCancel | ui::vbQuestion,
                   QStringLiteral("Cashier System")) == ui::vbCancel) {
        *cancel = true;
        return;
    }

    // The program ends here: no other window's closing runs, and no log-out record is written.
    m_ending = true;
    WorkstationState &ws = WorkstationState::Instance();
    if (ws.DBConnection && ws.DBConnection->IsOpen())
        ws.DBConnection->Close();
    SavePrintSettings(ws.DirectPrintMode, ws.SelectedPrinter);
    ws.PatientLookup.reset();
    QCoreApplication::exit(0);
}

void frmMainCashier::ApplyUserSettings(const QString &UserID, const QString &FormType)
{
    ::ApplyUserSettings(m_menu, UserID, FormType);
}

void frmMainCashier::SaveWinSettings(QWidget *window)
{
    ::SaveWinSettings(window);
}

void frmMainCashier::tlbCashier_ButtonClick(const QString &key)
{
    const QString command = key.toUpper();
    // "&Principal OR" and "Varmina Data Entry" do nothing.
    if (command == QLatin1String("PRIN") || command == QLatin1String("VARMINA"))
        return;
    const QString item = MenuItemOfKey(command);
    if (!item.isEmpty())
        RunItem(item);
    else
        MainHooks::Instance().RunCommand(command, *this);
}

void frmMainCashier::tlbCashier_ButtonMenuClick(const QString &key)
{
    QString command = key.toUpper();
    // The drop-down "Cancel/Adjust" is the OR-cancellation button's own command.
    if (command == QLatin1String("CANCELOR"))
        command = QStringLiteral("CANCEL");
    MainHooks::Instance().RunCommand(command, *this);
}

void frmMainCashier::RunItem(const QString &name)
{
    if (name == QLatin1String("mnuFileExit"))
        close();
    else if (name == QLatin1String("mnuDirectPrint"))
        mnuDirectPrint_Click();
    else if (name == QLatin1String("mnuViewBeforePrinting"))
        mnuViewBeforePrinting_Click();
    else if (name == QLatin1String("mnuPrintEpsonLX300"))
        SelectPrinter(kPrinterLX300);
    else if (name == QLatin1String("mnuPrintEpsonLQ580"))
        SelectPrinter(kPrinterLQ580);
    else if (name == QLatin1String("mnuOtherPrinter"))
        SelectPrinter(kOtherPrinter);
    else if (name == QLatin1String("mnuDualAutoShow"))
        mnuDualAutoShow_Click();
    else if (name == QLatin1String("mnuDualRemember"))
        mnuDualRemember_Click();
    else if (name == QLatin1String("mnuHelpContents"))
        ShowHelp(ui::HELP_CONTENTS);
    else if (name == QLatin1String("mnuHelpSearchForHelpOn"))
        ShowHelp(ui::HELP_PARTIALKEY);
    else if (name == QLatin1String("mnuHelpAbout"))
        ui::MsgBox(QStringLiteral("Version ") + ProgramVersion::Current().Text(), ui::vbOKOnly);
    else if (name == QLatin1String("mnuCalculator"))
        StartCalculator();
    else if (name == QLatin1String("mnuRemit"))
        mnuRemit_Click();
    else
        MainHooks::Instance().RunCommand(name, *this);
}

// The print and printer items change the workstation state only; the exit writes them back.
void frmMainCashier::mnuDirectPrint_Click()
{
    WorkstationState::Instance().DirectPrintMode = true;
    ShowPrintChecks();
}

void frmMainCashier::mnuViewBeforePrinting_Click()
{
    WorkstationState::Instance().DirectPrintMode = false;
    ShowPrintChecks();
}

void frmMainCashier::SelectPrinter(const QString &printer)
{
    WorkstationState::Instance().SelectedPrinter = printer;
    Item(QStringLiteral("mnuPrintEpsonLX300"))->setChecked(printer == kPrinterLX300);
    Item(QStringLiteral("mnuPrintEpsonLQ580"))->setChecked(printer == kPrinterLQ580);
    Item(QStringLiteral("mnuOtherPrinter"))->setChecked(printer == kOtherPrinter);
}

// The check mark has already turned over when this runs. Unchecking leaves an open customer display open.
void frmMainCashier::mnuDualAutoShow_Click()
{
    const bool autoShow = Item(QStringLiteral("mnuDualAutoShow"))->isChecked();
    SaveAutoshowMenu(autoShow);
    const MainHooks &hooks = MainHooks::Instance();
    if (autoShow && hooks.ShowTenderScreen)
        hooks.ShowTenderScreen();
}

void frmMainCashier::mnuDualRemember_Click()
{
    const MainHooks &hooks = MainHooks::Instance();
    if (!hooks.TenderScreen)
        return;
    if (QWidget *display = hooks.TenderScreen())
        SaveWinSettings(display);
}

void frmMainCashier::ShowHelp(unsigned command)
{
    if (HelpFilePath.isEmpty()) {
        ui::MsgBox(QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."),
                   ui::vbInformation, windowTitle());
        return;
    }
    const QString error = ui::WinHelp(this, HelpFilePath, command);
    if (!error.isEmpty())
        ui::MsgBox(error, ui::vbOKOnly);
}

void frmMainCashier::ShowDailySummaryForm()
{
    MainHooks::Instance().RunCommand(QStringLiteral("mnuDailyCashReportSummary"), *this);
}

// The deposit entry's return value is not used; an error is reported after its transaction has rolled back.
void frmMainCashier::mnuRemit_Click()
{
    if (!ui::Attempt([&] { RunDepositEntry(); }))
        return;
    ui::MsgBox(QStringLiteral("OK"), ui::vbOKOnly);
}
