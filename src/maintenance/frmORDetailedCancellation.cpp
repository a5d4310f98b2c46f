/*
 * Drives the OR detailed-cancellation window: it builds the controls, checks the number when the
 * box is left, lists the receipt's lines with check boxes and adjusts the ticked ones. The
 * may-be-adjusted check and the line read use the current user's connection. The header read and
 * the adjustment use the window's own connection. That connection is opened on first activation or
 * first use and closed in the destructor. Each loaded row keeps its index into m_lines on its tree
 * item, so sorting the list never breaks the link from row to line.
 */
#include "maintenance/frmORDetailedCancellation.h"

#include "main/WorkstationState.h"
#include "main/modLockedReads.h"
#include "maintenance/modEntryBoxColour.h"
#include "maintenance/modReceiptDetails.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowKit.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Item data role on column 0 that holds the row's index into m_lines, set in LoadDetails and read
// back in cmdCancel_Click.
constexpr int kLineRole = Qt::UserRole + 1;

// Header text and width in twips for one list column.
struct ColumnSpec
{
    const char *header;
    int twips;
};

// The array is indexed by DetailCol values, so its order must match that enumeration. A width of 0
// makes InitDetailColumns hide the column, so the last three columns stay hidden.
const ColumnSpec kColumns[DetailCol::Count] = {
    {"Adm #", 1000},      {"Revenue Code", 1000}, {"Code", 1000},        {"Description", 3000}, {"Amount", 1000},
    {"User", 1000},       {"Room #", 1000},       {"Trans. Type", 1000}, {"Hosp #", 1000},      {"Disc. Type", 1000},
    {"Group Code", 1000}, {"Net FP", 1000},       {"Vat FP", 1000},      {"Doctor ID", 1000},   {"Quantity", 1000},
    {"ChargeSlip", 1000}, {"CashID #", 0},        {"Tax Withheld", 0},   {"PF Taken", 0}};

} // namespace

// Builds a separate top-level window owned by parent and wires its events. It then runs Form_Load,
// which keeps the adjust button disabled until a number is accepted.
frmORDetailedCancellation::frmORDetailedCancellation(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmORDetailedCancellation"));
    ui::StayInFrontOfOwner(this);
    setWindowTitle(QStringLiteral("OR Detailed Cancellation"));
    // The object is deleted when the window closes, so the destructor runs then and closes the
    // window's connection.
    setAttribute(Qt::WA_DeleteOnClose);

    // Controls.
    txtORNumber = ui::Named(new QLineEdit, QStringLiteral("txtORNumber"));
    txtReceivedFrom = ui::Named(new QLineEdit, QStringLiteral("txtReceivedFrom"));
    txtReceivedFrom->setReadOnly(true);
    grdDetails = ui::Named(new QTreeWidget, QStringLiteral("grdDetails"));
    grdDetails->setRootIsDecorated(false);
    grdDetails->setMinimumSize(760, 260);
    // The list has no columns until a receipt is accepted; InitDetailColumns sets them each time.
    grdDetails->setColumnCount(0);
    grdDetails->setHeaderHidden(false);
    chkSelectAll = ui::Named(new QCheckBox(QStringLiteral("Select All")), QStringLiteral("chkSelectAll"));
    cmdCancel = ui::Named(new QPushButton(QStringLiteral("&Adjust tagged items")), QStringLiteral("cmdCancel"));
    cmdClose = ui::Named(new QPushButton(QStringLiteral("&Close")), QStringLiteral("cmdClose"));

    // Layout.
    auto *fields = new QGridLayout;
    ui::PlaceLabelled(fields, 0, 0, ui::Caption(QStringLiteral("OR Number"), QStringLiteral("Label1")), txtORNumber);
    ui::PlaceLabelled(fields, 1, 0, ui::Caption(QStringLiteral("Received From"), QStringLiteral("Label2")),
                      txtReceivedFrom, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(grdDetails, 1);
    layout->addWidget(chkSelectAll);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdCancel, cmdClose}));

    // Events.
    ui::OnKeyPress(txtORNumber, [](int &keyAscii) { keyAscii = ui::UpperCaseKeyAscii(keyAscii); });
    // Enter moves on like Tab, which leaves the box and so runs the validation below.
    ui::EnterAsTab(txtORNumber);
    FollowFocusColour(txtORNumber);
    ui::OnValidate(txtORNumber, [this](bool &cancel) { txtORNumber_Validate(cancel); });
    // Pressing Close does not validate the number box, so the window can be closed with an empty
    // or refused number in it.
    ui::SetCausesValidation(cmdClose, false);
    connect(chkSelectAll, &QCheckBox::clicked, this, [this] { chkSelectAll_Click(); });
    connect(grdDetails->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { grdDetails_ColumnClick(column); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    // The only work at load is disabling the adjust button; the connection waits for activation.
    Form_Load();
}

frmORDetailedCancellation::~frmORDetailedCancellation()
{
    // m_connection exists only if activation or WindowConnection opened it.
    if (m_connection)
        m_connection->Close();
}

void frmORDetailedCancellation::Form_Load()
{
    cmdCancel->setEnabled(false);
}

bool frmORDetailedCancellation::event(QEvent *event)
{
    // Qt handles the event first. Every activation then reaches Form_Activate, which does work
    // only while no connection is open.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return handled;
}

void frmORDetailedCancellation::Form_Activate()
{
    // The window's own connection, for the header read and the adjustment; the shared one stays as it was.
    if (!m_connection) {
        // A failed open is caught by Attempt and leaves m_connection null, so the next activation
        // tries again; the focus still goes to the number box.
        ui::Attempt([&] { WindowConnection(); });
        txtORNumber->setFocus();
    }
}

db::Connection &frmORDetailedCancellation::WindowConnection()
{
    // Opened lazily, so the header read can open it when activation failed to.
    if (!m_connection)
        m_connection = OpenAdjustmentConnection();
    return *m_connection;
}

void frmORDetailedCancellation::SetListEnabled(bool enabled)
{
    // The list and the adjust button are switched together whenever a number is refused or a load
    // fails.
    grdDetails->setEnabled(enabled);
    cmdCancel->setEnabled(enabled);
}

void frmORDetailedCancellation::txtORNumber_Validate(bool &cancel)
{
    const QString number = txtORNumber->text();
    // An empty box is refused before any database read, and cancel keeps the validation from
    // passing.
    if (number.isEmpty()) {
        ui::MsgBox(QStringLiteral("Please enter OR #"), ui::vbInformation);
        cancel = true;
        return;
    }
    const bool loaded = ui::Attempt([&] {
        db::ConnectionPtr user = CurrentUserConnection();
        // A receipt refused by this check disables the list and button but leaves cancel false,
        // unlike the empty-number case.
        if (!ReceiptMayBeAdjusted(db::RequireConnection(user), number)) {
            ui::MsgBox(number + QStringLiteral(" is already cancelled."), ui::vbExclamation, windowTitle());
            SetListEnabled(false);
            return;
        }
        SetListEnabled(true);
        ui::Hourglass busy;
        // The header is read through the window's own connection, which is opened here if it is
        // not yet open.
        const std::optional<ReceiptHeader> header = LoadReceiptHeader(WindowConnection(), number);
        if (!header) {
            ui::MsgBox(QStringLiteral("Receipt ") + number + QStringLiteral(" not found on file."), ui::vbExclamation);
            SetListEnabled(false);
            return;
        }
        txtReceivedFrom->setText(header->PaymentFrom);
        // Clears the list and rebuilds its headers, leaving it disabled; LoadDetails enables it
        // again only when lines were found.
        InitDetailColumns();
        LoadDetails(number);
        // The button is enabled even when LoadDetails found no lines. The click then finds nothing
        // ticked and stops at the no-line message.
        cmdCancel->setEnabled(true);
    });
    // An exception anywhere in the load leaves the list and button disabled; cancel is not set
    // here either.
    if (!loaded)
        SetListEnabled(false);
}

void frmORDetailedCancellation::InitDetailColumns()
{
    grdDetails->clear();
    QStringList headers;
    for (const ColumnSpec &column : kColumns)
        headers << QLatin1String(column.header);
    grdDetails->setColumnCount(DetailCol::Count);
    grdDetails->setHeaderLabels(headers);
    for (int col = 0; col < DetailCol::Count; ++col) {
        // Twips converts to pixels, so a width of 0 stays 0 and hides the column.
        const int width = ui::Twips(kColumns[col].twips);
        grdDetails->setColumnWidth(col, width);
        grdDetails->setColumnHidden(col, width == 0);
    }
    // Only the Amount header and cells are right-aligned.
    grdDetails->headerItem()->setTextAlignment(DetailCol::Amount, Qt::AlignRight | Qt::AlignVCenter);
    grdDetails->setEnabled(false);
}

void frmORDetailedCancellation::LoadDetails(const QString &number)
{
    ui::Hourglass busy;
    // m_lines is replaced as a whole. Row i stores i below, so rows moved by a later sort still
    // find their own line.
    m_lines = LoadAdjustableLines(db::RequireConnection(CurrentUserConnection()), number);
    grdDetails->clear();
    if (m_lines.isEmpty()) {
        grdDetails->setEnabled(false);
        return;
    }
    grdDetails->setEnabled(true);
    // Sorting stays off while rows are added, so the rows appear in the order the lines were read.
    grdDetails->setSortingEnabled(false);
    for (int i = 0; i < m_lines.size(); ++i) {
        auto *item = new QTreeWidgetItem(grdDetails, m_lines[i].Values);
        item->setData(0, kLineRole, i);
        item->setCheckState(0, Qt::Unchecked);
        item->setTextAlignment(DetailCol::Amount, Qt::AlignRight | Qt::AlignVCenter);
    }
    // A load starts sorted by the first column, ascending.
    m_sortColumn = 0;
    m_descending = false;
    grdDetails->header()->setSortIndicator(0, Qt::AscendingOrder);
    grdDetails->header()->setSortIndicatorShown(true);
    // The focus moves to the list only when it is on screen.
    if (grdDetails->isVisible())
        grdDetails->setFocus();
}

void frmORDetailedCancellation::chkSelectAll_Click()
{
    // Every row's column-0 box takes the box's state. Rows ticked one by one later do not change
    // the Select All box.
    const Qt::CheckState state = chkSelectAll->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int row = 0; row < grdDetails->topLevelItemCount(); ++row)
        grdDetails->topLevelItem(row)->setCheckState(0, state);
}

void frmORDetailedCancellation::grdDetails_ColumnClick(int column)
{
    // Each click flips the direction whatever the column. After a load (ascending), a click on
    // column 3 sorts column 3 descending, and a further click on column 0 sorts column 0
    // ascending.
    m_descending = !m_descending;
    m_sortColumn = column;
    const Qt::SortOrder order = m_descending ? Qt::DescendingOrder : Qt::AscendingOrder;
    grdDetails->sortItems(column, order);
    grdDetails->header()->setSortIndicator(column, order);
}

void frmORDetailedCancellation::cmdCancel_Click()
{
    // The ticked lines are collected in the list's current, possibly sorted, order, each looked up
    // through its stored index. QList::value gives a default line for an index out of range.
    QList<DetailLine> ticked;
    for (int row = 0; row < grdDetails->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = grdDetails->topLevelItem(row);
        if (item->checkState(0) == Qt::Checked)
            ticked << m_lines.value(item->data(0, kLineRole).toInt());
    }
    // "OR has been Adjusted." follows only lines given back: with none ticked there is nothing to adjust.
    if (!AnyLineToAdjust(ticked)) {
        ui::MsgBox(NoLineTickedMessage(), ui::vbInformation, windowTitle());
        return;
    }
    // Cancel leaves everything as it was; any other answer goes on.
    if (ui::MsgBox(QStringLiteral("Are you sure you want to adjust these item(s)?"), ui::vbOKCancel + ui::vbQuestion,
                   QStringLiteral("Cashier System")) == ui::vbCancel)
        return;
    // Disabled so a second click cannot post again while this one runs; it is re-enabled only when
    // the adjustment fails.
    cmdCancel->setEnabled(false);
    // A refusal of a check made again under the lock is shown as the check words it. Nothing was written: the
    // window stays as it was for another try.
    TenderGivenBack given;
    if (!ui::Attempt([&] {
            ui::Hourglass busy;
            db::ConnectionPtr user = CurrentUserConnection();
            // The adjustment gets the window's connection and the user's connection, and the
            // caption for its own messages.
            given = AdjustReceiptLines(WindowConnection(), db::RequireConnection(user), txtORNumber->text(), ticked,
                                       windowTitle());
        })) {
        cmdCancel->setEnabled(true);
        return;
    }
    // A receipt whose points moved says what went back by tender: the money to hand over and each card's points.
    ui::MsgBox(SayGivenBack(QStringLiteral("OR has been Adjusted."), given), ui::vbInformation, windowTitle());
    // Closing also deletes the window, and with it closes the window's connection.
    close();
}

void frmORDetailedCancellation::cmdClose_Click()
{
    // close() deletes the window as well, because of WA_DeleteOnClose.
    close();
}
