// The program's wiring: after it, every menu item and tool-bar key of the main window that has a command reaches
// one (registered with the main window's hooks, or run by the main window itself), except the items hidden
// without a command and those whose windows belong to the subsystems still to come.

// The program's source, with its entry point renamed so that the test's own main runs.
#define main NorvaneProgramMain
#include "app/main.cpp"
#undef main

#include <QAction>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QSet<QString> Names(std::initializer_list<const char *> names)
{
    QSet<QString> set;
    for (const char *name : names)
        set.insert(QString::fromLatin1(name));
    return set;
}

TEST(ProgramWiring, EveryMenuItemAndToolBarKeyWithACommandReachesOne)
{
    MainHooks::Reset();
    WireSubsystems(MainHooks::Instance());
    frmMainCashier window;
    const MainHooks &hooks = MainHooks::Instance();

    // Run by the main window itself.
    const QSet<QString> own =
        Names({"mnuFileExit", "mnuDirectPrint", "mnuViewBeforePrinting", "mnuPrintEpsonLX300", "mnuPrintEpsonLQ580",
               "mnuOtherPrinter", "mnuDualAutoShow", "mnuDualRemember", "mnuHelpContents", "mnuHelpSearchForHelpOn",
               "mnuHelpAbout", "mnuCalculator", "mnuRemit"});
    // Hidden in the design, without a command.
    const QSet<QString> none =
        Names({"mnuCloseDate", "mnuPackageDealList", "mnuPackageEntries", "mnuDoctorsWTax", "mnuCreditCard",
               "mnuMultiDiagnostic", "mnuPrepareCashReceipts", "mnuCRDetailedByReceipt", "mnuCRDetailedByAcctCode",
               "mnuCRSummary", "mnuCRUpload"});
    // The windows of the receipt display and cancellation, credit memos and refunds, doctors' vouchers, collection
    // summaries and cards: registered by their own subsystems (some already are).
    const QSet<QString> later = Names({"mnuReprintSlip",
                                       "mnuDebitCardInquiry",
                                       "mnuReceiptInquiry",
                                       "mnuCancel",
                                       "mnuAdjust",
                                       "mnuReprint",
                                       "mnuItem",
                                       "mnuCreditMemo",
                                       "mnuCreditMemoDeposit",
                                       "mnuReprinting",
                                       "mnuOverDepositRefund",
                                       "mnuRefundPatient",
                                       "mnuRefundtoDoctors",
                                       "mnuCA",
                                       "mnuCardTrans",
                                       "mnuCard",
                                       "mnuTRPosting",
                                       "mnuPettyCashEntry",
                                       "mnuLoyaltyCompany",
                                       "mnuAdvanceDeposit",
                                       "mnuDailyCashCollection",
                                       "mnuDailyCashReportSummary",
                                       "mnuCreditCardReport",
                                       "mnuCashRegisterSummary",
                                       "mnuDV",
                                       "mnuUBDetail",
                                       "mnuUBSummary",
                                       "mnuUploadView",
                                       "mnuRefund",
                                       "CANCEL",
                                       "INDIVIDUALADJUSTMENT",
                                       "INQUIRY",
                                       "REPRINT",
                                       "CARD"});

    QStringList missing;
    QStringList unexpected;
    for (QAction *item : window.Menu().Commands) {
        const QString name = item->objectName();
        if (none.contains(name)) {
            if (hooks.HasCommand(name))
                unexpected << name;
        } else if (!own.contains(name) && !later.contains(name) && !hooks.HasCommand(name)) {
            missing << name;
        }
    }
    // Tool-bar keys with a command of their own (the others run a menu item's, or nothing), and the stand-by
    // button.
    for (const char *key : {"ENTRY", "KEYCLEARANCESLIP", "OPDCLEARANCE", "DISCOUNT", "Command1"}) {
        if (!hooks.HasCommand(QString::fromLatin1(key)))
            missing << QString::fromLatin1(key);
    }
    EXPECT_TRUE(missing.isEmpty()) << qPrintable(missing.join(u' '));
    EXPECT_TRUE(unexpected.isEmpty()) << qPrintable(unexpected.join(u' '));
    // The walk saw the whole menu.
    EXPECT_GT(window.Menu().Commands.size(), 100);
    MainHooks::Reset();
}

} // namespace
