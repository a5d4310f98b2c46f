/*
 * Runs the cashier's receipt-series dialog. ChooseReceiptSeries reads the series on file, fills a
 * frmOptions with it and shows it modally; Proceed copies the edited boxes into the workstation's
 * ReceiptSeries and writes the terminal and principal-OR rows. ReceiptSeries is shared state: the
 * load and Proceed both snapshot it first and restore the snapshot when anything throws, so it
 * changes as a whole or not at all. m_unloadAll starts true and turns false only after a
 * successful save, which is how the caller learns the series was confirmed. Sequence mode disables
 * the OR boxes and sends no terminal values.
 */
#include "settings/frmOptions.h"

#include "main/Module1.h"
#include "main/WorkstationState.h"
#include "platform/text/Conversions.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "platform/ui/Failures.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"
#include "settings/clsReceiptSeries.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace {

// The number a box holds: a leading prefix dropped, then the leading numeric part (0 when none).
double BoxNumber(const QString &text, const QString &prefix)
{
    // For example, "OR0012345" with prefix "OR" gives 12345, and "NEW" gives 0.
    return text::Val(text::DropPrefix(text, prefix));
}

// The PR and diagnostic numbers go into the terminal command as typed; a text that is not a plain number (a
// leading "PR", letters) is written as the number the workstation now uses, so that the row and the
// workstation agree and the server is not asked to store letters in a number column.
QString CommandNumberText(const QString &typed, double number)
{
    // An empty box is sent as 0 rather than as an empty argument.
    if (typed.isEmpty())
        return QStringLiteral("0");
    const QString trimmed = text::Trim(typed);
    // The check uses the trimmed text, but the text sent is the untrimmed one. Example: "PR15" is
    // not all digits, so the command gets CStr(15), the same value NextPRNumber holds.
    const bool digits = !trimmed.isEmpty() &&
                        std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return digits ? typed : text::CStr(number);
}

QDate ServerDay()
{
    // Parsed from the ServerDate string kept in WorkstationState, so every call in one session
    // gives the same day.
    return text::CDate(WorkstationState::Instance().ServerDate).date();
}

bool SequenceMode()
{
    // Only the value 1 turns sequence mode on.
    return WorkstationState::Instance().SiteSettings.ActivateCashierSeqORNumber == 1;
}

// Loading steps 1 to 5: the terminal row, the principal-OR row and the sequence suffix. Sets CurrentShift and
// SessionReceiptType as it goes.
clsReceiptSeries::OnFile ReadSeries()
{
    WorkstationState &ws = WorkstationState::Instance();
    ReceiptSeriesRecord &series = ws.ReceiptSeries;
    clsReceiptSeries::LoadOptions options;
    options.EmployeeCode = SeriesEmployeeCode();
    options.isVarminaOR = ws.SiteSettings.isVarminaOR;
    options.SequenceMode = SequenceMode();
    options.ServerDay = ServerDay();
    // The terminal and sequence rows are read on the shared connection and the user's rows on the
    // current user's connection; both connections are passed and Load chooses.
    const clsReceiptSeries::OnFile file = clsReceiptSeries::Load(ws.DBConnection, CurrentUserConnection(), options);

    if (file.TerminalFound)
        series.CurrentShift = file.Shift;
    series.SessionReceiptType = file.ReceiptType;
    // Assigned after the terminal row's shift, so a principal-OR row's shift wins whenever both
    // are found.
    if (file.PrincipalFound)
        series.CurrentShift = file.PrincipalShift;
    // Only a warning: loading goes on, and the suffix box gets whatever SequenceSuffix holds.
    if (options.SequenceMode && !file.SequenceRowFound)
        ui::MsgBox(QStringLiteral("Please contact IT Department. Cashier Suffix not set!"), ui::vbOKOnly);
    return file;
}

template <typename Control>
Control *Box(Control *control, const QString &name, int maxLength = 0)
{
    ui::Named(control, name);
    // The maximum length applies only to line edits; for other controls the branch is dropped at
    // compile time and the argument is ignored.
    if constexpr (std::is_same_v<Control, QLineEdit>) {
        if (maxLength > 0)
            control->setMaxLength(maxLength);
    }
    return control;
}

QDateEdit *DatePicker(const QString &name, QWidget *parent)
{
    auto *picker = ui::Named(new QDateEdit(parent), name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    return picker;
}

} // namespace

// Picks the last shift, in list order, whose begin hour is at or before the server hour. With
// begin hours 6, 14 and 22, hour 15 gives index 1, while hour 3 matches none and keeps the last
// shift, index 2. An empty list gives -1, which leaves the combo with no selection.
int CurrentShiftIndex(const QList<int> &beginHours, int serverHour)
{
    int choice = int(beginHours.size()) - 1;
    for (int i = 0; i < beginHours.size(); ++i) {
        if (beginHours[i] <= serverHour)
            choice = i;
    }
    return choice;
}

bool IsReceiptNumberFree(const QString &number)
{
    // The number is rounded to a whole number and padded by the format "0000000" before the suffix
    // is appended. Example: "OR123" with ORSuffix "A" asks about "OR0000123A".
    const double value = std::nearbyint(text::ToDouble(text::DropPrefix(number, QStringLiteral("OR"))));
    return clsReceiptSeries::ReceiptNumberFree(CurrentUserConnection(),
                                               QStringLiteral("OR") + text::Format(value, QStringLiteral("0000000")) +
                                                   WorkstationState::Instance().ReceiptSeries.ORSuffix);
}

namespace {

// The series dialog writes to the cashier's audit line: without it wired nothing may be read or shown.
void RequireSeriesAuditLine()
{
    if (!CashierAuditLineWired())
        throw std::logic_error("The cashier's audit line is not wired (SetCashierAuditLine).");
}

} // namespace

bool ChooseReceiptSeries()
{
    RequireSeriesAuditLine();

    WorkstationState &ws = WorkstationState::Instance();
    // The snapshot is taken before ReadSeries, which writes CurrentShift and SessionReceiptType,
    // so a failed load leaves the series as it was.
    const ReceiptSeriesRecord before = ws.ReceiptSeries;
    // The series on file and the dialog filled with it: nothing is shown until all of it is read.
    std::optional<frmOptions> loaded;
    const auto load = [&loaded] {
        const clsReceiptSeries::OnFile file = ReadSeries();
        const bool sequenceMode = SequenceMode();

        // emplace builds the dialog inside the try, so a failure in its constructor's database
        // work is caught below as well.
        frmOptions &dialog = loaded.emplace();
        dialog.lblCaption->clear();
        dialog.mskPRNumber->setText(file.PRNumber);
        dialog.MskDiagnosticNumber->setText(file.DiagnosticNumber);
        dialog.mskSuffix->setText(sequenceMode ? file.SequenceSuffix : file.Suffix);
        dialog.mskSuffixV->setText(file.SuffixV);
        dialog.mskManualORNumber->setText(file.ManualORNumber);
        dialog.mskManualSuffix->setText(file.ManualSuffix);
        dialog.mskORNumberVrm->setText(file.ORNumberVrm);
        // In sequence mode the OR boxes show NEW, Form_Load has already disabled them, and
        // BoxNumber later reads NEW as 0.
        dialog.mskORNumber->setText(sequenceMode ? QStringLiteral("NEW") : file.ORNumber);
        dialog.mskORNumberV->setText(sequenceMode ? QStringLiteral("NEW") : file.ORNumberV);
        dialog.mskSuffix->setEnabled(!sequenceMode);
        // An empty or "1" batch selects Batch 1; any other value selects Batch 2.
        if (file.Batch.isEmpty() || file.Batch == QStringLiteral("1"))
            dialog.optBatch1->setChecked(true);
        else
            dialog.optBatch2->setChecked(true);
        // Read after ReadSeries has set it. A type other than A or B leaves the combo at the first
        // entry LoadReceiptLayouts selected.
        const QString &receiptType = WorkstationState::Instance().ReceiptSeries.SessionReceiptType;
        if (receiptType == QStringLiteral("A"))
            dialog.cmbReceipt->setCurrentIndex(0);
        else if (receiptType == QStringLiteral("B"))
            dialog.cmbReceipt->setCurrentIndex(1);
        dialog.mskPrincipalOR->setText(file.PrinORNumber);
        dialog.txtCashier->setText(GetEmployeeName(SeriesEmployeeCode()));
        // The start-up's server date, not the clock at this moment: a log-in after midnight keeps the day it began.
        dialog.dtpCutOff->setDate(ServerDay());
        dialog.dtpRemittance->setDate(file.RemittanceDate);
    };
    try {
        load();
    } catch (...) {
        // Restores and rethrows, so no dialog is shown and the error goes to the caller or to
        // ShowReceiptSeriesOptions' Attempt.
        ws.ReceiptSeries = before;
        throw;
    }
    ui::ShowModal(&*loaded);
    // True only when Proceed saved: Cancel leaves m_unloadAll true.
    return !loaded->UnloadAll();
}

bool ShowReceiptSeriesOptions()
{
    RequireSeriesAuditLine();
    bool confirmed = false;
    // Errors are reported by Attempt and count as not confirmed. The audit-line check above runs
    // outside Attempt, so its logic_error reaches the caller.
    return ui::Attempt([&confirmed] { confirmed = ChooseReceiptSeries(); }) && confirmed;
}

frmOptions::frmOptions(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Cashier's Environment Setting"));

    // Controls.
    lblTitle = ui::TitleLabel(QStringLiteral("OR Sequence Number"), QStringLiteral("lblTitle"), this);
    lblCaption = ui::Caption(QString(), QStringLiteral("lblCaption"), this);

    lblCashier = ui::Caption(QStringLiteral("Cashier"), QStringLiteral("lblCashier"), this);
    txtCashier = Box(new QLineEdit(this), QStringLiteral("txtCashier"));
    txtCashier->setReadOnly(true);
    lblORNumber = ui::Caption(QStringLiteral("OR Number (NV)"), QStringLiteral("lblORNumber"), this);
    mskORNumber = Box(new QLineEdit(this), QStringLiteral("mskORNumber"));
    lblSuffix = ui::Caption(QStringLiteral("Suffix"), QStringLiteral("lblSuffix"), this);
    mskSuffix = Box(new QLineEdit(this), QStringLiteral("mskSuffix"), 3);
    lblORNumberV = ui::Caption(QStringLiteral("OR Number (V)"), QStringLiteral("lblORNumberV"), this);
    mskORNumberV = Box(new QLineEdit(this), QStringLiteral("mskORNumberV"));
    lblSuffixV = ui::Caption(QStringLiteral("Suffix"), QStringLiteral("lblSuffixV"), this);
    mskSuffixV = Box(new QLineEdit(this), QStringLiteral("mskSuffixV"), 3);
    lblVMark = ui::Caption(QStringLiteral("(V)"), QStringLiteral("lblVMark"), this);
    lblORNumberVrm = ui::Caption(QStringLiteral("OR Number (Varmina)"), QStringLiteral("lblORNumberVrm"), this);
    mskORNumberVrm = Box(new QLineEdit(this), QStringLiteral("mskORNumberVrm"));
    lblSuffixVrm = ui::Caption(QStringLiteral("Suffix"), QStringLiteral("lblSuffixVrm"), this);
    // The Varmina suffix starts as four spaces then J, and Proceed trims it before storing it.
    mskSuffixVrm = Box(new QLineEdit(QStringLiteral("    J"), this), QStringLiteral("mskSuffixVrm"));
    lblPRNumber = ui::Caption(QStringLiteral("PR Number"), QStringLiteral("lblPRNumber"), this);
    mskPRNumber = Box(new QLineEdit(this), QStringLiteral("mskPRNumber"));
    lblManualORNumber = ui::Caption(QStringLiteral("Manual OR #"), QStringLiteral("lblManualORNumber"), this);
    mskManualORNumber = Box(new QLineEdit(this), QStringLiteral("mskManualORNumber"));
    lblManualSuffix = ui::Caption(QStringLiteral("Suffix"), QStringLiteral("lblManualSuffix"), this);
    mskManualSuffix = Box(new QLineEdit(this), QStringLiteral("mskManualSuffix"), 3);
    lblCutOff = ui::Caption(QStringLiteral("Collection Date"), QStringLiteral("lblCutOff"), this);
    dtpCutOff = DatePicker(QStringLiteral("dtpCutOff"), this);
    lblShift = ui::Caption(QStringLiteral("Shift"), QStringLiteral("lblShift"), this);
    cmbShift = Box(new QComboBox(this), QStringLiteral("cmbShift"));

    // The fields the cashier does not see: they carry the series from the load to Proceed.
    auto *hidden = new QWidget(this);
    hidden->setObjectName(QStringLiteral("fraHidden"));
    auto *hiddenRows = new QFormLayout(hidden);
    MskDiagnosticNumber =
        ui::AddRow(hiddenRows, QStringLiteral("Diagnostic #"), new QLineEdit, QStringLiteral("MskDiagnosticNumber"));
    mskPrincipalOR =
        ui::AddRow(hiddenRows, QStringLiteral("Principal OR"), new QLineEdit, QStringLiteral("mskPrincipalOR"));
    dtpRemittance = ui::AddRow(hiddenRows, QStringLiteral("Remit. Date"),
                               DatePicker(QStringLiteral("dtpRemittance"), nullptr), QStringLiteral("dtpRemittance"));
    cmbReceipt = ui::AddRow(hiddenRows, QStringLiteral("Receipt"), new QComboBox, QStringLiteral("cmbReceipt"));
    optBatch1 =
        ui::AddRow(hiddenRows, QString(), new QRadioButton(QStringLiteral("Batch 1")), QStringLiteral("optBatch1"));
    optBatch2 =
        ui::AddRow(hiddenRows, QString(), new QRadioButton(QStringLiteral("Batch 2")), QStringLiteral("optBatch2"));
    chkManualOR =
        ui::AddRow(hiddenRows, QString(), new QCheckBox(QStringLiteral("Manual OR")), QStringLiteral("chkManualOR"));
    hidden->hide();

    // Index 1 is Proceed and index 0 is Cancel, matching the Index that cmdOR_Click tests.
    cmdOR[1] = ui::Named(new QPushButton(QStringLiteral("Proceed"), this), QStringLiteral("cmdOR(1)"));
    cmdOR[0] = ui::Named(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("cmdOR(0)"));
    // Neither button is the default: Enter in a box never proceeds by itself.
    cmdOR[1]->setAutoDefault(false);
    cmdOR[0]->setAutoDefault(false);

    // Layout: the title, the rows that LoadForm or LoadFormNV arranges, the line and the buttons.
    // clang-format off
    auto *title = new QHBoxLayout;
    title->addWidget(lblTitle);
    title->addWidget(lblCaption);
    title->addStretch();
    m_grid = new QGridLayout;
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(title);
    layout->addLayout(m_grid);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdOR[1], cmdOR[0]}));
    // clang-format on

    // Events.
    ui::OnKeyPress(mskORNumber, [this](int &keyAscii) {
        if (keyAscii == ui::vbKeyReturn) {
            keyAscii = 0;
            cmbShift->setFocus();
        }
    });
    ui::EnterAsTab(cmbShift);
    ui::EnterAsTab(mskPrincipalOR);
    // Upper-casing keeps typed suffixes inside the A to Z check in InputsValid.
    ui::UseUpperCase(mskSuffix);
    ui::OnClick(chkManualOR, [this] { chkManualOR_Click(); });
    connect(cmdOR[1], &QPushButton::clicked, this, [this] { cmdOR_Click(1); });
    connect(cmdOR[0], &QPushButton::clicked, this, [this] { cmdOR_Click(0); });

    // Form_Load runs inside the constructor, so building the dialog already queries the shifts and
    // the server clock on the current user's connection.
    Form_Load();

    ui::CenterOnScreen(this);
}

frmOptions::~frmOptions() = default;

void frmOptions::Form_Load()
{
    const SiteSettingsRecord &site = WorkstationState::Instance().SiteSettings;
    // The OR range is fixed at 0 to 99999999, and Proceed stores exactly these values because no
    // box edits them.
    m_orFrom = QStringLiteral("0");
    m_orTo = QStringLiteral("99999999");
    // Starts true, so any close without a successful Proceed reports no confirmation.
    m_unloadAll = true;

    // Separate VAT series get the two-series grid; otherwise the single-series grid is used, which
    // hides the VAT rows.
    if (site.isSepORVAT) {
        LoadFormNV();
        lblVMark->show();
    } else {
        LoadForm();
        lblVMark->hide();
    }
    LoadReceiptLayouts();
    LoadShifts();
    // Must follow LoadShifts, because it indexes m_beginHours.
    SelectCurrentShift();

    // Sequence mode disables both OR number boxes, which the load fills with NEW.
    mskORNumber->setEnabled(!SequenceMode());
    mskORNumberV->setEnabled(!SequenceMode());

    static const QStringList datedClients = {QStringLiteral("GULD"), QStringLiteral("ZERKU"), QStringLiteral("BRAE"),
                                             QStringLiteral("TYRVEL")};
    // The collection date is editable only for the listed client codes; elsewhere it keeps the
    // date the load sets.
    dtpCutOff->setEnabled(datedClients.contains(site.ClientCode));
}

void frmOptions::LoadForm()
{
    // Drops the "(NV)" caption that the two-series layout uses, since only one OR series is shown.
    lblORNumber->setText(QStringLiteral("OR Number"));
    // clang-format off
    ui::PlaceLabelled(m_grid, 0, 0, lblCashier,        txtCashier, 4);
    ui::PlaceLabelled(m_grid, 1, 0, lblORNumber,       mskORNumber);
    ui::PlaceLabelled(m_grid, 1, 2, lblSuffix,         mskSuffix);
    // The PR and manual-OR rows take the places of the VAT and second-series rows, whose boxes they cover.
    ui::PlaceLabelled(m_grid, 2, 0, lblPRNumber,       mskPRNumber);
    ui::PlaceLabelled(m_grid, 3, 0, lblManualORNumber, mskManualORNumber);
    ui::PlaceLabelled(m_grid, 3, 2, lblManualSuffix,   mskManualSuffix);
    ui::PlaceLabelled(m_grid, 4, 0, lblCutOff,         dtpCutOff);
    ui::PlaceLabelled(m_grid, 5, 0, lblShift,          cmbShift, 4);
    // clang-format on
    for (QWidget *covered :
         {static_cast<QWidget *>(lblORNumberV), static_cast<QWidget *>(mskORNumberV),
          static_cast<QWidget *>(lblSuffixV), static_cast<QWidget *>(mskSuffixV), static_cast<QWidget *>(lblVMark),
          static_cast<QWidget *>(lblORNumberVrm), static_cast<QWidget *>(mskORNumberVrm),
          static_cast<QWidget *>(lblSuffixVrm), static_cast<QWidget *>(mskSuffixVrm)})
        covered->hide();
}

void frmOptions::LoadFormNV()
{
    // clang-format off
    ui::PlaceLabelled(m_grid, 0, 0, lblCashier,        txtCashier, 4);
    ui::PlaceLabelled(m_grid, 1, 0, lblORNumber,       mskORNumber);
    ui::PlaceLabelled(m_grid, 1, 2, lblSuffix,         mskSuffix);
    ui::PlaceLabelled(m_grid, 2, 0, lblORNumberV,      mskORNumberV);
    ui::PlaceLabelled(m_grid, 2, 2, lblSuffixV,        mskSuffixV);
    m_grid->addWidget(lblVMark, 2, 4);
    ui::PlaceLabelled(m_grid, 3, 0, lblPRNumber,       mskPRNumber);
    ui::PlaceLabelled(m_grid, 4, 0, lblManualORNumber, mskManualORNumber);
    ui::PlaceLabelled(m_grid, 4, 2, lblManualSuffix,   mskManualSuffix);
    ui::PlaceLabelled(m_grid, 5, 0, lblCutOff,         dtpCutOff);
    ui::PlaceLabelled(m_grid, 6, 0, lblShift,          cmbShift, 4);
    // clang-format on
    for (QWidget *unused : {static_cast<QWidget *>(lblORNumberVrm), static_cast<QWidget *>(mskORNumberVrm),
                            static_cast<QWidget *>(lblSuffixVrm), static_cast<QWidget *>(mskSuffixVrm)})
        unused->hide();
}

void frmOptions::LoadReceiptLayouts()
{
    // Entry 0 and entry 1 are the indexes ReceiptTypeCode turns back into a type in Proceed; the
    // load selects them for types A and B.
    cmbReceipt->clear();
    cmbReceipt->addItem(QStringLiteral("Crosswise (Booklet)"));
    cmbReceipt->addItem(QStringLiteral("Lengthwise (Booklet)"));
    cmbReceipt->setCurrentIndex(0);
}

void frmOptions::LoadShifts()
{
    // Cleared together, so m_shiftNums, m_beginHours and the combo entries stay aligned by index;
    // Proceed and CurrentShiftIndex rely on each index meaning the same shift in all three.
    m_shiftNums.clear();
    m_beginHours.clear();
    cmbShift->clear();
    for (const clsReceiptSeries::Shift &shift : clsReceiptSeries::Shifts(CurrentUserConnection())) {
        m_shiftNums << shift.ShiftNum;
        m_beginHours << shift.BeginHour;
        cmbShift->addItem(shift.ShiftSched);
    }
}

void frmOptions::SelectCurrentShift()
{
    const std::optional<clsReceiptSeries::ServerClock> now = clsReceiptSeries::ServerNow(CurrentUserConnection());
    // Without a server clock, the shift stays at the combo's first entry and the date picker is
    // left unchanged.
    if (!now)
        return;
    cmbShift->setCurrentIndex(CurrentShiftIndex(m_beginHours, now->Hour));
    dtpCutOff->setDate(now->Date);
}

bool frmOptions::InputsValid()
{
    const QString suffix = mskSuffix->text();
    // A lone "M" or "V" also ends with a reserved letter, so it is refused here before the letter
    // check.
    if (suffix.endsWith(u'M') || suffix.endsWith(u'V')) {
        m_validationMessage = QStringLiteral("You are trying to enter a reserved Suffix.");
        return false;
    }
    // Binary order: a suffix of up to three characters passes from "A" to "Z" ("AB" passes, "ZA" and "1A" fail).
    // Every character is a letter too: the order alone lets "A1", "A'" and "A " through.
    const bool letters = std::all_of(suffix.begin(), suffix.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
    if (!suffix.isEmpty() && (suffix < QStringLiteral("A") || suffix > QStringLiteral("Z") || !letters)) {
        m_validationMessage = QStringLiteral("Suffix must be a letter or blank.");
        return false;
    }
    // Only with separate VAT series must the VAT suffix end in V; an empty VAT box fails this as
    // well.
    if (WorkstationState::Instance().SiteSettings.isSepORVAT && !mskSuffixV->text().endsWith(u'V')) {
        m_validationMessage = QStringLiteral("Vatable Suffix must end with letter V.");
        return false;
    }
    m_validationMessage.clear();
    return true;
}

namespace {

// The refusal of a principal OR on file under another cashier, who is named: by name when the employee file
// knows one, else by the code the row holds.
QString PrincipalORTakenMessage(const clsReceiptSeries::PrincipalORTaken &taken)
{
    QString name;
    try {
        name = text::Trim(GetEmployeeName(taken.UserID));
    } catch (const db::DbError &) {
        // The code alone still names the cashier.
    }
    // A name that was found appears as "name (code)"; an empty or failed lookup names the cashier
    // by the code alone.
    const QString cashier =
        name.isEmpty() ? taken.UserID : name + QStringLiteral(" (") + taken.UserID + QLatin1Char(')');
    return clsReceiptSeries::PrincipalORTaken::Message(taken.PrincipalOR, cashier);
}

} // namespace

void frmOptions::cmdOR_Click(int Index)
{
    // The shift question comes first for both buttons, so even Cancel needs Yes; answering No
    // leaves the dialog open.
    if (ui::MsgBox(QStringLiteral("Please Double Check your Shifting Schedule. Are you sure it is correct?"),
                   ui::vbYesNo, QStringLiteral("SHIFT")) == ui::vbNo)
        return;
    if (Index == 0) {
        m_unloadAll = true;
        reject();
        return;
    }
    Proceed();
}

void frmOptions::Proceed()
{
    // Validation runs before any question or change, so a refused suffix leaves the series
    // untouched.
    if (!InputsValid()) {
        ui::MsgBox(m_validationMessage, ui::vbExclamation, QStringLiteral("Input Error!"));
        return;
    }
    WorkstationState &ws = WorkstationState::Instance();
    // Only when the setting is 0 is the series confirmed again; vbDefaultButton2 makes No the
    // default answer.
    if (ws.SiteSettings.ActivateCashierSeqORNumber == 0 &&
        ui::MsgBox(QStringLiteral("Are you sure this is the Correct Series ORNUMBER?"),
                   ui::vbYesNo + ui::vbDefaultButton2, QStringLiteral("ORSERIES")) == ui::vbNo)
        return;

    // The series changes as a whole or not at all: a write that fails puts it back as it was.
    const ReceiptSeriesRecord before = ws.ReceiptSeries;
    try {
        ReceiptSeriesRecord &series = ws.ReceiptSeries;
        series.ORRangeFrom = text::Val(m_orFrom);
        series.ORRangeTo = text::Val(m_orTo);
        // The OR suffix is stored as typed, while the VAT and Varmina suffixes are trimmed.
        series.ORSuffix = mskSuffix->text();
        series.ManualORSuffix = mskManualSuffix->text();
        series.VatORSuffix = text::Trim(mskSuffixV->text());
        series.VarminaORSuffix = text::Trim(mskSuffixVrm->text());
        const QString OR = QStringLiteral("OR");
        // Each next number is the box's leading number after its prefix; NEW in sequence mode
        // becomes 0.
        series.NextORNumber = BoxNumber(mskORNumber->text(), OR);
        series.NextVatORNumber = BoxNumber(mskORNumberV->text(), OR);
        series.NextVarminaORNumber = BoxNumber(mskORNumberVrm->text(), OR);
        series.NextPRNumber = BoxNumber(mskPRNumber->text(), QStringLiteral("PR"));
        series.NextDiagnosticNumber = BoxNumber(MskDiagnosticNumber->text(), OR);
        series.NextManualORNumber = BoxNumber(mskManualORNumber->text(), OR);
        series.CollectorName = txtCashier->text();
        series.PrincipalORNumber = mskPrincipalOR->text();
        series.RemittanceDate = dtpRemittance->date();
        series.SessionReceiptType = ReceiptTypeCode(qint16(cmbReceipt->currentIndex()));
        series.CurrentBatch = optBatch1->isChecked() ? QStringLiteral("1") : QStringLiteral("2");
        const int shift = cmbShift->currentIndex();
        // A combo with no selection (-1), or an index beyond the loaded shifts, stores an empty
        // shift.
        series.CurrentShift = shift >= 0 && shift < m_shiftNums.size() ? m_shiftNums[shift] : QString();
        series.CurrentShiftName = cmbShift->currentText();

        std::optional<UpdateReceiptValues> terminal;
        // terminal stays empty in sequence mode, so only the principal-OR values go to the save.
        if (!SequenceMode()) {
            UpdateReceiptValues values;
            values.ORFrom = series.ORRangeFrom;
            values.ORTo = series.ORRangeTo;
            values.ORNumber = series.NextORNumber;
            values.Suffix = mskSuffix->text();
            // Unlike the series fields, the PR and diagnostic values go as command text, built
            // from the typed box or from the parsed number.
            values.PRNumber = CommandNumberText(mskPRNumber->text(), series.NextPRNumber);
            values.DiagnosticNumber = CommandNumberText(MskDiagnosticNumber->text(), series.NextDiagnosticNumber);
            values.ManualORNumber = series.NextManualORNumber;
            values.ManualSuffix = series.ManualORSuffix;
            values.ORNumberV = series.NextVatORNumber;
            values.SuffixV = series.VatORSuffix;
            values.Shift = series.CurrentShift;
            terminal = values;
        }

        // Set just before the save, so the principal-OR row carries the picker's date.
        series.CollectionDate = dtpCutOff->date();
        // The terminal row and the principal-OR row are written together on the user's connection, or neither.
        clsReceiptSeries::Save(CurrentUserConnection(), terminal,
                               {mskPrincipalOR->text(), series.CollectionDate, SeriesEmployeeCode(),
                                dtpRemittance->date(), series.CurrentShift});

        // Inside the try, so a failed audit line also restores the series and keeps the dialog
        // open.
        WriteCashierAuditLine(ws.CollectorID, QStringLiteral("Cashier login OR# NV: ") + mskORNumber->text() +
                                                  mskSuffix->text() + QStringLiteral(", V: ") + mskORNumberV->text() +
                                                  mskSuffixV->text() + QStringLiteral(";"));
    } catch (const clsReceiptSeries::PrincipalORTaken &taken) {
        // Restored before the message; the dialog stays open with the boxes as typed, ready for
        // another principal OR.
        ws.ReceiptSeries = before;
        ui::MsgBox(PrincipalORTakenMessage(taken), ui::vbExclamation, QStringLiteral("Input Error!"));
        return;
    } catch (const std::exception &error) {
        // A failed write, or a number too large for its counter.
        ws.ReceiptSeries = before;
        ui::ShowFailure(error);
        return;
    }

    // Cleared only here, after the save and the audit line succeeded, so this is the only path on
    // which ChooseReceiptSeries returns true.
    m_unloadAll = false;
    accept();
}

void frmOptions::chkManualOR_Click()
{
    if (chkManualOR->isChecked())
        mskSuffix->setText(QStringLiteral("M"));
    else
        mskSuffix->clear();
}

// The window has no close box and no Cancel key: only its two buttons close it, each after the shift question.
void frmOptions::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmOptions::closeEvent(QCloseEvent *event)
{
    // Every close request is ignored; accept and reject end the dialog through done(), which does
    // not pass through closeEvent.
    event->ignore();
}
