/*
 * Builds the daily register window from clsCashRegister's box table, lays the boxes out in
 * sections A to D, and wires each box's change and Enter handlers. Load either reopens the
 * register saved for the date, collector and shift, if the cashier agrees to edit it, or computes
 * the day's figures through clsCashRegister::ComputeSummary. Enter in some boxes refreshes the
 * others total, the dollar value or the revolving fund total. Save & Print validates the boxes,
 * saves them together with the receipt ranges kept in the labels' Tag property, prints the
 * register report and closes the window.
 */
#include "summaries/frmRegister.h"

#include "hospital/clsCurrentUser.h"
#include "main/FileSystemObject.h"
#include "main/HospitalLookups.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/text/Conversions.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MoneyBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TextLimit.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"
#include "printing/modReportRunner.h"
#include "summaries/SummaryWindowParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Index of the one box built as a multi-line QPlainTextEdit. BoxText, SetBoxText and the change
// wiring tell the two widget kinds apart with qobject_cast and treat anything that is not a
// QLineEdit as this box.
constexpr int RemarksBox = 19;
constexpr int RemarksLength = 150;
constexpr int DescriptionLength = 50;

// Section heading label with a bold, tinted background. It also serves as the "Dollars" and "at"
// captions beside boxes 8 and 9.
QLabel *Heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("background-color: #C0C0FF; font-weight: bold;"));
    return label;
}

// Separator placed in the amount column above each "Total:" row.
QFrame *Rule(QWidget *parent)
{
    return ui::Separator(parent);
}

// The shift a register is kept under. "All Shifts" (no shift) sums every shift's receipts, but the register itself
// is the cashier's statement of his own shift: it is saved, found again and printed under the log-in's shift.
QString RegisterShift(const QString &shift)
{
    // Example: with Shift empty and a log-in shift of X, the register is found, saved and printed
    // under X. ComputeRegisterSummary still passes the empty Shift, so the figures cover every
    // shift.
    return shift.isEmpty() ? WorkstationState::Instance().ReceiptSeries.CurrentShift : shift;
}

} // namespace

// Only the title and close button are shown, with a fixed-size hint. WA_DeleteOnClose frees the
// window when it closes, so the opener must not use its pointer after Save & Print or Close.
frmRegister::frmRegister(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmRegister"));
    setWindowTitle(QStringLiteral("Daily Register"));
    setAttribute(Qt::WA_DeleteOnClose);

    // The table decides each box's kind. Locked boxes are read-only, text boxes take at most
    // DescriptionLength characters, and amount boxes start right-aligned at "0.00".
    for (const clsCashRegister::Box &box : clsCashRegister::BoxTable()) {
        const QString name = QStringLiteral("txtAmount(%1)").arg(box.Index);
        if (box.Index == RemarksBox) {
            // Tab still leaves the remarks box because tab changes focus. Enter is handled in
            // txtAmount_KeyPress, which adds the line break itself.
            auto *remarks = ui::Named(new QPlainTextEdit(this), name);
            remarks->setTabChangesFocus(true);
            ui::LimitLength(remarks, RemarksLength);
            txtAmount[box.Index] = remarks;
            continue;
        }
        auto *edit = ui::Named(new QLineEdit(this), name);
        edit->setReadOnly(box.Locked);
        if (box.IsText) {
            edit->setMaxLength(DescriptionLength);
        } else {
            edit->setAlignment(Qt::AlignRight);
            edit->setText(QStringLiteral("0.00"));
        }
        txtAmount[box.Index] = edit;
    }
    // ComputeRegisterSummary later appends the printed and manual receipt ranges to these
    // captions.
    Label1[0] = ui::Caption(QStringLiteral(" Printed : "), QStringLiteral("Label1(0)"), this);
    Label1[1] = ui::Caption(QStringLiteral(" Manual : "), QStringLiteral("Label1(1)"), this);
    cmdRecompute = ui::Named(new QPushButton(QStringLiteral("Recompute"), this), QStringLiteral("cmdRecompute"));
    cmdSave = ui::Named(new QPushButton(QStringLiteral("&Save && Print"), this), QStringLiteral("cmdSave"));
    cmdClose = ui::Named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("cmdClose"));

    const auto caption = [this](const char *text) { return new QLabel(QString::fromLatin1(text), this); };
    // Left column as a three-column grid: captions span columns 0 and 1, and the amount sits in
    // column 2. The row counter advances only after the amount is placed, so a caption and its
    // amount share a row.
    auto *left = new QGridLayout;
    int row = 0;
    left->addWidget(Heading(QStringLiteral(" A. TOTAL DAILY COLLECTION"), this), row, 0, 1, 2);
    left->addWidget(cmdRecompute, row++, 2);
    left->addWidget(Label1[0], row, 0, 1, 2);
    left->addWidget(txtAmount[0], row++, 2);
    left->addWidget(Label1[1], row, 0, 1, 2);
    left->addWidget(txtAmount[1], row++, 2);
    left->addWidget(Rule(this), row++, 2);
    left->addWidget(caption(" Total: "), row, 0, 1, 2);
    left->addWidget(txtAmount[2], row++, 2);
    left->addWidget(Heading(QStringLiteral(" B. BREAKDOWN OF COLLECTION"), this), row++, 0, 1, 3);
    const std::pair<const char *, int> breakdown[] = {
        {" Currencies in Peso", 3}, {" Checks Dated", 4}, {" Credit Card Payments", 5}};
    for (const auto &[text, index] : breakdown) {
        left->addWidget(caption(text), row, 0, 1, 2);
        left->addWidget(txtAmount[index], row++, 2);
    }
    left->addWidget(Rule(this), row++, 2);
    left->addWidget(caption(" Total: "), row, 0, 1, 2);
    left->addWidget(txtAmount[6], row++, 2);
    left->addWidget(caption(" Direct to Bank (EPS):"), row, 0, 1, 2);
    left->addWidget(txtAmount[7], row++, 2);
    // Dollars row: the dollar amount (box 8) and its rate (box 9) share the caption columns, and
    // the resulting peso value (box 16) sits in the amount column.
    auto *dollars = new QHBoxLayout;
    dollars->addWidget(Heading(QStringLiteral(" Dollars  : "), this));
    dollars->addWidget(txtAmount[8]);
    dollars->addWidget(Heading(QStringLiteral(" at"), this));
    dollars->addWidget(txtAmount[9]);
    left->addLayout(dollars, row, 0, 1, 2);
    left->addWidget(txtAmount[16], row++, 2);
    left->addWidget(caption(" Others :"), row++, 0, 1, 3);
    // Three "Others" rows: the description boxes 10 to 12 go in the caption columns and their
    // amounts 13 to 15 in column 2, so description i pairs with amount i + 3.
    for (int i = 0; i < 3; ++i) {
        left->addWidget(txtAmount[10 + i], row, 0, 1, 2);
        left->addWidget(txtAmount[13 + i], row++, 2);
    }
    left->addWidget(Rule(this), row++, 2);
    left->addWidget(caption(" Total: "), row, 0, 1, 2);
    left->addWidget(txtAmount[17], row++, 2);

    // Right column as a two-column grid of caption and amount. The stretched row before the
    // buttons pushes Save and Close to the bottom.
    auto *right = new QGridLayout;
    row = 0;
    right->addWidget(Heading(QStringLiteral(" C. UNDEPOSITED COLLECTIONS"), this), row, 0);
    right->addWidget(txtAmount[18], row++, 1);
    right->addWidget(caption(" Reasons why undeposited:"), row++, 0, 1, 2);
    right->addWidget(txtAmount[RemarksBox], row++, 0, 1, 2);
    right->addWidget(Heading(QStringLiteral(" D. REVOLVING FUND"), this), row++, 0, 1, 2);
    const std::pair<const char *, int> fund[] = {{" Cash on Hand", 20},
                                                 {" Replenishment for check preparation", 21},
                                                 {" Unreplenished Expenses", 22},
                                                 {" Unliquidated Cash Advances", 23}};
    for (const auto &[text, index] : fund) {
        right->addWidget(caption(text), row, 0);
        right->addWidget(txtAmount[index], row++, 1);
    }
    right->addWidget(Rule(this), row++, 1);
    right->addWidget(caption(" Total: "), row, 0);
    right->addWidget(txtAmount[24], row++, 1);
    right->setRowStretch(row++, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    right->addLayout(buttons, row, 0, 1, 2);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);

    // Tab order: boxes 0 to 9, 16, 10, 13, 11, 14, 12, 15, 17 to 24, then the buttons.
    const int order[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 10, 13, 11, 14, 12, 15, 17, 18, 19, 20, 21, 22, 23, 24};
    // Each setTabOrder call links one box to the next, starting from box 0. Recompute comes last
    // in the chain even though it sits at the top, and it is visible only while a saved register
    // is being edited.
    QWidget *previous = nullptr;
    for (int index : order) {
        if (previous)
            setTabOrder(previous, txtAmount[index]);
        previous = txtAmount[index];
    }
    for (QWidget *button :
         {static_cast<QWidget *>(cmdSave), static_cast<QWidget *>(cmdClose), static_cast<QWidget *>(cmdRecompute)}) {
        setTabOrder(previous, button);
        previous = button;
    }

    // These handlers are connected only after every box received its starting text, so the "0.00"
    // set above never reaches txtAmount_Change. Every box, of either widget kind, enables Save
    // when it changes, and Enter is passed to txtAmount_KeyPress together with the box's index.
    for (int i = 0; i < clsCashRegister::BoxCount; ++i) {
        if (auto *edit = qobject_cast<QLineEdit *>(txtAmount[i]))
            ui::OnChange(edit, [this, i] { txtAmount_Change(i); });
        else
            ui::OnChange(static_cast<QPlainTextEdit *>(txtAmount[i]), [this, i] { txtAmount_Change(i); });
        ui::OnKeyPress(txtAmount[i], [this, i](int &keyAscii) { txtAmount_KeyPress(i, keyAscii); });
    }
    // The typed amounts are money boxes, each refused under its own caption (the three other amounts share theirs).
    // The dollar rate is a rate, not an amount of money.
    const std::pair<int, const char *> typedAmounts[] = {{7, "Direct to Bank (EPS)"},
                                                         {8, "Dollars"},
                                                         {13, "Others"},
                                                         {14, "Others"},
                                                         {15, "Others"},
                                                         {18, "Undeposited Collections"},
                                                         {20, "Cash on Hand"},
                                                         {21, "Replenishment for check preparation"},
                                                         {22, "Unreplenished Expenses"},
                                                         {23, "Unliquidated Cash Advances"}};
    // None of these indices is RemarksBox, so each cast finds the box's QLineEdit. Box 9, the
    // dollar rate, gets no money check.
    for (const auto &[index, name] : typedAmounts)
        AmountBox(qobject_cast<QLineEdit *>(txtAmount[index]), QString::fromLatin1(name), windowTitle());
    // Closing checks no box: a refused amount still typed does not keep the cashier in the window.
    ui::SetCausesValidation(cmdClose, false);

    ui::OnClick(cmdRecompute, [this] { cmdRecompute_Click(); });
    ui::OnClick(cmdSave, [this] { cmdSave_Click(); });
    ui::OnClick(cmdClose, [this] { cmdClose_Click(); });

    // The client area's size, or the layout's least where the fonts make that larger; centred on the screen.
    resize(QSize(ui::Twips(11880), ui::Twips(6585)).expandedTo(minimumSizeHint()));
    ui::MoveToScreenCenter(this);
}

QString frmRegister::BoxText(int index) const
{
    // A box that is not a QLineEdit is taken to be the remarks QPlainTextEdit.
    if (auto *edit = qobject_cast<QLineEdit *>(txtAmount[index]))
        return edit->text();
    return static_cast<QPlainTextEdit *>(txtAmount[index])->toPlainText();
}

void frmRegister::SetBoxText(int index, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(txtAmount[index]))
        edit->setText(text);
    else
        static_cast<QPlainTextEdit *>(txtAmount[index])->setPlainText(text);
}

// Captures every box's text in index order, in the form clsCashRegister uses for validation,
// totals and saving.
clsCashRegister::Boxes frmRegister::Boxes() const
{
    clsCashRegister::Boxes boxes;
    for (int i = 0; i < clsCashRegister::BoxCount; ++i)
        boxes[i] = BoxText(i);
    return boxes;
}

// The opener calls this after setting ReportDate, UserID and Shift, because both the
// saved-register lookup and the computation read them.
void frmRegister::Load()
{
    Form_Load();
}

void frmRegister::Form_Load()
{
    // Save stays disabled until a box changes, and Recompute appears only when an existing
    // register is reopened.
    cmdSave->setEnabled(false);
    cmdRecompute->hide();
    clsCashRegister::Loaded saved;
    // The saved register is looked up under RegisterShift(Shift). If one is on file and the
    // cashier answers Yes, its ranges and every box are taken from it and nothing is recomputed.
    // On No, or when none is on file, the figures are computed from the day's receipts.
    if (clsCashRegister::LoadSaved(db::RequireConnection(CurrentUserConnection()), ReportDate, UserID,
                                   RegisterShift(Shift), saved) &&
        ui::MsgBox(QStringLiteral("The Report Date you entered has already been reported.\r\nDo you wish to edit?"),
                   ui::vbYesNo + ui::vbCritical, QStringLiteral("Warning!!!")) == ui::vbYes) {
        cmdRecompute->show();
        Label1[0]->setText(QStringLiteral("Printed: ") + saved.PrintedRange);
        Label1[0]->setProperty("Tag", saved.PrintedRange);
        Label1[1]->setText(QStringLiteral("Manual: ") + saved.ManualRange);
        Label1[1]->setProperty("Tag", saved.ManualRange);
        for (int i = 0; i < clsCashRegister::BoxCount; ++i)
            SetBoxText(i, saved.Amounts[i]);
        return;
    }
    // A failed computation only shows a warning: the boxes keep their starting values and the
    // window stays open.
    if (!ComputeRegisterSummary())
        ui::MsgBox(QStringLiteral("No data found on the report date entered."), ui::vbCritical,
                   QStringLiteral("Warning!!!"));
}

// Appends each range to the label's current text: " Printed : " from construction, or "Printed: "
// after cmdRecompute has reset it. The bare range is kept in Tag because cmdSave_Click saves that
// property, not the caption. Boxes 0 to 6 receive the computed figures. An empty Shift is passed
// unchanged, so the figures sum every shift.
bool frmRegister::ComputeRegisterSummary()
{
    clsCashRegister::Summary summary;
    if (!clsCashRegister::ComputeSummary(db::RequireConnection(CurrentUserConnection()), ReportDate, UserID, Shift,
                                         summary))
        return false;
    Label1[0]->setText(Label1[0]->text() + summary.PrintedRange);
    Label1[0]->setProperty("Tag", summary.PrintedRange);
    Label1[1]->setText(Label1[1]->text() + summary.ManualRange);
    Label1[1]->setProperty("Tag", summary.ManualRange);
    SetBoxText(0, summary.Printed);
    SetBoxText(1, summary.Manual);
    SetBoxText(3, summary.Cash);
    SetBoxText(4, summary.Checks);
    SetBoxText(5, summary.Card);
    SetBoxText(2, summary.Total);
    SetBoxText(6, summary.TotalB);
    return true;
}

// cmdSave_Click reads the code as follows: 0 passes, 1 means missing remarks, 2 a missing dollar
// rate, 3 to 5 an incomplete Others row, and any other value means nothing to save.
int frmRegister::ValidateRegister() const
{
    return clsCashRegister::ValidateRegister(Boxes());
}

void frmRegister::cmdRecompute_Click()
{
    // The captions are reset first so that a second recompute does not append the ranges twice.
    Label1[0]->setText(QStringLiteral("Printed: "));
    Label1[1]->setText(QStringLiteral("Manual: "));
    bool computed = false;
    // If Attempt reports failure, the method returns without adding a message of its own.
    if (!ui::Attempt([&] { computed = ComputeRegisterSummary(); }, windowTitle()))
        return;
    if (computed)
        ui::MsgBox(QStringLiteral("Data was computed successfully."), ui::vbInformation, QStringLiteral("Information"));
    else
        ui::MsgBox(QStringLiteral("An error has occurred while computing.\r\nPlease ask assistance to your EDP "
                                  "Administrator."),
                   ui::vbInformation, QStringLiteral("Information"));
}

void frmRegister::txtAmount_Change(int /*index: every box alike*/)
{
    // Any box's change re-enables Save, which Form_Load and the no-data branch of cmdSave_Click
    // turn off.
    cmdSave->setEnabled(true);
}

// Only Enter acts: it refreshes the total that the box feeds, then moves on as Tab would. Example:
// Enter in box 9 sets box 16 to DollarsValue, and Enter in box 14 sets box 17 to OthersTotal.
// Enter in box 8 refreshes nothing, because the dollar value follows only the rate box.
void frmRegister::txtAmount_KeyPress(int index, int &keyAscii)
{
    if (keyAscii != ui::vbKeyReturn)
        return;
    const clsCashRegister::Boxes boxes = Boxes();
    // A refused amount goes into no total: leaving the box refuses it first.
    const bool refused = !ui::MoneyBoxMessage(txtAmount[index]).isEmpty() && text::IsRefusedAmount(boxes[index]);
    // A refused amount maps to -1 and falls to default, so no total changes but the focus still
    // moves on.
    switch (refused ? -1 : index) {
    case 7:
    case 13:
    case 14:
    case 15:
    case 16: SetBoxText(17, clsCashRegister::OthersTotal(boxes)); break;
    case 9: SetBoxText(16, clsCashRegister::DollarsValue(boxes)); break;
    case 20:
    case 21:
    case 22:
    case 23: SetBoxText(24, clsCashRegister::FundTotal(boxes)); break;
    default: break;
    }
    // The Enter is not swallowed: in the remarks it also breaks the line before the focus moves on.
    if (index == RemarksBox)
        static_cast<QPlainTextEdit *>(txtAmount[RemarksBox])->insertPlainText(QStringLiteral("\n"));
    ui::SendTab();
}

void frmRegister::cmdSave_Click()
{
    // Money boxes are checked before the register rules. Every refusal below returns with the
    // focus on the box to fix and Save still enabled.
    if (!ui::MoneyBoxesPass(this))
        return;
    switch (ValidateRegister()) {
    case 0: break;
    case 1:
        ui::MsgBox(QStringLiteral("Please enter remarks."), ui::vbCritical, QStringLiteral("Important"));
        txtAmount[RemarksBox]->setFocus();
        return;
    case 2:
        ui::MsgBox(QStringLiteral("Please enter dollar rate."), ui::vbCritical, QStringLiteral("Important"));
        txtAmount[9]->setFocus();
        return;
    case 3:
    case 4:
    case 5: {
        // The same boxes give the same code, so codes 3, 4 and 5 put the focus on boxes 13, 14 and
        // 15, the amounts of the first, second and third Others row.
        const int failed = ValidateRegister();
        ui::MsgBox(QStringLiteral("Please enter both amount and remarks."), ui::vbCritical,
                   QStringLiteral("Important"));
        txtAmount[10 + failed]->setFocus();
        return;
    }
    default:
        // Save stays disabled until some box changes again.
        ui::MsgBox(QStringLiteral("There is no Data to save."), ui::vbCritical, QStringLiteral("Important"));
        cmdSave->setEnabled(false);
        cmdClose->setFocus();
        return;
    }

    const WorkstationState &ws = WorkstationState::Instance();
    // Nothing was saved: the window stays with the figures, so the cashier can try again.
    if (!ui::Attempt(
            [&] {
                // The key uses RegisterShift, so a register computed for all shifts is saved under
                // the log-in's shift. The ranges come from the labels' Tag property, not from
                // their captions.
                clsCashRegister::Save(db::RequireConnection(CurrentUserConnection()),
                                      clsCashRegister::SaveCommand(ReportDate, UserID, RegisterShift(Shift), Boxes(),
                                                                   Label1[0]->property("Tag").toString(),
                                                                   Label1[1]->property("Tag").toString(),
                                                                   CurrentUserEmployeeCode()));
            },
            QStringLiteral("Message")))
        return;
    ui::MsgBox(QStringLiteral("Data has been successfully saved."), ui::vbInformation, QStringLiteral("Message"));

    // Once the save succeeds, a missing template or a failed print only shows a message; the
    // window closes in every case.
    const QString headCashier = GetEmployeeName(ws.CashOptions.HeadCashierID);
    const QString path = ws.ReportFolder + QStringLiteral("\\DailyRegisterReport.rpt");
    if (!FileExists(path)) {
        ui::MsgBox(path + QStringLiteral(" does not exists!"), ui::vbOKOnly, QStringLiteral("Message"));
    } else {
        ui::Attempt(
            [&] {
                // Positional report values: date, collector, the register's shift, the upper-cased
                // hospital name, the hospital address, the signed-on employee's name and the head
                // cashier.
                OpenReport(QStringLiteral("Billing"), path,
                           {ReportDate, UserID, RegisterShift(Shift), ws.SiteSettings.HospitalName.toUpper(),
                            ws.SiteSettings.HospitalAddress,
                            ws.CurrentUser ? ws.CurrentUser->EmployeeName() : QString(), headCashier});
                ShowReport(false, QStringLiteral("Daily Cash Register Report"), false, false);
            },
            QStringLiteral("Message"));
    }
    // Closing also deletes the window because of WA_DeleteOnClose.
    close();
}

void frmRegister::cmdClose_Click()
{
    close();
}
