/*
 * Builds the credit card report dialog in code and fills its defaults from the server date and the
 * last card-report print time. A View click then becomes a database command followed by a printed
 * or exported report. The batch-mode options, batch box and print date sit in a hidden frame.
 * Daily is checked at load; a focused date picker or an accepted batch switches the checked
 * option. A failed command leaves the dialog open. A successful print closes it as accepted before
 * the viewer is shown, and a cancel rejects it with the selected date cleared.
 */
#include "summaries/frmCCReport.h"

#include "lookups/clsCard.h"
#include "lookups/clsCardBatch.h"
#include "main/WorkstationState.h"
#include "platform/reports/Report.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"
#include "printing/ReportDialogParts.h"
#include "printing/modReportPeriods.h"
#include "printing/modReportRunner.h"
#include "summaries/modSummaries.h"

#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmCCReport::frmCCReport(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCCReport"));
    setWindowTitle(QStringLiteral("Credit Card Report"));
    // Only a title bar and close button: no minimize or maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Image1 = ui::Named(new QLabel, QStringLiteral("Image1"));
    optCollection = NewOption(QStringLiteral("optCollection"), QStringLiteral("Collection Date"));
    Option1 = NewOption(QStringLiteral("Option1"), QStringLiteral("Transaction Date"));
    for (int i = 0; i < 2; ++i)
        dtpReportDate[i] = NewDatePicker(QStringLiteral("dtpReportDate(%1)").arg(i));
    txtCardID = ui::Named(new QLineEdit, QStringLiteral("txtCardID"));
    txtCardName = ui::Named(new QLineEdit, QStringLiteral("txtCardName"));
    txtCardName->setReadOnly(true);
    cmdView = NewButton(QStringLiteral("cmdView"), QStringLiteral("&View Report"));
    cmdCancel = NewButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    // Cancel can be clicked while the batch box holds a code it refuses.
    ui::SetCausesValidation(cmdCancel, false);
    auto *label6 = ui::Caption(QStringLiteral("Card Type:"), QStringLiteral("Label6"), this);
    label6->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    optDaily = NewOption(QStringLiteral("optDaily"), QStringLiteral("&Daily Report"));
    optPreview = NewOption(QStringLiteral("optPreview"), QStringLiteral("New Batch (&Preview)"));
    optFinal = NewOption(QStringLiteral("optFinal"), QStringLiteral("New Batch (&Final)"));
    optBatch = NewOption(QStringLiteral("optBatch"), QStringLiteral("&Reprint Batch"));
    Frame1 = ui::Named(new QFrame, QStringLiteral("Frame1"));
    txtBatch = ui::Named(new QLineEdit, QStringLiteral("txtBatch"));
    cmdBatch = NewButton(QStringLiteral("cmdBatch"), QStringLiteral("..."));
    txtReportDate = ui::Named(new QLineEdit, QStringLiteral("txtReportDate"));
    txtReportDate->setReadOnly(true);
    txtPrintDate = ui::Named(new QLineEdit, QStringLiteral("txtPrintDate"));
    txtPrintDate->setReadOnly(true);

    auto *kinds = ui::Named(new QFrame, QStringLiteral("Frame2"));
    auto *kindRow = new QHBoxLayout(kinds);
    kindRow->addWidget(optCollection);
    kindRow->addWidget(Option1);
    auto *grid = new QGridLayout;
    grid->addWidget(kinds, 0, 0, 1, 4);
    grid->addWidget(ui::Caption(QStringLiteral("Report Period:"), QStringLiteral("Label1"), this), 1, 0);
    grid->addWidget(dtpReportDate[0], 1, 1);
    grid->addWidget(ui::Caption(QStringLiteral("to"), QStringLiteral("Label5"), this), 1, 2);
    grid->addWidget(dtpReportDate[1], 1, 3);
    grid->addWidget(label6, 2, 0);
    grid->addWidget(txtCardID, 2, 1);
    grid->addWidget(txtCardName, 2, 2, 1, 2);
    auto *batchRow = new QHBoxLayout(Frame1);
    batchRow->addWidget(ui::Caption(QStringLiteral(" Batch #"), QStringLiteral("Label3"), Frame1));
    batchRow->addWidget(txtBatch);
    batchRow->addWidget(cmdBatch);
    batchRow->addWidget(ui::Caption(QStringLiteral(" Date"), QStringLiteral("Label4"), Frame1));
    batchRow->addWidget(txtReportDate);
    // These widgets are laid out but hidden with their frame; the option checked among them still
    // picks the command in cmdView_Click.
    auto *hidden = new QWidget(this);
    hidden->setObjectName(QStringLiteral("fraBatchModes"));
    auto *hiddenLayout = new QVBoxLayout(hidden);
    for (QWidget *w :
         {static_cast<QWidget *>(optDaily), static_cast<QWidget *>(optPreview), static_cast<QWidget *>(optFinal),
          static_cast<QWidget *>(optBatch), static_cast<QWidget *>(Frame1)})
        hiddenLayout->addWidget(w);
    hiddenLayout->addWidget(ui::Caption(QStringLiteral("Last Print Date/Time"), QStringLiteral("Label2"), hidden));
    hiddenLayout->addWidget(txtPrintDate);
    hidden->hide();

    auto *main = new QHBoxLayout;
    main->addWidget(Image1);
    main->addLayout(grid);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(main);
    layout->addLayout(ui::ButtonRow({cmdView, cmdCancel}));
    layout->addWidget(hidden);

    ui::OnClick(cmdView, [this] { cmdView_Click(); });
    ui::OnClick(cmdCancel, [this] { cmdCancel_Click(); });
    ui::OnKeyPress(txtCardID, [this](int &keyAscii) { txtCardID_KeyPress(keyAscii); });
    for (QDateEdit *picker : dtpReportDate)
        ui::OnGotFocus(picker, [this] { optDaily->setChecked(true); });
    ui::EnterAsTab(txtBatch);
    ui::EnterAsTab(txtReportDate);
    ui::OnValidate(txtBatch, [this](bool &cancel) { txtBatch_Validate(cancel); });
    ui::OnClick(cmdBatch, [this] { cmdBatch_Click(); });

    // Form_Load runs only after every widget exists, since it fills the pickers, options and print
    // date box.
    Form_Load();
    ui::CenterOnScreen(this);
}

void frmCCReport::Form_Load()
{
    const QDate server = ServerCalendarDate();
    for (QDateEdit *picker : dtpReportDate)
        picker->setDate(server);
    optCollection->setChecked(true);
    optDaily->setChecked(true);
    const QVariant printed = LastCardReportDate();
    // A null last print date leaves the box blank rather than showing an empty date.
    txtPrintDate->setText(printed.isNull() ? QString() : text::CStr(printed.toDateTime()));
}

void frmCCReport::txtCardID_KeyPress(int &keyAscii)
{
    // Only Return in a non-empty box looks the card up; other keys are typed normally.
    if (keyAscii != ui::vbKeyReturn || txtCardID->text().isEmpty())
        return;
    clsCard card;
    if (!ui::Attempt([&] { card.Validate(txtCardID->text()); }, windowTitle()))
        return;
    // A look-up that found nothing, or a picker closed without a choice, leaves both boxes empty.
    txtCardID->setText(card.Code());
    txtCardName->setText(card.CardName());
    // Setting the key to 0 swallows the Return once the look-up succeeded; after a failure the
    // early return leaves the key untouched.
    keyAscii = 0;
}

void frmCCReport::txtBatch_Validate(bool &cancel)
{
    clsCardBatch batch;
    QString code = txtBatch->text();
    // A refused code sets cancel, which keeps the focus in the batch box.
    if (!ui::CheckPasses([&] { return batch.Validate(code); }, windowTitle())) {
        cancel = true;
        return;
    }
    optBatch->setChecked(true);
    // The box is rewritten with the batch as found and the date box filled from it; an accepted
    // batch also selects reprint mode.
    txtBatch->setText(batch.Batch);
    txtReportDate->setText(text::CStr(batch.ReportDate));
}

void frmCCReport::cmdBatch_Click()
{
    clsCardBatch batch;
    QString code;
    // Validate is given an empty code here, unlike the typed code in txtBatch_Validate.
    if (!ui::CheckPasses([&] { return batch.Validate(code); }, windowTitle()))
        return;
    txtBatch->setText(batch.Batch);
    txtBatch->setFocus();
    // Focusing the batch box and sending a Tab moves on from it as a keyed entry would, so its
    // validation can run on the chosen batch.
    ui::SendTab();
}

void frmCCReport::cmdView_Click()
{
    QString command;
    {
        // The hourglass lasts only while the command is built and run; its scope ends before
        // printing, which may ask a question.
        ui::Hourglass wait;
        if (optPreview->isChecked()) {
            command = CreditCardModeCommand(CreditCardMode::Preview, QString());
        } else if (optBatch->isChecked()) {
            command = CreditCardModeCommand(CreditCardMode::Batch, txtBatch->text());
        } else if (optFinal->isChecked()) {
            command = CreditCardModeCommand(CreditCardMode::Final, QString());
        } else {
            // The period is stored as MM/dd/yyyy texts only for the daily report; the batch modes
            // build their command without it.
            m_selectedDate = text::Format(dtpReportDate[0]->date(), QStringLiteral("MM/dd/yyyy"));
            m_lastDate = text::Format(dtpReportDate[1]->date(), QStringLiteral("MM/dd/yyyy"));
            command = CreditCardDailyCommand(m_selectedDate, m_lastDate, optCollection->isChecked(), txtCardID->text());
        }
        // A failed command is shown under the window's title, nothing is printed and the dialog
        // stays open.
        if (!ui::Attempt([&] { RunCreditCardCommand(command); }, windowTitle()))
            return;
        if (optFinal->isChecked())
            txtPrintDate->setText(WorkstationState::Instance().ServerDate);
    }
    PrintCreditCardReport();
}

void frmCCReport::PrintCreditCardReport()
{
    // The report always takes the pickers' dates and the trimmed card name, whichever mode built
    // the command.
    const RunnerReport report = CreditCardReport(dtpReportDate[0]->date(), dtpReportDate[1]->date(),
                                                 optCollection->isChecked(), txtCardName->text().trimmed());
    const QString templatePath =
        WorkstationState::Instance().ReportFolder + QStringLiteral("\\ReportCreditCardTrans.rpt");
    if (!ui::Attempt(
            [&] {
                {
                    ui::Hourglass wait;
                    OpenRunnerReport(report);
                }
                const QString folder = DocumentsFolder();
                // The export path is worked out before the question, from the documents folder,
                // the template path and the current time.
                const QString path = CreditCardExportPath(folder, templatePath, QDateTime::currentDateTime());
                if (ui::MsgBox(QStringLiteral("Do you want to export the file?"), ui::vbYesNo + ui::vbInformation) ==
                    ui::vbYes) {
                    reports::Report &current = *WorkstationState::Instance().CurrentReport;
                    current.ExportOptions().DiskFileName = path;
                    current.ExportOptions().DestinationType = reports::ExportDestination::DiskFile;
                    current.ExportOptions().FormatType = reports::ExportFormat::Excel50;
                    current.ExportOptions().ExcelColumnHeadings = true;
                    // The report is still shown after a failed export.
                    ui::Attempt(
                        [&] {
                            // The folder is created first so the export has somewhere to write; a
                            // failure here or in Export is shown, and the outer attempt still
                            // succeeds.
                            QDir().mkpath(folder);
                            current.Export();
                            ui::MsgBox(QStringLiteral("Report was successfully exported to ") + path, ui::vbInformation,
                                       QStringLiteral("Information"));
                        },
                        windowTitle());
                }
            },
            windowTitle())) {
        // Failing to open the report or to build the export path rejects the dialog, and no viewer
        // is shown.
        done(QDialog::Rejected);
        return;
    }
    // The dialog is closed as accepted first, so it is hidden before the viewer opens.
    done(QDialog::Accepted);
    // The report is open: a viewer whose first page cannot be read is told, and the program goes on.
    ui::Attempt([] { ShowReport(false, QStringLiteral("Credit Card Transactions"), false, false); }, windowTitle());
}

void frmCCReport::cmdCancel_Click()
{
    // The selected date is cleared so a cancelled dialog leaves no selected period behind.
    m_selectedDate.clear();
    done(QDialog::Rejected);
}

void frmCCReport::reject()
{
    // Escape and the close button reach reject, so they clear the date just as Cancel does.
    cmdCancel_Click();
}
