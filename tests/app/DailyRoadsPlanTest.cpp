// The roads of a cashier's day walked through their own code on the demo hospital, with every folder of receipt
// entry in place: the receipt saves and what they post (charge slips, cash assessments, a temporary receipt), the
// look-ups a cashier runs at every patient and line, money given back (credit memo, line adjustment, item refund,
// whole cancellation, OR adjustment, temporary-receipt posting, over-deposit refund), the day's summaries, the
// Reports menu's reports and the doctors' reports of a day. What each road sends is read as the stand-in reads it
// (QueryPlans.h): no road reads a whole table that grows with the hospital, nor such a table's rows of a revenue code
// across the hospital. And the check can fail: each index of the schema, dropped from a copy of the hospital, makes a
// road that needs it read a table whole, and the check names that road (or, for an index that narrows a road's range,
// the road read by it).

#include "cards/clsLoyaltyPoints.h"
#include "cards/clsPettyCash.h"
#include "cards/modDebitCard.h"
#include "controls/clsCashCardDiscount.h"
#include "controls/modOPDClearance.h"
#include "entry/assessments/AssessmentCommands.h"
#include "entry/linelookups/modPatientInfo.h"
#include "entry/payor/modPatientCompanies.h"
#include "entry/save/SaveHooks.h"
#include "entry/save/modNextORNumber.h"
#include "entry/save/modSaveLookups.h"
#include "entry/window/EntryHooks.h"
#include "entry/window/ReceiptGridColumns.h"
#include "entry/wiring/EntryWiring.h"
#include "fixtures/CheckedReceiptEntry.h"
#include "fixtures/EntryWindowFixture.h"
#include "fixtures/QueryPlans.h"
#include "fixtures/SaveFromWindow.h"
#include "fixtures/SavedMoney.h"
#include "fixtures/SqlTrace.h"
#include "lookups/clsAssess.h"
#include "lookups/clsHospitalNumber.h"
#include "lookups/clsOR.h"
#include "lookups/clsRefundVoucher.h"
#include "lookups/clsRegularPatientSearch.h"
#include "main/HospitalSettings.h"
#include "main/WorkstationState.h"
#include "main/clsMain.h"
#include "main/modLockedReads.h"
#include "maintenance/DemoWorkstationTest.h"
#include "maintenance/modCardCancellation.h"
#include "maintenance/modORDetailedCancellation.h"
#include "maintenance/modReceiptAdjustment.h"
#include "maintenance/modReceiptCancellation.h"
#include "maintenance/modReceiptDetails.h"
#include "maintenance/modReceiptInquiry.h"
#include "maintenance/modReceiptReprint.h"
#include "maintenance/modReceiptUpdate.h"
#include "maintenance/modSlipReprint.h"
#include "maintenance/modTRPosting.h"
#include "memos/MemoWindowDriving.h"
#include "memos/MoneyBackRoads.h"
#include "memos/modAdvanceDeposit.h"
#include "memos/modCashAdvance.h"
#include "memos/modCreditMemo.h"
#include "memos/modRefund.h"
#include "platform/db/sqlite/StandinServer.h"
#include "platform/reports/Report.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "printing/clsReceiptDetails.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/frmDoctorsFeeReport.h"
#include "printing/frmDoctorsReport.h"
#include "printing/modDoctorsReports.h"
#include "printing/modReportMenus.h"
#include "printing/modReportRunner.h"
#include "summaries/clsCashRegister.h"
#include "summaries/modSummaries.h"
#include "vouchers/RefundColumns.h"
#include "vouchers/clsRefundVouchers.h"
#include "vouchers/clsUnionBank.h"
#include "vouchers/modBankReports.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <tuple>

namespace {

using Kind = EntryWindowKind;

class DailyRoads : public DemoWorkstationTest, protected MemoWindowDriving
{
protected:
    void SetUp() override
    {
        DemoWorkstationTest::SetUp();
        if (HasFatalFailure())
            return;
        InstallHospitalLookups();
        LoadDemoSite();
        WorkstationState::Instance().LoginEmployeeCode = QStringLiteral("CASHIER1");
        DemoCashierSeries(5000, QStringLiteral("A"));
        m_entry.emplace();
    }

    void TearDown() override
    {
        m_entry.reset();
        DemoWorkstationTest::TearDown();
    }

    std::optional<CheckedReceiptEntry> m_entry;

    // A receipt-entry window of the kind with the reference loaded on its first line as the charge-slip box loads
    // it, paid in cash to the cent (with the temporary receipt applied through the "TR #" panel, when one is
    // given), and saved with the Save button; the messages it showed.
    static QStringList SaveSlip(Kind kind, const QString &reference, const QString &appliedTR = QString())
    {
        std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind);
        ChoosePaymentCodeOnFirstLine(*window, QStringLiteral("CA"));
        {
            ui::MessageScript messages;
            messages.Answer(ui::vbYes);
            window->txtChargeSlip->setFocus();
            window->txtChargeSlip->setText(reference);
            QTest::keyClick(window->txtChargeSlip, Qt::Key_Tab);
        }
        if (!appliedTR.isEmpty()) {
            for (const QString &typed : {appliedTR, QString()}) {
                window->txtSearch->setFocus();
                window->txtSearch->setText(typed);
                QTest::keyClick(window->txtSearch, Qt::Key_Tab);
            }
        }
        const QString total = window->txtTotalAmount->text();
        for (QLineEdit *box : {window->txtCashAmount, window->txtCashTendered}) {
            box->setFocus();
            box->setText(total);
            QTest::keyClick(box, Qt::Key_Tab);
        }
        // The OR windows ask for the receipt's information and show the change; the temporary receipt is shown
        // before it prints; the manual OR does neither.
        ui::ModalScript modals;
        if (kind == Kind::Temporary) {
            modals.On(QStringLiteral("frmReportViewervbModal"), [](QDialog &dialog) { dialog.reject(); });
        } else if (kind != Kind::Manual) {
            modals.On(QStringLiteral("frmReceiptsInfo"),
                      [](QDialog &dialog) { dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click(); });
            modals.On(QStringLiteral("frmChange"), [](QDialog &dialog) { dialog.accept(); });
        }
        ui::MessageScript messages;
        window->cmdSave->click();
        return messages.Texts();
    }

    // A receipt of the payment code and transaction code typed into a standard OR window, line by line
    // (reference, description, amount), paid in cash to the cent, and saved as its Save command saves it; the
    // save's code (0 saved).
    static qint16 SaveTyped(const QString &paymentCode, const QString &transCode, const QString &idNum,
                            const QList<std::tuple<QString, QString, double>> &lines)
    {
        std::unique_ptr<frmReceiptEntry> window = MakeEntryWindow(Kind::Standard);
        ui::GridModel &grid = window->Engine().grdSlips;
        grid.SetRows(2);
        ChoosePaymentCodeOnFirstLine(*window, paymentCode);
        window->txtRefNum->setText(GetNextFreeORNumber(WorkstationState::Instance(), false, false));
        window->txtPatientName->setText(QStringLiteral("PAYOR OF ") + idNum);
        window->txtIDNum->setText(idNum);
        window->txtTransCode->setText(transCode);
        double total = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const auto &[reference, description, amount] = lines[i];
            const int row = i + 1;
            grid.SetRows(row + 1);
            const QString money = QString::number(amount, 'f', 2);
            grid.SetTextMatrix(row, ReceiptLineCol::Reference, reference);
            grid.SetTextMatrix(row, ReceiptLineCol::Description, description);
            grid.SetTextMatrix(row, ReceiptLineCol::GrossAmount, money);
            grid.SetTextMatrix(row, ReceiptLineCol::NetAmount, money);
            grid.SetTextMatrix(row, ReceiptLineCol::IDNum, idNum);
            total += amount;
        }
        const QString paid = QString::number(total, 'f', 2);
        for (QLineEdit *box : {window->txtTotalAmount, window->txtCashAmount, window->txtCashTendered})
            box->setText(paid);
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmReceiptsInfo"),
                  [](QDialog &dialog) { dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click(); });
        const qint16 code = SaveReceipt(*window);
        EXPECT_EQ(code, 0) << qPrintable(window->Engine().LastSaveError);
        return code;
    }

    static QString Refusal(const std::function<void()> &post) { return moneyback::Refusal(post); }

    static void LoadLines(db::Connection &connection, const QString &receipt, ui::GridModel &lines)
    {
        PrepareReceiptLinesGrid(lines);
        LoadReceiptLines(connection, receipt, QStringLiteral("O"), lines);
    }

    QString CancelOrAdjust(const QString &receipt, bool adjust)
    {
        ui::GridModel lines;
        LoadLines(*Db(), receipt, lines);
        ReceiptCancellation cancellation;
        cancellation.Number = receipt;
        cancellation.Reason = QStringLiteral("RETURNED");
        cancellation.Lines = &lines;
        cancellation.Adjust = adjust;
        cancellation.Caption = adjust ? QStringLiteral("OR Adjustment") : QStringLiteral("OR Cancellation");
        return Refusal([&] { PostReceiptCancellation(cancellation); });
    }

    // The receipt's posted item refunded as the refund window lists and posts it.
    QString RefundItem(const QString &receipt, int transID) { return moneyback::RefundItem(*Db(), receipt, transID); }

    // The day's summaries of the date, opened and rendered as their windows open them.
    void ReadDay(const QString &date)
    {
        const QString folder = WorkstationState::Instance().ReportFolder + QStringLiteral("\\");
        const auto render = [] {
            if (const auto report = WorkstationState::Instance().CurrentReport)
                report->Render();
        };
        OpenReport(
            QStringLiteral("Billing"), folder + QStringLiteral("DailyCashCollectionReportSummary.rpt"),
            {date, QString(), QString(), 0.0, 0.0, 0.0, QStringLiteral("H"), QStringLiteral("A"), QStringLiteral("E")});
        for (const char *name : {"CHECKS", "CREDIT CARD"})
            SetSubreportParameters(QString::fromLatin1(name), {date, QString(), QString(), QString()});
        for (const char *name : {"DEPOSIT", "CREDITMEMO"})
            SetSubreportParameters(QString::fromLatin1(name), {date, QString(), QString()});
        render();
        for (const char *variant : {"CashierReport", "DailyReportSummary"}) {
            OpenReport(QStringLiteral("Billing"), folder + QLatin1String(variant) + QStringLiteral(".rpt"), {});
            if (const auto report = WorkstationState::Instance().CurrentReport) {
                for (const char *name : {"@ReportDate", "@ReportEndDate"})
                    if (reports::ParameterField *field = report->ParameterFieldByName(QString::fromLatin1(name)))
                        field->SetCurrentValue(date);
                if (reports::ParameterField *field = report->ParameterFieldByName(QStringLiteral("@UserID")))
                    field->SetCurrentValue(QStringLiteral("CASHIER1"));
                report->Render();
            }
        }
        OpenReport(QStringLiteral("Billing"), folder + QStringLiteral("ReportCreditCardTrans.rpt"),
                   {date, QStringLiteral("H"), QStringLiteral("A"), QString(), date, 1, QString()});
        for (const char *name : {"sum_creditcard", "sum_percollector"})
            SetSubreportParameters(QString::fromLatin1(name), {date, date, 1, QString()});
        render();
        clsCashRegister::Summary summary;
        clsCashRegister::ComputeSummary(*Db(), date, QString(), QString(), summary);
        for (const QString &text :
             QStringList{QStringLiteral("BILLING..spCash_CashPositionReceiptSeries '") + date + QLatin1Char('\''),
                         QStringLiteral("Billing..sp_Cash_DailyInpatient '") + date + QLatin1Char('\''),
                         QStringLiteral("Billing..sp_Cash_DailySummary_ByShift_User '") + date + QStringLiteral("','") +
                             date + QStringLiteral("','CASHIER1'"),
                         QStringLiteral("BILLING..spCash_ReportTotalMonthlyCollection_Receipts '") +
                             MonthlySelectedDate(QDate::currentDate()) + QLatin1Char('\'')})
            Db()->Execute(text);
        OpenReport(QStringLiteral("Billing"), folder + QStringLiteral("ReportTotalMonthlyCollection.rpt"),
                   {QStringLiteral("H"), QStringLiteral("A"), MonthlySelectedDate(QDate::currentDate()), QString(),
                    QString()});
        render();
    }

    // Opens a report of the demo client's folder with the values and sub-reports' values given, and renders it.
    static void OpenAndRender(const QString &templ, const QVariantList &values,
                              const QList<QPair<QString, QVariantList>> &subreports)
    {
        SCOPED_TRACE(qPrintable(templ));
        const WorkstationState &ws = WorkstationState::Instance();
        OpenReport(QStringLiteral("Billing"), ws.ReportFolder + templ, values);
        for (const auto &[subreport, list] : subreports)
            SetSubreportParameters(subreport, list);
        const auto report = ws.CurrentReport;
        ASSERT_TRUE(report);
        report->Render();
    }

    // Every report of the Reports menu whose template the demo client has, for the date (a period of that one day),
    // all collectors, opened and rendered with the values the menu's dialogs give it.
    static void ReadMenuReports(const QString &date)
    {
        PeriodChoice period;
        period.SelectedDate = period.StartDate = period.EndDate = date;
        period.SelectedQuarter = QStringLiteral("1");
        for (const ReportRow &row : ReportRows()) {
            const std::optional<ReportLaunch> launch = row.Build(period);
            if (launch && QFileInfo::exists(QString(WorkstationState::Instance().ReportFolder + launch->Template)
                                                .replace(QLatin1Char('\\'), QLatin1Char('/'))))
                OpenAndRender(launch->Template, launch->Values, launch->Subreports);
        }
    }

    // The doctors' reports of the date, all encoders, that their own windows open, rendered with the values the
    // windows give them: the doctors' fee windows' (the doctor's copy, the payments per doctor of every doctor and of
    // one, the payments per OR and per OR by doctor), the utilization's three and the bank's lists of payments per
    // doctor. (The menu's doctors' summaries are among the menu's reports.)
    static void ReadDoctorsReports(const QString &date)
    {
        const WorkstationState &ws = WorkstationState::Instance();
        const QString name = ws.SiteSettings.HospitalName;
        const QString address = ws.SiteSettings.HospitalAddress;
        const auto read = OpenAndRender;
        DoctorsReportChoice choice{date, date, QString(), QString(), QStringLiteral("W")};
        read(QStringLiteral("\\DoctorsCopyReport.rpt"), DoctorsCopyValues(choice), {});
        for (const QString &doctor : {QString(), QStringLiteral("D002")}) {
            choice.Doctor = doctor;
            const DoctorsReportRun run = PerDoctorsReport(choice, !doctor.isEmpty());
            read(run.Template, run.Values, run.Subreports);
        }
        for (const char *templ : {"\\PerORDoctorsReport.rpt", "\\PerORDoctorsReport_ByDoctor.rpt"})
            read(QString::fromLatin1(templ), PerORValues(choice), {});
        for (int type = 0; type < 3; ++type) {
            const frmDoctorsReport::Choice utilization = frmDoctorsReport::ReportFor(type, true);
            read(utilization.Template, {date, date, QStringLiteral("LB"), utilization.PatientType, name, address}, {});
        }
        const QString user = ws.CurrentUser ? ws.CurrentUser->EmployeeName() : QString();
        const QVariantList bank{date,
                                date,
                                QString(),
                                name,
                                address,
                                user,
                                QStringLiteral("W"),
                                QStringLiteral("2024"),
                                QStringLiteral("01"),
                                QStringLiteral("1")};
        const QVariantList bankSubreports{date,      date,      QString(),          name, address, user,
                                          QString(), QString(), QStringLiteral("W")};
        for (const QString &report : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
            const QString templ = QStringLiteral("\\") + DoctorsReportTemplate(report, report != QLatin1String("3"));
            read(templ, bank,
                 report == QLatin1String("2")
                     ? QList<QPair<QString, QVariantList>>{}
                     : QList<QPair<QString, QVariantList>>{{QStringLiteral("WithoutBankAccount"), bankSubreports},
                                                           {QStringLiteral("WithBankAccount"), bankSubreports}});
        }
    }

    struct Road
    {
        const char *name;
        std::function<void(DailyRoads &)> walk;
    };

    // The roads, each walked once on the demo hospital, in this order (a later road may find what an earlier one
    // wrote). Every road that saves, posts or gives money back, and the look-ups of receipt entry and maintenance.
    static const std::vector<Road> &Roads()
    {
        static const std::vector<Road> roads{
            {"the save of a charge slip",
             [](DailyRoads &) { EXPECT_EQ(SaveSlip(Kind::Standard, QStringLiteral("CS0000601")), QStringList()); }},
            {"the save of a cash assessment",
             [](DailyRoads &) { EXPECT_EQ(SaveSlip(Kind::Standard, QStringLiteral("AS0000102")), QStringList()); }},
            {"the save of a temporary receipt",
             [](DailyRoads &) { EXPECT_EQ(SaveSlip(Kind::Temporary, QStringLiteral("CS0000602")), QStringList()); }},
            {"the save of a manual OR",
             [](DailyRoads &) { EXPECT_EQ(SaveSlip(Kind::Manual, QStringLiteral("AS0000103")), QStringList()); }},
            {"the cash assessment that a registered cash payer's manual line makes",
             [](DailyRoads &t) {
                 // The two texts the line's posting sends before it posts the item: the new assessment and its ID.
                 CashAssessmentValues values;
                 values.ReceiptNumber = QStringLiteral("OR0005990A");
                 values.PayorName = QStringLiteral("REYES, ANA");
                 values.ItemID = QStringLiteral("CBC");
                 values.RevenueID = QStringLiteral("LB");
                 values.Quantity = 1;
                 values.Amount = 250;
                 values.DepartmentID = QStringLiteral("LB");
                 values.EmployeeCode = QStringLiteral("CASHIER1");
                 values.IDNum = QStringLiteral("1001");
                 values.Hospnum = QStringLiteral("H0001");
                 t.Db()->Execute(BuildCreateCashAssessmentCommand(values));
                 db::Recordset created = t.Db()->OpenRecordset(BuildLoadCashAssessmentIDQuery(
                     values.ReceiptNumber, values.Hospnum, values.IDNum, values.RevenueID, values.ItemID));
                 EXPECT_FALSE(created.EOF_());
                 created.Close();
             }},
            {"the save of a sequence-mode OR",
             [](DailyRoads &) { EXPECT_EQ(SaveSlip(Kind::SequenceMode, QStringLiteral("PH0000111")), QStringList()); }},
            {"the save of an OR that a temporary receipt pays",
             [](DailyRoads &) {
                 EXPECT_EQ(SaveSlip(Kind::Standard, QStringLiteral("AS0000101"), QStringLiteral("PR0000905")),
                           QStringList());
             }},
            {"the save of an in-patient's bill payment",
             [](DailyRoads &) {
                 SaveTyped(QStringLiteral("IN"), QString(), QStringLiteral("3601"),
                           {{QStringLiteral("HB-3601"), QStringLiteral("HOSPITAL BILL"), 1000}});
             }},
            {"the save of an out-patient's bill payment",
             [](DailyRoads &) {
                 SaveTyped(QStringLiteral("OP"), QString(), QStringLiteral("5001B"),
                           {{QStringLiteral("HB-5001B"), QStringLiteral("HOSPITAL BILL"), 300}});
             }},
            {"the save of a deposit",
             [](DailyRoads &) {
                 SaveTyped(QStringLiteral("DE"), QStringLiteral("DE"), QStringLiteral("3601"),
                           {{QString(), QStringLiteral("DEPOSIT"), 5000}});
             }},
            {"the save of a company's payment",
             [](DailyRoads &) {
                 SaveTyped(QStringLiteral("CO"), QString(), QStringLiteral("C003"),
                           {{QStringLiteral("ADM2001"), QStringLiteral("HOSPITAL BILL"), 1000},
                            {QStringLiteral("ADM2002"), QStringLiteral("HOSPITAL BILL"), 1000}});
             }},
            {"the in-patient's and out-patient's bill at the payor",
             [](DailyRoads &) {
                 const clsMain &bills = clsMain::Shared();
                 for (const QString &id : {QStringLiteral("3601"), QStringLiteral("OP0000101")}) {
                     bills.GetPatientHospitalBill(id, QString());
                     bills.GetPatientHospitalBillOnly(id);
                     bills.GetPatientHospBillOnly(id);
                     bills.GetPatientHospBillOnlyMultiple(id, QStringLiteral("H1"));
                 }
             }},
            {"the company accounts of the payor's patient",
             [](DailyRoads &) { payor::PatientCompanyCount(QStringLiteral("3601")); }},
            {"the patient pickers",
             [](DailyRoads &) {
                 clsRegularPatientSearch admission;
                 admission.ValidatePatient(QStringLiteral("3601"), false);
                 ui::GridModel list;
                 FillPatientList(list, QStringLiteral("BILLING..spGlobal_RegularPatients '0','0','VILLA'"));
                 ui::ModalScript modals;
                 modals.On(QStringLiteral("frmSearch"), [](QDialog &dialog) { dialog.reject(); });
                 clsHospitalNumber outpatient;
                 outpatient.Validate(QStringLiteral("MENDOZA"));
                 LoadOPDClearancePatients(QStringLiteral("MENDOZA, J"));
             }},
            {"the pending-assessment question at a patient's ID",
             [](DailyRoads &) { linelookups::HasAssessmentToday(QStringLiteral("3601")); }},
            {"the save's look-ups (the PO charge of each line among them)",
             [](DailyRoads &) {
                 HasPOCharge(QStringLiteral("3601"));
                 HasPOCharge(QStringLiteral("OP0000101"));
                 PatientHasCard(QStringLiteral("H0001"));
                 IsORNumberUsedByBilling(QStringLiteral("OR0005999A"));
                 FindReceiptByRefNum(QStringLiteral("OR0005999A"));
                 FindReceiptByPORefNum(QStringLiteral("OR0005999A"));
             }},
            {"the loyalty points of a patient's card and a doctor",
             [](DailyRoads &t) {
                 clsLoyaltyPoints::LookUpCard(*t.Db(), clsLoyaltyPoints::Kind::Patient, QStringLiteral("H0001"));
                 clsLoyaltyPoints::LookUpCard(*t.Db(), clsLoyaltyPoints::Kind::Doctor, QStringLiteral("D001"));
             }},
            {"the advance deposit request",
             [](DailyRoads &t) {
                 SaveAdvanceDeposit(*t.Db(),
                                    {QStringLiteral("1001"), QStringLiteral("SANTOS, MARIA"), QStringLiteral("500"),
                                     QString(), QStringLiteral("CASH")},
                                    QStringLiteral("CASHIER1"));
                 ui::GridModel grid;
                 SearchDepositRequests(*t.Db(), QStringLiteral("SANTOS"), false, grid);
                 LoadDepositRequest(*t.Db(), QStringLiteral("1001"), QStringLiteral("7101"), false);
                 DepositORNumberTaken(*t.Db(), QStringLiteral("OR0094001"), QStringLiteral("1001"),
                                      QStringLiteral("7101"));
                 EXPECT_EQ(UpdateDepositORNumber(*t.Db(), QStringLiteral("OR0094001"), QStringLiteral("1001"),
                                                 QStringLiteral("7101"), false),
                           DepositUpdate::Updated);
             }},
            {"the assessment picker",
             [](DailyRoads &) {
                 ui::ModalScript modals;
                 modals.On(QStringLiteral("frmAssess"), [](QDialog &dialog) { dialog.reject(); });
                 clsAssess picker;
                 picker.PatientName = QStringLiteral("VILLANUEVA");
                 picker.ShowForm();
             }},
            {"the fee picker by ID",
             [](DailyRoads &) {
                 ui::MessageScript messages;
                 messages.Expect(clsAssess::NoProfessionalFeesMessage()).Answer(ui::vbOK);
                 clsAssess picker;
                 picker.PatientName = QStringLiteral("3601");
                 picker.ShowPFForm();
             }},
            {"the pharmacy discount",
             [](DailyRoads &t) {
                 const db::ConnectionPtr connection = t.Db();
                 clsCashCardDiscount::CheckPatient(connection, QStringLiteral("3601"));
                 clsCashCardDiscount::GetPharmaDiscount(connection, QStringLiteral("3601"));
                 clsCashCardDiscount::SaveCashCardDiscount(connection, QStringLiteral("3601"), QStringLiteral("50"),
                                                           QStringLiteral("CASHIER1"));
             }},
            {"the receipt inquiry",
             [](DailyRoads &t) {
                 for (bool past : {false, true})
                     inquiry::SearchReceipts(*t.Db(), QStringLiteral("OR00001"), past);
                 inquiry::InquiryDetails(*t.Db(), QStringLiteral("OR0000141"));
             }},
            {"the doctors'-fee OR search",
             [](DailyRoads &) {
                 clsOR receipt;
                 receipt.Search(QStringLiteral("OR0000107"));
                 // By the beginning of a number: the count, then the dialog's list.
                 ui::ModalScript modals;
                 modals.On(QStringLiteral("frmSearchVoucher"), [](QDialog &dialog) { dialog.reject(); });
                 EXPECT_FALSE(receipt.Validate(QStringLiteral("OR00001")));
                 EXPECT_EQ(modals.Shown(), QStringList({QStringLiteral("frmSearchVoucher")}));
             }},
            {"the principal OR's print",
             [](DailyRoads &) {
                 ui::ModalScript modals;
                 modals.On(QStringLiteral("frmReport"), [](QDialog &dialog) { dialog.reject(); });
                 clsReceiptPrinting printer;
                 slipreprint::PrintPrincipalOR(printer, QStringLiteral("P0001"));
             }},
            {"the reprint of a receipt",
             [](DailyRoads &t) {
                 // The lines of a receipt of posted items, and of the receipt that paid a department's charge slip,
                 // as the reprint prepares them.
                 const QString slipReceipt =
                     t.Scalar(QStringLiteral("SELECT PaidORNumber FROM BILLING..tbBillChargeSlipHeader WHERE "
                                             "ChargeSlip = 'CS0000601'"))
                         .toString();
                 EXPECT_FALSE(slipReceipt.isEmpty());
                 for (const QString &number : {QStringLiteral("OR0000141"), slipReceipt})
                     t.Db()->Execute(reprint::BuildReprintPreparationCommand(number, QStringLiteral("CASHIER1")));
             }},
            {"the card-batch preview",
             [](DailyRoads &) { RunCreditCardCommand(CreditCardModeCommand(CreditCardMode::Preview, QString())); }},
            {"the credit memo",
             [](DailyRoads &t) {
                 const QString receipt = QStringLiteral("OR0000141");
                 ui::GridModel picked;
                 picked.SetCols(creditgrid::ColumnCount);
                 LoadAdviseLines(*t.Db(), receipt, picked, AdviseLoad::All);
                 const QString advise = QStringLiteral("PH0000001");
                 LoadAdviseHeader(*t.Db(), advise);
                 AdviseReceiptNotCancelled(*t.Db(), advise);
                 LoadAdviseLines(*t.Db(), advise, picked, AdviseLoad::All);
                 LoadLineBalance(*t.Db(), receipt, QStringLiteral("MS"), QStringLiteral("CS001"),
                                 QStringLiteral("CS0000941"));
                 ui::GridModel grid;
                 ReturnedLine(*t.Db(), grid, receipt, QStringLiteral("CS001"), QStringLiteral("4"));
                 // Posted with the advise's number, as the window posts an advise: the posting reads the advise
                 // again under its lock.
                 CreditMemoPosting posting = Posting(MemoVariant::MemoAll, grid);
                 posting.AdviseNumber = advise;
                 EXPECT_EQ(Refusal([&] { PostCreditMemoAdvise(posting); }), QString());
                 const MemoReport memo = CreditMemoReport(false, true, QStringLiteral("CM999"));
                 OpenReport(QStringLiteral("Billing"), memo.Path, memo.Values);
                 if (const auto report = WorkstationState::Instance().CurrentReport)
                     report->Render();
             }},
            {"the line adjustment",
             [](DailyRoads &t) {
                 const QString receipt = QStringLiteral("OR0000141");
                 LoadAdjustableLines(*t.Db(), receipt);
                 QList<DetailLine> ticked;
                 for (const DetailLine &line : LoadDetailLines(*t.Db(), receipt))
                     if (line.Value(DetailCol::ItemID) == QLatin1String("CS002"))
                         ticked << line;
                 db::ConnectionPtr window = OpenAdjustmentConnection();
                 EXPECT_EQ(Refusal([&] {
                               AdjustReceiptLines(*window, db::RequireConnection(CurrentUserConnection()), receipt,
                                                  ticked, QStringLiteral("OR Detailed Cancellation"));
                           }),
                           QString());
             }},
            {"the item refund",
             [](DailyRoads &t) {
                 WorkstationState::Instance().ReceiptSeries.CollectionDate = QDate::currentDate().addDays(-1);
                 adjustment::ItemCreditedOrReversed(*t.Db(), QStringLiteral("OR0093001"), QStringLiteral("LB"),
                                                    QStringLiteral("CBC"), QString());
                 EXPECT_EQ(t.RefundItem(QStringLiteral("OR0093001"), 93011), QString());
                 WorkstationState::Instance().ReceiptSeries.CollectionDate = QDate::currentDate();
             }},
            {"the whole cancellation",
             [](DailyRoads &t) {
                 IsCreditMemoOrRefunded(*t.Db(), QStringLiteral("OR0000143"));
                 // The window's checks at the click: the allocated lump sum and each line's exam request.
                 LumpSumIsBalanced(*t.Db(), QStringLiteral("OR0000143"));
                 ExamHasResult(*t.Db(), QString(), QStringLiteral("OR0000143"), QStringLiteral("MS"),
                               QStringLiteral("CS003"));
                 EXPECT_EQ(t.CancelOrAdjust(QStringLiteral("OR0000143"), false), QString());
             }},
            {"the OR adjustment",
             [](DailyRoads &t) { EXPECT_EQ(t.CancelOrAdjust(QStringLiteral("OR0000142"), true), QString()); }},
            {"the posting of a temporary receipt",
             [](DailyRoads &t) {
                 // The temporary receipt the day saved for CS0000602.
                 const QString tr = t.Scalar(QStringLiteral("select max(RefNum) from BILLING..tbCashChargeSlips "
                                                            "where Reference = 'CS0000602'"))
                                        .toString();
                 trposting::ReturnedRefusal(*t.Db(), tr);
                 ui::GridModel lines;
                 LoadLines(*t.Db(), tr, lines);
                 clsReceiptPrinting printer;
                 const QString orNumber = QStringLiteral("OR0009051T");
                 EXPECT_EQ(trposting::RefusalMessage(trposting::PostTemporaryReceipt(printer, tr, orNumber, lines), tr,
                                                     orNumber),
                           QString());
             }},
            {"the move of a receipt to another collection date",
             [](DailyRoads &t) {
                 IsReceiptRevoked(*t.Db(), QStringLiteral("OR0000104"));
                 ReceiptUpdate update;
                 update.Number = QStringLiteral("OR0000104");
                 update.EmployeeCode = QStringLiteral("CASHIER1");
                 update.CurrentDate = GetCurrentDate(*t.Db());
                 update.OriginalDate = QStringLiteral("01/06/2024");
                 update.NewDate = QStringLiteral("01/07/2024");
                 update.Reason = QStringLiteral("LATE REMITTANCE");
                 SaveReceiptUpdate(*t.Db(), update);
             }},
            {"the cancellation of a card transaction",
             [](DailyRoads &t) {
                 cardcancel::LoadCardHeader(*t.Db(), QStringLiteral("CC000701"));
                 EXPECT_EQ(cardcancel::PostCardCancellation(QStringLiteral("CC000701"), 0), QString());
             }},
            {"the cash advance",
             [](DailyRoads &t) {
                 CashAdvanceEntry entry;
                 entry.TypeText = QStringLiteral("01 - PROF. FEE");
                 entry.RecipientCode = QStringLiteral("D001");
                 entry.RecipientName = QStringLiteral("AQUINO, JOSE");
                 entry.Amount = QStringLiteral("500");
                 entry.CollectionDate = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
                 entry.Collector = QStringLiteral("CASHIER1");
                 SaveCashAdvance(*t.Db(), entry, QDate::currentDate());
             }},
            {"the doctors' refund vouchers",
             [](DailyRoads &t) {
                 using namespace clsRefundVouchers;
                 db::Connection &connection = *t.Db();
                 const QString start = QDate::currentDate().addDays(-7).toString(QStringLiteral("MM/dd/yyyy"));
                 const QString today = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
                 // The transactions still to number, the first of them tagged and numbered.
                 const QList<QStringList> rows = LoadRefundTransactions(connection, start, today, QString(), QString());
                 ASSERT_FALSE(rows.isEmpty());
                 ui::GridModel list;
                 list.SetCols(RefundColumnCount);
                 list.SetRows(2);
                 for (int col = 0; col < RefundColumnCount; ++col)
                     list.SetTextMatrix(1, col, rows.first().value(col));
                 list.SetTextMatrix(1, TagMark, QStringLiteral("*"));
                 EXPECT_EQ(SaveRefundVoucherNumbers(connection, list, today).Result, SaveResult::Saved);
                 clsDoctorRefund amounts;
                 LoadProcessedVouchers(connection, start, today, QString(), true, amounts);
                 for (const char *mode : {"Change", "Release", "Recall"})
                     RunVoucherRangeCommand(connection, QString::fromLatin1(mode), QStringLiteral("101"),
                                            QStringLiteral("102"), today);
                 SaveBankCopy(connection, start, today, today, amounts);
                 // The voucher look-up, by number and by the beginning of one.
                 ui::ModalScript modals;
                 modals.On(QStringLiteral("frmSearchVoucher"), [](QDialog &dialog) { dialog.reject(); });
                 clsRefundVoucher voucher;
                 voucher.Search(QStringLiteral("RF00000103"));
                 voucher.Validate(QStringLiteral("RF0000010"));
                 // The doctors' report uploaded for the bank, over the batch's earlier rows.
                 clsUnionBank::ReportValues upload{start,
                                                   today,
                                                   QString(),
                                                   QStringLiteral("W"),
                                                   QString::number(QDate::currentDate().year()),
                                                   QStringLiteral("01"),
                                                   QStringLiteral("1")};
                 clsUnionBank::BatchHasRows(clsUnionBank::BatchKey(upload.Year, upload.Month, upload.Batch));
                 clsUnionBank::UploadDoctorsReport(upload, true);
             }},
            {"the petty cash disbursement",
             [](DailyRoads &t) {
                 PettyCashVoucher voucher;
                 voucher.IDNum = QStringLiteral("3601");
                 voucher.PettyCashNo = QStringLiteral("PC0094001");
                 voucher.PayeeType = QStringLiteral("I");
                 voucher.EmployeeCode = QStringLiteral("CASHIER1");
                 voucher.Shift = QStringLiteral("1");
                 voucher.CollectionDate = QDate::currentDate();
                 voucher.Lines = {{QStringLiteral("MS"), QStringLiteral("MISC"), QStringLiteral("100"), QString(),
                                   QStringLiteral("100")}};
                 EXPECT_EQ(clsPettyCash::Save(*t.Db(), *t.Db(), voucher), clsPettyCash::SaveOutcome::Saved);
             }},
            {"the debit card's balance",
             [](DailyRoads &t) {
                 GetDebitCardHolder(*t.Db(), QStringLiteral("6001-0001-0001"));
                 DebitCardCovers(*t.Db(), QStringLiteral("6001-0001-0001"), 100);
             }},
            {"the over-deposit refund",
             [](DailyRoads &) {
                 OverDepositRefund refund;
                 refund.RefNum = QStringLiteral("OR0093611");
                 refund.PaymentCode = QStringLiteral("IN PATIENT BILL");
                 refund.IDNum = QStringLiteral("3601");
                 refund.PatientName = QStringLiteral("VILLANUEVA, RAMON");
                 refund.GrossAmount = QStringLiteral("1000");
                 EXPECT_EQ(Refusal([&] {
                               SaveOverDepositRefund(db::RequireConnection(CurrentUserConnection()), refund,
                                                     QDate::currentDate());
                           }),
                           QString());
             }},
            {"the day's summaries",
             [](DailyRoads &t) { t.ReadDay(QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"))); }},
            {"the report menu's reports of a day",
             [](DailyRoads &) { ReadMenuReports(QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"))); }},
            {"the doctors' reports of a day",
             [](DailyRoads &) { ReadDoctorsReports(QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"))); }},
        };
        return roads;
    }

    // Every road walked once, in order: the texts each sent, by the road's name.
    std::map<QString, QStringList> WalkTheRoads()
    {
        std::map<QString, QStringList> sent;
        for (const Road &road : Roads()) {
            SCOPED_TRACE(road.name);
            SqlTrace trace;
            EXPECT_TRUE(trace.Start());
            road.walk(*this);
            SqlTrace::Stop();
            QueryPlans plans(Folder());
            sent[QString::fromLatin1(road.name)] = plans.TextsOf(trace.File());
        }
        return sent;
    }

    // What the plan check found, each table read whole and the statement that reads it, without its plan.
    static QStringList WithoutPlans(QStringList found)
    {
        for (QString &scan : found)
            scan = scan.section(QStringLiteral("\n  plan: "), 0, 0);
        return found;
    }
};

// Every road reads the tables that grow by index: no text it sends, and no statement of a procedure it calls,
// reads the whole of a table of receipts, lines, patients or charges.
TEST_F(DailyRoads, EveryRoadReadsTheGrowingTablesByIndex)
{
    const std::map<QString, QStringList> sent = WalkTheRoads();
    QueryPlans plans(Folder());
    QStringList failures;
    for (const auto &[road, texts] : sent) {
        EXPECT_FALSE(texts.isEmpty()) << qPrintable(road) << " sent nothing";
        for (const QString &scan : plans.FullScans(texts))
            failures << road + QStringLiteral(": ") + scan;
    }
    EXPECT_TRUE(failures.isEmpty()) << qPrintable(failures.join(QStringLiteral("\n\n")));
}

// Indexes that no road of a cashier's day reads by, with the reason each is kept.
const std::map<QString, const char *> &IndexesNoRoadNeeds()
{
    static const std::map<QString, const char *> indexes{
        {QStringLiteral("BILLING.ixCashRegisterKey"), "a key: one register row per date, cashier and shift"},
        {QStringLiteral("BILLING.ixCardTransactionCardNumber"),
         "a patient card's movements by the card: the workstation reads the card's kept balance by its key and a "
         "receipt's movements by the receipt"},
        {QStringLiteral("BILLING.ixDoctorsLoyaltyTransDoctorID"),
         "a doctor's loyalty movements by the doctor: the workstation reads the kept balance by its key and a "
         "receipt's movements by the receipt"},
    };
    return indexes;
}

// Indexes that narrow a road's read rather than spare it a whole one: without one of them the road reads a wider
// range by another index. Each must be named in the plan of a road, with the reason it is kept.
const std::map<QString, const char *> &IndexesThatNarrowARange()
{
    static const std::map<QString, const char *> indexes{
        {QStringLiteral("BILLING.ixCashTransFeeRefNum"),
         "the doctors' fee lines of the receipts whose number begins with a text: without it the fee OR search reads "
         "every item of those receipts"},
        {QStringLiteral("BILLING.ixCashORMasterPostedTransDate"),
         "the ORs of a period posted from temporary receipts, whose slips' fees the bank upload pays: without it the "
         "upload reads every receipt of the period by its date"},
        {QStringLiteral("BILLING.ixCashAssessmentIDNumTransDate"),
         "a patient's cash assessments of today: without it the pending-assessment question reads every assessment "
         "the hospital made today"},
    };
    return indexes;
}

// The plan check can fail: with any one index of the schema dropped from a copy of the hospital, the texts the
// roads sent read a table whole that they read by index before, and the check names the road that lost it (an
// index that narrows a range is read by some road). An index that no road needs is one of IndexesNoRoadNeeds, and
// each of those is needed by none. The texts are translated once; with an index dropped, the statements whose
// programs opened it are planned again, and no other.
TEST_F(DailyRoads, EachIndexDroppedIsMissedByTheRoadThatNeedsIt)
{
    const std::map<QString, QStringList> sent = WalkTheRoads();

    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    for (const QFileInfo &file : QDir(TemplateFolder()).entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::copy(file.absoluteFilePath(), copy.filePath(file.fileName())));
    QueryPlans plans(copy.path());
    // Each road's texts read once, with every index in place: what it reads whole, and the statements it sent (and
    // those of the procedures and functions they call), each with the indexes its program opened.
    std::map<QString, QStringList> before;
    std::map<QString, QList<QueryPlans::Statement>> statements;
    for (const auto &[road, texts] : sent)
        before[road] = WithoutPlans(plans.FullScans(texts, &statements[road]));
    const QSet<QString> read = plans.IndexesRead();
    const QStringList indexes = plans.Indexes();
    ASSERT_GT(indexes.size(), 30);

    QStringList unnoticed, needed;
    for (const QString &index : indexes) {
        ASSERT_TRUE(plans.DropIndex(index)) << qPrintable(index);
        // Only a statement whose program opened the index can read otherwise without it.
        QStringList lost;
        for (const auto &[road, kept] : statements) {
            QList<QueryPlans::Statement> opened;
            std::copy_if(
                kept.begin(), kept.end(), std::back_inserter(opened),
                [&](const QueryPlans::Statement &statement) { return statement.indexesOpened.contains(index); });
            if (opened.isEmpty())
                continue;
            const QStringList &was = before.at(road);
            for (const QString &scan : WithoutPlans(plans.FullScansAgain(opened))) {
                if (!was.contains(scan)) {
                    lost << road;
                    break;
                }
            }
        }
        plans.RestoreIndexes();
        const bool listed = IndexesNoRoadNeeds().count(index) > 0;
        const bool narrows = IndexesThatNarrowARange().count(index) > 0;
        if ((lost.isEmpty() && !listed && !narrows) || (narrows && !read.contains(index)))
            unnoticed << index;
        if (!lost.isEmpty() && listed)
            needed << index + QStringLiteral(" (") + lost.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    EXPECT_TRUE(unnoticed.isEmpty()) << "no road notices these dropped:\n"
                                     << qPrintable(unnoticed.join(QLatin1Char('\n')));
    EXPECT_TRUE(needed.isEmpty()) << "listed as needed by no road, but:\n"
                                  << qPrintable(needed.join(QLatin1Char('\n')));
}

} // namespace
