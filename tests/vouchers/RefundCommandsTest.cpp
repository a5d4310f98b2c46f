// The refund window's commands on numbered vouchers: the range dialog (release, recall, re-dating), the last
// number's dialog, printing the voucher forms and summaries, and the bank copy.

#include "RefundWindowTest.h"

#include "platform/db/sqlite/StandinBackend.h"
#include "printing/frmSelectDateRange.h"

#include <QRadioButton>

namespace {

// Fixture for the refund window with the voucher list loaded; tests drive its buttons and menus
// and check what reached the database trace.
class RefundCommands : public RefundWindowTest
{
protected:
    void SetUp() override
    {
        RefundWindowTest::SetUp();
        // A fatal failure in the base setup leaves no window to load, so the loading is skipped.
        if (HasFatalFailure())
            return;
        LoadVouchers(true);
        // Clearing the trace after loading keeps the loading queries out of Commands().
        ClearTrace();
    }
    // The commands of the refund vouchers sent since the last ClearTrace.
    QStringList Commands() const
    {
        QStringList commands;
        for (const QString &line : Trace()) {
            // The second prefix, with its space, is how the bank disk report command is sent.
            if (line.startsWith(QLatin1String("Billing..spCash")) || line.startsWith(QLatin1String("Billing.. ")))
                commands << line;
        }
        return commands;
    }
};

TEST_F(RefundCommands, TheRangeDialogRunsItsModesCommandForTheRangeTyped)
{
    // The date in the MM/dd/yyyy form that the release command carries.
    const QString today = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
    // Each On for frmRecallVoucherNo answers the next opening of that dialog, in the order of the
    // clicks and menu items near the end of the test.
    ui::ModalScript modals;
    // Release: the selected voucher in both boxes, the date label shown and the picker on today.
    modals.On(QStringLiteral("frmRecallVoucherNo"), [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Release Refund Voucher"));
        EXPECT_EQ(Find<QLineEdit>(d, "txtStartVoucherNo")->text(), QStringLiteral("RF00000151"));
        EXPECT_EQ(Find<QLineEdit>(d, "txtEndVoucherNo")->text(), QStringLiteral("RF00000151"));
        EXPECT_EQ(Find<QLabel>(d, "lblRelease")->text(), QStringLiteral("Change Date To:"));
        EXPECT_TRUE(Find<QLabel>(d, "lblRelease")->isVisible());
        EXPECT_EQ(Find<QDateEdit>(d, "DTPickerRelease")->date(), QDate::currentDate());
        Find<QPushButton>(d, "cmdOK")->click();
    });
    // Recall: no date; a first number after the last (as text: RF9 after RF10) keeps the dialog open.
    modals.On(QStringLiteral("frmRecallVoucherNo"), [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Recall Voucher Number"));
        EXPECT_FALSE(Find<QLabel>(d, "lblRelease")->isVisible());
        EXPECT_FALSE(Find<QDateEdit>(d, "DTPickerRelease")->isEnabled());
        auto *first = Find<QLineEdit>(d, "txtStartVoucherNo");
        auto *last = Find<QLineEdit>(d, "txtEndVoucherNo");
        // Three refused ranges: 20 before 10 by number, RF9 after RF10 as text, and an empty first
        // number. Each leaves the dialog open and sends nothing.
        for (const auto &[from, to] : {std::pair{"RF00000020", "RF00000010"}, {"RF9", "RF10"}, {"", "RF10"}}) {
            first->setText(QString::fromLatin1(from));
            last->setText(QString::fromLatin1(to));
            Find<QPushButton>(d, "cmdOK")->click();
            EXPECT_TRUE(d.isVisible()) << from << " " << to;
        }
        first->setText(QStringLiteral("RF00000150"));
        last->setText(QStringLiteral("RF00000151"));
        Find<QPushButton>(d, "cmdOK")->click();
    });
    // Change Refund Date on the selected RF00000150: the picked date goes into the command as
    // 05/06/2024 for the one-number range.
    modals.On(QStringLiteral("frmRecallVoucherNo"), [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Change Refund Date"));
        Find<QDateEdit>(d, "DTPickerRelease")->setDate(QDate(2024, 5, 6));
        Find<QPushButton>(d, "cmdOK")->click();
    });
    // The pop-up's Recall is the button's.
    modals.On(QStringLiteral("frmRecallVoucherNo"), [](QDialog &d) {
        EXPECT_EQ(Find<QPushButton>(d, "cmdOK")->text(), QStringLiteral("Recall"));
        Find<QPushButton>(d, "cmdCancel")->click();
    });
    // The File menu proposes the last number on file without "RF".
    modals.On(QStringLiteral("frmRecallVoucherNo"), [](QDialog &d) {
        EXPECT_EQ(Find<QLineEdit>(d, "txtStartVoucherNo")->text(), QStringLiteral("00000152"));
        Find<QPushButton>(d, "cmdOK")->click();
    });

    // Row 2 holds RF00000151 and row 1 holds RF00000150; the selection fills both boxes of the
    // dialog.
    Select(Vouchers(), 2, 2);
    Click("cmdRelease");
    Select(Vouchers(), 1, 1);
    Click("cmdRecall");
    Click("cmdChangeDate");
    Trigger("menuRecall2");
    Trigger("menuRecallVoucherNumber");
    // Exactly four commands: the cancelled pop-up recall sends none, and the File menu's number is
    // sent without the RF prefix.
    EXPECT_EQ(Commands(), QStringList({QStringLiteral("Billing..spCash_ReleaseVoucherNo 'RF00000151', 'RF00000151', "
                                                      "'%1'")
                                           .arg(today),
                                       QStringLiteral("Billing..spCash_RecallVoucherNo 'RF00000150', 'RF00000151'"),
                                       QStringLiteral("Billing..spCash_ChangeVoucherDate 'RF00000150', 'RF00000150', "
                                                      "'05/06/2024'"),
                                       QStringLiteral("Billing..spCash_RecallVoucherNo '00000152', '00000152'")}));
    // The list shows the old state until Refresh; the database has them recalled (152 by its digits alone).
    EXPECT_EQ(Vouchers()->TextMatrix(1, VoucherNo), QStringLiteral("RF00000150"));
    // An id= with nothing after it is a transaction without a voucher number in the database.
    EXPECT_EQ(Numbers(), QStringLiteral("1= 2= 3= 11= 12= 13="));
}

TEST_F(RefundCommands, ARangeCommandThatFailsIsShownAndTheDialogStaysOpen)
{
    // The release procedure is replaced by one that selects a column that does not exist, so the
    // command fails.
    db::standin::InstallProcedure(*Db(), QStringLiteral("BILLING"), QStringLiteral("spCash_ReleaseVoucherNo"), false,
                                  QStringLiteral("-- parameters: @A varchar(20), @B varchar(20), @C datetime\n"
                                                 "SELECT NoSuchColumn FROM BILLING.tbCashNextVoucher;\n"));
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmRecallVoucherNo"), [](QDialog &d) {
        // The message script answers the one error message with OK while the dialog is still open.
        ui::MessageScript messages;
        messages.Answer(ui::vbOK);
        Find<QPushButton>(d, "cmdOK")->click();
        EXPECT_EQ(messages.Prompts().size(), 1);
        // After the failure the dialog is still showing, so the range can be changed or cancelled.
        EXPECT_TRUE(d.isVisible());
        Find<QPushButton>(d, "cmdCancel")->click();
    });
    Select(Vouchers(), 1, 1);
    Click("cmdRelease");
}

TEST_F(RefundCommands, TheLastNumberDialogStoresAChangedNumberOnly)
{
    ui::ModalScript modals;
    // The dialog proposes the last number on file, RF00000152.
    modals.On(QStringLiteral("frmUpdateNextVoucherNo"), [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Update Voucher Number"));
        auto *box = Find<QLineEdit>(d, "txtVoucherNo");
        EXPECT_EQ(box->text(), QStringLiteral("RF00000152"));
        Find<QPushButton>(d, "cmdOK")->click(); // unchanged: closes without a command
    });
    modals.On(QStringLiteral("frmUpdateNextVoucherNo"), [](QDialog &d) {
        auto *box = Find<QLineEdit>(d, "txtVoucherNo");
        // Neither an empty box nor "PF" is accepted: the dialog stays open and sends no command.
        for (const char *ignored : {"", "PF"}) {
            box->setText(QString::fromLatin1(ignored));
            Find<QPushButton>(d, "cmdOK")->click();
            EXPECT_TRUE(d.isVisible()) << ignored;
        }
        box->setText(QStringLiteral("RF00000200"));
        Find<QPushButton>(d, "cmdOK")->click();
    });
    Trigger("menuUpadateNextVoucherNumber");
    // The unchanged number closed the dialog without a command.
    EXPECT_TRUE(Commands().isEmpty());
    Trigger("menuUpadateNextVoucherNumber");
    // The changed number is stored and becomes the last number on file.
    EXPECT_EQ(Commands(), QStringList{QStringLiteral("Billing..spCash_UpdatNextVoucher 'RF00000200'")});
    EXPECT_EQ(LastNumber(), QStringLiteral("RF00000200"));
}

TEST_F(RefundCommands, PrintOpensTheRowsVoucherFormInTheModalViewer)
{
    ui::ModalScript modals;
    QString caption;
    QString shown;
    QStringList texts;
    // The viewer opens modally. The handler records its caption, its report template with values
    // and the texts of the report, then closes it.
    modals.On(QStringLiteral("frmReportViewervbModal"), [&](QDialog &d) {
        caption = d.windowTitle();
        shown = CurrentTemplate() + QLatin1Char('|') + CurrentValues().join(QLatin1Char('|'));
        texts = PrintedTexts();
        d.close();
    });
    modals.On(QStringLiteral("frmReportViewervbModal"), [&](QDialog &d) {
        shown = CurrentTemplate() + QLatin1Char('|') + CurrentValues().join(QLatin1Char('|'));
        caption = d.windowTitle();
        d.close();
    });
    Select(Vouchers(), 1, 1);
    Click("cmdPrint");
    // The caption is the title followed directly by the row's case text, and the template follows
    // the case.
    EXPECT_EQ(caption, QStringLiteral("Doctors Refund ReportHouse Case"));
    // Values: the first and last number (both the row's), the doctor ID, and H for a house case.
    EXPECT_EQ(shown, QStringLiteral("DoctorsRefundHouseCase2.rpt|RF00000150|RF00000150|D001|H"));
    // The form works the amounts out as the list does: share 160, gross 640, tax 64, net 576.
    for (const char *amount : {"1,000.00", "160.00", "640.00", "64.00", "576.00"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(amount))) << amount << qPrintable(texts.join(QLatin1Char('|')));
    // The File menu's Print does the same for the private row, with P.
    Select(Vouchers(), 2, 2);
    Trigger("menuPrint");
    EXPECT_EQ(caption, QStringLiteral("Doctors Refund ReportPrivate Case"));
    EXPECT_EQ(shown, QStringLiteral("DoctorsRefundPrivateCase2.rpt|RF00000151|RF00000151|D002|P"));
    // Showing a report in the viewer prints nothing directly.
    EXPECT_TRUE(PrintedReports.isEmpty());
}

TEST_F(RefundCommands, PrintAllPrintsEachNumberOfTheRangeOrShowsTheWholeRange)
{
    // With the doctor box empty, the doctor value of each printed report is empty.
    Get<QLineEdit>("TxtDoctorID2")->setText(QString());
    Select(Vouchers(), 1, 1);
    ui::ModalScript modals;
    // Direct: one report per number, each in the copies asked for.
    modals.On(QStringLiteral("frmReportRefundByVoucherNo"), [](QDialog &d) {
        EXPECT_EQ(Find<QLineEdit>(d, "txtStartNumber")->text(), QStringLiteral("RF00000150")) << "EndNumber";
        Find<QLineEdit>(d, "txtEndNumber")->setText(QStringLiteral("RF00000152"));
        Find<QCheckBox>(d, "chkDirectPrint")->click();
        Find<QLineEdit>(d, "txtNoOfCopies")->setText(QStringLiteral("2"));
        Find<QPushButton>(d, "cmdView")->click();
    });
    // The dialog proposes the selected row's number, RF00000150, and the range is widened to
    // RF00000152.
    Click("cmdPrintAll");
    // Each number printed twice, one copy at a time.
    QStringList printed;
    // Each direct printout uses the private-case template with one number as both first and last,
    // so three numbers at two copies give six reports.
    for (const Printed &p : PrintedReports) {
        EXPECT_EQ(p.File, QStringLiteral("DoctorsRefundPrivateCase2.rpt"));
        printed << p.Values.join(QLatin1Char('|'));
    }
    EXPECT_EQ(printed,
              QStringList({"RF00000150|RF00000150||P", "RF00000150|RF00000150||P", "RF00000151|RF00000151||P",
                           "RF00000151|RF00000151||P", "RF00000152|RF00000152||P", "RF00000152|RF00000152||P"}));
    // The window's EndNumber stays at the selected number after the dialog's end box was changed.
    EXPECT_EQ(window->EndNumber(), QStringLiteral("RF00000150"));

    // Without direct print: the whole range in one report in the viewer.
    modals.On(QStringLiteral("frmReportRefundByVoucherNo"), [](QDialog &d) {
        Find<QLineEdit>(d, "txtEndNumber")->setText(QStringLiteral("RF00000152"));
        // OptionCase(1) picks the house case, so the viewer shows the house template with H.
        Find<QRadioButton>(d, "OptionCase(1)")->click();
        Find<QPushButton>(d, "cmdView")->click();
    });
    QString shown;
    modals.On(QStringLiteral("frmReportViewervbModal"), [&](QDialog &d) {
        shown = CurrentTemplate() + QLatin1Char('|') + CurrentValues().join(QLatin1Char('|'));
        d.close();
    });
    Click("cmdPrintAll");
    // One report for the whole range, first RF00000150 and last RF00000152.
    EXPECT_EQ(shown, QStringLiteral("DoctorsRefundHouseCase2.rpt|RF00000150|RF00000152||H"));
    // The viewer run adds nothing to the six printouts of the first run.
    EXPECT_EQ(PrintedReports.size(), 6);
}

TEST_F(RefundCommands, DirectPrintingStepsByNumberAndStopsAtTheRangesEnd)
{
    // Each case types a first and a last number and expects the first values of the reports
    // printed, one copy each.
    const struct
    {
        const char *first;
        const char *last;
        QStringList printed;
    } cases[] = {
        // The "RF1" proposed for an empty table steps by number, never running away.
        {"RF1", "RF00000003", {"RF00000001", "RF00000002", "RF00000003"}},
        {"149", "RF150", {"RF00000149", "RF00000150"}},
        {"RF00000152", "RF00000150", {}}, // first above last
        {"RF0A", "RF00000003", {}},       // not a voucher number
        {"RF00000001", "", {}},           // Cancel
    };
    // Short forms such as RF1, 149 or RF150 are read by their digits, and each printed number is
    // RF followed by eight digits.
    for (const auto &c : cases) {
        // Cleared for each case, so each case checks only its own printouts.
        PrintedReports.clear();
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmReportRefundByVoucherNo"), [&c](QDialog &d) {
            Find<QLineEdit>(d, "txtStartNumber")->setText(QString::fromLatin1(c.first));
            Find<QLineEdit>(d, "txtEndNumber")->setText(QString::fromLatin1(c.last));
            Find<QCheckBox>(d, "chkDirectPrint")->click();
            Find<QLineEdit>(d, "txtNoOfCopies")->setText(QStringLiteral("1"));
            // An empty last number stands for pressing Cancel instead of View.
            Find<QPushButton>(d, *c.last ? "cmdView" : "cmdCancel")->click();
        });
        Trigger("menuPrintDoctorsRefundForm");
        QStringList printed;
        for (const Printed &p : PrintedReports)
            printed << p.Values.value(0);
        EXPECT_EQ(printed, c.printed) << c.first << " " << c.last;
    }
}

TEST_F(RefundCommands, PrintDoctorsRefundFormProposesTheLastNumberOnFile)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmReportRefundByVoucherNo"), [](QDialog &d) {
        // Both boxes propose the last number on file, RF00000152.
        EXPECT_EQ(Find<QLineEdit>(d, "txtStartNumber")->text(), QStringLiteral("RF00000152"));
        EXPECT_EQ(Find<QLineEdit>(d, "txtEndNumber")->text(), QStringLiteral("RF00000152"));
        Find<QPushButton>(d, "cmdCancel")->click();
    });
    Trigger("menuPrintDoctorsRefundForm");
    // Cancel leaves no report shown.
    EXPECT_FALSE(Current());
}

TEST_F(RefundCommands, TheSummariesPassTheirPeriodCaseAndKind)
{
    // Each case picks a menu item and a report option. The house option puts H in the fourth
    // value, and the last value is V for the summary and D for the bank list.
    const struct
    {
        const char *item;
        int option; // 0 all, 1 private, 2 house
        const char *shown;
    } cases[] = {
        {"menuPrintRefundSummary", 0, "DoctorsRefundSummary.rpt|02/01/2024|02/29/2024|||V"},
        {"menurbank", 2, "DoctorsRefundSummaryToBank.rpt|02/01/2024|02/29/2024||H|D"},
    };
    for (const auto &c : cases) {
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmReportDateRefundSummary"), [&c](QDialog &d) {
            Find<QDateEdit>(d, "dtpReportDate(0)")->setDate(QDate(2024, 2, 1));
            Find<QDateEdit>(d, "dtpReportDate(1)")->setDate(QDate(2024, 2, 29));
            // The option buttons are named by their index, 0 to 2.
            Find<QRadioButton>(d, QStringLiteral("optReportOption(%1)").arg(c.option))->click();
            Find<QPushButton>(d, "cmdView")->click();
        });
        Trigger(c.item);
        EXPECT_EQ(CurrentTemplate() + QLatin1Char('|') + CurrentValues().join(QLatin1Char('|')),
                  QString::fromLatin1(c.shown));
        // Both reports show under the same caption.
        EXPECT_EQ(ViewerCaptions().last(), QStringLiteral("Doctors Refund Summary"));
    }
}

TEST_F(RefundCommands, TheBankCopySendsOneLinePerDoctorRunAndLeavesTheCollectionDate)
{
    // D001: 576 (house) + 600 (released, private: no tax) ; D002: 720 (private). The procedure orders by doctor.
    const QString today = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
    ui::ModalScript modals;
    // The start date is proposed as today and moved a week back; the end date stays today.
    modals.On(QStringLiteral("frmSelectDateRange"), [](QDialog &d) {
        EXPECT_EQ(Find<QDateEdit>(d, "dtpStartDate")->date(), QDate::currentDate()) << "today";
        Find<QDateEdit>(d, "dtpStartDate")->setDate(QDate::currentDate().addDays(-7));
        Find<QPushButton>(d, "cmdView")->click();
    });
    Click("cmBankCopy");
    // The bank copy leaves the workstation's collection date as it was.
    EXPECT_EQ(WorkstationState::Instance().ReceiptSeries.CollectionDate, QDate(2024, 3, 15));
    // The list comes from sp_Bill_DoctorsRefundByOrder for the week, with two empty values and D.
    EXPECT_EQ(
        TraceStartingWith(QStringLiteral("billing..sp_Bill_DoctorsRefundByOrder")),
        QStringList{QStringLiteral("billing..sp_Bill_DoctorsRefundByOrder '%1','%2','','','D'").arg(Day(7), today)});
    // One save per doctor: D001's 576 and 600 add to 1,176 on one line. Each line sends the full
    // name, then the last and first names, with quotes doubled in the SQL text as in O''NEIL.
    EXPECT_EQ(Commands(),
              QStringList({QStringLiteral("Billing..spCash_SaveDocRefundtoBank '%1', 'D001', 'AQUINO, RAMON', "
                                          "'AQUINO', 'RAMON', '0012-3456', '1176', '%2', '%1'")
                               .arg(today, Day(7)),
                           QStringLiteral("Billing..spCash_SaveDocRefundtoBank '%1', 'D002', 'O''NEIL, CARMEN', "
                                          "'O''NEIL', 'CARMEN', '0099-1', '720', '%2', '%1'")
                               .arg(today, Day(7)),
                           QStringLiteral("Billing.. sp_Report_BankDoctorRefunds_Disk '%1'").arg(today)}));
    // The account sent as 0099-1 is stored as 00991, without the dash.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM BILLING..tbCashDoctorRefundBank WHERE AccountNo = '00991' "
                                    "AND LastName = 'O''NEIL'"))
                  .toInt(),
              1);
    // The bank format report is shown for today's date.
    EXPECT_EQ(CurrentTemplate() + QLatin1Char('|') + CurrentValues().join(QLatin1Char('|')),
              QStringLiteral("DoctorsRefundSummaryBankFormat.rpt|") + today);
    EXPECT_EQ(ViewerCaptions().last(), QStringLiteral("Payroll for Doctors Report"));
    const QStringList texts = PrintedTexts();
    // The printed report holds the stored account numbers, each doctor's amount and the total of
    // 1,896 (1,176 + 720).
    for (const char *shown : {"00123456", "00991", "1,176.00", "720.00", "1,896.00"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(shown))) << shown << qPrintable(texts.join(QLatin1Char('|')));

    // Again for the same period: each doctor's line is replaced, not added.
    modals.On(QStringLiteral("frmSelectDateRange"), [](QDialog &d) {
        Find<QDateEdit>(d, "dtpStartDate")->setDate(QDate::currentDate().addDays(-7));
        Find<QPushButton>(d, "cmdView")->click();
    });
    Click("cmBankCopy");
    // Two rows, one per doctor, after two runs for the same period.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM BILLING..tbCashDoctorRefundBank")).toInt(), 2);

    // Cancel: nothing sent.
    ClearTrace();
    // Cancel closes the date dialog, and no command is sent.
    modals.On(QStringLiteral("frmSelectDateRange"), [](QDialog &d) { Find<QPushButton>(d, "cmdCancel")->click(); });
    Click("cmBankCopy");
    EXPECT_TRUE(Commands().isEmpty());
}

TEST_F(RefundCommands, ABankCopyThatFailsIsRolledBackAndShown)
{
    // The disk report procedure, sent after the doctors' lines are saved, is replaced by one that
    // fails.
    db::standin::InstallProcedure(*Db(), QStringLiteral("BILLING"), QStringLiteral("sp_Report_BankDoctorRefunds_Disk"),
                                  false,
                                  QStringLiteral("-- parameters: @ReportDate datetime\n"
                                                 "SELECT NoSuchColumn FROM BILLING.tbCashNextVoucher;\n"));
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSelectDateRange"), [](QDialog &d) {
        Find<QDateEdit>(d, "dtpStartDate")->setDate(QDate::currentDate().addDays(-7));
        Find<QPushButton>(d, "cmdView")->click();
    });
    ui::MessageScript messages;
    messages.Answer(ui::vbOK);
    Click("cmBankCopy");
    // One error message is shown.
    EXPECT_EQ(messages.Prompts().size(), 1);
    // The saved lines are undone along with the failure, so the bank table stays empty.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM BILLING..tbCashDoctorRefundBank")).toInt(), 0);
    // No current report is left after the failure.
    EXPECT_FALSE(Current());
}

} // namespace
