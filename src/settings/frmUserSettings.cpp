/*
 * Edits one employee's rights for one module through 47 numbered check boxes spread over three
 * tabs, of which only the form type's tab is enabled. A search fills the ID and name boxes and
 * m_userID, enables the tab's boxes and loads the stored ones. OK builds flags from the tab's
 * boxes, saves them under m_userID, then resets the window for the next user. m_userID gates
 * saving: a successful search sets it, while user edits, an emptied ID box and failed reads clear
 * it.
 */
#include "settings/frmUserSettings.h"

#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"
#include "settings/clsUserSettings.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace usersettings;

namespace {

// The caption of a rights box, from the flag that stores it.
QString BoxCaption(int box)
{
    // Looks the box up in every flag's list of boxes; a box that no flag lists gets the caption
    // "Check All".
    for (const RightFlag &flag : RightFlags()) {
        for (int b : flag.Box) {
            if (b == box)
                return QString::fromLatin1(flag.Caption);
        }
    }
    return QStringLiteral("Check All");
}

// The tab's OK and Cancel buttons in the optOptions array.
int OkButton(Tab tab)
{
    // Indexed by Tab: the first tab's OK is optOptions(2), the second's optOptions(0) and the
    // third's optOptions(4), and each Cancel is the next index up, so even indexes are OK and odd
    // ones Cancel, which optOptions_Click relies on.
    static const int buttons[TabCount] = {2, 0, 4};
    return buttons[tab];
}

int CancelButton(Tab tab)
{
    return OkButton(tab) + 1;
}

const QString SavedMessages[TabCount] = {
    QStringLiteral("Cashier Settings has been successfully saved."),
    QStringLiteral("Billing Settings has been successfully saved."),
    QStringLiteral("DELK Settings has been successfully saved."),
};

} // namespace

frmUserSettings::frmUserSettings(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUserSettings"));
    setWindowTitle(QStringLiteral("Financial User Settings"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // The box indexes are fixed, because the flags, RightsBoxes and CheckAllBox all refer to boxes
    // by these numbers.
    for (int i = 0; i < 47; ++i)
        chkCashier[i] = ui::Named(new QCheckBox(BoxCaption(i)), QStringLiteral("chkCashier(%1)").arg(i));
    for (int i = 0; i < 6; ++i) {
        // Even indexes get the OK caption and odd ones Cancel, matching OkButton and CancelButton.
        const bool ok = i % 2 == 0;
        optOptions[i] = ui::Named(new QPushButton(ok ? QStringLiteral("&OK    ") : QStringLiteral("&Cancel")),
                                  QStringLiteral("optOptions(%1)").arg(i));
    }
    txtFileValue[0] = ui::Named(new QLineEdit, QStringLiteral("txtFileValue(0)"));
    txtFileValue[0]->setMaxLength(50);
    txtFileValue[1] = ui::Named(new QLineEdit, QStringLiteral("txtFileValue(1)"));
    // The name box is filled only by the search: it is read-only and takes focus only by click, so
    // Tab skips it.
    txtFileValue[1]->setReadOnly(true);
    txtFileValue[1]->setFocusPolicy(Qt::ClickFocus);
    cmdHeld = ui::Named(new QPushButton(QStringLiteral("...")), QStringLiteral("cmdHeld"));
    cmdHeld->setAutoDefault(false);
    cmdHeld->setFixedWidth(32);
    tabSettings = ui::Named(new QTabWidget, QStringLiteral("tabSettings"));

    // clang-format off
    auto *userFrame = new QGroupBox(QStringLiteral(" USER INFO "));
    auto *userRow = new QHBoxLayout(userFrame);
    userRow->addWidget(new QLabel(QStringLiteral(" User ID")));
    userRow->addWidget(txtFileValue[0], 1);
    userRow->addWidget(cmdHeld);
    userRow->addWidget(txtFileValue[1], 2);

    // Each tab: its boxes in two columns, its "Check All" box, its OK and Cancel.
    const QList<QList<int>> tabBoxes = {
        {0, 1, 2, 3, 4, 5, 6, 7, 42, 43, 44, 45},
        {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
        {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41},
    };
    const QStringList tabNames = {QStringLiteral("CASHIER"), QStringLiteral("BILLING"), QStringLiteral("DELK")};
    for (int tab = 0; tab < TabCount; ++tab) {
        auto *page = new QWidget;
        auto *grid = new QGridLayout(page);
        const QList<int> &boxes = tabBoxes[tab];
        // Rounded up so the first column is the longer one; for example, the third tab's 15 boxes
        // give half = 8, placing boxes 0 to 7 in column 0 and boxes 8 to 14 in rows 0 to 6 of
        // column 1.
        const int half = int(boxes.size() + 1) / 2;
        for (int i = 0; i < boxes.size(); ++i)
            grid->addWidget(chkCashier[boxes[i]], i % half, i / half);
        // The check-all box, the separator and the buttons take the rows below the longer column.
        grid->addWidget(chkCashier[CheckAllBox(Tab(tab))], half, 0);
        grid->addWidget(ui::Separator(page), half + 1, 0, 1, 2);
        grid->addLayout(ui::ButtonRow({optOptions[OkButton(Tab(tab))], optOptions[CancelButton(Tab(tab))]}), half + 2, 0, 1, 2);
        tabSettings->addTab(page, tabNames[tab]);
    }

    auto *hint = new QLabel(QStringLiteral("Select the desired options by clicking on the Check Box then Click OK or "
                                           "Press Alt + O to save changes otherwise Click Cancel or Press Alt + C "
                                           "to Close Form."));
    hint->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(userFrame);
    layout->addWidget(tabSettings);
    layout->addWidget(chkCashier[46]);
    layout->addWidget(hint);
    // clang-format on

    ui::OnKeyPress(txtFileValue[0], [this](int &keyAscii) { txtFileValue_KeyPress(0, keyAscii); });
    ui::OnKeyPress(txtFileValue[1], [this](int &keyAscii) { txtFileValue_KeyPress(1, keyAscii); });
    ui::OnChange(txtFileValue[0], [this] { txtFileValue_Change(0); });
    // textEdited fires only on the user's own typing, not on setText, so the search writing the
    // found ID into the box does not undo itself.
    connect(txtFileValue[0], &QLineEdit::textEdited, this, [this] { txtUserID_Edited(); });
    connect(cmdHeld, &QPushButton::clicked, this, [this] { cmdHeld_Click(); });
    for (int i = 0; i < 47; ++i)
        ui::OnClick(chkCashier[i], [this, i] { chkCashier_Click(i); });
    for (int i = 0; i < 6; ++i)
        connect(optOptions[i], &QPushButton::clicked, this, [this, i] { optOptions_Click(i); });

    // Runs here with an empty form type; SetFormType runs it again once the type is known.
    Form_Load();
}

void frmUserSettings::SetFormType(const QString &formType)
{
    m_formType = formType;
    Form_Load();
}

void frmUserSettings::Form_Load()
{
    // All tabs start disabled, and only the form type's tab is turned back on; with no matching
    // form type none is.
    for (int tab = 0; tab < TabCount; ++tab)
        tabSettings->setTabEnabled(tab, false);
    if (const std::optional<Tab> tab = TabOfFormType(m_formType)) {
        tabSettings->setTabEnabled(*tab, true);
        tabSettings->setCurrentIndex(*tab);
    }
    EnableModuleRights(false);
}

bool frmUserSettings::event(QEvent *event)
{
    // The base handler runs first; on WindowActivate the user ID box then gets focus, each time
    // the window becomes active.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return handled;
}

void frmUserSettings::Form_Activate()
{
    txtFileValue[0]->setFocus();
}

void frmUserSettings::EnableModuleRights(bool enable)
{
    const std::optional<Tab> tab = TabOfFormType(m_formType);
    if (!tab)
        return;
    const QList<int> boxes = RightsBoxes(*tab);
    for (int box : boxes) {
        chkCashier[box]->setEnabled(enable);
        // Boxes are cleared on enable too, so a new search starts with every box off before
        // LoadUserSettings checks the stored ones; enabling after loading would wipe them.
        chkCashier[box]->setChecked(false);
    }
    chkCashier[CheckAllBox(*tab)]->setEnabled(enable);
    optOptions[OkButton(*tab)]->setEnabled(enable);
}

void frmUserSettings::LoadUserSettings(const QString &userID)
{
    const std::optional<Tab> tab = TabOfFormType(m_formType);
    if (!tab)
        return;
    // Keys are box indexes into chkCashier and values are their checked state; with no row, the
    // boxes stay as EnableModuleRights left them.
    const std::optional<QHash<int, bool>> boxes = usersettings::LoadUserSettings(userID, *tab);
    if (!boxes)
        return;
    for (auto it = boxes->cbegin(); it != boxes->cend(); ++it)
        chkCashier[it.key()]->setChecked(it.value());
}

void frmUserSettings::txtFileValue_KeyPress(int Index, int &keyAscii)
{
    if (keyAscii != ui::vbKeyReturn)
        return;
    keyAscii = 0;
    // Enter is consumed in both boxes, but only the user ID box starts a search.
    if (Index == 0)
        SearchUser();
}

void frmUserSettings::txtFileValue_Change(int Index)
{
    // Only an emptied user ID box resets the name, the user and the rights here; other edits go
    // through txtUserID_Edited.
    if (Index != 0 || !txtFileValue[0]->text().trimmed().isEmpty())
        return;
    txtFileValue[1]->clear();
    m_userID.clear();
    EnableModuleRights(false);
}

// The user's own edit (not the search writing the box) lets go of the user found.
void frmUserSettings::txtUserID_Edited()
{
    if (m_userID.isEmpty())
        return;
    m_userID.clear();
    EnableModuleRights(false);
}

void frmUserSettings::cmdHeld_Click()
{
    SearchUser();
}

void frmUserSettings::SearchUser()
{
    if (txtFileValue[0]->text().trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("Please enter Employee ID or First Few Letters of Last Name to Search."),
                   ui::vbInformation, QStringLiteral("Information"));
        txtFileValue[0]->setFocus();
        return;
    }
    const bool read = ui::Attempt(
        [&] {
            // The search text is passed untrimmed, together with the form type's department code.
            const std::optional<FoundUser> user =
                SearchFinancialUser(DepartmentCode(m_formType), txtFileValue[0]->text());
            if (!user) {
                ui::MsgBox(QStringLiteral("Employee(s) not found."), ui::vbCritical, QStringLiteral("Message"));
                txtFileValue[0]->clear();
                txtFileValue[0]->setFocus();
                return;
            }
            // The typed search text is replaced by the found ID, and m_userID is set before the
            // rights are enabled and loaded.
            txtFileValue[0]->setText(user->EmployeeID);
            txtFileValue[1]->setText(user->EmployeeName);
            m_userID = user->EmployeeID;
            EnableModuleRights(true);
            LoadUserSettings(m_userID);
        },
        QStringLiteral("Warning!"));
    if (!read) {
        // Rights that could not be read are not offered for saving: OK would save every one of them as off.
        m_userID.clear();
        EnableModuleRights(false);
    }
}

void frmUserSettings::chkCashier_Click(int Index)
{
    // Boxes 8, 9 and 26 are the three tabs' check-all boxes; a click on any other box changes
    // nothing else.
    Tab tab;
    if (Index == 8)
        tab = CashierTab;
    else if (Index == 9)
        tab = BillingTab;
    else if (Index == 26)
        tab = DelkTab;
    else
        return;
    const bool checked = chkCashier[Index]->isChecked();
    for (int box : RightsBoxes(tab))
        chkCashier[box]->setChecked(checked);
}

void frmUserSettings::optOptions_Click(int Index)
{
    // Odd indexes are the Cancel buttons and close the window; even indexes are OK and save.
    if (Index % 2 == 1) {
        close();
        return;
    }
    Save();
}

bool frmUserSettings::SaveUserSettings()
{
    const std::optional<Tab> tab = TabOfFormType(m_formType);
    // Nothing is saved without a known tab and a user from a successful search.
    if (!tab || m_userID.isEmpty())
        return false;
    const Flags flags = FlagsOfTab(*tab, [this](int box) { return chkCashier[box]->isChecked(); });
    // A thrown save error is handled by ui::Attempt and gives false, so Save shows no success
    // message.
    if (!ui::Attempt([&] { usersettings::SaveUserSettings(m_userID, flags, ModuleCode(m_formType)); },
                     QStringLiteral("Warning!")))
        return false;
    return true;
}

void frmUserSettings::Save()
{
    const std::optional<Tab> tab = TabOfFormType(m_formType);
    if (!tab || !SaveUserSettings())
        return;
    ui::MsgBox(SavedMessages[*tab], ui::vbInformation, QStringLiteral("Message"));
    const QString moduleCode = ModuleCode(m_formType);
    // The rights are saved: a menu that cannot be read again is told, and the window goes on.
    if (m_userID == CurrentUserEmployeeCode()) {
        // The main window's rights are re-applied only when the saved user is the logged-in one,
        // and only if that window exists.
        if (frmMainCashier *main = frmMainCashier::Instance())
            ui::Attempt([&] { main->ApplyUserSettings(CurrentUserEmployeeCode(), moduleCode); },
                        QStringLiteral("Warning!"));
    }
    // The window is reset for the next user: boxes emptied, check-all off and rights disabled, so
    // OK stays off until a new search succeeds.
    txtFileValue[0]->clear();
    txtFileValue[1]->clear();
    chkCashier[CheckAllBox(*tab)]->setChecked(false);
    EnableModuleRights(false);
    txtFileValue[0]->setFocus();
}
