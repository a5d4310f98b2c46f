/*
 * Lists out-patients for cashier clearance in a read-only grid and prints a clearance slip for the
 * chosen row. Show runs Form_Load, centres the window on its screen and shows it modally.
 * Form_Load resets the grid to five columns, clears the search box and runs the first search with
 * empty text. cmdSearch_Click fills the rows from LoadOPDClearancePatients and sets m_hasPatients.
 * PrintSlip checks that flag before opening the slip report through the OPDClearanceSlipRunner
 * callbacks. The OPDCLEARANCE command creates a new window on the stack for each showing.
 */
#include "controls/frmOPDClearance.h"

#include "controls/modOPDClearance.h"
#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/Grid.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/ShowModal.h"
#include "platform/ui/WindowKit.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

frmOPDClearance::frmOPDClearance(QWidget *parent)
    : QDialog(parent)
{
    // Controls.
    setObjectName(QStringLiteral("frmOPDClearance"));
    ui::SetCaption(this, QString());
    // setWindowFlags replaces the flags given to the constructor. CustomizeWindowHint with no
    // title or close hint turns off the default title-bar decorations.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    setStyleSheet(QStringLiteral("frmOPDClearance { background-color: white; }"));
    // The heading: two overlapping labels in two shades of blue.
    auto *heading = new QWidget;
    auto *Label1 = ui::Named(new QLabel(QStringLiteral("PATIENT'S LIST   "), heading), QStringLiteral("Label1"));
    auto *Label2 = ui::Named(new QLabel(QStringLiteral("PATIENT'S LIST "), heading), QStringLiteral("Label2"));
    QFont font = Label1->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.8);
    Label1->setFont(font);
    Label2->setFont(font);
    Label1->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    Label2->setStyleSheet(QStringLiteral("color: rgb(70, 130, 220); background: transparent;"));
    Label1->adjustSize();
    Label2->adjustSize();
    // Label2 is created after Label1, so it is drawn on top with a transparent background. Label1
    // is offset 2px right and down behind it, and the heading's minimum size adds those 4px so
    // neither label is clipped.
    Label1->move(2, 2);
    Label2->move(0, 0);
    heading->setMinimumSize(Label1->width() + 4, Label1->height() + 4);
    txtCash = ui::Named(new QLineEdit, QStringLiteral("txtCash"));
    cmdSearch = ui::Named(new QPushButton, QStringLiteral("cmdSearch"));
    cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSearch->setAutoDefault(false);
    MSHFlexCash = ui::Named(new ui::Grid, QStringLiteral("MSHFlexCash"));
    // No editing and whole-row selection: the grid is only for picking a patient row.
    MSHFlexCash->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSHFlexCash->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSHFlexCash->setMinimumSize(520, 260);
    cmdOK = ui::Named(new QPushButton(QStringLiteral("&OK")), QStringLiteral("cmdOK"));
    cmdCancel = ui::Named(new QPushButton(QStringLiteral("&Cancel")), QStringLiteral("cmdCancel"));
    // No button is auto-default, so Enter in txtCash reaches only its key-press handler and
    // presses nothing.
    for (QPushButton *button : {cmdOK, cmdCancel})
        button->setAutoDefault(false);

    // Layout.
    // clang-format off
    auto *search = new QHBoxLayout;
    search->addWidget(txtCash, 1);
    search->addWidget(cmdSearch);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(search);
    layout->addWidget(MSHFlexCash, 1);
    layout->addLayout(buttons);
    // clang-format on

    // Events.
    ui::OnKeyPress(txtCash, [this](int &keyAscii) { txtCash_KeyPress(keyAscii); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    // Double-clicking and OK both print for the grid's current row, not for a row passed in by the
    // signal.
    connect(MSHFlexCash, &QAbstractItemView::doubleClicked, this, [this] { PrintSlip(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { PrintSlip(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void frmOPDClearance::Show()
{
    Form_Load();
    // adjustSize runs before centring so the position uses the laid-out size.
    adjustSize();
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    ui::ShowModal(this);
}

void frmOPDClearance::Form_Load()
{
    ui::Grid &grid = *MSHFlexCash;
    grid.setEnabled(true);
    // Clear, then one header row and one data row before the search refills the grid.
    grid.Clear();
    grid.SetRows(2);
    grid.SetCols(5);
    // The format string has four segments, giving headers to columns 0 to 3. Column 4 gets only a
    // width.
    grid.SetFormatString(QStringLiteral(" |<HOSP. #|<PATIENT NAME                  |<ADM. DATE "));
    // Column 0 is given width 1, next to nothing, so the data appears from column 1.
    const int widths[] = {1, 1200, 1000, 3000, 1000};
    for (int col = 0; col < 5; ++col)
        grid.SetColWidth(col, widths[col]);
    txtCash->clear();
    cmdSearch_Click();
}

void frmOPDClearance::cmdSearch_Click()
{
    // A search that cannot be made leaves the list as it was.
    QList<QStringList> patients;
    if (!ui::Attempt([&] { patients = LoadOPDClearancePatients(txtCash->text()); }, windowTitle()))
        return;
    ui::Grid &grid = *MSHFlexCash;
    // SetRows(1) first drops every data row, then the grid is sized to one row per patient plus
    // the header. For 3 patients that is 4 rows.
    grid.SetRows(1);
    grid.SetRows(int(patients.size()) + 1);
    for (int row = 0; row < patients.size(); ++row)
        for (int col = 0; col < patients[row].size() && col + 1 < grid.Cols(); ++col)
            grid.SetTextMatrix(row + 1, col + 1, patients[row][col]);
    m_hasPatients = !patients.isEmpty();
    if (!m_hasPatients)
        grid.SetRows(2);
    grid.SetRow(1);
    grid.setEnabled(m_hasPatients);
}

void frmOPDClearance::txtCash_KeyPress(int &keyAscii)
{
    // Lowercase letters become uppercase as typed: 'a' (97) minus 32 gives 'A' (65).
    if (keyAscii >= 'a' && keyAscii <= 'z')
        keyAscii -= 'a' - 'A';
    else if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        cmdSearch_Click();
    }
}

void frmOPDClearance::PrintSlip()
{
    // No slip without a patient.
    if (!m_hasPatients)
        return;
    const ClearanceSlipRunner &runner = OPDClearanceSlipRunner();
    // Both runner callbacks must be set, otherwise nothing opens.
    if (!runner.OpenReport || !runner.ShowReport)
        return;
    const int row = MSHFlexCash->Row();
    // The report path is the workstation's report folder joined to the file name with a backslash.
    const QString path = WorkstationState::Instance().ReportFolder + QStringLiteral("\\OPDCashierClearanceSlip.rpt");
    // Values come from columns 2 and 3 of the current row, under the PATIENT NAME and ADM. DATE
    // headings. If OpenReport returns false, the report is not shown.
    if (!runner.OpenReport(QStringLiteral("BILLING"), path,
                           OPDClearanceSlipValues(MSHFlexCash->TextMatrix(row, 2), MSHFlexCash->TextMatrix(row, 3))))
        return;
    runner.ShowReport(false, QStringLiteral("Cashier's Clearance Slip"), false, true);
}

void RegisterOPDClearanceWindow(MainHooks &hooks)
{
    hooks.RegisterCommand(QStringLiteral("OPDCLEARANCE"), [](frmMainCashier &) {
        // The window lives on the stack and is destroyed when the lambda returns, so each command
        // starts with a new list.
        frmOPDClearance window;
        window.Show();
    });
}
