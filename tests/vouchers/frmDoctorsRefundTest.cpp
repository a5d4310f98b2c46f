// The doctors' refund window: reached from the menu, its lists, colours, filters, date checks, details and
// pop-up menus, and tagging and numbering the refund transactions.

#include "RefundWindowTest.h"

#include "platform/db/sqlite/StandinBackend.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/support/Carets.h"
#include "platform/ui/support/TitleBar.h"
#include "printing/frmSelectDate.h"

#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

// An empty subclass, so the tests run under the RefundWindowTest fixture with its main window, its
// open refund window and its grid helpers.
class RefundWindow : public RefundWindowTest
{};

TEST_F(RefundWindow, TheMenuShowsTheItemForSomeSitesAndBringsTheOneWindowForward)
{
    SiteSettingsRecord &site = WorkstationState::Instance().SiteSettings;
    const struct
    {
        const char *client;
        bool sepORVAT;
        bool shown;
    } sites[] = {{"DEMO", false, false}, {"DEMO", true, true}, {"ZERKU", false, true}};
    // A fresh frmMainCashier goes through both menu passes for each site setting. The item is
    // hidden only for DEMO without the separate OR VAT setting, and shown for DEMO with it and for
    // ZERKU without it.
    for (const auto &s : sites) {
        site.ClientCode = QString::fromLatin1(s.client);
        site.isSepORVAT = s.sepORVAT;
        frmMainCashier other;
        ApplyFirstMenuPass(other.Menu());
        ApplySecondMenuPass(other.Menu());
        EXPECT_EQ(other.Item(QStringLiteral("mnuRefundtoDoctors"))->isVisible(), s.shown) << s.client << s.sepORVAT;
    }

    QAction *item = main->Item(QStringLiteral("mnuRefundtoDoctors"));
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->text(), QStringLiteral("Refund to Doctors"));
    Get<QLineEdit>("txtDoctorID")->setText(QStringLiteral("D001"));
    // The refund window is already open, so triggering the item brings that same window forward.
    // The text typed into the doctor box surviving shows that the window was not loaded again.
    item->trigger();
    ASSERT_EQ(main->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(DoctorsRefundWindow(), window);
    EXPECT_EQ(Get<QLineEdit>("txtDoctorID")->text(), QStringLiteral("D001")) << "not loaded again";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Doctors Refund Transactions"));
    EXPECT_EQ(main->mdiArea()->activeSubWindow()->widget(), window);

    Click("cmdClose");
    // The closed window is only deleted once its deferred delete is processed, so this is needed
    // before the window can be expected to be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(DoctorsRefundWindow(), nullptr);
    item->trigger();
    ASSERT_NE(DoctorsRefundWindow(), nullptr);
    EXPECT_TRUE(Find<QLineEdit>(*DoctorsRefundWindow(), "txtDoctorID")->text().isEmpty()) << "a new load";
}

TEST_F(RefundWindow, TheLoadListsThePeriodsUnnumberedTransactionsAndWaitsWithTheVouchers)
{
    // One report call covers the period from seven days back to today, with both filters empty.
    // These are the same dates the vouchers' start picker shows at the end of this test.
    EXPECT_EQ(TraceStartingWith(QStringLiteral("billing..sp_Bill")),
              QStringList{QStringLiteral("billing..sp_Bill_xDoctorsReport '%1','%2','',''").arg(Day(7), Day(0))});
    EXPECT_EQ(Get<QTabWidget>("SSTabRefunds")->currentIndex(), 0);
    RefundGrid *list = Refunds();
    // There are twelve columns. The header text shows hidden columns as empty fields between the
    // bars.
    EXPECT_EQ(list->Cols(), 12);
    EXPECT_EQ(RowText(list, 0),
              QStringLiteral("|TrnDate|Patient#|Patient Name|   Prof. Fee |       WTax|      Net Amt|Patient Class|"
                             "Doctor Name||Refund #(Assigned)|"));
    // A header and three unnumbered transactions, with patient 1001 appearing twice.
    ASSERT_EQ(list->Rows(), 4);
    EXPECT_EQ(RowText(list, 1), QStringLiteral("|%1|1001|SANTOS, MARIA|1,000.00|100.00|900.00|House Case|AQUINO, "
                                               "RAMON|D001||")
                                    .arg(Day(6)));
    EXPECT_EQ(ColumnTexts(list, IDNum), QStringList({"1001", "5001B", "1001"}));
    EXPECT_EQ(RowText(list, 2).section(QLatin1Char('|'), 3, 3), QStringLiteral("REYES, JUAN"));
    for (int col : {WithHoldingTax, NetAmount, ItemID, TagMark})
        EXPECT_TRUE(list->isColumnHidden(col)) << col;
    EXPECT_EQ(list->ColAlignment(TransDate), ui::flexAlignCenterTop);
    EXPECT_EQ(list->ColWidth(TagIcon), 350);
    for (const char *button : {"cmdTag", "cmdUntag", "cmdTagAll", "cmdUntagAll"})
        EXPECT_TRUE(Get<QPushButton>(button)->isEnabled()) << button;
    EXPECT_FALSE(Get<QPushButton>("cmdSave")->isEnabled());

    // The processed list waits for the cashier; its buttons too, but for the bank copy.
    RefundGrid *vouchers = Vouchers();
    // Until the vouchers are loaded, the list holds the header and one empty row.
    EXPECT_EQ(vouchers->Rows(), 2);
    EXPECT_EQ(RowText(vouchers, 0),
              QStringLiteral("|VchrDate|Voucher#|Doctor Name|Patient Name |Gross Ref|Net Amt|Patient Class|||||||||"));
    for (const char *button : {"cmdRecall", "cmdPrint", "cmdPrintAll", "cmdDetails", "cmdChangeDate", "cmdRelease"})
        EXPECT_FALSE(Get<QPushButton>(button)->isEnabled()) << button;
    EXPECT_TRUE(Get<QPushButton>("cmBankCopy")->isEnabled());
    EXPECT_TRUE(Get<QLabel>("lblRelVoucher")->isHidden());
    EXPECT_TRUE(Get<QFrame>("PictureDetails")->isHidden());
    EXPECT_TRUE(Get<QRadioButton>("OptionPatient(0)")->isChecked());
    EXPECT_EQ(Get<QDateEdit>("DTPickerStart2")->date(), QDate::currentDate().addDays(-7));
}

TEST_F(RefundWindow, TheVoucherListShowsTheAmountsAndReleasedVouchersOnlyWhenTickedAtTheLoad)
{
    LoadVouchers();
    // The voucher list is loaded by a separate procedure over the same period, with 'V' as its
    // last argument.
    EXPECT_EQ(
        TraceStartingWith(QStringLiteral("billing..sp_Bill_DoctorsRefundByOrder")),
        QStringList{QStringLiteral("billing..sp_Bill_DoctorsRefundByOrder '%1','%2','','','V'").arg(Day(7), Day(0))});
    RefundGrid *list = Vouchers();
    ASSERT_EQ(list->Rows(), 3);
    // House case: fee 1,000, PHIC 200, share 160, gross 640, tax 64, net 576.
    EXPECT_EQ(RowText(list, 1), QStringLiteral("|%1|RF00000150|AQUINO, RAMON|SANTOS, MARIA|640.00|576.00|House Case|"
                                               "D001|1,000.00|200.00|160.00|0.00|640.00|64.00|576.00|0.00")
                                    .arg(Day(3)));
    // No case on file: a private case, no hospital share.
    EXPECT_EQ(RowText(list, 2).section(QLatin1Char('|'), 2, 7),
              QStringLiteral("RF00000151|O'NEIL, CARMEN|REYES, JUAN|800.00|720.00|Private Case"));
    // StateColor(6) is the grey that fills every visible cell of an unreleased voucher.
    const QColor grey = window->StateColor(6);
    EXPECT_EQ(grey, QColor(0xE0, 0xE0, 0xE0));
    for (int col = 1; col < list->Cols(); ++col)
        EXPECT_EQ(list->Model()->CellBackColor(1, col), grey) << col;
    EXPECT_TRUE(Get<QLabel>("lblRelVoucher")->isHidden());

    // Ticking the box shows the legend only; the released voucher comes with the next load, light green.
    Get<QCheckBox>("ChkIncludeReleased")->setChecked(true);
    EXPECT_FALSE(Get<QLabel>("lblRelVoucher")->isHidden());
    EXPECT_EQ(list->Rows(), 3);
    // The released voucher only appears after Refresh; ticking the box alone changes the legend
    // and nothing else.
    Click("cmdRefresh2");
    ASSERT_EQ(list->Rows(), 4);
    EXPECT_EQ(list->TextMatrix(3, ReleasedMark), QStringLiteral("*"));
    EXPECT_EQ(list->TextMatrix(3, VoucherNo), QStringLiteral("RF00000152"));
    for (int col = 1; col < list->Cols(); ++col)
        EXPECT_EQ(list->Model()->CellBackColor(3, col), QColor(0xC0, 0xFF, 0xC0)) << col;
    EXPECT_FALSE(list->Model()->CellBackColor(3, 0).isValid()) << "the hidden mark is not painted";

    // The selected text is light yellow on a released voucher.
    Select(list, 3, 3);
    // The selection's text colour follows the row: light yellow on a released voucher,
    // StateColor(0) on an unreleased one.
    EXPECT_EQ(list->ForeColorSel(), QColor(0xFF, 0xFF, 0xC0));
    Select(list, 1, 1);
    EXPECT_EQ(list->ForeColorSel(), window->StateColor(0));
    for (const char *button : {"cmdRecall", "cmdPrint", "cmdPrintAll", "cmdDetails", "cmdChangeDate", "cmdRelease"})
        EXPECT_TRUE(Get<QPushButton>(button)->isEnabled()) << button;
}

TEST_F(RefundWindow, TheDoctorAndPatientFiltersReloadTheirListWhenFound)
{
    ClearTrace();
    // A code found at once: the box takes it, the label the doctor's name, and the list reloads.
    QApplication::setActiveWindow(main.get());
    auto *doctor = Get<QLineEdit>("txtDoctorID");
    doctor->setFocus();
    // The box upper-cases what is typed and drops the apostrophe. Leaving the box looks up the
    // doctor and reloads the list with this doctor only.
    QTest::keyClicks(doctor, QStringLiteral("d0'01"));
    EXPECT_EQ(doctor->text(), QStringLiteral("D001")) << "upper case, no apostrophe";
    Get<QLineEdit>("txtPatientID")->setFocus();
    EXPECT_EQ(Get<QLabel>("lblDoctorName")->text(), QStringLiteral("DR. AQUINO, RAMON"));
    EXPECT_EQ(ColumnTexts(Refunds(), ItemID), QStringList({"D001", "D001"}));
    // The out-patient option looks among the out-patients.
    Get<QRadioButton>("OptionPatient(1)")->setChecked(true);
    auto *patient = Get<QLineEdit>("txtPatientID");
    patient->setFocus();
    patient->setText(QStringLiteral("5001B"));
    doctor->setFocus();
    EXPECT_EQ(Get<QLabel>("lblPatientName")->text(), QStringLiteral("REYES, JUAN"));
    EXPECT_EQ(Refunds()->Rows(), 2);
    // D001 has no transaction for the out-patient. The list keeps one empty row, and Tag is
    // disabled because there is nothing to tag.
    EXPECT_TRUE(Refunds()->TextMatrix(1, TransDate).isEmpty()) << "D001 has nothing for the out-patient";
    EXPECT_FALSE(Get<QPushButton>("cmdTag")->isEnabled());
    // Both filters reach the procedure as its last two arguments.
    EXPECT_EQ(TraceStartingWith(QStringLiteral("billing..sp_Bill")).last(),
              QStringLiteral("billing..sp_Bill_xDoctorsReport '%1','%2','D001','5001B'").arg(Day(7), Day(0)));

    // Emptied and left: the label is emptied, the list stays; Refresh empties the filters and lists all.
    patient->setFocus();
    patient->clear();
    doctor->setFocus();
    EXPECT_TRUE(Get<QLabel>("lblPatientName")->text().isEmpty());
    EXPECT_EQ(Refunds()->Rows(), 2);
    // Refresh empties both filter boxes and reloads all three transactions.
    Click("cmdRetrieve");
    EXPECT_TRUE(doctor->text().isEmpty());
    EXPECT_EQ(Refunds()->Rows(), 4);
}

TEST_F(RefundWindow, AStartAfterTheEndIsRefusedOnLeavingThePicker)
{
    QApplication::setActiveWindow(main.get());
    auto *start = Get<QDateEdit>("DTPickerStart");
    start->setFocus();
    // A start date of tomorrow is after the end date of today.
    start->setDate(QDate::currentDate().addDays(1));
    ClearTrace();
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Start Date should be less than End Date")).Answer(ui::vbOK);
    Get<QLineEdit>("txtDoctorID")->setFocus();
    ASSERT_EQ(messages.Prompts().size(), 1);
    EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Date Error"));
    // The focus may sit in the picker's inner editor, so a child of the picker also counts as the
    // picker keeping the focus.
    EXPECT_TRUE(QApplication::focusWidget() == start || start->isAncestorOf(QApplication::focusWidget()));
    // A refused date leads to no reload, so the list keeps its four rows.
    EXPECT_TRUE(TraceStartingWith(QStringLiteral("billing..sp_Bill")).isEmpty());
    EXPECT_EQ(Refunds()->Rows(), 4);

    // The same day at both ends is a period.
    start->setDate(QDate::currentDate());
    Get<QLineEdit>("txtDoctorID")->setFocus();
    // Equal start and end dates pass the check and reload the list exactly once.
    EXPECT_EQ(TraceStartingWith(QStringLiteral("billing..sp_Bill")).size(), 1);
}

// The cashier half-way through the Start date maximises the window by its title-bar button, then restores it down by
// the button the maximised window puts in the main window's menu bar: the keyboard stays in the date, and no box the
// keyboard passed on the way (the patient's) shows a caret beside it.
TEST_F(RefundWindow, AWindowMaximisedOrRestoredDownShowsACaretOnlyInTheBoxWithTheKeyboard)
{
    const SteadyCarets steady;
    auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    auto *start = Get<QDateEdit>("DTPickerStart");
    start->setFocus(Qt::TabFocusReason);
    // The keys leave the date part-way through being edited when the window is maximised.
    QTest::keyClicks(start, "12");
    QTest::mouseClick(frame, Qt::LeftButton, {}, TitleBarButton(*frame, QStyle::SC_TitleBarMaxButton));
    ASSERT_TRUE(frame->isMaximized());
    EXPECT_EQ(QApplication::focusWidget(), start);
    // An empty list from StrayCarets is what the test expects after each step.
    EXPECT_EQ(StrayCarets({frame}), QStringList()) << "maximised";
    ClickRestoreDown(*main->menuBar());
    ASSERT_FALSE(frame->isMaximized());
    EXPECT_EQ(QApplication::focusWidget(), start);
    EXPECT_EQ(StrayCarets({frame}), QStringList()) << "restored down";
}

TEST_F(RefundWindow, DetailsShowTheSelectedVouchersAmountsAndThePopUpsNeedRows)
{
    // The refund list has rows, so a right click opens its pop-up menu.
    Refunds()->MouseDown(Qt::RightButton, QPoint(10, 10));
    auto *popMenu = Get<QMenu>("popMenu");
    EXPECT_TRUE(popMenu->isVisible());
    popMenu->hide();
    // The empty voucher list opens no menu.
    Vouchers()->MouseDown(Qt::RightButton, QPoint(10, 10));
    EXPECT_FALSE(Get<QMenu>("popMenu2")->isVisible());

    LoadVouchers();
    // Row 1 is the house-case voucher, which gives the labels below: fee 1,000, PHIC 200, share
    // 160, tax 64 and net 576.
    Select(Vouchers(), 1, 1);
    Click("cmdDetails");
    auto *panel = Get<QFrame>("PictureDetails");
    EXPECT_FALSE(panel->isHidden());
    const auto label = [this](const char *name) { return Get<QLabel>(name)->text(); };
    EXPECT_EQ(label("labelDoctorName"), QStringLiteral(" AQUINO, RAMON"));
    EXPECT_EQ(label("labelVoucherNo"), QStringLiteral("RF00000150"));
    EXPECT_EQ(label("labelProfFee"), QStringLiteral("1,000.00"));
    EXPECT_EQ(label("labelPHIC"), QStringLiteral("200.00"));
    EXPECT_EQ(label("labelHospShare"), QStringLiteral("160.00"));
    EXPECT_EQ(label("labelWtax"), QStringLiteral("64.00"));
    EXPECT_EQ(label("labelNetAmount"), QStringLiteral("576.00"));
    // A left click on the list hides it; with the fixed row selected it shows what it showed last.
    Vouchers()->MouseDown(Qt::LeftButton, QPoint(10, 10));
    EXPECT_TRUE(panel->isHidden());
    // With the fixed header row current and no current index, Details has no data row to read and
    // shows the last details again.
    Vouchers()->Model()->SetCurrentCell(0, 1);
    Vouchers()->selectionModel()->clearCurrentIndex();
    Trigger("menuDetails");
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(label("labelVoucherNo"), QStringLiteral("RF00000150"));
    Click("cmdFrmDetailOk");
    EXPECT_TRUE(panel->isHidden());
    Vouchers()->MouseDown(Qt::RightButton, QPoint(10, 10));
    EXPECT_TRUE(Get<QMenu>("popMenu2")->isVisible());
    Get<QMenu>("popMenu2")->hide();
}

TEST_F(RefundWindow, TagsActOnTheSelectionEndAndDoubleClickAlsoEmptiesTheNumber)
{
    RefundGrid *list = Refunds();
    // The selection runs over rows 1 to 3, but only its end row, row 3, is tagged.
    Select(list, 1, 3);
    Click("cmdTag");
    EXPECT_EQ(ColumnTexts(list, TagMark), QStringList({"", "", "*"})) << "only the selection's end";
    EXPECT_TRUE(list->HasCellPicture(3, TagIcon));
    EXPECT_FALSE(list->HasCellPicture(1, TagIcon));
    EXPECT_TRUE(Get<QPushButton>("cmdSave")->isEnabled());

    Trigger("menuTagAll");
    EXPECT_EQ(ColumnTexts(list, TagMark), QStringList({"*", "*", "*"}));
    list->SetTextMatrix(2, AssignedRefundNo, QStringLiteral("RF00000009"));
    Select(list, 2, 2);
    Click("cmdUntag");
    EXPECT_EQ(list->TextMatrix(2, AssignedRefundNo), QStringLiteral("RF00000009")) << "Untag keeps the number";
    EXPECT_FALSE(list->HasCellPicture(2, TagIcon));
    Select(list, 1, 1);
    // A double-click toggles the tag: row 1 goes from tagged to untagged, and row 2, untagged
    // above, becomes tagged.
    list->DblClick();
    Select(list, 2, 2);
    list->DblClick();
    EXPECT_EQ(ColumnTexts(list, TagMark), QStringList({"", "*", "*"}));
    // The second double-click on row 2 untags it again and also clears its assigned number, which
    // Untag kept.
    list->DblClick();
    EXPECT_EQ(list->TextMatrix(2, AssignedRefundNo), QString()) << "double-click empties it";
    Click("cmdUntagAll");
    EXPECT_EQ(ColumnTexts(list, TagMark), QStringList({"", "", ""}));
    EXPECT_FALSE(Get<QPushButton>("cmdSave")->isEnabled());
}

TEST_F(RefundWindow, SaveNumbersTheTaggedRowsOnTheProcessDateAndReloads)
{
    RefundGrid *list = Refunds();
    Select(list, 3, 3);
    Click("cmdTag");
    Select(list, 1, 1);
    Click("cmdTag");
    ClearTrace();

    // Cancel in the process-date dialog: nothing numbered, nothing sent.
    ui::ModalScript modals;
    // The handler runs when the process-date dialog opens modally. It checks the dialog's texts
    // and then cancels it.
    modals.On(QStringLiteral("frmSelectDate"), [](QDialog &d) {
        EXPECT_EQ(Find<QLabel>(d, "Label1")->text(), QStringLiteral("Select Process Date"));
        EXPECT_EQ(Find<QPushButton>(d, "cmdView")->text(), QStringLiteral("Proceed"));
        EXPECT_EQ(Find<QDateEdit>(d, "dtpReportDate")->date(), QDate::currentDate()) << "the server's date";
        Find<QPushButton>(d, "cmdCancel")->click();
    });
    Click("cmdSave");
    EXPECT_EQ(ColumnTexts(list, AssignedRefundNo), QStringList({"", "", ""}));
    EXPECT_TRUE(TraceStartingWith(QStringLiteral("Billing..")).isEmpty());

    modals.On(QStringLiteral("frmSelectDate"), [](QDialog &d) {
        Find<QDateEdit>(d, "dtpReportDate")->setDate(QDate(2024, 2, 3));
        Find<QPushButton>(d, "cmdView")->click();
    });
    ui::MessageScript messages;
    messages
        .Expect(QStringLiteral("Refund transactions have been processed and updated. Click OK to exit the "
                               "program."))
        .Answer(ui::vbOK);
    // The numbers continue from RF00000152, the last on file, in list order. Rows 1 and 3 get 153
    // and 154, each with its transaction date and the process date, and the counter is then set to
    // the last number given.
    Click("cmdSave");
    ASSERT_EQ(messages.Prompts().size(), 1);
    EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Process Completed"));
    EXPECT_EQ(window->ProcessDate(), QStringLiteral("02/03/2024"));
    EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..spCash")),
              QStringList({QStringLiteral("Billing..spCash_UpdateVoucherNo 'RF00000153', '%1', '%1', '1001', 'D001', "
                                          "'02/03/2024'")
                               .arg(Day(6)),
                           QStringLiteral("Billing..spCash_UpdateVoucherNo 'RF00000154', '%1', '%1', '1001', 'D001', "
                                          "'02/03/2024'")
                               .arg(Day(2)),
                           QStringLiteral("Billing..spCash_UpdatNextVoucher 'RF00000154'")}));
    // Reloaded: the numbered transactions have left the list, no tag picture stays behind.
    EXPECT_EQ(ColumnTexts(list, IDNum), QStringList({"5001B"}));
    EXPECT_FALSE(list->HasCellPicture(1, TagIcon));
    // Transactions 1 and 3 are stored with their numbers, and 2 stays unnumbered.
    EXPECT_EQ(Numbers(), QStringLiteral("1=RF00000153 2= 3=RF00000154 11=RF00000150 12=RF00000151 13=RF00000152"));
}

TEST_F(RefundWindow, ASaveThatFailsShowsTheErrorAndKeepsTheTagsAndNumbers)
{
    // The counter-update procedure is replaced with one that selects a column that does not exist,
    // so the Save fails at its last step.
    db::standin::InstallProcedure(*Db(), QStringLiteral("BILLING"), QStringLiteral("spCash_UpdatNextVoucher"), false,
                                  QStringLiteral("-- parameters: @NextVoucherNo varchar(20)\n"
                                                 "SELECT NoSuchColumn FROM BILLING.tbCashNextVoucher;\n"));
    Trigger("menuTagAll");
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSelectDate"), [](QDialog &d) { Find<QPushButton>(d, "cmdView")->click(); });
    ui::MessageScript messages;
    messages.Answer(ui::vbOK);
    Click("cmdSave");
    ASSERT_EQ(messages.Prompts().size(), 1);
    // The database's own words are the box's detail.
    EXPECT_TRUE(messages.Prompts()[0].detail.contains(QLatin1String("NoSuchColumn"), Qt::CaseInsensitive))
        << qPrintable(messages.Prompts()[0].detail);
    // The grid keeps the numbers it assigned, but none of them is stored and the counter is
    // unchanged.
    EXPECT_EQ(ColumnTexts(Refunds(), AssignedRefundNo), QStringList({"RF00000153", "RF00000154", "RF00000155"}));
    EXPECT_EQ(ColumnTexts(Refunds(), TagMark), QStringList({"*", "*", "*"}));
    EXPECT_EQ(Numbers(), QStringLiteral("1= 2= 3= 11=RF00000150 12=RF00000151 13=RF00000152"));
    EXPECT_EQ(LastNumber(), QStringLiteral("RF00000152"));

    // A last number that ends in no digit refuses the Save.
    SetLastNumber(QStringLiteral("RF-NEW"));
    modals.On(QStringLiteral("frmSelectDate"), [](QDialog &d) { Find<QPushButton>(d, "cmdView")->click(); });
    messages.Expect(QStringLiteral("The last voucher number on file is not valid: RF-NEW")).Answer(ui::vbOK);
    Click("cmdSave");
    EXPECT_EQ(LastNumber(), QStringLiteral("RF-NEW"));

    // Numbers that would go past RF99999999 refuse the Save.
    SetLastNumber(QStringLiteral("RF99999998"));
    modals.On(QStringLiteral("frmSelectDate"), [](QDialog &d) { Find<QPushButton>(d, "cmdView")->click(); });
    messages
        .Expect(QStringLiteral("Refund voucher numbers end at RF99999999: the last number on file is RF99999998 "
                               "and 3 transactions are tagged. No number was given."))
        .Answer(ui::vbOK);
    Click("cmdSave");
    EXPECT_EQ(LastNumber(), QStringLiteral("RF99999998"));
    EXPECT_EQ(ColumnTexts(Refunds(), AssignedRefundNo), QStringList({"RF00000153", "RF00000154", "RF00000155"}));
}

// Two refund windows list the same transactions; the second to save finds them numbered by the first: a
// warning naming the first of them, no "processed" message, nothing numbered twice, the last number advanced by
// the first window alone, and the tags kept.
TEST_F(RefundWindow, TheSecondWindowToSaveTheSameTransactionsIsRefused)
{
    // A second refund window loads the same three transactions from the same database.
    frmDoctorsRefund other;
    other.show();
    Trigger("menuTagAll");
    Find<QAction>(other, "menuTagAll")->trigger();
    ui::ModalScript modals;
    const auto proceed = [](QDialog &d) {
        Find<QDateEdit>(d, "dtpReportDate")->setDate(QDate(2024, 2, 3));
        Find<QPushButton>(d, "cmdView")->click();
    };
    modals.On(QStringLiteral("frmSelectDate"), proceed);
    ui::MessageScript messages;
    messages.Answer(ui::vbOK);
    Click("cmdSave");
    // The first window's Save numbers all three transactions and moves the counter to RF00000155.
    EXPECT_EQ(LastNumber(), QStringLiteral("RF00000155"));
    const QString numbered = Numbers();
    EXPECT_EQ(numbered,
              QStringLiteral("1=RF00000153 2=RF00000154 3=RF00000155 11=RF00000150 12=RF00000151 13=RF00000152"));

    modals.On(QStringLiteral("frmSelectDate"), proceed);
    messages.Answer(ui::vbOK);
    ClearTrace();
    Find<QPushButton>(other, "cmdSave")->click();
    ASSERT_EQ(messages.Prompts().size(), 2);
    // The refusal names the first tagged transaction that is already numbered, and the number the
    // first window gave it.
    EXPECT_EQ(messages.Prompts()[1].prompt,
              QStringLiteral("Refund transaction of patient 1001, doctor D001 dated %1 has already been assigned "
                             "Refund No. RF00000153. Refresh the list before you process and save it.")
                  .arg(Day(6)));
    EXPECT_EQ(messages.Prompts()[1].title, QStringLiteral("Warning"));
    // No update procedure ran, so nothing is numbered twice and the counter stays where the first
    // window left it.
    EXPECT_TRUE(TraceStartingWith(QStringLiteral("Billing..spCash")).isEmpty());
    EXPECT_EQ(Numbers(), numbered);
    EXPECT_EQ(LastNumber(), QStringLiteral("RF00000155"));
    const RefundGrid *list = Find<RefundGrid>(other, "flexDocRefundTrans");
    EXPECT_EQ(ColumnTexts(list, TagMark), QStringList({"*", "*", "*"}));
    EXPECT_EQ(ColumnTexts(list, AssignedRefundNo), QStringList({"", "", ""}));
}

TEST_F(RefundWindow, SaveWithTheStartAfterTheEndShowsOneDateErrorAndDoesNothingElse)
{
    Trigger("menuTagAll");
    // An end date ten days back falls before the start date, which is seven days back.
    Get<QDateEdit>("DTPickerEnd")->setDate(QDate::currentDate().addDays(-10));
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Start Date should be less than End Date")).Answer(ui::vbOK);
    Click("cmdSave");
    EXPECT_EQ(messages.Prompts().size(), 1);
    // The counter is unchanged because the Save stopped at the date check.
    EXPECT_EQ(LastNumber(), QStringLiteral("RF00000152"));
}

} // namespace
