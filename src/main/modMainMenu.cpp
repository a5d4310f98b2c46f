/*
 * Builds the main window's menu bar and its cashier toolbar from fixed tables and hands back a
 * MainMenu holding the created actions, and maps an upper-cased toolbar key to the menu item of
 * the same command. kMenus is a flat list in display order whose depth field gives the nesting,
 * and BuildMenuBar walks it with a stack of the submenus still open. kButtons lists the toolbar
 * buttons, numbered from 1 by position, and kButtonMenus hangs drop-down items on a button by that
 * number. The actions and menus are created with the window as parent, so they live as long as it
 * does, while MainMenu only holds pointers to them.
 */
#include "main/modMainMenu.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSizePolicy>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

// Bits that combine with |: ApplyFlags tests each one on its own, so Hidden | Disabled (3) both
// hides and disables an entry.
enum Flags : unsigned {
    Plain = 0,
    Hidden = 1,   // hidden in the design
    Disabled = 2, // disabled in the design
    Checkable = 4,
    Checked = 8, // checked in the design
};

// One entry of the menu bar. Depth 0 entries stand on the bar itself; an entry followed by deeper entries is a
// submenu holding them. A null caption is a separator.
struct MenuEntry
{
    // The table must keep each entry at most one level deeper than the entry before it, because a
    // deeper entry is added to the last submenu on the open stack.
    int depth;
    // Becomes the action's object name and its key in MainMenu::Items; since Items is a hash, a
    // repeated name would replace the earlier action there.
    const char *name;
    // For a submenu this is the menu's title; for a leaf, a null caption makes the entry a
    // separator and keeps it out of MainMenu::Commands.
    const char *caption;
    // Parsed by QKeySequence from text such as "Ctrl+C" or "F12"; null leaves the action without a
    // shortcut.
    const char *shortcut;
    unsigned flags;
};

// clang-format off
const MenuEntry kMenus[] = {
    {0, "mnuFile", "&File", nullptr, Plain},
    {1, "mnuReprintSlip", "Reprint Assessment Slip", nullptr, Hidden},
    {1, "mnuDebitCardInquiry", "Debit Card Inquiry", "F6", Plain},
    {1, "mnuReceiptInquiry", "Receipt Inquiry", nullptr, Plain},
    {1, "mnuCancel", "Receipt Cancellation", nullptr, Plain},
    {1, "mnuAdjust", "Receipt Info Update", nullptr, Plain},
    {1, "mnuReprint", "Receipt Reprinting", nullptr, Plain},
    {1, "mnuClearanceSlip", "Clearance Slip", nullptr, Plain},
    {1, "mnuItem", "Per Item &Adjustment", nullptr, Hidden},
    {1, "mnuMainCM", "Credit Memo", nullptr, Plain},
    {2, "mnuCreditMemo", "Credit Memo ", nullptr, Plain},
    {2, "mnuCreditMemoDeposit", "Credit Memo  (Apply as Deposit)", nullptr, Plain},
    {2, "mnuReprinting", "Reprinting", nullptr, Plain},
    {1, "mnuOverDepositRefund", "Over Deposit Refund", nullptr, Plain},
    {1, "mnuRefundPatient", "Refund to other Patient", nullptr, Plain},
    {1, "mnuRefundtoDoctors", "Refund to Doctors", nullptr, Plain},
    {1, "mnuCA", "Cash Advance", nullptr, Plain},
    {1, "mnuCardTrans", "Card Transaction Maintenance", nullptr, Hidden},
    {1, "mnuCollector", "Log In as Different &Collector", nullptr, Hidden},
    {1, "mnuHeadCashier", "Update Head Cashier", nullptr, Plain},
    {1, "mnuSeqNum", "Update Sequence Number", nullptr, Plain},
    {1, "mnuRemit", "Deposit Entry", nullptr, Hidden | Disabled},
    {1, "mnuFileSettings", "Update Cashier &Settings", nullptr, Plain},
    {1, "mnuReceiptPrinting", "Receipt Printing Settings", nullptr, Plain},
    {2, "mnuDirectPrint", "Direct Print", nullptr, Checkable},
    {2, "mnuViewBeforePrinting", "View Before Printing", nullptr, Checkable | Checked},
    {1, "mnuPrinterSettings", "Printer Settings", nullptr, Plain},
    {2, "mnuPrintEpsonLX300", "Epson LX300+", nullptr, Checkable},
    {2, "mnuPrintEpsonLQ580", "Epson LQ580+", nullptr, Checkable},
    {2, "mnuOtherPrinter", "Other Printer", nullptr, Checkable},
    {1, "mnuDualScreen", "Dual Screen", nullptr, Plain},
    {2, "mnuDualAutoShow", "Auto-Show", nullptr, Checkable | Checked},
    {2, "mnuDualRemember", "Remember Settings", nullptr, Plain},
    {1, "mnuCard", "Card Build File", nullptr, Plain},
    {1, "mnuUserSettings", "User Settings", nullptr, Plain},
    {1, "mnuCloseDate", "&Close Date", nullptr, Hidden},
    {1, "mnuPackageDealList", "&Package Deal List", nullptr, Hidden},
    {1, "mnuPackageEntries", "&Package Entries", nullptr, Hidden},
    {1, "mnuDoctorsWTax", "Update Doctor's Withholding Tax", nullptr, Hidden},
    {1, "mnuSepFileExit", nullptr, nullptr, Plain},
    {1, "mnuFileExit", "E&xit", "F12", Plain},

    {0, "mnuCash", "&Payment Entry", nullptr, Plain},
    {1, "mnuDataEntry", "Cash Transactions", "Ctrl+C", Plain},
    {1, "mnuTemporaryReceipt", "Temporary Receipt Entry", nullptr, Plain},
    {1, "mnuManualEntry", "Manual Entry", nullptr, Plain},
    {1, "mnuTRPosting", "TR Posting", nullptr, Hidden | Disabled},
    {1, "mnuCreditCard", "Credit Card", "Ctrl+D", Hidden},
    {1, "mnuMultiDiagnostic", "Multi-Diagnostic Payment Entry", nullptr, Hidden | Disabled},
    {1, "mnuSep12", nullptr, nullptr, Plain},
    {1, "mnuPettyCashEntry", "Petty Cash", nullptr, Plain},
    {1, "mnuSep", nullptr, nullptr, Plain},
    {1, "mnuLoyaltyCompany", "Loyalty for Company-sponsored Patients", nullptr, Plain},
    {1, "mnuAdvanceDeposit", "Advance Deposit Entry", nullptr, Plain},

    {0, "mnuReports", "Re&ports", nullptr, Plain},
    {1, "MnuDailyReportS", "Daily Reports", nullptr, Plain},
    {2, "mnuDailyCollection", "Daily Collection Report", nullptr, Plain},
    {3, "mnuDailyCollectionAll", "Summary", nullptr, Plain},
    {3, "mnuDetailed", "Detailed", nullptr, Plain},
    {3, "mnuDailyORRange", "By OR Number", nullptr, Hidden},
    {3, "mnuSepDailyCollection", nullptr, nullptr, Plain},
    {3, "mnuDailyCollectionRangeOR", "With OR Range", nullptr, Plain},
    {3, "mnuORDetailed", "Detailed - By OR", nullptr, Hidden},
    {3, "mnuDailyCollectionVat", "With VAT ", nullptr, Hidden},
    {3, "mnuDailyCollectionNonVat", "Non-VAT", nullptr, Hidden},
    {3, "mnuVarmina", "Varmina", nullptr, Hidden},
    {2, "mnuDailyCashCollection", "Daily Cash Collection Report Summary", nullptr, Plain},
    {2, "mnuReportsDailyCollection", "Daily Collection Report (Tabular)", nullptr, Hidden},
    {2, "mnuORSequence", "Daily Collection Report by OR Sequence", nullptr, Plain},
    {2, "mnuDailyCashReportSummary", "Daily Cash Report Summary", nullptr, Plain},
    {2, "MnuDailyReportSummabyByORRange", "Daily Cash Report Summary By OR Range", nullptr, Plain},
    {2, "mnuListofReceipts", "List of Official Receipts", nullptr, Plain},
    {3, "mnuListofOfficialReceipts", "By Official Receipt", nullptr, Plain},
    {3, "mnuListofOfficialReceiptsDepartment", "By Department", nullptr, Plain},
    {2, "mnuListOfPayments", "List of Payments", nullptr, Plain},
    {2, "mnuReportsDeposits", "List of &Deposits", nullptr, Plain},
    {2, "mnuPharmacyCash", "Daily Pharmacy Cash Sales", nullptr, Hidden},
    {2, "mnuSepDailyCash", nullptr, nullptr, Plain},
    {2, "mnuDailyCashReport", "Daily Cash Report", nullptr, Plain},
    {2, "mnuCreditCardReport", "Credit Card", nullptr, Plain},
    {2, "mnuChecksReport", "Checks", nullptr, Plain},
    {2, "mnuOtherPaymentsReport", "Other Payments", nullptr, Plain},
    {2, "mnuSep11", nullptr, nullptr, Plain},
    {2, "mnuPerDept", "Daily Collection Summary Per Department", nullptr, Plain},
    {2, "mnuMonthlyCollection", "Monthly Collection Summary Per Department", nullptr, Plain},
    {2, "mnuDeptDiscount", "Departmental Discount", nullptr, Plain},
    {2, "mnuSep1", nullptr, nullptr, Plain},
    {2, "mnuDailyCashRegister", "Cash Register Detailed", nullptr, Plain},
    {2, "mnuCashRegisterSummary", "Cash Register Summary", nullptr, Plain},
    {2, "mnuDailyOPDCashCollection", "Daily OPD Cash Collection", nullptr, Plain},
    {2, "mnuCashAssessmentReport", "Cash Assessment", nullptr, Plain},
    {2, "mnuPettyCashReport", "Petty Cash", nullptr, Plain},
    {2, "mnuCancelledReceipt", "List of Cancelled Receipt", nullptr, Plain},
    {1, "mnuTRReports", "Temporary Receipt Reports", nullptr, Plain},
    {2, "mnuReportOutstandingTR", "Outstanding TR Request", nullptr, Plain},
    {2, "mnuPostedTemporaryReceipts", "Posted Temporary Receipts", nullptr, Plain},
    {1, "mnuSep2", nullptr, nullptr, Plain},
    {1, "mnuScheduleofDiscounts", "Schedule of Discounts", nullptr, Plain},
    {1, "mnuSummaryOfDiscounts", "Summary of Discounts", nullptr, Plain},
    {1, "mnuSep3", nullptr, nullptr, Plain},
    {1, "mnuListofTrans", "List of Transactions", nullptr, Plain},
    {1, "mnuDR", "Doctor's Report", nullptr, Plain},
    {2, "mnuDRByPeriod", "By Period", nullptr, Plain},
    {3, "mnuPerDoc", "Per Doctor / Per Range", nullptr, Plain},
    {3, "mnuByDoc", "Doctor's Copy", nullptr, Plain},
    {3, "mnuPO", "Sorted Per Official Receipt", nullptr, Plain},
    {3, "mnuPOByDoctor", "Sorted Per Official Receipt - by Doctor", nullptr, Plain},
    {3, "mnuMonthlyWT", "Withholding Tax on Professional Fees by Period", nullptr, Plain},
    {3, "mnuDocVoucher", "Doctors Professional Fee Voucher", nullptr, Plain},
    {3, "mnuDoctorsSummary", "Doctors Report Summary", nullptr, Plain},
    {2, "mnuDRQuarterly", "Quarterly", nullptr, Plain},
    {3, "mnuQuarterlyList", "Quarterly List of Medical Practitioner", nullptr, Plain},
    {3, "mnuWithholdingTaxOnProfFee", "Withholding Tax on Professional Fees Per Quarter", nullptr, Plain},
    {2, "mnuDRAnnual", "Annual Reports", nullptr, Plain},
    {3, "mnuYearEndAlphalist", "Year End Alphalist of Physician on Professional Fees", nullptr, Plain},
    {3, "mnuYearEndAlphalistQuarterly", "Year End Alphalist of Physician on Professional Fees (Quarterly)", nullptr, Plain},
    {2, "mnuDoctorsUtilizationReport", "Doctors Utilization", nullptr, Plain},
    {1, "mnuRV", "Refund Voucher", nullptr, Plain},
    {1, "mnuCM", "Credit Memo Report", nullptr, Plain},
    {1, "mnuSepDoctorsBank", nullptr, nullptr, Hidden},
    {1, "mnuDV", "Build Doctor's Code", nullptr, Hidden},
    {1, "mnuUnionBank", "Doctors' Report for Union Bank", nullptr, Hidden},
    {2, "mnuUBDetail", "Detailed", nullptr, Plain},
    {2, "mnuUBSummary", "Summary", nullptr, Plain},
    {1, "mnuUploadView", "View Uploaded Report", nullptr, Hidden},
    {1, "mnuRefund", "Doctor's Refund Vouchers", nullptr, Hidden},
    {1, "mnuAccounting", "&Accounting", nullptr, Hidden},
    {2, "mnuPrepareCashReceipts", "Prepare Cash Receipts", nullptr, Plain},
    {2, "mnuViewCashReceipts", "&View Cash Receipts", nullptr, Plain},
    {3, "mnuCRDetailedByReceipt", "Detailed by &Receipt", nullptr, Plain},
    {3, "mnuCRDetailedByAcctCode", "Detailed by &Acct. Code", nullptr, Plain},
    {3, "mnuCRSummary", "&Summary", nullptr, Plain},
    {3, "mnuCRUpload", "&Upload Cash Receipts", nullptr, Plain},
    {1, "mnuPharmaDiscount", "Pharmacy Cash Sales Discounts", nullptr, Plain},
    {2, "mnuPharmaDiscountSum", "Summary", nullptr, Plain},
    {2, "mnuPharmaDiscountDet", "Detailed", nullptr, Plain},

    {0, "mnuHelp", "&Help", nullptr, Plain},
    {1, "mnuHelpContents", "&Contents", nullptr, Plain},
    {1, "mnuHelpSearchForHelpOn", "&Search For Help On...", nullptr, Plain},
    {1, "mnuHelpAbout", "&About", nullptr, Plain},

    {0, "mnuCalculator", "&Calculator", nullptr, Plain},
};
// clang-format on

struct ButtonEntry
{
    // Besides being the button's text, the caption's & marks the mnemonic letter, as in the menu
    // table.
    const char *caption;
    // Set as both the object name and the action's data, so a handler can tell buttons apart;
    // MenuItemOfKey matches the upper-cased form of some of these keys.
    const char *key;
    // Turned into an icon by the application's current style when the toolbar is built.
    QStyle::StandardPixmap picture;
};

// The position here gives each button its number, counted from 1: OR Cancellation is 6, Inquiry 7
// and Clearance Slip 9.
const ButtonEntry kButtons[] = {
    {"&Data Entry", "entry", QStyle::SP_FileIcon},
    {"TR Entry", "Temporary", QStyle::SP_FileDialogDetailedView},
    {"&Principal OR", "prin", QStyle::SP_FileDialogInfoView},
    {"Manual Entry", "ManualEntry", QStyle::SP_FileDialogContentsView},
    {"TR Posting", "TRPosting", QStyle::SP_ArrowForward},
    {"OR Cancellation", "cancel", QStyle::SP_DialogCancelButton},
    {"&Inquiry", "inquiry", QStyle::SP_FileDialogListView},
    {"Re&print", "reprint", QStyle::SP_BrowserReload},
    {"Clearance Slip", "keyClearanceSlip", QStyle::SP_DialogApplyButton},
    {"E&xit", "exit", QStyle::SP_DialogCloseButton},
    {"Cash and Card Discount", "Discount", QStyle::SP_DialogYesButton},
    {"Varmina Data Entry", "Varmina", QStyle::SP_FileDialogNewFolder},
    {"Card Inquiry", "Card", QStyle::SP_DriveHDIcon},
};

// A drop-down item attached to one toolbar button.
struct ButtonMenuEntry
{
    // The 1-based position in kButtons of the button that owns this item; a number matching no
    // button leaves the item unbuilt.
    int button;
    const char *caption;
    const char *key;
};

// The two entries with 6 give OR Cancellation a two-item drop-down, and the entry with 9 gives
// Clearance Slip a one-item drop-down; every other button gets none.
const ButtonMenuEntry kButtonMenus[] = {
    {6, "&Cancel/Adjust", "CancelOR"},
    {6, "Individual Adjustment", "IndividualAdjustment"},
    {9, "OPD Clearance", "OPDCLEARANCE"},
};

// Checkable is applied before Checked because Qt ignores setChecked on an action that is not
// checkable; a flag left clear leaves the action at Qt's default.
void ApplyFlags(QAction *action, unsigned flags)
{
    if (flags & Checkable)
        action->setCheckable(true);
    if (flags & Checked)
        action->setChecked(true);
    if (flags & Disabled)
        action->setEnabled(false);
    if (flags & Hidden)
        action->setVisible(false);
}

// Adds every kMenus entry to the window's menu bar in table order and records each action in
// menu.Items under its table name.
void BuildMenuBar(QMainWindow &window, MainMenu &menu)
{
    QMenuBar *bar = window.menuBar();
    // open[d] is the submenu that receives the entries of depth d + 1.
    QList<QMenu *> open; // the submenu of each depth being filled
    const int count = int(std::size(kMenus));
    for (int i = 0; i < count; ++i) {
        const MenuEntry &entry = kMenus[i];
        const QString name = QString::fromLatin1(entry.name);
        // An entry is a submenu exactly when the next entry is deeper; the last entry of the table
        // can only be a leaf.
        const bool isSubmenu = i + 1 < count && kMenus[i + 1].depth > entry.depth;
        // Cuts the stack back to this entry's depth, closing deeper submenus when the table steps
        // back up: after mnuReprinting (depth 2), mnuOverDepositRefund (depth 1) leaves only
        // mnuFile open, so it lands in File and not in Credit Memo.
        open.resize(entry.depth);

        QAction *action = nullptr;
        if (isSubmenu) {
            auto *submenu = new QMenu(QString::fromLatin1(entry.caption), &window);
            submenu->setObjectName(name);
            // The submenu is handled through its menu action from here on, so flags apply to it
            // like to any entry; hiding mnuUnionBank hides the whole submenu with its children.
            action = submenu->menuAction();
            if (entry.depth == 0)
                bar->addMenu(submenu);
            else
                open.last()->addMenu(submenu);
            // Pushed only after it has been added to its parent, so that open[depth] is this
            // submenu while its children follow.
            open.append(submenu);
        } else {
            action = new QAction(&window);
            if (entry.caption) {
                action->setText(QString::fromLatin1(entry.caption));
                // Only captioned leaves are collected as commands; submenus and separators are
                // left out.
                menu.Commands.append(action);
            } else {
                action->setSeparator(true);
            }
            if (entry.shortcut)
                action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            // A depth-0 leaf, such as mnuCalculator, stands on the bar itself as a clickable entry
            // instead of opening a menu.
            if (entry.depth == 0)
                bar->addAction(action);
            else
                open.last()->addAction(action);
        }
        // For a submenu this names its menu action, so Items maps the name to that action and not
        // to the QMenu.
        action->setObjectName(name);
        ApplyFlags(action, entry.flags);
        menu.Items.insert(name, action);
    }
}

// Builds the fixed cashier toolbar at the top of the window, one action per kButtons entry with
// any drop-down from kButtonMenus, then the stand-by button at the right end.
void BuildToolBar(QMainWindow &window, MainMenu &menu)
{
    auto *toolBar = new QToolBar(QStringLiteral("tlbCashier"), &window);
    toolBar->setObjectName(QStringLiteral("tlbCashier"));
    toolBar->setMovable(false);
    // Every button shows its caption under its icon, except the stand-by button, which is switched
    // to icon-only below.
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    window.addToolBar(Qt::TopToolBarArea, toolBar);
    menu.tlbCashier = toolBar;

    QStyle *style = QApplication::style();
    for (int i = 0; i < int(std::size(kButtons)); ++i) {
        const ButtonEntry &entry = kButtons[i];
        // The same 1-based number that kButtonMenus uses and that keys MainMenu::ButtonMenus.
        const int number = i + 1;
        auto *button = new QAction(style->standardIcon(entry.picture), QString::fromLatin1(entry.caption), &window);
        button->setObjectName(QString::fromLatin1(entry.key));
        button->setData(QString::fromLatin1(entry.key));

        QList<QAction *> dropDown;
        // Each button scans the whole kButtonMenus table, so its items keep the table's order.
        for (const ButtonMenuEntry &item : kButtonMenus) {
            if (item.button != number)
                continue;
            auto *itemAction = new QAction(QString::fromLatin1(item.caption), &window);
            itemAction->setObjectName(QString::fromLatin1(item.key));
            itemAction->setData(QString::fromLatin1(item.key));
            dropDown.append(itemAction);
        }
        // A popup is created only for a button that has items, so ButtonMenus holds entries just
        // for those buttons.
        if (!dropDown.isEmpty()) {
            auto *popup = new QMenu(&window);
            popup->setObjectName(QString::fromLatin1(entry.key) + QStringLiteral("Menu"));
            popup->addActions(dropDown);
            button->setMenu(popup);
            menu.ButtonMenus.insert(number, dropDown);
        }
        toolBar->addAction(button);
        // The QToolButton exists only once the action has been added to the toolbar, so this must
        // follow addAction; MenuButtonPopup lets a click on the button run its own action while
        // the arrow opens the drop-down.
        if (auto *toolButton = qobject_cast<QToolButton *>(toolBar->widgetForAction(button));
            toolButton && !dropDown.isEmpty())
            toolButton->setPopupMode(QToolButton::MenuButtonPopup);
        // Buttons keeps toolbar order, so Buttons[n - 1] is the button numbered n.
        menu.Buttons.append(button);
    }

    // The stand-by button stands at the right end.
    auto *spacer = new QWidget(toolBar);
    // The expanding spacer takes up the free width, pushing whatever is added after it to the
    // right end.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar->addWidget(spacer);
    // The stand-by action is kept apart in Command1 and not appended to Buttons.
    menu.Command1 = new QAction(style->standardIcon(QStyle::SP_MediaPause), QStringLiteral("Stand-by"), &window);
    menu.Command1->setObjectName(QStringLiteral("Command1"));
    toolBar->addAction(menu.Command1);
    if (auto *standBy = qobject_cast<QToolButton *>(toolBar->widgetForAction(menu.Command1)))
        standBy->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

} // namespace

// The menu bar is built before the toolbar, and the MainMenu comes back by value; it holds
// pointers to objects the window owns, so they stay valid as long as the window does.
MainMenu BuildMainMenu(QMainWindow &window)
{
    MainMenu menu;
    BuildMenuBar(window, menu);
    BuildToolBar(window, menu);
    return menu;
}

// Gives the object name of the menu item for a toolbar key, or an empty string for a key without
// one: "Temporary" upper-cased to TEMPORARY gives mnuTemporaryReceipt, while ENTRY gives empty.
// The caller must upper-case the key first; "Temporary" as written matches nothing.
QString MenuItemOfKey(const QString &upperCaseKey)
{
    // Built once, on the first call, and shared by all later calls.
    static const QHash<QString, QString> kItems = {
        {QStringLiteral("TEMPORARY"), QStringLiteral("mnuTemporaryReceipt")},
        {QStringLiteral("MANUALENTRY"), QStringLiteral("mnuManualEntry")},
        {QStringLiteral("TRPOSTING"), QStringLiteral("mnuTRPosting")},
        {QStringLiteral("INQUIRY"), QStringLiteral("mnuReceiptInquiry")},
        {QStringLiteral("REPRINT"), QStringLiteral("mnuReprint")},
        {QStringLiteral("EXIT"), QStringLiteral("mnuFileExit")},
    };
    // value() gives a default-constructed, empty QString when the key is absent.
    return kItems.value(upperCaseKey);
}
