/*
 * Handles doctors' refunds on two tabs. "Refund Preparations" lists the refund transactions of a
 * period, filtered by doctor and patient, for tagging and saving; "Processed Refunds" lists the
 * vouchers of a period by doctor, with the released ones as well when asked, and offers details,
 * printing, recall, release and a change of date. Each filter box or date picker reloads its own
 * tab's list once its check passes, and a period whose start lies after its end holds the focus in
 * the picker. The flags m_refundListEmpty and m_voucherListEmpty, set by the loads, enable the tag
 * buttons, the voucher buttons and the popup menus.
 */
#include "vouchers/frmDoctorsRefund.h"

#include "hospital/clsSivarro.h"
#include "lookups/clsRevenue.h"
#include "main/WorkstationState.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ValueEvents.h"
#include "vouchers/RefundColumns.h"
#include "vouchers/RefundGrid.h"
#include "vouchers/clsRefundVouchers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A period whose start lies after its end is refused when one of its pickers is left: the message of the picker
// being left, and the focus back in it.
bool CheckPeriodEdge(QDateEdit *start, QDateEdit *end, QDateEdit *left)
{
    // Equal dates pass. For example, with start 03/10/2024 and end 03/09/2024, leaving the start
    // picker says "Start Date should be less than End Date".
    if (start->date() <= end->date())
        return true;
    ui::MsgBox(left == start ? QStringLiteral("Start Date should be less than End Date")
                             : QStringLiteral("End Date should be greater than Start Date"),
               ui::vbOKOnly, QStringLiteral("Date Error"));
    left->setFocus();
    return false;
}

QString DateText(const QDateEdit *picker)
{
    // The same "MM/dd/yyyy" the pickers show is the text the loads send to the database.
    return text::Format(picker->date(), QStringLiteral("MM/dd/yyyy"));
}

QPushButton *Button(const QString &name, const QString &caption)
{
    auto *button = ui::Named(new QPushButton(caption), name);
    button->setAutoDefault(false);
    return button;
}

QAction *Item(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    // The object name lets the menu item be found by its name.
    item->setObjectName(name);
    return item;
}

// A filter box or picker's background: cyan while it has the focus, the window colour otherwise.
void Colour(QWidget *control, const QColor &color)
{
    // Only the Base role changes, the background of the editable part; the rest of the palette is
    // kept.
    QPalette colours = control->palette();
    colours.setColor(QPalette::Base, color);
    control->setPalette(colours);
}

// The key filter of the filter boxes: an apostrophe is dropped, a letter becomes upper case (Enter moves on).
void FilterKey(int &keyAscii)
{
    // A key of 0 drops the keystroke; 'c' (99) less 32 becomes 'C' (67).
    if (keyAscii == '\'')
        keyAscii = 0;
    else if (keyAscii >= 'a' && keyAscii <= 'z')
        keyAscii -= 'a' - 'A';
}

} // namespace

frmDoctorsRefund::frmDoctorsRefund(QWidget *parent)
    : QWidget(parent)
{
    // Controls.
    setObjectName(QStringLiteral("frmDoctorsRefund"));
    setWindowTitle(QStringLiteral("Doctors Refund Transactions"));
    // A plain QWidget has no menu bar of its own: this one is given to the main layout by
    // setMenuBar further down.
    m_menuBar = new QMenuBar(this);
    QMenu *mnuFile = m_menuBar->addMenu(QStringLiteral("&File"));
    QAction *menuUpadate =
        Item(mnuFile, QStringLiteral("menuUpadateNextVoucherNumber"), QStringLiteral("&Upadate Next Voucher Number"));
    mnuFile->addSeparator();
    QAction *menuRecallVoucherNumber =
        Item(mnuFile, QStringLiteral("menuRecallVoucherNumber"), QStringLiteral("&Recall Voucher Number"));
    Item(mnuFile, QStringLiteral("menuReplaceVoucherNumber"), QStringLiteral("Re&place Voucher Number"));
    Item(mnuFile, QStringLiteral("menuReleaseVoucherNumber"), QStringLiteral("Release Voucher Number"));
    mnuFile->addSeparator();
    QAction *menuExit = Item(mnuFile, QStringLiteral("menuExit"), QStringLiteral("&Exit"));
    m_menuBar->addMenu(QStringLiteral("&Edit"));
    m_menuBar->addMenu(QStringLiteral("&Help"));
    QMenu *mnuReports = m_menuBar->addMenu(QStringLiteral("&Reports"));
    QAction *menuPrintDoctorsRefundForm =
        Item(mnuReports, QStringLiteral("menuPrintDoctorsRefundForm"), QStringLiteral("Print &Doctors Refund Form"));
    QAction *menuPrintRefundSummary =
        Item(mnuReports, QStringLiteral("menuPrintRefundSummary"), QStringLiteral("Print Refund &Summary"));
    QAction *menurbank =
        Item(mnuReports, QStringLiteral("menurbank"), QStringLiteral("Print Refund Summary - to Bank"));
    // popMenu is the right-click menu of the preparations list, popMenu2 that of the processed
    // list.
    popMenu = ui::Named(new QMenu(this), QStringLiteral("popMenu"));
    QAction *menuTag = Item(popMenu, QStringLiteral("menuTag"), QStringLiteral("Tag"));
    QAction *menuUntag = Item(popMenu, QStringLiteral("menuUntag"), QStringLiteral("Untag"));
    QAction *menuTagAll = Item(popMenu, QStringLiteral("menuTagAll"), QStringLiteral("Tag All"));
    QAction *menuUntagAll = Item(popMenu, QStringLiteral("menuUntagAll"), QStringLiteral("Untag All"));
    popMenu2 = ui::Named(new QMenu(this), QStringLiteral("popMenu2"));
    QAction *menuPrint = Item(popMenu2, QStringLiteral("menuPrint"), QStringLiteral("Print "));
    QAction *menuPrintAll = Item(popMenu2, QStringLiteral("menuPrintAll"), QStringLiteral("Print All"));
    popMenu2->addSeparator();
    QAction *menuRelease = Item(popMenu2, QStringLiteral("menuRelease"), QStringLiteral("Release"));
    QAction *menuRecall2 = Item(popMenu2, QStringLiteral("menuRecall2"), QStringLiteral("Recall"));
    popMenu2->addSeparator();
    QAction *menuDetails = Item(popMenu2, QStringLiteral("menuDetails"), QStringLiteral("Details"));

    auto *banner = ui::Named(new QLabel(QStringLiteral("REFUND TO DOCTORS")), QStringLiteral("Picture1"));
    QFont bannerFont = banner->font();
    bannerFont.setBold(true);
    // The banner's text is 1.6 times the label's usual point size.
    bannerFont.setPointSizeF(bannerFont.pointSizeF() * 1.6);
    banner->setFont(bannerFont);
    banner->setAutoFillBackground(true);
    banner->setMargin(8);
    banner->setStyleSheet(QStringLiteral("background-color: #1f3f6f; color: white;"));
    SSTabRefunds = ui::Named(new QTabWidget, QStringLiteral("SSTabRefunds"));
    auto *tab0 = new QWidget;
    auto *tab1 = new QWidget;

    FrameFilter = ui::Named(new QGroupBox(QStringLiteral("Filter")), QStringLiteral("FrameFilter"));
    OptionPatient[0] = ui::Named(new QRadioButton(QStringLiteral("In Patient")), QStringLiteral("OptionPatient(0)"));
    OptionPatient[1] = ui::Named(new QRadioButton(QStringLiteral("Out Patient")), QStringLiteral("OptionPatient(1)"));
    txtPatientID = ui::Named(new QLineEdit, QStringLiteral("txtPatientID"));
    cmdPatient = Button(QStringLiteral("cmdPatient"), QStringLiteral("..."));
    lblPatientName = ui::Named(new QLabel, QStringLiteral("lblPatientName"));
    txtDoctorID = ui::Named(new QLineEdit, QStringLiteral("txtDoctorID"));
    cmdDoctor = Button(QStringLiteral("cmdDoctor"), QStringLiteral("..."));
    lblDoctorName = ui::Named(new QLabel, QStringLiteral("lblDoctorName"));
    DTPickerStart = ui::Named(new QDateEdit, QStringLiteral("DTPickerStart"));
    DTPickerEnd = ui::Named(new QDateEdit, QStringLiteral("DTPickerEnd"));
    flexDocRefundTrans = ui::Named(new RefundGrid, QStringLiteral("flexDocRefundTrans"));
    statusRefund = ui::Named(new QStatusBar, QStringLiteral("statusRefund"));
    statusRefund->setSizeGripEnabled(false);
    cmdRetrieve = Button(QStringLiteral("cmdRetrieve"), QStringLiteral("&Refresh"));
    cmdTag = Button(QStringLiteral("cmdTag"), QStringLiteral("&Tag"));
    cmdUntag = Button(QStringLiteral("cmdUntag"), QStringLiteral("&Untag"));
    cmdTagAll = Button(QStringLiteral("cmdTagAll"), QStringLiteral("Tag &All"));
    cmdUntagAll = Button(QStringLiteral("cmdUntagAll"), QStringLiteral("U&ntag All"));
    cmdSave = Button(QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdHelp = Button(QStringLiteral("cmdHelp"), QStringLiteral("&Help"));
    cmdClose = Button(QStringLiteral("cmdClose"), QStringLiteral("&Quit"));

    Frame3 = ui::Named(new QGroupBox(QStringLiteral("Filter")), QStringLiteral("Frame3"));
    TxtDoctorID2 = ui::Named(new QLineEdit, QStringLiteral("TxtDoctorID2"));
    cmdDoctor2 = Button(QStringLiteral("cmdDoctor2"), QStringLiteral("..."));
    lblDoctorName2 = ui::Named(new QLabel, QStringLiteral("lblDoctorName2"));
    DTPickerStart2 = ui::Named(new QDateEdit, QStringLiteral("DTPickerStart2"));
    DTPickerEnd2 = ui::Named(new QDateEdit, QStringLiteral("DTPickerEnd2"));
    // All four pickers drop down a calendar and show dates as "MM/dd/yyyy".
    for (QDateEdit *picker : {DTPickerStart, DTPickerEnd, DTPickerStart2, DTPickerEnd2}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    }
    flexProcessedTrans = ui::Named(new RefundGrid, QStringLiteral("flexProcessedTrans"));
    ChkIncludeReleased =
        ui::Named(new QCheckBox(QStringLiteral("Include Released Vouchers")), QStringLiteral("ChkIncludeReleased"));
    lblRelVoucher = ui::Named(new QLabel(QStringLiteral("Released Vouchers")), QStringLiteral("lblRelVoucher"));
    // A small box painted with the released colour (state 2) in Form_Load, as the legend of
    // released vouchers.
    ShapeRelVoucher = ui::Named(new QFrame, QStringLiteral("ShapeRelVoucher"));
    ShapeRelVoucher->setFrameShape(QFrame::Box);
    ShapeRelVoucher->setFixedSize(24, 14);
    ShapeRelVoucher->setAutoFillBackground(true);
    // The details panel, hidden at loading; ShowRefundDetails fills and shows it; OK, a loss of
    // focus or a left click in the processed list hides it.
    PictureDetails = ui::Named(new QFrame, QStringLiteral("PictureDetails"));
    PictureDetails->setFrameShape(QFrame::Panel);
    PictureDetails->setFrameShadow(QFrame::Raised);
    labelDoctorName = ui::Named(new QLabel, QStringLiteral("labelDoctorName"));
    QFont boldFont = labelDoctorName->font();
    boldFont.setBold(true);
    labelDoctorName->setFont(boldFont);
    // Right-aligned value labels at least 110 pixels wide, so that the amounts line up.
    const auto value = [](const char *name) {
        auto *label = ui::Named(new QLabel, QString::fromLatin1(name));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(110);
        return label;
    };
    labelVoucherNo = value("labelVoucherNo");
    labelProfFee = value("labelProfFee");
    labelPHIC = value("labelPHIC");
    labelHospShare = value("labelHospShare");
    labelGrossRefund = value("labelGrossRefund");
    labelVat = value("labelVat");
    labelNetVat = value("labelNetVat");
    labelWtax = value("labelWtax");
    labelNetTax = value("labelNetTax");
    labelCapitalStock = value("labelCapitalStock");
    labelNetAmount = value("labelNetAmount");
    cmdFrmDetailOk = Button(QStringLiteral("cmdFrmDetailOk"), QStringLiteral("OK"));
    cmdRefresh2 = Button(QStringLiteral("cmdRefresh2"), QStringLiteral("&Refresh"));
    cmdDetails = Button(QStringLiteral("cmdDetails"), QStringLiteral("&Details"));
    cmdPrint = Button(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdPrintAll = Button(QStringLiteral("cmdPrintAll"), QStringLiteral("Print &All"));
    cmdRecall = Button(QStringLiteral("cmdRecall"), QStringLiteral("Re&call"));
    cmdRelease = Button(QStringLiteral("cmdRelease"), QStringLiteral("Release"));
    cmdChangeDate = Button(QStringLiteral("cmdChangeDate"), QStringLiteral("Change Date"));
    cmBankCopy = Button(QStringLiteral("cmBankCopy"), QStringLiteral("Bank Copy"));
    Command8 = Button(QStringLiteral("Command8"), QStringLiteral("&Help"));
    cmdExit = Button(QStringLiteral("cmdExit"), QStringLiteral("&Quit"));

    // Layout.
    // clang-format off
    auto *filter0 = new QGridLayout(FrameFilter);
    filter0->addWidget(new QLabel(QStringLiteral("Search by:")), 0, 0);
    filter0->addWidget(OptionPatient[0], 0, 1);
    filter0->addWidget(OptionPatient[1], 0, 2);
    filter0->addWidget(new QLabel(QStringLiteral("Start:")), 0, 4);
    filter0->addWidget(DTPickerStart, 0, 5);
    filter0->addWidget(new QLabel(QStringLiteral("Patient:")), 1, 0);
    filter0->addWidget(txtPatientID, 1, 1);
    filter0->addWidget(cmdPatient, 1, 2, Qt::AlignLeft);
    filter0->addWidget(lblPatientName, 1, 3);
    filter0->addWidget(new QLabel(QStringLiteral("End:")), 1, 4);
    filter0->addWidget(DTPickerEnd, 1, 5);
    filter0->addWidget(new QLabel(QStringLiteral("Doctor:")), 2, 0);
    filter0->addWidget(txtDoctorID, 2, 1);
    filter0->addWidget(cmdDoctor, 2, 2, Qt::AlignLeft);
    filter0->addWidget(lblDoctorName, 2, 3, 1, 3);
    filter0->setColumnStretch(3, 1);
    auto *buttons0 = new QHBoxLayout;
    for (QPushButton *button : {cmdRetrieve, cmdTag, cmdUntag, cmdTagAll, cmdUntagAll, cmdSave, cmdHelp, cmdClose})
        buttons0->addWidget(button);
    auto *page0 = new QVBoxLayout(tab0);
    page0->addWidget(FrameFilter);
    page0->addWidget(flexDocRefundTrans, 1);
    page0->addWidget(statusRefund);
    page0->addLayout(buttons0);

    auto *filter1 = new QGridLayout(Frame3);
    filter1->addWidget(new QLabel(QStringLiteral("Doctor:")), 0, 0);
    filter1->addWidget(TxtDoctorID2, 0, 1);
    filter1->addWidget(cmdDoctor2, 0, 2, Qt::AlignLeft);
    filter1->addWidget(lblDoctorName2, 0, 3);
    filter1->addWidget(new QLabel(QStringLiteral("Start Date:")), 0, 4);
    filter1->addWidget(DTPickerStart2, 0, 5);
    filter1->addWidget(new QLabel(QStringLiteral("End Date:")), 1, 4);
    filter1->addWidget(DTPickerEnd2, 1, 5);
    filter1->setColumnStretch(3, 1);
    auto *details = new QGridLayout(PictureDetails);
    details->addWidget(labelDoctorName, 0, 0, 1, 2);
    // Captions and values go in rows 1 to 11 under the doctor's name; with 11 rows, OK lands in
    // row 12 and the stretch in row 13.
    const QList<QPair<QString, QLabel *>> rows = {
        {QStringLiteral("Refund No."), labelVoucherNo}, {QStringLiteral("Prof Fee"), labelProfFee},
        {QStringLiteral("PHIC"), labelPHIC}, {QStringLiteral("Hospital Share"), labelHospShare},
        {QStringLiteral("Gross Refund"), labelGrossRefund}, {QStringLiteral("VAT"), labelVat},
        {QStringLiteral("Net of VAT"), labelNetVat}, {QStringLiteral("Withholding Tax"), labelWtax},
        {QStringLiteral("Net of Tax"), labelNetTax}, {QStringLiteral("Capital Stock"), labelCapitalStock},
        {QStringLiteral("Net Amount"), labelNetAmount}};
    for (int i = 0; i < rows.size(); ++i) {
        details->addWidget(new QLabel(rows[i].first), i + 1, 0);
        details->addWidget(rows[i].second, i + 1, 1);
    }
    details->addWidget(cmdFrmDetailOk, int(rows.size()) + 1, 1, Qt::AlignRight);
    details->setRowStretch(int(rows.size()) + 2, 1);
    auto *listAndDetails = new QHBoxLayout;
    listAndDetails->addWidget(flexProcessedTrans, 1);
    listAndDetails->addWidget(PictureDetails);
    auto *legend = new QHBoxLayout;
    legend->addWidget(ChkIncludeReleased);
    legend->addSpacing(24);
    legend->addWidget(ShapeRelVoucher);
    legend->addWidget(lblRelVoucher);
    legend->addStretch(1);
    auto *buttons1 = new QHBoxLayout;
    for (QPushButton *button : {cmdRefresh2, cmdDetails, cmdPrint, cmdPrintAll, cmdRecall, cmdRelease,
                                cmdChangeDate, cmBankCopy, Command8, cmdExit})
        buttons1->addWidget(button);
    auto *page1 = new QVBoxLayout(tab1);
    page1->addWidget(Frame3);
    page1->addLayout(listAndDetails, 1);
    page1->addLayout(legend);
    page1->addLayout(buttons1);

    SSTabRefunds->addTab(tab0, QStringLiteral("Refund Preparations"));
    SSTabRefunds->addTab(tab1, QStringLiteral("Processed Refunds"));
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(banner);
    layout->addWidget(SSTabRefunds, 1);
    // clang-format on

    // Events.
    for (QLineEdit *box : {txtDoctorID, TxtDoctorID2, txtPatientID}) {
        // Apostrophes are dropped and letters made upper case in the three filter boxes, and Enter
        // moves on like Tab.
        ui::OnKeyPress(box, [](int &keyAscii) { FilterKey(keyAscii); });
        ui::EnterAsTab(box);
    }
    for (QWidget *control : std::initializer_list<QWidget *>{txtDoctorID, TxtDoctorID2, txtPatientID, DTPickerStart,
                                                             DTPickerEnd, DTPickerStart2, DTPickerEnd2}) {
        // A box or picker turns cyan (state 1) on focus and back to the window background (state
        // 0) when left.
        ui::OnGotFocus(control, [this, control] { Colour(control, StateColor(1)); });
        ui::OnLostFocus(control, [this, control] { Colour(control, StateColor(0)); });
    }
    for (QDateEdit *picker : {DTPickerStart, DTPickerEnd, DTPickerStart2, DTPickerEnd2})
        ui::EnterAsTab(picker);
    // The third value picks the list to reload: false reloads the preparations list, true the
    // processed list.
    ui::OnValidate(txtDoctorID,
                   [this](bool &cancel) { DoctorBox_Validate(txtDoctorID, lblDoctorName, false, cancel); });
    ui::OnValidate(TxtDoctorID2,
                   [this](bool &cancel) { DoctorBox_Validate(TxtDoctorID2, lblDoctorName2, true, cancel); });
    ui::OnValidate(txtPatientID, [this](bool &cancel) { txtPatientID_Validate(cancel); });
    // A picker's check that fails has put its message up; the focus stays in the picker that was left.
    const auto reloadWhenInOrder = [this](QDateEdit *picker, bool (frmDoctorsRefund::*check)(),
                                          void (frmDoctorsRefund::*load)()) {
        ui::OnValidate(picker, [this, check, load](bool &cancel) {
            if ((this->*check)())
                (this->*load)();
            else
                cancel = true;
        });
    };
    // Each picker reloads only its own tab's list: the first pair the preparations, the second
    // pair the processed vouchers.
    reloadWhenInOrder(DTPickerStart, &frmDoctorsRefund::ValidateStartDate, &frmDoctorsRefund::LoadRefundTransactions);
    reloadWhenInOrder(DTPickerEnd, &frmDoctorsRefund::ValidateEndDate, &frmDoctorsRefund::LoadRefundTransactions);
    reloadWhenInOrder(DTPickerStart2, &frmDoctorsRefund::ValidateStartDate2, &frmDoctorsRefund::LoadProcessedVouchers);
    reloadWhenInOrder(DTPickerEnd2, &frmDoctorsRefund::ValidateEndDate2, &frmDoctorsRefund::LoadProcessedVouchers);
    connect(cmdDoctor, &QPushButton::clicked, this, [this] { DoctorButton_Click(txtDoctorID, lblDoctorName, false); });
    connect(cmdDoctor2, &QPushButton::clicked, this,
            [this] { DoctorButton_Click(TxtDoctorID2, lblDoctorName2, true); });
    connect(cmdPatient, &QPushButton::clicked, this, [this] { cmdPatient_Click(); });
    connect(cmdRetrieve, &QPushButton::clicked, this, [this] { cmdRetrieve_Click(); });
    connect(cmdRefresh2, &QPushButton::clicked, this, [this] { cmdRefresh2_Click(); });
    ui::OnClick(ChkIncludeReleased, [this] { ChkIncludeReleased_Click(); });
    connect(flexDocRefundTrans, &RefundGrid::MouseDown, this,
            [this](Qt::MouseButton button, const QPoint &at) { flexDocRefundTrans_MouseDown(button, at); });
    connect(flexProcessedTrans, &RefundGrid::MouseDown, this,
            [this](Qt::MouseButton button, const QPoint &at) { flexProcessedTrans_MouseDown(button, at); });
    connect(flexProcessedTrans, &RefundGrid::SelChange, this, [this] { flexProcessedTrans_SelChange(); });
    // A double click on the tab bar while "Processed Refunds" is shown sets the voucher buttons
    // again from m_voucherListEmpty.
    connect(SSTabRefunds, &QTabWidget::tabBarDoubleClicked, this, [this] {
        if (SSTabRefunds->currentIndex() == 1)
            EnableVoucherButtons();
    });
    connect(cmdDetails, &QPushButton::clicked, this, [this] { ShowRefundDetails(); });
    connect(menuDetails, &QAction::triggered, this, [this] { ShowRefundDetails(); });
    // OK hides the details panel directly.
    connect(cmdFrmDetailOk, &QPushButton::clicked, PictureDetails, &QWidget::hide);
    ui::OnLostFocus(PictureDetails, [this] { PictureDetails->hide(); });
    for (QPushButton *quit : {cmdClose, cmdExit})
        connect(quit, &QPushButton::clicked, this, [this] { Unload(); });
    connect(menuExit, &QAction::triggered, this, [this] { Unload(); });

    connect(cmdTag, &QPushButton::clicked, this, [this] { cmdTag_Click(); });
    connect(cmdUntag, &QPushButton::clicked, this, [this] { cmdUntag_Click(); });
    connect(menuTag, &QAction::triggered, this, [this] { TagSelectionEnd(true); });
    connect(menuUntag, &QAction::triggered, this, [this] { TagSelectionEnd(false); });
    // One handler is made per control; qobject_cast picks out the button, and any other member of
    // the list is the menu action. "*" marks every row tagged; then EnableSave updates Save.
    for (QObject *tagAll : std::initializer_list<QObject *>{cmdTagAll, menuTagAll}) {
        const auto run = [this] {
            TagAllRows(QStringLiteral("*"));
            EnableSave();
        };
        if (auto *button = qobject_cast<QPushButton *>(tagAll))
            connect(button, &QPushButton::clicked, this, run);
        else
            connect(static_cast<QAction *>(tagAll), &QAction::triggered, this, run);
    }
    for (QObject *untagAll : std::initializer_list<QObject *>{cmdUntagAll, menuUntagAll}) {
        const auto run = [this] {
            // An empty mark untags every row, followed by the same Save update.
            TagAllRows(QString());
            EnableSave();
        };
        if (auto *button = qobject_cast<QPushButton *>(untagAll))
            connect(button, &QPushButton::clicked, this, run);
        else
            connect(static_cast<QAction *>(untagAll), &QAction::triggered, this, run);
    }
    connect(flexDocRefundTrans, &RefundGrid::DblClick, this, [this] { flexDocRefundTrans_DblClick(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(menuUpadate, &QAction::triggered, this, [this] { menuUpadateNextVoucherNumber_Click(); });

    // Recall, release and change of date all go through OpenRangeDialog, told apart by the
    // dialog's title and its verb.
    connect(cmdRecall, &QPushButton::clicked, this,
            [this] { OpenRangeDialog(QStringLiteral("Recall Voucher Number"), QStringLiteral("Recall")); });
    connect(menuRecall2, &QAction::triggered, this,
            [this] { OpenRangeDialog(QStringLiteral("Recall Voucher Number"), QStringLiteral("Recall")); });
    connect(cmdRelease, &QPushButton::clicked, this,
            [this] { OpenRangeDialog(QStringLiteral("Release Refund Voucher"), QStringLiteral("Release")); });
    connect(menuRelease, &QAction::triggered, this,
            [this] { OpenRangeDialog(QStringLiteral("Release Refund Voucher"), QStringLiteral("Release")); });
    connect(cmdChangeDate, &QPushButton::clicked, this,
            [this] { OpenRangeDialog(QStringLiteral("Change Refund Date"), QStringLiteral("Change")); });
    connect(menuRecallVoucherNumber, &QAction::triggered, this, [this] { menuRecallVoucherNumber_Click(); });

    connect(cmdPrint, &QPushButton::clicked, this, [this] { PrintRefundVouchers(false); });
    connect(menuPrint, &QAction::triggered, this, [this] { PrintRefundVouchers(false); });
    connect(cmdPrintAll, &QPushButton::clicked, this, [this] { PrintRefundVouchers(true); });
    connect(menuPrintAll, &QAction::triggered, this, [this] { PrintRefundVouchers(true); });
    connect(menuPrintDoctorsRefundForm, &QAction::triggered, this, [this] { PrintRefundVoucherRange(); });
    // Both summaries run through PrintRefundSummary, each with its own template and letter ("V" or
    // "D").
    connect(menuPrintRefundSummary, &QAction::triggered, this,
            [this] { PrintRefundSummary(QStringLiteral("DoctorsRefundSummary.rpt"), QStringLiteral("V")); });
    connect(menurbank, &QAction::triggered, this,
            [this] { PrintRefundSummary(QStringLiteral("DoctorsRefundSummaryToBank.rpt"), QStringLiteral("D")); });
    connect(cmBankCopy, &QPushButton::clicked, this, [this] { cmBankCopy_Click(); });

    Form_Load();
}

frmDoctorsRefund::~frmDoctorsRefund() = default;

// The colours by state, as the text of their colour values (blue, green, red from the high byte down; a
// negative value is a colour of the system's scheme):
//   0 the window background (a box without focus, the selected text of an unreleased voucher)
//   1 cyan (a box with the focus), 2 light green (a released voucher's cells), 3 light yellow (the selected text
//   of a released voucher), 4 unused, 5 the window text (unused), 6 light grey (an unreleased voucher's cells)
QString frmDoctorsRefund::GetStateColor(int state)
{
    // States outside 0 to 6 give empty text, which StateColor turns into a default QColor.
    static const qint64 colours[] = {-2147483643, 0xFFFF00, 0xC0FFC0, 0xC0FFFF, 0x76F02, -2147483640, 0xE0E0E0};
    if (state < 0 || state >= int(std::size(colours)))
        return QString();
    return QString::number(colours[state]);
}

QColor frmDoctorsRefund::StateColor(int state) const
{
    const QString text = GetStateColor(state);
    if (text.isEmpty())
        return QColor();
    // A positive value holds red in the low byte, then green, then blue: 0xE0E0E0 gives (224, 224,
    // 224). A negative value takes the palette's text colour when its low byte is 8, and the
    // palette's base otherwise.
    const qint64 value = text.toLongLong();
    if (value < 0)
        return (value & 0xFF) == 8 ? palette().color(QPalette::Text) : palette().color(QPalette::Base);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

void frmDoctorsRefund::Form_Load()
{
    const QDate today = QDate::currentDate();
    // Both tabs start with the seven days up to today.
    DTPickerStart->setDate(today.addDays(-7));
    DTPickerStart2->setDate(today.addDays(-7));
    DTPickerEnd->setDate(today);
    DTPickerEnd2->setDate(today);
    SSTabRefunds->setCurrentIndex(0);
    // The grids get their sizes first, so that the headers can go into row 0.
    InitRefundGrids();
    // The headers go into row 0 through WriteRefundGridRow, where list 1 is the preparations grid
    // and 2 the processed grid; columns without a header stay blank.
    QStringList headers(VoucherColumnCount);
    headers[TransDate] = QStringLiteral("TrnDate");
    headers[IDNum] = QStringLiteral("Patient#");
    headers[PxName] = QStringLiteral("Patient Name");
    headers[Amount] = QStringLiteral("   Prof. Fee ");
    headers[WithHoldingTax] = QStringLiteral("       WTax");
    headers[NetAmount] = QStringLiteral("      Net Amt");
    headers[PatientClass] = QStringLiteral("Patient Class");
    headers[DoctorName] = QStringLiteral("Doctor Name");
    headers[AssignedRefundNo] = QStringLiteral("Refund #(Assigned)");
    WriteRefundGridRow(1, 0, headers);
    // Only the preparations list is loaded here; the processed list is filled when its filters,
    // its Refresh or its doctor button ask for it.
    LoadRefundTransactions();
    headers = QStringList(VoucherColumnCount);
    headers[VoucherDate] = QStringLiteral("VchrDate");
    headers[VoucherNo] = QStringLiteral("Voucher#");
    headers[VoucherDoctorName] = QStringLiteral("Doctor Name");
    headers[VoucherPxName] = QStringLiteral("Patient Name ");
    headers[GrossRefund] = QStringLiteral("Gross Ref");
    headers[RefundNetAmount] = QStringLiteral("Net Amt");
    headers[CaseType] = QStringLiteral("Patient Class");
    WriteRefundGridRow(2, 0, headers);
    ChkIncludeReleased->setChecked(false);
    // The handler is run by hand so that the released-voucher legend is hidden to match the
    // unchecked box.
    ChkIncludeReleased_Click();
    // Nothing is in the processed list yet, so EnableVoucherButtons disables its buttons and its
    // popup stays closed.
    m_voucherListEmpty = true;
    OptionPatient[0]->setChecked(true);
    OptionPatient[1]->setChecked(false);
    EnableVoucherButtons();
    PictureDetails->hide();
    QPalette legend = ShapeRelVoucher->palette();
    legend.setColor(QPalette::Window, StateColor(2));
    ShapeRelVoucher->setPalette(legend);
}

void frmDoctorsRefund::InitRefundGrids()
{
    // Widths in the grid's column order; a column of width 0 shows nothing.
    static const int refundWidths[RefundColumnCount] = {350, 1000, 900, 3200, 1000, 0, 0, 1200, 3500, 0, 1800, 0};
    static const int voucherWidths[VoucherColumnCount] = {0, 1000, 1200, 3100, 4000, 1000, 1000, 1200, 0,
                                                          0, 0,    0,    0,    0,    0,    0,    0};
    // Two rows each: the header row 0 and one data row, which stays even when a list is empty.
    flexDocRefundTrans->SetRows(2);
    flexDocRefundTrans->SetCols(RefundColumnCount);
    for (int col = 0; col < RefundColumnCount; ++col)
        flexDocRefundTrans->SetColWidth(col, refundWidths[col]);
    flexDocRefundTrans->SetColAlignment(TransDate, ui::flexAlignCenterTop);
    flexDocRefundTrans->SetColAlignment(IDNum, ui::flexAlignCenterTop);
    flexProcessedTrans->SetRows(2);
    flexProcessedTrans->SetCols(VoucherColumnCount);
    for (int col = 0; col < VoucherColumnCount; ++col)
        flexProcessedTrans->SetColWidth(col, voucherWidths[col]);
    lblDoctorName->clear();
    lblDoctorName2->clear();
    lblPatientName->clear();
}

void frmDoctorsRefund::WriteRefundGridRow(int list, int row, const QStringList &values)
{
    // Columns past the end of values read as empty, so an empty list of values blanks the row.
    const auto at = [&values](int i) { return i < values.size() ? values[i] : QString(); };
    // List 1 writes the preparations columns from TransDate to AssignedRefundNo and clears the tag
    // mark; any other value writes the voucher columns from VoucherDate on and clears the released
    // mark, so a mark is set again after the row is written.
    if (list == 1) {
        flexDocRefundTrans->SetTextMatrix(row, TagMark, QString());
        for (int col = TransDate; col <= AssignedRefundNo; ++col)
            flexDocRefundTrans->SetTextMatrix(row, col, at(col));
    } else {
        flexProcessedTrans->SetTextMatrix(row, ReleasedMark, QString());
        for (int col = VoucherDate; col < VoucherColumnCount; ++col)
            flexProcessedTrans->SetTextMatrix(row, col, at(col));
    }
}

void frmDoctorsRefund::LoadRefundTransactions()
{
    QList<QStringList> records;
    // A failed read is reported by ui::Attempt and leaves the grid and its flag as they were.
    if (!ui::Attempt([&] {
            records = clsRefundVouchers::LoadRefundTransactions(SharedConnection(), DateText(DTPickerStart),
                                                                DateText(DTPickerEnd), txtDoctorID->text(),
                                                                txtPatientID->text());
        }))
        return;
    // The grid shrinks back to two rows before it is filled.
    flexDocRefundTrans->SetRows(2);
    // A new list: no tag picture stays behind from the rows it replaces.
    flexDocRefundTrans->ClearPictures();
    // With no records, row 1 is blanked and the flag set, which disables the tag buttons and the
    // popup.
    if (records.isEmpty()) {
        WriteRefundGridRow(1, 1, {});
        m_refundListEmpty = true;
    } else {
        // Redraw is off while the rows are written and back on once the grid is filled.
        flexDocRefundTrans->SetRedraw(false);
        m_refundListEmpty = false;
        WriteRefundGridRow(1, 1, {});
        int row = 0;
        for (const QStringList &record : std::as_const(records)) {
            // Rows grow one at a time: with 3 records, row 1 fits, row 2 reaches the count of 2
            // and the grid grows to 3, row 3 grows it to 4, giving a header and 3 rows.
            ++row;
            if (row == flexDocRefundTrans->Rows())
                flexDocRefundTrans->SetRows(flexDocRefundTrans->Rows() + 1);
            WriteRefundGridRow(1, row, record);
        }
        // The first data row becomes the current row.
        flexDocRefundTrans->SetRow(1);
        flexDocRefundTrans->SetRedraw(true);
    }
    // Save and the tag buttons follow the new list.
    EnableSave();
    EnableTagButtons();
}

void frmDoctorsRefund::LoadProcessedVouchers()
{
    QList<QStringList> records;
    if (!ui::Attempt([&] {
            records = clsRefundVouchers::LoadProcessedVouchers(SharedConnection(), DateText(DTPickerStart2),
                                                               DateText(DTPickerEnd2), TxtDoctorID2->text(),
                                                               ChkIncludeReleased->isChecked(), m_amounts);
        }))
        return;
    // The same reset to two rows and the same row-by-row growth as the preparations list.
    flexProcessedTrans->SetRows(2);
    if (records.isEmpty()) {
        WriteRefundGridRow(2, 1, {});
        m_voucherListEmpty = true;
        // With no records, the cells of row 1 get a default QColor in place of the colour an
        // earlier load painted on them.
        for (int col = 1; col < VoucherColumnCount; ++col)
            flexProcessedTrans->Model()->SetCellBackColor(1, col, QColor());
    } else {
        flexProcessedTrans->SetRedraw(false);
        m_voucherListEmpty = false;
        WriteRefundGridRow(2, 1, {});
        int row = 0;
        for (const QStringList &record : std::as_const(records)) {
            ++row;
            if (row == flexProcessedTrans->Rows())
                flexProcessedTrans->SetRows(flexProcessedTrans->Rows() + 1);
            WriteRefundGridRow(2, row, record);
            // WriteRefundGridRow has blanked the released mark, so a record's "*" is written back
            // before the row is painted from it.
            if (record[ReleasedMark] == QLatin1String("*"))
                flexProcessedTrans->SetTextMatrix(row, ReleasedMark, QStringLiteral("*"));
            PaintProcessedRow(row);
        }
        flexProcessedTrans->SetRow(1);
        flexProcessedTrans->SetRedraw(true);
    }
    // The focus goes to the list, and the voucher buttons follow the new flag.
    flexProcessedTrans->setFocus();
    EnableVoucherButtons();
}

void frmDoctorsRefund::PaintProcessedRow(int row)
{
    // Released vouchers are light green (state 2), the others light grey (state 6); column 0,
    // which holds the mark, is never painted.
    const bool released = flexProcessedTrans->TextMatrix(row, ReleasedMark) == QLatin1String("*");
    const QColor colour = StateColor(released ? 2 : 6);
    for (int col = 1; col < flexProcessedTrans->Cols(); ++col)
        flexProcessedTrans->Model()->SetCellBackColor(row, col, colour);
    // After each row is painted, the current cell goes back to row 1, column 0.
    flexProcessedTrans->Model()->SetCurrentCell(1, 0);
}

bool frmDoctorsRefund::ValidateStartDate()
{
    return CheckPeriodEdge(DTPickerStart, DTPickerEnd, DTPickerStart);
}

bool frmDoctorsRefund::ValidateEndDate()
{
    return CheckPeriodEdge(DTPickerStart, DTPickerEnd, DTPickerEnd);
}

bool frmDoctorsRefund::ValidateStartDate2()
{
    return CheckPeriodEdge(DTPickerStart2, DTPickerEnd2, DTPickerStart2);
}

bool frmDoctorsRefund::ValidateEndDate2()
{
    return CheckPeriodEdge(DTPickerStart2, DTPickerEnd2, DTPickerEnd2);
}

void frmDoctorsRefund::ShowRefundDetails()
{
    // Row 0 is the header: with it selected, the labels keep what they held and the panel still
    // shows.
    const int row = flexProcessedTrans->RowSel();
    if (row > 0) {
        const auto cell = [this, row](int col) { return flexProcessedTrans->TextMatrix(row, col); };
        // The doctor's name starts with a blank, to set it off from the panel's edge.
        labelDoctorName->setText(QStringLiteral(" ") + cell(VoucherDoctorName));
        labelVoucherNo->setText(cell(VoucherNo));
        labelProfFee->setText(cell(ProfFee));
        labelPHIC->setText(cell(PHICPF));
        labelHospShare->setText(cell(HospShare));
        labelGrossRefund->setText(cell(GrossRefund));
        labelVat->setText(cell(VatAmount));
        labelNetVat->setText(cell(NetOfVat));
        labelWtax->setText(cell(WtaxAmount));
        labelNetTax->setText(cell(NetOfTax));
        labelCapitalStock->setText(cell(CapitalStockAmount));
        labelNetAmount->setText(cell(RefundNetAmount));
    }
    PictureDetails->show();
    cmdFrmDetailOk->setFocus();
}

void frmDoctorsRefund::EnableTagButtons()
{
    // The four tag buttons are usable only while the preparations list holds rows.
    for (QPushButton *button : {cmdTag, cmdUntag, cmdTagAll, cmdUntagAll})
        button->setEnabled(!m_refundListEmpty);
}

void frmDoctorsRefund::EnableVoucherButtons()
{
    for (QPushButton *button : {cmdRecall, cmdPrint, cmdPrintAll, cmdDetails, cmdChangeDate, cmdRelease})
        button->setEnabled(!m_voucherListEmpty);
    // Bank Copy stays enabled whether or not the list holds vouchers.
    cmBankCopy->setEnabled(true);
}

void frmDoctorsRefund::DoctorBox_Validate(QLineEdit *box, QLabel *name, bool tab1, bool &cancel)
{
    // An empty box clears the name and lets the focus leave, without reloading the list.
    if (box->text().isEmpty()) {
        name->clear();
        return;
    }
    clsRevenue revenue;
    bool found = false;
    // When the lookup throws, found is never set, so the focus stays in the box just as for a
    // doctor not found.
    ui::Attempt([&] { found = revenue.ValidateDoctor(box->text()); });
    if (!found) {
        cancel = true;
        return;
    }
    // The box takes the code the lookup returned, the label its Exam text, and the tab's list
    // reloads with the doctor as its filter.
    box->setText(revenue.Code());
    name->setText(revenue.Exam());
    tab1 ? LoadProcessedVouchers() : LoadRefundTransactions();
}

void frmDoctorsRefund::DoctorButton_Click(QLineEdit *box, QLabel *name, bool tab1)
{
    clsRevenue revenue;
    bool found = false;
    // The button looks up whatever text is typed; a doctor not found leaves the box and label as
    // they were, and the focus returns to the box either way.
    ui::Attempt([&] { found = revenue.ValidateDoctor(box->text()); });
    if (found) {
        box->setText(revenue.Code());
        name->setText(revenue.Exam());
        tab1 ? LoadProcessedVouchers() : LoadRefundTransactions();
    }
    box->setFocus();
}

bool frmDoctorsRefund::ChoosePatient(int kind)
{
    // Without a patient lookup in the workstation state, no patient can be chosen and the caller
    // sees false.
    clsSivarro *listing = WorkstationState::Instance().PatientLookup.get();
    if (!listing)
        return false;
    if (!ui::CheckPasses([&] { return listing->PatientListing(kind, txtPatientID->text()); }))
        return false;
    // Kind 104 reads the in-patient record, any other kind the out-patient record.
    const clsSivarro::PatientData &patient = kind == 104 ? listing->Inpatient() : listing->Outpatient();
    txtPatientID->setText(patient.IDNumber);
    // The name shows as "Last, First", and the preparations list reloads for this patient.
    lblPatientName->setText(patient.LastName + QStringLiteral(", ") + patient.FirstName);
    LoadRefundTransactions();
    return true;
}

void frmDoctorsRefund::txtPatientID_Validate(bool &cancel)
{
    // An empty box clears the name and lets the focus leave.
    if (txtPatientID->text().isEmpty()) {
        lblPatientName->clear();
        return;
    }
    // The kind follows the option: 104 while "In Patient" is checked, 105 otherwise; a patient not
    // chosen holds the focus in the box.
    if (!ChoosePatient(OptionPatient[0]->isChecked() ? 104 : 105))
        cancel = true;
}

void frmDoctorsRefund::cmdPatient_Click()
{
    // The button always asks with kind 104; what it returns is not used, since the focus goes back
    // to the box in any case.
    ChoosePatient(104);
    txtPatientID->setFocus();
}

void frmDoctorsRefund::cmdRetrieve_Click()
{
    // Refresh drops the doctor and patient filters, so the reload covers the whole period.
    txtDoctorID->clear();
    txtPatientID->clear();
    lblDoctorName->clear();
    lblPatientName->clear();
    LoadRefundTransactions();
}

void frmDoctorsRefund::cmdRefresh2_Click()
{
    // The processed list reloads for its period alone, keeping the "Include Released Vouchers"
    // choice.
    TxtDoctorID2->clear();
    lblDoctorName2->clear();
    LoadProcessedVouchers();
}

void frmDoctorsRefund::ChkIncludeReleased_Click()
{
    // The legend shows only while released vouchers are included.
    lblRelVoucher->setVisible(ChkIncludeReleased->isChecked());
    ShapeRelVoucher->setVisible(ChkIncludeReleased->isChecked());
}

void frmDoctorsRefund::flexDocRefundTrans_MouseDown(Qt::MouseButton button, const QPoint &globalPos)
{
    // A popup still open is hidden first; a right click opens the menu only while the list holds
    // rows.
    popMenu->hide();
    if (button == Qt::RightButton && !m_refundListEmpty)
        popMenu->popup(globalPos);
}

void frmDoctorsRefund::flexProcessedTrans_MouseDown(Qt::MouseButton button, const QPoint &globalPos)
{
    // An empty list ignores the click; otherwise a right click opens the voucher menu and a left
    // click hides the details panel.
    popMenu2->hide();
    if (m_voucherListEmpty)
        return;
    if (button == Qt::RightButton)
        popMenu2->popup(globalPos);
    else if (button == Qt::LeftButton)
        PictureDetails->hide();
}

void frmDoctorsRefund::flexProcessedTrans_SelChange()
{
    const int row = flexProcessedTrans->RowSel();
    // The selected text of a released voucher is light yellow (state 3), of any other the window
    // background (state 0); the header row counts as not released.
    const bool released = row > 0 && flexProcessedTrans->TextMatrix(row, ReleasedMark) == QLatin1String("*");
    flexProcessedTrans->SetForeColorSel(StateColor(released ? 3 : 0));
    EnableVoucherButtons();
}

void frmDoctorsRefund::Unload()
{
    // Inside an MDI frame, the frame is closed so that it goes along with the window; otherwise
    // the window itself closes.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->close();
    else
        close();
}
