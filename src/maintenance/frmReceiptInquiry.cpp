/*
 * Looks up issued receipts without changing them, and offers two free functions that other windows
 * share. NewInquiryDetailsList builds the three-column detail list, and ShowInquiryDetails fills
 * that list and captions its frame for one number. The dialog loads lvwIssued from the search text
 * and the past-issuances box. On Enter or a double click, it shows the selected receipt's lines
 * through the free function. A new search refills only lvwIssued, so the last receipt's details
 * stay shown.
 */
#include "maintenance/frmReceiptInquiry.h"

#include "main/WorkstationState.h"
#include "maintenance/modEntryBoxColour.h"
#include "maintenance/modReceiptDetails.h"
#include "maintenance/modReceiptInquiry.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowKit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

// Builds a flat list with no tree decoration, where one whole row is selected at a time; the
// header labels also set the column count.
QTreeWidget *NewList(const QStringList &headers, const QString &name)
{
    auto *list = ui::Named(new QTreeWidget, name);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setHeaderLabels(headers);
    return list;
}

} // namespace

QTreeWidget *NewInquiryDetailsList()
{
    QTreeWidget *list = NewList({QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Amount")},
                                QStringLiteral("lvwDetails"));
    // Only the first two columns get set widths; Amount keeps the default.
    list->setColumnWidth(0, ui::Twips(1500));
    list->setColumnWidth(1, ui::Twips(4000));
    return list;
}

// All lines are read before any widget is touched, so an error thrown by InquiryDetails leaves the
// frame and the list as they were.
void ShowInquiryDetails(QGroupBox &frame, QTreeWidget &list, const QString &number)
{
    const QList<inquiry::DetailRow> lines = inquiry::InquiryDetails(SharedConnection(), number);
    frame.setTitle(QStringLiteral("Receipt Details: ") + number);
    list.clear();
    for (const inquiry::DetailRow &line : lines) {
        // Each DetailRow gives the column texts in order; Amount, column 2, is right-aligned.
        auto *item = new QTreeWidgetItem(&list, line);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

frmReceiptInquiry::frmReceiptInquiry(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReceiptInquiry"));
    setWindowTitle(QStringLiteral("Receipt Inquiry"));
    // A fixed border without a control box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);

    // Controls.
    txtSearch = ui::Named(new QLineEdit, QStringLiteral("txtSearch"));
    cmdSearch = ui::Named(new QToolButton, QStringLiteral("cmdSearch"));
    cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // The search button takes no focus, so clicking it leaves the cursor in the search box.
    cmdSearch->setFocusPolicy(Qt::NoFocus);
    chkPast = ui::Named(new QCheckBox(QStringLiteral("Include past issuances.")), QStringLiteral("chkPast"));
    Frame2 = ui::Named(new QGroupBox(QStringLiteral("Issued Official Receipts")), QStringLiteral("Frame2"));
    lvwIssued = NewList({QStringLiteral("Receipt #"), QStringLiteral("Payment From"), QStringLiteral("Report Date"),
                         QStringLiteral("Status"), QStringLiteral("Cashier"), QStringLiteral("Shift")},
                        QStringLiteral("lvwIssued"));
    // These are widths in twips, one for each of the six headers, which is why the loop runs to 6.
    const int widths[] = {1500, 3200, 1400, 800, 1400, 800};
    for (int col = 0; col < 6; ++col)
        lvwIssued->setColumnWidth(col, ui::Twips(widths[col]));
    lvwIssued->setMinimumSize(ui::Twips(9600), ui::Twips(2400));
    fraReceiptDetails =
        ui::Named(new QGroupBox(QStringLiteral("Receipt Details")), QStringLiteral("fraReceiptDetails"));
    lvwDetails = NewInquiryDetailsList();
    lvwDetails->setMinimumHeight(ui::Twips(2000));
    cmdClose = ui::Named(new QPushButton(QStringLiteral("C&lose")), QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);

    // Layout.
    auto *search = new QHBoxLayout;
    QLabel *label1 = ui::Caption(QStringLiteral("Search"), QStringLiteral("Label1"));
    label1->setBuddy(txtSearch);
    search->addWidget(label1);
    search->addWidget(txtSearch, 1);
    search->addWidget(cmdSearch);
    search->addWidget(chkPast);
    (new QVBoxLayout(Frame2))->addWidget(lvwIssued);
    (new QVBoxLayout(fraReceiptDetails))->addWidget(lvwDetails);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(Frame2, 1);
    layout->addWidget(fraReceiptDetails, 1);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdClose}));

    // Events.
    FollowFocusColour(txtSearch);
    // Every key typed in the search box is upper-cased.
    ui::OnKeyPress(txtSearch, [](int &keyAscii) { keyAscii = ui::UpperCaseKeyAscii(keyAscii); });
    ui::OnKeyDown(txtSearch, [this](int &keyCode, int shift) { txtSearch_KeyDown(keyCode, shift); });
    ui::OnKeyDown(lvwIssued, [this](int &keyCode, int shift) { lvwIssued_KeyDown(keyCode, shift); });
    connect(cmdSearch, &QToolButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(lvwIssued, &QTreeWidget::itemDoubleClicked, this, [this] { ShowInquiryDetails(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    ui::CenterOnScreen(this);
}

void frmReceiptInquiry::txtSearch_KeyDown(int &keyCode, int)
{
    if (keyCode != ui::vbKeyReturn)
        return;
    // Setting the key to zero keeps Enter from going further once it has started the search.
    keyCode = 0;
    cmdSearch_Click();
}

void frmReceiptInquiry::cmdSearch_Click()
{
    const QString search = txtSearch->text();
    // A blank search is refused before any query is made; for example, "   " trims to empty.
    if (search.trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("Please enter Receipt Number for searching."), ui::vbOKOnly);
        return;
    }
    ui::Attempt([&] {
        ui::Hourglass hourglass;
        const QList<inquiry::IssuedRow> rows =
            inquiry::SearchReceipts(SharedConnection(), search, chkPast->isChecked());
        // The list is cleared only after the query has returned, so a failed search leaves the
        // earlier results on screen.
        lvwIssued->clear();
        for (const inquiry::IssuedRow &row : rows)
            new QTreeWidgetItem(lvwIssued, row);
        // As in the list views of the system, a filled list starts with its first item selected.
        if (lvwIssued->topLevelItemCount() > 0)
            lvwIssued->setCurrentItem(lvwIssued->topLevelItem(0));
    });
}

void frmReceiptInquiry::lvwIssued_KeyDown(int &keyCode, int)
{
    if (keyCode != ui::vbKeyReturn)
        return;
    keyCode = 0;
    ShowInquiryDetails();
}

void frmReceiptInquiry::ShowInquiryDetails()
{
    const QList<QTreeWidgetItem *> selected = lvwIssued->selectedItems();
    // Nothing is shown when no row is selected, or when the selected row's first column, the
    // receipt number, is blank.
    if (selected.isEmpty() || selected.first()->text(0).isEmpty())
        return;
    ui::Attempt([&] {
        ui::Hourglass hourglass;
        ::ShowInquiryDetails(*fraReceiptDetails, *lvwDetails, selected.first()->text(0));
    });
}

void frmReceiptInquiry::cmdClose_Click()
{
    // The title bar has no close box, so this button and Esc are the ways to close the dialog.
    reject();
}
