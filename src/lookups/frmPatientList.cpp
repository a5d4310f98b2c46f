/*
 * Builds the modal patient picker and runs its list. Show calls Form_Load, which resets the
 * result, fills the search-type combo, applies the caller's captions and first search text, and
 * runs RefreshList before the window appears. RefreshList fills the grid from the caller's query
 * template, with the check box, the combo index and the escaped search text substituted into it.
 * Enter in the search box and a click of the check box run the list again through SearchAgain.
 * Select, Enter in the grid and a double-click all end in cmdSelect_Click, which takes column 1 of
 * the current row.
 */
#include "lookups/frmPatientList.h"

#include "lookups/clsRegularPatientSearch.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/Grid.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/ShowModal.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Serves only until Form_Load puts the caller's ListCaption in the title and the banner.
const QString DesignCaption = QStringLiteral("Registered Outpatients");

} // namespace

// The flags leave a title bar with a close box and keep the size fixed.
frmPatientList::frmPatientList(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmPatientList"));
    setWindowTitle(DesignCaption);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9);
    setFont(arial);

    // Controls.
    lblLabel[0] = ui::Named(new QLabel(DesignCaption, this), QStringLiteral("lblLabel(0)"));
    // Starts from the dialog's Arial 9 font, so the banner changes only size, weight and slant.
    QFont banner = font();
    banner.setPointSizeF(9.75);
    banner.setBold(true);
    banner.setItalic(true);
    lblLabel[0]->setFont(banner);
    lblLabel[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblLabel[0]->setAutoFillBackground(true);
    lblLabel[0]->setStyleSheet(QStringLiteral("QLabel { color: #c0ffff; background-color: #0000c0; padding: 4px; }"));
    lblLabel[1] = ui::Named(new QLabel(QStringLiteral("Search"), this), QStringLiteral("lblLabel(1)"));
    cmbSearch = ui::Named(new QComboBox(this), QStringLiteral("cmbSearch"));
    QFont boldItalic = font();
    boldItalic.setBold(true);
    boldItalic.setItalic(true);
    cmbSearch->setFont(boldItalic);
    txtSearch = ui::Named(new QLineEdit(this), QStringLiteral("txtSearch"));
    lblLabel[1]->setBuddy(txtSearch);
    Frame1 = ui::Named(new QGroupBox(QStringLiteral("Patient List"), this), QStringLiteral("Frame1"));
    grdTable = ui::Named(new ui::Grid(Frame1), QStringLiteral("grdTable"));
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    chkCurrent =
        ui::Named(new QCheckBox(QStringLiteral("Current Registration Only"), Frame1), QStringLiteral("chkCurrent"));
    // Form_Load never resets this box, so a choice made in one showing carries into the next.
    chkCurrent->setChecked(true);
    cmdSelect = ui::Named(new QPushButton(QStringLiteral("&Select"), this), QStringLiteral("cmdSelect"));
    cmdClose = ui::Named(new QPushButton(QStringLiteral("&Close"), this), QStringLiteral("cmdClose"));
    // Enter belongs to the search box and the grid: no button is pressed by it unless it has the focus.
    cmdSelect->setAutoDefault(false);
    cmdClose->setAutoDefault(false);

    // Layout.
    // clang-format off
    auto *search = new QHBoxLayout;
    search->addWidget(lblLabel[1]);
    search->addWidget(cmbSearch);
    search->addWidget(txtSearch, 1);
    auto *frame = new QVBoxLayout(Frame1);
    frame->addWidget(grdTable, 1);
    frame->addWidget(chkCurrent);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblLabel[0]);
    layout->addLayout(search);
    layout->addWidget(Frame1, 1);
    layout->addLayout(buttons);
    setFixedSize(ui::Twips(9255), ui::Twips(7065));
    // clang-format on

    // Events.
    ui::OnKeyDown(txtSearch, [this](int &keyCode, int shift) { txtSearch_KeyDown(keyCode, shift); });
    ui::OnKeyPress(txtSearch, [this](int &keyAscii) { txtSearch_KeyPress(keyAscii); });
    ui::OnKeyDown(grdTable, [this](int &keyCode, int shift) { grdTable_KeyDown(keyCode, shift); });
    // A double-click anywhere on the grid, as the old grid's DblClick: the press before it has already made
    // the row under the pointer current.
    grdTable->viewport()->installEventFilter(this);
    ui::OnClick(chkCurrent, [this] { chkCurrent_Click(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    // Centring runs after setFixedSize, so it works from the final size.
    ui::CenterOnScreen(this);
}

frmPatientList::~frmPatientList() = default;

// The replacements run in order on the caller's template. For example, "@c=#1,@t=#2,@s='#3'" with
// "1", "0" and "SMITH" gives "@c=1,@t=0,@s='SMITH'".
QString frmPatientList::spPatientList(const QString &strCurrent, const QString &strType,
                                      const QString &strCriteria) const
{
    QString text = m_patientQuery;
    text.replace(QStringLiteral("#1"), strCurrent);
    text.replace(QStringLiteral("#2"), strType);
    text.replace(QStringLiteral("#3"), strCriteria);
    return text;
}

void frmPatientList::Show()
{
    // The first search runs inside Form_Load without ui::Attempt, so a database error leaves Show
    // before the window opens.
    Form_Load();
    ui::ShowModal(this);
}

void frmPatientList::Form_Load()
{
    // These are cleared before the list runs, so a failed load or a closed window leaves Valid
    // false and ResultCode empty.
    m_resultCode.clear();
    m_valid = false;
    // The combo is cleared first, or each Show would append the two items again. Index 0 ("Last
    // Name") becomes "#2" = "0" and index 1 becomes "1".
    cmbSearch->clear();
    cmbSearch->addItem(QStringLiteral("Last Name"));
    cmbSearch->addItem(QStringLiteral("Admission #"));
    cmbSearch->setCurrentIndex(0);
    setWindowTitle(m_listCaption);
    // The trailing spaces keep the right-aligned banner text off the label's edge.
    lblLabel[0]->setText(m_listCaption + QStringLiteral("    "));
    // A hidden box stays checked: the list still asks for current registrations only.
    chkCurrent->setVisible(!m_currentCaption.isEmpty());
    if (!m_currentCaption.isEmpty())
        chkCurrent->setText(m_currentCaption);
    txtSearch->setText(m_patientRecord);
    RefreshList();
}

void frmPatientList::Form_Activate()
{
    // Focus is given only to a shown box.
    if (txtSearch->isVisible())
        txtSearch->setFocus();
}

bool frmPatientList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grdTable->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        grdTable_DblClick();
        // Returning true keeps the double-click from reaching the grid.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool frmPatientList::event(QEvent *event)
{
    // The base handles the event first, so focus is set once activation is done. The base's result
    // is returned unchanged.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return handled;
}

void frmPatientList::RefreshList()
{
    // The hourglass lasts until RefreshList returns or throws.
    ui::Hourglass hourglass;
    // For example, with the box checked and "Admission #" chosen, "#1" becomes "1" and "#2"
    // becomes "1".
    const QString current = chkCurrent->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    const QString type = QString::number(cmbSearch->currentIndex());
    // The query holds the quotes around "#3": the text goes in with its apostrophes doubled.
    const QString criteria = db::SqlEscape(text::Trim(txtSearch->text()));
    const QString listText = spPatientList(current, type, criteria);

    grdTable->setUpdatesEnabled(false);
    int found = 0;
    try {
        found = FillPatientList(*grdTable->Model(), listText);
    } catch (...) {
        // Updates are turned back on before rethrowing, so a failed fill doesn't leave the grid
        // frozen.
        grdTable->setUpdatesEnabled(true);
        throw;
    }
    if (found == 0) {
        // An empty result leaves a header row and one blank row.
        grdTable->Clear();
        grdTable->SetRows(2);
    }
    FormatPatientGrid();
    grdTable->setUpdatesEnabled(true);
    // This runs after FormatPatientGrid, which had just disabled Select. Select is enabled only
    // when the fill found rows.
    cmdSelect->setEnabled(found > 0);
}

void frmPatientList::FormatPatientGrid()
{
    cmdSelect->setEnabled(false);
    grdTable->SetFixedRows(1);
    grdTable->SetFixedCols(1);
    grdTable->SetCols(6);
    // The widths are in twips, with the narrow column 0 as the fixed marker column.
    const int widths[] = {200, 1000, 2000, 2000, 2000, 1500};
    for (int col = 0; col < 6; ++col)
        grdTable->SetColWidth(col, widths[col]);
}

void frmPatientList::txtSearch_KeyDown(int &keyCode, int)
{
    if (keyCode != ui::vbKeyDown)
        return;
    // Row 1 is the first data row, or the blank row when nothing was found.
    grdTable->SetRow(1);
    if (grdTable->isVisible())
        grdTable->setFocus();
    // Setting keyCode to 0 consumes the key, so the box doesn't also handle Down.
    keyCode = 0;
}

void frmPatientList::txtSearch_KeyPress(int &keyAscii)
{
    // Typed letters reach the box in upper case.
    keyAscii = ui::UpperCaseKeyAscii(keyAscii);
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        SearchAgain();
    }
}

// A search typed in the open list: one that fails is shown, and the list stays as it was for another try. (The
// first search, made as the list opens, reaches the code that shows the list.)
void frmPatientList::SearchAgain()
{
    ui::Attempt([this] { RefreshList(); }, windowTitle());
}

void frmPatientList::grdTable_KeyDown(int &keyCode, int)
{
    // Enter on an empty list (Select disabled) passes through untouched.
    if (keyCode == ui::vbKeyReturn && cmdSelect->isEnabled()) {
        keyCode = 0;
        cmdSelect_Click();
    }
}

void frmPatientList::grdTable_DblClick()
{
    if (cmdSelect->isEnabled())
        cmdSelect_Click();
}

void frmPatientList::chkCurrent_Click()
{
    SearchAgain();
}

void frmPatientList::cmdSelect_Click()
{
    m_valid = true;
    // Column 1 is read because column 0 is the fixed marker column.
    m_resultCode = grdTable->TextMatrix(grdTable->Row(), 1);
    accept();
}

void frmPatientList::cmdClose_Click()
{
    m_valid = false;
    // QDialog::reject is called directly, since this class's reject calls back into
    // cmdClose_Click.
    QDialog::reject();
}

void frmPatientList::reject()
{
    // Esc and the close box both clear Valid the same way as Close.
    cmdClose_Click();
}
