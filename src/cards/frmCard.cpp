/*
 * Shows the card types in a grid and lets the user add a new card or edit a listed one. The
 * enabled state of the buttons and boxes works as the window's mode. After loading, the window is
 * read-only. Clicking a row fills the boxes and enables EDIT. ADD NEW or EDIT unlocks the name and
 * status. SAVE sends the ID, name, active flag and exemption to clsCardFile::SaveCard and then
 * lists the cards again. CANCEL locks and empties the boxes. Every database call goes through
 * ui::Attempt, so a failure leaves the window in the state it was in before the call.
 */
#include "cards/frmCard.h"

#include "cards/clsCardFile.h"
#include "main/WorkstationState.h"
#include "platform/settings/Settings.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/Grid.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowKit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// When the current user has no connection of their own, the shared connection is used instead.
db::Connection &UserConnection()
{
    if (const db::ConnectionPtr connection = CurrentUserConnection())
        return *connection;
    return SharedConnection();
}

} // namespace

frmCard::frmCard(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCard"));
    setWindowTitle(QStringLiteral("Card Build File"));

    // Controls.
    grdCard = ui::Named(new ui::Grid(this), QStringLiteral("grdCard"));
    Frame1 = ui::Named(new QGroupBox(QStringLiteral("Card Information"), this), QStringLiteral("Frame1"));
    txtCardID = ui::Named(new QLineEdit, QStringLiteral("txtCardID"));
    // The ID box is only ever filled by code, either from a list row or with "NEW". It is locked
    // both as read-only and as disabled.
    txtCardID->setReadOnly(true);
    txtCardID->setEnabled(false);
    txtCardName = ui::Named(new QLineEdit, QStringLiteral("txtCardName"));
    // Card names longer than 50 characters cannot be typed into this box.
    txtCardName->setMaxLength(50);
    chkVat = ui::Named(new QCheckBox(QStringLiteral("WTax Exempted")), QStringLiteral("chkVat"));
    Frame2 = ui::Named(new QGroupBox(QStringLiteral("Status")), QStringLiteral("Frame2"));
    optActive = ui::Named(new QRadioButton(QStringLiteral("Active")), QStringLiteral("optActive"));
    optInActive = ui::Named(new QRadioButton(QStringLiteral("InActive")), QStringLiteral("optInActive"));
    cmdAdd = ui::Named(new QPushButton(QStringLiteral("&ADD NEW")), QStringLiteral("cmdAdd"));
    cmdEdit = ui::Named(new QPushButton(QStringLiteral("&EDIT")), QStringLiteral("cmdEdit"));
    cmdSave = ui::Named(new QPushButton(QStringLiteral("&SAVE")), QStringLiteral("cmdSave"));
    cmdCancel = ui::Named(new QPushButton(QStringLiteral("&CANCEL")), QStringLiteral("cmdCancel"));
    cmdClose = ui::Named(new QPushButton(QStringLiteral("&CLOSE")), QStringLiteral("cmdClose"));
    // Without this, a focused button would become the dialog's default, and Enter in the name box
    // would press it.
    for (QPushButton *button : {cmdAdd, cmdEdit, cmdSave, cmdCancel, cmdClose})
        button->setAutoDefault(false);

    // Layout.
    // clang-format off
    auto *status = new QHBoxLayout(Frame2);
    status->addWidget(optActive);
    status->addWidget(optInActive);

    auto *fields = new QFormLayout;
    ui::AddRow(fields, QStringLiteral("Card ID:"), txtCardID, QStringLiteral("txtCardID"));
    ui::AddRow(fields, QStringLiteral("Card Name:"), txtCardName, QStringLiteral("txtCardName"));
    auto *information = new QVBoxLayout(Frame1);
    information->addLayout(fields);
    information->addWidget(chkVat);
    information->addWidget(Frame2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grdCard, 1);
    layout->addWidget(Frame1);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdAdd, cmdEdit, cmdSave, cmdCancel, cmdClose}));
    // clang-format on
    resize(ui::Twips(7200), ui::Twips(6600));

    // Events.
    connect(grdCard, &QAbstractItemView::clicked, this, [this] { grdCard_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // Every key typed into the name box passes through SQLType before it lands, so the name is
    // typed in upper case.
    ui::OnKeyPress(txtCardName, [](int &KeyAscii) { KeyAscii = SQLType(KeyAscii); });

    // Form_Load runs before setFixedSize. The size set by the resize above then becomes the fixed
    // size of the window.
    Form_Load();
    setFixedSize(size());
    ui::CenterOnScreen(this);
}

void frmCard::Form_Load()
{
    // InitGrid must come first. LoadCard relies on its fixed header row and fixed first column,
    // and only widens the grid beyond InitGrid's five columns.
    InitGrid();
    LoadCard();
    // This is the read-only state. Only ADD NEW and CLOSE stay usable until a row is clicked.
    txtCardID->setEnabled(false);
    txtCardName->setEnabled(false);
    Frame2->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdCancel->setEnabled(false);
    cmdEdit->setEnabled(false);
}

void frmCard::InitGrid()
{
    grdCard->SetFixedRows(1);
    grdCard->SetFixedCols(1);
    grdCard->SetCols(5);
    // Column 0 is the narrow fixed column. Columns 1 to 4 hold the ID, name, status and the extra
    // column.
    const int widths[] = {250, 1000, 3000, 1200, 1200};
    for (int col = 0; col < 5; ++col)
        grdCard->SetColWidth(col, widths[col]);
}

void frmCard::LoadCard()
{
    clsCardFile::CardList cards;
    // If the load fails, the grid and the boxes keep whatever they showed before.
    if (!ui::Attempt([&] { cards = clsCardFile::LoadCards(UserConnection()); }))
        return;
    if (cards.Rows.isEmpty())
        return; // nothing to show: the grid and the boxes stay as they are

    // The grid shows the result: its columns after the fixed one, its rows after the header.
    grdCard->SetRows(1 + int(cards.Rows.size()));
    // The grid never shrinks below InitGrid's five columns. For example, 6 result columns give 7
    // grid columns, while 2 result columns still leave 5 columns, the unused ones blank.
    grdCard->SetCols(qMax(5, 1 + int(cards.Columns.size())));
    for (int col = 0; col < cards.Columns.size(); ++col)
        grdCard->SetTextMatrix(0, col + 1, cards.Columns[col]);
    for (int row = 0; row < cards.Rows.size(); ++row) {
        for (int col = 0; col < cards.Rows[row].size(); ++col)
            grdCard->SetTextMatrix(row + 1, col + 1, cards.Rows[row][col]);
    }
    // After every successful load the boxes show the first card, even though no row is selected
    // and EDIT stays disabled.
    ShowCard(1);
}

// The boxes show the card of a list row: its ID, name, status and, when the list carries it, its exemption, so
// that a card saved untouched keeps every value it had.
void frmCard::ShowCard(int row)
{
    // The columns are fixed by position: column 1 is the ID, 2 is the name and 3 is the status.
    txtCardID->setText(grdCard->TextMatrix(row, 1));
    txtCardName->setText(grdCard->TextMatrix(row, 2));
    // Only the exact text "True" means active. "False", "1" or an empty cell all select InActive.
    const bool active = grdCard->TextMatrix(row, 3) == QLatin1String("True");
    optActive->setChecked(active);
    optInActive->setChecked(!active);
    // The exemption column is found by comparing header names without regard to case. If no header
    // matches, the checkbox keeps its previous state.
    for (int col = 4; col < grdCard->Cols(); ++col) {
        if (grdCard->TextMatrix(0, col).compare(clsCardFile::WTaxExemptedColumn, Qt::CaseInsensitive) == 0)
            chkVat->setChecked(settings::SettingBoolean(grdCard->TextMatrix(row, col), false));
    }
}

void frmCard::ClearData()
{
    txtCardID->setText(QStringLiteral("NEW"));
    txtCardName->clear();
    optActive->setChecked(true);
    chkVat->setChecked(false);
}

int frmCard::SQLType(int KeyAscii)
{
    // The key code is narrowed to 16 bits before it is upper-cased.
    return ui::UpperCaseKey(qint16(KeyAscii));
}

void frmCard::grdCard_Click()
{
    const int row = grdCard->Row();
    // Clicks on the header row or outside the rows are ignored, and the buttons do not change.
    if (row < 1 || row >= grdCard->Rows())
        return;
    cmdEdit->setEnabled(true);
    // A click always leaves SAVE disabled, so changes can only be saved after EDIT is pressed.
    cmdSave->setEnabled(false);
    ShowCard(row);
}

void frmCard::cmdAdd_Click()
{
    // The ID box now holds "NEW", and that text is what SaveCard receives for an added card.
    ClearData();
    cmdSave->setEnabled(true);
    txtCardName->setEnabled(true);
    Frame2->setEnabled(true);
    cmdCancel->setEnabled(true);
    cmdAdd->setEnabled(false);
    cmdEdit->setEnabled(false);
    txtCardName->setFocus();
}

// EDIT keeps the values ShowCard placed in the boxes. Only the locks are lifted.
void frmCard::cmdEdit_Click()
{
    cmdSave->setEnabled(true);
    txtCardName->setEnabled(true);
    cmdCancel->setEnabled(true);
    Frame2->setEnabled(true);
    cmdAdd->setEnabled(false);
    cmdEdit->setEnabled(false);
}

void frmCard::cmdSave_Click()
{
    if (!ui::Attempt([&] {
            // The ID and the name are passed exactly as the boxes hold them, without trimming.
            clsCardFile::SaveCard(UserConnection(), txtCardID->text(), txtCardName->text(), optActive->isChecked(),
                                  chkVat->isChecked());
        }))
        return;
    // The reload puts the first card into the boxes, and ClearData then replaces it with "NEW".
    // The boxes therefore end up blank.
    LoadCard();
    ClearData();
    cmdSave->setEnabled(false);
    cmdCancel->setEnabled(false);
    cmdAdd->setEnabled(true);
    Frame2->setEnabled(false);
}

// Cancel empties both boxes, leaving no "NEW" in the ID box, and returns to the locked state.
void frmCard::cmdCancel_Click()
{
    cmdAdd->setEnabled(true);
    txtCardName->setEnabled(false);
    txtCardID->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdEdit->setEnabled(false);
    Frame2->setEnabled(false);
    cmdCancel->setEnabled(false);
    txtCardID->clear();
    txtCardName->clear();
}

void frmCard::cmdClose_Click()
{
    // Close and the window's close button both end the dialog through reject.
    reject();
}
