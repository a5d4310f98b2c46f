/*
 * Lists every doctor with the doctor's code at the bank and rate, and edits one doctor's code and
 * rate through clsDoctorCodes. The constructor builds the two tabs, wires their events, then calls
 * Form_Load to fill the list. LoadDoctorList reloads the list after each save or cancel and sorts
 * it again through SortBy, which keeps the column and order in m_sortColumn and m_sortOrder for
 * the option buttons and header clicks alike. Opening "Edit" copies the selected row's code into
 * txtCode and LoadDoctor reads that doctor again by it; going back to "List" clears the search and
 * re-enables Close and Sorting.
 */
#include "vouchers/frmBuildDV.h"

#include "platform/text/Conversions.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"
#include "printing/ReportDialogParts.h"
#include "vouchers/clsDoctorCodes.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum ListColumn { DescriptionColumn, CodeColumn, DoctorCodeColumn, RateColumn };

// A legend picture, named as documented.
QLabel *Legend(QStyle::StandardPixmap picture, const QString &name, QWidget *owner)
{
    // The name is set through ui::Named so the picture can be found by its object name; the icon
    // comes from the window's style, scaled to 16 by 16 pixels.
    auto *label = ui::Named(new QLabel, name);
    label->setPixmap(owner->style()->standardIcon(picture).pixmap(16, 16));
    return label;
}

} // namespace

frmBuildDV::frmBuildDV(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // Controls.
    setObjectName(QStringLiteral("frmBuildDV"));
    // The window keeps in front of the widget that owns it, yet stays modeless, and is deleted
    // once it closes.
    ui::StayInFrontOfOwner(this);
    setWindowTitle(QStringLiteral("DOCTOR CODE"));
    setAttribute(Qt::WA_DeleteOnClose);
    tabAcct = ui::Named(new QTabWidget, QStringLiteral("tabAcct"));
    txtSearch = ui::Named(new QLineEdit, QStringLiteral("txtSearch"));
    fraSort = ui::Named(new QGroupBox(QStringLiteral("Sorting")), QStringLiteral("fraSort"));
    optSort[0] = NewOption(QStringLiteral("optSort(0)"), QStringLiteral("Code"));
    optSort[1] = NewOption(QStringLiteral("optSort(1)"), QStringLiteral("Desc"));
    lvwList = ui::Named(new QTreeWidget, QStringLiteral("lvwList"));
    lvwList->setRootIsDecorated(false);
    lvwList->setUniformRowHeights(true);
    lvwList->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwList->setHeaderLabels({QStringLiteral("Description"), QStringLiteral("Code"),
                              QStringLiteral("Doctor Code(Union Bank)"), QStringLiteral("WTax Rate")});
    // Column widths in twips, in the ListColumn order: description, code, bank doctor code, rate.
    const int widths[] = {3600, 1000, 3500, 1000};
    for (int col = 0; col < 4; ++col)
        lvwList->setColumnWidth(col, ui::Twips(widths[col]));
    // Header clicks reach lvwList_ColumnClick; sorting is not turned on in the tree itself, so
    // rows keep their order until SortBy calls sortItems.
    lvwList->header()->setSectionsClickable(true);
    lvwList->header()->setSortIndicatorShown(true);
    lblActive = Legend(QStyle::SP_DialogApplyButton, QStringLiteral("imgActive"), this);
    lblInactive = Legend(QStyle::SP_DialogCancelButton, QStringLiteral("imgInactive"), this);
    txtCode = ui::Named(new QLineEdit, QStringLiteral("txtCode"));
    // The code can't be typed: it only ever comes from the row selected on "List" when "Edit"
    // opens.
    txtCode->setEnabled(false);
    txtCode->setReadOnly(true);
    txtDescription = ui::Named(new QLineEdit, QStringLiteral("txtDescription"));
    txtDescription->setEnabled(false);
    txtDoctorCode = ui::Named(new QLineEdit, QStringLiteral("txtDoctorCode"));
    txtRate = ui::Named(new QLineEdit, QStringLiteral("txtRate"));
    // The rate box takes at most two characters, such as "10".
    txtRate->setMaxLength(2);
    cmdOpt0 = NewButton(QStringLiteral("cmdOpt0"), QStringLiteral("&Save"));
    cmdOpt1 = NewButton(QStringLiteral("cmdOpt1"), QStringLiteral("&Cancel"));
    // "&Close" sits outside the tabs and is disabled while "Edit" is shown, so the window only
    // closes from "List".
    cmdOption0 = NewButton(QStringLiteral("cmdOption(0)"), QStringLiteral("&Close"));

    // Layout.
    auto *list = new QWidget;
    auto *search = new QHBoxLayout;
    auto *searchCaption = new QLabel(QStringLiteral("SEARCH :"));
    searchCaption->setBuddy(txtSearch);
    search->addWidget(searchCaption);
    search->addWidget(txtSearch, 1);
    auto *sorting = new QHBoxLayout(fraSort);
    sorting->addWidget(optSort[0]);
    sorting->addWidget(optSort[1]);
    search->addWidget(fraSort);
    auto *legend = new QHBoxLayout;
    legend->addWidget(lblActive);
    legend->addWidget(new QLabel(QStringLiteral("Active")));
    legend->addWidget(lblInactive);
    legend->addWidget(new QLabel(QStringLiteral("Inactive")));
    legend->addStretch(1);
    auto *listLayout = new QVBoxLayout(list);
    listLayout->addLayout(search);
    listLayout->addWidget(lvwList, 1);
    listLayout->addLayout(legend);

    auto *edit = new QWidget;
    auto *fields = new QFormLayout;
    // ui::AddRow puts a caption beside each box; the rate row is built by hand so that a "%" can
    // follow the box.
    ui::AddRow(fields, QStringLiteral("Code :"), txtCode, QStringLiteral("txtCode"));
    ui::AddRow(fields, QStringLiteral("Description :"), txtDescription, QStringLiteral("txtDescription"));
    ui::AddRow(fields, QStringLiteral("Doctor Code :"), txtDoctorCode, QStringLiteral("txtDoctorCode"));
    auto *rate = new QHBoxLayout;
    rate->addWidget(txtRate);
    rate->addWidget(new QLabel(QStringLiteral("%")));
    rate->addStretch(1);
    auto *rateCaption = new QLabel(QStringLiteral("VAT Rate:"));
    rateCaption->setBuddy(txtRate);
    fields->addRow(rateCaption, rate);
    auto *editLayout = new QVBoxLayout(edit);
    editLayout->addLayout(fields);
    editLayout->addStretch(1);
    editLayout->addLayout(ui::ButtonRow({cmdOpt0, cmdOpt1}));

    tabAcct->addTab(list, QStringLiteral("List"));
    tabAcct->addTab(edit, QStringLiteral("Edit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabAcct, 1);
    layout->addLayout(ui::ButtonRow({cmdOption0}));
    resize(ui::Twips(10200), ui::Twips(6600));

    // Events.
    connect(tabAcct, &QTabWidget::currentChanged, this, [this](int tab) { tabAcct_Click(tab); });
    connect(lvwList->header(), &QHeaderView::sectionClicked, this, [this](int col) { lvwList_ColumnClick(col); });
    for (int i = 0; i < 2; ++i)
        ui::OnClick(optSort[i], [this, i] { optSort_Click(i); });
    ui::OnChange(txtSearch, [this] { txtSearch_Change(); });
    // The down arrow in the search box is swallowed (a key code of 0) and a Tab is sent in its
    // place, moving the focus on from the box.
    ui::OnKeyDown(txtSearch, [](int &keyCode, int) {
        if (keyCode == ui::vbKeyDown) {
            keyCode = 0;
            ui::SendTab();
        }
    });
    // Lower-case letters become upper case as they are typed: 'b' (98) less 32 gives 'B' (66);
    // other keys pass unchanged.
    ui::OnKeyPress(txtDoctorCode, [](int &keyAscii) {
        if (keyAscii >= 'a' && keyAscii <= 'z')
            keyAscii -= 'a' - 'A';
    });
    ui::EnterAsTab(txtDoctorCode);
    ui::EnterAsTab(txtDescription);
    connect(cmdOpt0, &QPushButton::clicked, this, [this] { cmdOpt0_Click(); });
    connect(cmdOpt1, &QPushButton::clicked, this, [this] { cmdOpt1_Click(); });
    connect(cmdOption0, &QPushButton::clicked, this, [this] { close(); });

    // Form_Load runs last, once every control exists and every event is connected.
    Form_Load();
}

void frmBuildDV::Form_Load()
{
    // The list sorts by the description column, ascending, because m_sortColumn starts at 0
    // (DescriptionColumn).
    LoadDoctorList();
    // Checking "Desc" only makes the frame match the order the list already has.
    optSort[1]->setChecked(true);
}

void frmBuildDV::LoadDoctorList()
{
    // The list is cleared before the read, so a failed read, reported by ui::Attempt, leaves it
    // empty.
    lvwList->clear();
    QList<clsDoctorCodes::Doctor> doctors;
    if (!ui::Attempt([&] { doctors = clsDoctorCodes::LoadDoctorList(); }))
        return;
    QList<QTreeWidgetItem *> items;
    for (const clsDoctorCodes::Doctor &doctor : doctors)
        items << new QTreeWidgetItem({doctor.DoctorName, doctor.DoctorID, doctor.DoctorCode, doctor.WRate});
    lvwList->addTopLevelItems(items);
    // New rows come in unsorted, so the last chosen column and order are applied again.
    SortBy(m_sortColumn, m_sortOrder);
}

void frmBuildDV::SortBy(int column, Qt::SortOrder order)
{
    // The choice is kept so that a reload sorts the same way and a header click can turn over the
    // order now shown.
    m_sortColumn = column;
    m_sortOrder = order;
    lvwList->sortItems(column, order);
    lvwList->header()->setSortIndicator(column, order);
}

void frmBuildDV::optSort_Click(int index)
{
    // Index 0 ("Code") sorts by the code column, any other by description; both always ascending.
    SortBy(index == 0 ? CodeColumn : DescriptionColumn, Qt::AscendingOrder);
}

void frmBuildDV::lvwList_ColumnClick(int column)
{
    // Each click turns the order over, whichever column was sorted before.
    SortBy(column, m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void frmBuildDV::txtSearch_Change()
{
    // Blanks around the text are trimmed; an empty search leaves the current row where it was.
    const QString typed = text::Trim(txtSearch->text());
    if (typed.isEmpty())
        return;
    // Rows are searched in the order shown, so the first case-insensitive prefix match in the
    // current sort wins; with no match, the selection is left alone.
    for (int i = 0; i < lvwList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = lvwList->topLevelItem(i);
        if (item->text(DescriptionColumn).startsWith(typed, Qt::CaseInsensitive)) {
            lvwList->setCurrentItem(item);
            lvwList->scrollToItem(item);
            return;
        }
    }
}

void frmBuildDV::tabAcct_Click(int tab)
{
    if (tab == EditTab) {
        QTreeWidgetItem *item = lvwList->currentItem();
        // Only a selected row fills the fields; with none selected, "Edit" shows whatever the
        // fields held before.
        if (item && item->isSelected()) {
            txtCode->setText(item->text(CodeColumn));
            // The other fields come from the database by the code, not from the row's texts.
            LoadDoctor();
        }
        cmdOption0->setEnabled(false);
        fraSort->setEnabled(false);
    } else {
        // Clearing the search on "List" starts the next search from nothing.
        txtSearch->clear();
        cmdOption0->setEnabled(true);
        fraSort->setEnabled(true);
    }
}

void frmBuildDV::LoadDoctor()
{
    std::optional<clsDoctorCodes::Doctor> doctor;
    // A failed read is reported by ui::Attempt; then, as for a code that is no longer on file, the
    // fields keep whatever they held.
    if (!ui::Attempt([&] { doctor = clsDoctorCodes::LoadDoctor(txtCode->text()); }))
        return;
    if (!doctor)
        return;
    txtDescription->setText(doctor->DoctorName);
    txtDoctorCode->setText(doctor->DoctorCode);
    txtRate->setText(doctor->WRate);
}

bool frmBuildDV::SaveDoctorCode()
{
    // The code, bank code and rate are passed as typed; a refusal or database error is reported by
    // ui::Attempt and gives false.
    if (!ui::Attempt([&] { clsDoctorCodes::SaveDoctorCode(txtCode->text(), txtDoctorCode->text(), txtRate->text()); }))
        return false;
    ui::MsgBox(QStringLiteral("Code updated."), ui::vbInformation);
    return true;
}

void frmBuildDV::cmdOpt0_Click()
{
    // A refused update keeps the edits on "Edit", to be put right.
    if (!SaveDoctorCode())
        return;
    // The list is reloaded so that it shows what was saved; moving to "List" then runs
    // tabAcct_Click, which clears the search and re-enables Close and Sorting.
    LoadDoctorList();
    tabAcct->setCurrentIndex(ListTab);
}

void frmBuildDV::cmdOpt1_Click()
{
    // Nothing is saved: the list is read again and the window goes back to "List"; the edits stay
    // in the fields until "Edit" is next opened on a selected row.
    LoadDoctorList();
    tabAcct->setCurrentIndex(ListTab);
}
