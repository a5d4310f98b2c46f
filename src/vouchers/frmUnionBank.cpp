/*
 * Doctors' refund payments for the bank are handled on three tabs. The first tab views or uploads
 * a doctors' report for a period under a DV number made of year, month and batch. The second looks
 * up refund vouchers one at a time, collects them in a grid and saves them under a DV number. The
 * third looks up a receipt and writes its withholding-tax flag back each time the box changes.
 * Look-ups fill read-only boxes. NextVoucherRow keeps one empty grid row after the last voucher,
 * and VoucherRow marks the row cmdAdd writes. Failures go through the ui helpers, which show them
 * and return false.
 */
#include "vouchers/frmUnionBank.h"

#include "controls/ctlGrid.h"
#include "hospital/clsCurrentUser.h"
#include "lookups/clsOR.h"
#include "lookups/clsRefundVoucher.h"
#include "main/WorkstationState.h"
#include "platform/db/DbError.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/Failures.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"
#include "printing/ReportDialogParts.h"
#include "printing/modReportPeriods.h"
#include "printing/modReportRunner.h"
#include "vouchers/VouchersCommands.h"
#include "vouchers/clsUnionBank.h"
#include "vouchers/modBankReports.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace clsUnionBank;

namespace {

// Used as the caption of every message box this window shows.
const QString Message = QStringLiteral("MESSAGE");
const QString DVNumberMessage = QStringLiteral("Check values provided in DV Number(YEAR, MONTH, BATCH)!");

// A maxLength of 0 or less leaves Qt's default length.
QLineEdit *Box(const QString &name, int maxLength = 0)
{
    auto *box = ui::Named(new QLineEdit, name);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

// A box the look-ups fill: read only, passed over by Tab.
QLineEdit *ShownBox(const QString &name)
{
    // These boxes cannot be typed in or reached by Tab; only look-ups set them.
    auto *box = Box(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// Voucher and receipt numbers: Enter moves on, an apostrophe is dropped, letters are put in upper case.
void NumberBoxKeys(QLineEdit *box)
{
    // An apostrophe is set to 0, which drops it. A lowercase letter is shifted to upper case, for
    // example 'r' (114) becomes 'R' (82).
    ui::OnKeyPress(box, [](int &keyAscii) {
        if (keyAscii == '\'')
            keyAscii = 0;
        else if (keyAscii >= 'a' && keyAscii <= 'z')
            keyAscii -= 'a' - 'A';
    });
    ui::EnterAsTab(box);
}

struct GridColumn
{
    const char *header;
    qint16 width;
};
// Column 0 is a narrow blank column. From VoucherNumCol onward, the order must match the boxes
// cmdAdd copies into the row.
const GridColumn VoucherColumns[clsUnionBank::VoucherColumnCount] = {
    {"", 250},         {"Voucher Number", 1500}, {"Doctor", 3000},          {"IDNum", 1000},
    {"Account", 1500}, {"Total Refund", 1500},   {"WithHolding Tax", 1500}, {"WRate", 800},
    {"VAT Rate", 800}, {"Doctor's ID", 800},     {"Date of Issue", 2000},
};

} // namespace

frmUnionBank::frmUnionBank(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // Controls.
    setObjectName(QStringLiteral("frmUnionBank"));
    ui::StayInFrontOfOwner(this);
    setWindowTitle(QStringLiteral("Update Report Period"));
    setAttribute(Qt::WA_DeleteOnClose);
    SSTab1 = ui::Named(new QTabWidget, QStringLiteral("SSTab1"));

    // Index 0 is the start of the report period and index 1 its end.
    for (int i = 0; i < 2; ++i)
        dtpReportDate[i] = NewDatePicker(QStringLiteral("dtpReportDate(%1)").arg(i));
    fraReportOption = ui::Named(new QGroupBox(QStringLiteral("Report Options")), QStringLiteral("fraReportOption"));
    optReportOption[0] = NewOption(QStringLiteral("optReportOption(0)"), QStringLiteral("All Encoders"));
    optReportOption[1] = NewOption(QStringLiteral("optReportOption(1)"), QStringLiteral("Per Encoder"));
    fraCriteria = ui::Named(new QGroupBox(QStringLiteral("Report Criteria")), QStringLiteral("fraCriteria"));
    optOptions[0] = NewOption(QStringLiteral("optOptions(0)"), QStringLiteral("With Tax"));
    optOptions[1] = NewOption(QStringLiteral("optOptions(1)"), QStringLiteral("Without Tax"));
    chkVat = ui::Named(new QCheckBox(QStringLiteral("Include Vat in Report")), QStringLiteral("chkVat"));
    fraDVNumber = ui::Named(new QGroupBox(QStringLiteral("DV NUMBER")), QStringLiteral("fraDVNumber"));
    txtYear = Box(QStringLiteral("txtYear"), 4);
    txtMonth = Box(QStringLiteral("txtMonth"), 2);
    txtBatch = Box(QStringLiteral("txtBatch"), 4);
    cmdView = NewButton(QStringLiteral("cmdView"), QStringLiteral("&View Report"));
    cmdUpload = NewButton(QStringLiteral("cmdUpload"), QStringLiteral("&Upload Report"));
    cmdViewUpload = NewButton(QStringLiteral("cmdViewUpload"), QStringLiteral("&View Uploaded Report"));
    cmdCancel = NewButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    // Clicking Cancel does not run the focused box's validation, so an unknown number being typed
    // cannot block leaving.
    ui::SetCausesValidation(cmdCancel, false);

    txtVoucherNum = Box(QStringLiteral("txtVoucherNum"));
    cmdVoucherID = NewButton(QStringLiteral("cmdVoucherID"), QStringLiteral("..."));
    txtDoctor = ShownBox(QStringLiteral("txtDoctor"));
    txtIDNum = ShownBox(QStringLiteral("txtIDNum"));
    txtAccountNum = ShownBox(QStringLiteral("txtAccountNum"));
    txtRefundAmt = ShownBox(QStringLiteral("txtRefundAmt"));
    txtWTax = ShownBox(QStringLiteral("txtWTax"));
    txtWRate = ShownBox(QStringLiteral("txtWRate"));
    txtVRate = ShownBox(QStringLiteral("txtVRate"));
    txtDoctorID = ShownBox(QStringLiteral("txtDoctorID"));
    txtDateIssue = ShownBox(QStringLiteral("txtDateIssue"));
    grdDetails = ui::Named(new ctlGrid, QStringLiteral("grdDetails"));
    txtRefundYear = Box(QStringLiteral("txtRefundYear"), 4);
    txtRefundMonth = Box(QStringLiteral("txtRefundMonth"), 2);
    txtRefundBatch = Box(QStringLiteral("txtRefundBatch"), 4);
    cmdAdd = NewButton(QStringLiteral("cmdAdd"), QStringLiteral("Add Voucher"));
    cmdRemove = NewButton(QStringLiteral("cmdRemove"), QStringLiteral("Remove Voucher"));
    cmdSave = NewButton(QStringLiteral("cmdSave"), QStringLiteral("Save"));

    txtOR = Box(QStringLiteral("txtOR"));
    cmdOR = NewButton(QStringLiteral("cmdOR"), QStringLiteral("..."));
    txtORDoctor = ShownBox(QStringLiteral("txtORDoctor"));
    txtORAmount = ShownBox(QStringLiteral("txtORAmount"));
    txtORDoctorID = ShownBox(QStringLiteral("txtORDoctorID"));
    txtORDate = ShownBox(QStringLiteral("txtORDate"));
    txtORIDNum = ShownBox(QStringLiteral("txtORIDNum"));
    chkWTax = ui::Named(new QCheckBox(QStringLiteral("EXCLUDE WITHHOLDING TAX FOR THE ENTERED TRANSACTION")),
                        QStringLiteral("chkWTax"));
    cmdClear = NewButton(QStringLiteral("cmdClear"), QStringLiteral("Tag New Entry"));

    // Layout.
    auto *report = new QWidget;
    auto *dates = new QHBoxLayout;
    dates->addWidget(ui::Caption(QStringLiteral("Report Date:"), QStringLiteral("Label1")));
    dates->addWidget(dtpReportDate[0]);
    dates->addWidget(ui::Caption(QStringLiteral("to"), QStringLiteral("Label2")));
    dates->addWidget(dtpReportDate[1]);
    dates->addStretch(1);
    // The encoder picker held in m_encoder is laid out inside the report-option frame.
    LayOutEncoderFrame(fraReportOption, optReportOption[0], optReportOption[1], m_encoder);
    auto *criteria = new QVBoxLayout(fraCriteria);
    criteria->addWidget(optOptions[0]);
    criteria->addWidget(optOptions[1]);
    criteria->addWidget(chkVat);
    auto *dv = new QHBoxLayout(fraDVNumber);
    dv->addWidget(ui::Caption(QStringLiteral("YEAR:"), QStringLiteral("lblYear")));
    dv->addWidget(txtYear);
    dv->addWidget(ui::Caption(QStringLiteral("MONTH:"), QStringLiteral("lblMonth")));
    dv->addWidget(txtMonth);
    dv->addWidget(ui::Caption(QStringLiteral("BATCH #:"), QStringLiteral("lblBatch")));
    dv->addWidget(txtBatch);
    auto *frames = new QHBoxLayout;
    frames->addWidget(fraReportOption, 2);
    frames->addWidget(fraCriteria, 1);
    auto *reportLayout = new QVBoxLayout(report);
    reportLayout->addLayout(dates);
    reportLayout->addLayout(frames);
    reportLayout->addWidget(fraDVNumber);
    reportLayout->addStretch(1);
    reportLayout->addWidget(ui::Separator());
    reportLayout->addLayout(ui::ButtonRow({cmdView, cmdUpload, cmdViewUpload, cmdCancel}));

    auto *vouchers = new QWidget;
    auto *entry = new QGridLayout;
    auto *number = new QHBoxLayout;
    number->addWidget(txtVoucherNum);
    number->addWidget(cmdVoucherID);
    // Each caption becomes its box's buddy, so the label's mnemonic moves focus to the box.
    const auto place = [entry](int row, int col, const QString &caption, QWidget *box) {
        auto *label = new QLabel(caption);
        label->setBuddy(box);
        entry->addWidget(label, row, col);
        entry->addWidget(box, row, col + 1);
    };
    auto *numberCaption = new QLabel(QStringLiteral("Voucher Number :"));
    numberCaption->setBuddy(txtVoucherNum);
    entry->addWidget(numberCaption, 0, 0);
    entry->addLayout(number, 0, 1);
    place(1, 0, QStringLiteral("Doctor :"), txtDoctor);
    place(2, 0, QStringLiteral("IDNum :"), txtIDNum);
    place(3, 0, QStringLiteral("Px Account :"), txtAccountNum);
    place(4, 0, QStringLiteral("Date Issued :"), txtDateIssue);
    place(0, 2, QStringLiteral("Refund Amount :"), txtRefundAmt);
    place(1, 2, QStringLiteral("WithHolding Tax :"), txtWTax);
    place(2, 2, QStringLiteral("WRate :"), txtWRate);
    place(3, 2, QStringLiteral("VAT Rate :"), txtVRate);
    place(4, 2, QStringLiteral("Doctor ID :"), txtDoctorID);
    auto *refundDV = new QHBoxLayout;
    refundDV->addWidget(new QLabel(QStringLiteral("Year :")));
    refundDV->addWidget(txtRefundYear);
    refundDV->addWidget(new QLabel(QStringLiteral("Month :")));
    refundDV->addWidget(txtRefundMonth);
    refundDV->addWidget(new QLabel(QStringLiteral("Batch :")));
    refundDV->addWidget(txtRefundBatch);
    refundDV->addStretch(1);
    refundDV->addWidget(cmdAdd);
    refundDV->addWidget(cmdRemove);
    refundDV->addWidget(cmdSave);
    auto *vouchersLayout = new QVBoxLayout(vouchers);
    vouchersLayout->addLayout(entry);
    vouchersLayout->addWidget(grdDetails, 1);
    vouchersLayout->addLayout(refundDV);

    auto *tax = new QWidget;
    auto *receipt = new QGridLayout;
    auto *orNumber = new QHBoxLayout;
    orNumber->addWidget(txtOR);
    orNumber->addWidget(cmdOR);
    auto *orCaption = new QLabel(QStringLiteral("OR Number :"));
    orCaption->setBuddy(txtOR);
    receipt->addWidget(orCaption, 0, 0);
    receipt->addLayout(orNumber, 0, 1);
    const auto placeReceipt = [receipt](int row, const QString &caption, QWidget *box) {
        receipt->addWidget(new QLabel(caption), row, 0);
        receipt->addWidget(box, row, 1);
    };
    placeReceipt(1, QStringLiteral("Doctor :"), txtORDoctor);
    placeReceipt(2, QStringLiteral("Amount :"), txtORAmount);
    placeReceipt(3, QStringLiteral("Doctor ID :"), txtORDoctorID);
    placeReceipt(4, QStringLiteral("Date Issued :"), txtORDate);
    placeReceipt(5, QStringLiteral("IDNum :"), txtORIDNum);
    auto *taxLayout = new QVBoxLayout(tax);
    taxLayout->addLayout(receipt);
    taxLayout->addWidget(chkWTax);
    taxLayout->addStretch(1);
    taxLayout->addLayout(ui::ButtonRow({cmdClear}));

    SSTab1->addTab(report, QStringLiteral("DOCTOR'S REPORT"));
    SSTab1->addTab(vouchers, QStringLiteral("REFUND VOUCHERS"));
    SSTab1->addTab(tax, QStringLiteral("UPDATE TAX WITHHELD STATUS"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    // The size is given in twips and converted to pixels.
    resize(ui::Twips(12000), ui::Twips(7800));

    // Events.
    for (QRadioButton *option : optReportOption)
        ui::OnClick(option, [this] { optReportOption_Click(); });
    // In these boxes and date pickers, Enter moves focus on like Tab.
    for (QWidget *control : {static_cast<QWidget *>(txtYear), static_cast<QWidget *>(txtMonth),
                             static_cast<QWidget *>(txtBatch), static_cast<QWidget *>(dtpReportDate[0]),
                             static_cast<QWidget *>(dtpReportDate[1]), static_cast<QWidget *>(txtRefundYear),
                             static_cast<QWidget *>(txtRefundMonth), static_cast<QWidget *>(txtRefundBatch)})
        ui::EnterAsTab(control);
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdUpload, &QPushButton::clicked, this, [this] { cmdUpload_Click(); });
    connect(cmdViewUpload, &QPushButton::clicked, this, [this] { cmdViewUpload_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    NumberBoxKeys(txtVoucherNum);
    // A typed voucher number that does not look up keeps focus in the box.
    ui::OnValidate(txtVoucherNum, [this](bool &cancel) { txtVoucherNum_Validate(cancel); });
    connect(cmdVoucherID, &QPushButton::clicked, this, [this] { cmdVoucherID_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });

    NumberBoxKeys(txtOR);
    ui::OnValidate(txtOR, [this](bool &cancel) { txtOR_Validate(cancel); });
    connect(cmdOR, &QPushButton::clicked, this, [this] { cmdOR_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    ui::OnClick(chkWTax, [this] { chkWTax_Click(); });

    // Runs last, after every connection, so the initial checks go through the handlers already
    // connected.
    Form_Load();
}

void frmUnionBank::Form_Load()
{
    // Design state: all encoders (the box stays enabled until an option is clicked), with tax, VAT included.
    optReportOption[0]->setChecked(true);
    m_encoder.txtCollectorID->setEnabled(true);
    optOptions[0]->setChecked(true);
    chkVat->setChecked(true);
    // The report fields are reset before the grid gets its columns and single empty row.
    Clear_All();
    Initialize_Grid();
}

void frmUnionBank::Clear_All()
{
    txtYear->clear();
    txtMonth->clear();
    txtBatch->clear();
    // Both ends of the period open on the collection date, or on today when there is none.
    for (QDateEdit *picker : dtpReportDate)
        picker->setDate(CollectionDateOrToday());
    m_encoder.Load();
}

void frmUnionBank::optReportOption_Click()
{
    // The collector box is usable only for a per-encoder report.
    m_encoder.txtCollectorID->setEnabled(optReportOption[1]->isChecked());
}

QString frmUnionBank::EncoderValue() const
{
    // An empty encoder value stands for all encoders.
    return optReportOption[1]->isChecked() ? m_encoder.Collector() : QString();
}

QString frmUnionBank::TaxLetter() const
{
    // "W" for with tax and "O" for without.
    return optOptions[0]->isChecked() ? QStringLiteral("W") : QStringLiteral("O");
}

void frmUnionBank::cmdView_Click()
{
    const WorkstationState &ws = WorkstationState::Instance();
    const QString start = text::Format(dtpReportDate[0]->date(), QStringLiteral("MM/dd/yyyy"));
    const QString end = text::Format(dtpReportDate[1]->date(), QStringLiteral("MM/dd/yyyy"));
    const QString encoder = EncoderValue();
    const QString tax = TaxLetter();
    const QString employeeName = ws.CurrentUser ? ws.CurrentUser->EmployeeName() : QString();
    // The template depends on m_strReport and on whether VAT is included.
    const QString path = BankTemplatePath(DoctorsReportTemplate(m_strReport, chkVat->isChecked()));
    std::shared_ptr<reports::Report> report;
    const bool opened = ui::Attempt([&] {
        ui::Hourglass wait;
        // The ten parameters must stay in this order: period, encoder, hospital name and address,
        // user, tax letter, then the DV year, month and batch.
        OpenReport(QStringLiteral("Billing"), path,
                   {start, end, encoder, ws.SiteSettings.HospitalName, ws.SiteSettings.HospitalAddress, employeeName,
                    tax, txtYear->text(), txtMonth->text(), txtBatch->text()});
        // Every report other than "2" also fills both subreports with the same nine values, whose
        // seventh and eighth are empty.
        if (m_strReport != QLatin1String("2")) {
            const QVariantList values{start,
                                      end,
                                      encoder,
                                      ws.SiteSettings.HospitalName,
                                      ws.SiteSettings.HospitalAddress,
                                      employeeName,
                                      QString(),
                                      QString(),
                                      tax};
            SetSubreportParameters(QStringLiteral("WithoutBankAccount"), values);
            SetSubreportParameters(QStringLiteral("WithBankAccount"), values);
        }
        // The open report is taken from the workstation state inside the attempt, while the window
        // still exists.
        report = WorkstationState::Instance().CurrentReport;
    });
    if (!opened)
        return;
    // The window goes before the report shows; what follows uses no member of it.
    close();
    // The local shared pointer keeps the report alive after close() has deleted the window.
    ShowBankReport(report, path, QStringLiteral("List of Payments - Per Doctor"));
}

bool frmUnionBank::Check_Upload()
{
    // Reset on each check, so an earlier "overwrite" answer never carries over.
    m_overwrite = false;
    const QString key = BatchKey(txtYear->text(), txtMonth->text(), txtBatch->text());
    // A batch with no rows needs no question.
    if (!BatchHasRows(key))
        return true;
    const QString later = LaterBatch(SharedConnection(), key);
    // A batch uploaded after this one is reported as a thrown failure, which CheckPasses shows and
    // treats as a failed check.
    if (!later.isEmpty())
        throw BatchUploadedAfter(key, later);
    // Cancel stops the upload. OK makes the upload replace the batch's rows.
    if (ui::MsgBox(QStringLiteral("There is an existing Record for Batch ") + key +
                       QStringLiteral(". Do you want to overwrite the existing record(s)?"),
                   ui::vbOKCancel, Message) != ui::vbOK)
        return false;
    m_overwrite = true;
    return true;
}

ReportValues frmUnionBank::UploadValues() const
{
    ReportValues values;
    values.StartDate = text::Format(dtpReportDate[0]->date(), QStringLiteral("MM/dd/yyyy"));
    values.EndDate = text::Format(dtpReportDate[1]->date(), QStringLiteral("MM/dd/yyyy"));
    values.Encoder = EncoderValue();
    values.TaxLetter = TaxLetter();
    values.Year = txtYear->text();
    values.Month = txtMonth->text();
    values.Batch = txtBatch->text();
    return values;
}

bool frmUnionBank::Upload_Data()
{
    // Cleared first, so after a database error m_upload holds an empty result.
    m_upload = UploadResult();
    try {
        m_upload = UploadDoctorsReport(UploadValues(), m_overwrite);
    } catch (const db::DbError &) {
        return false;
    }
    return true;
}

void frmUnionBank::cmdUpload_Click()
{
    // A DV number is checked whole: an unpadded month or batch would give the key of another batch, whose rows
    // the overwrite would delete.
    if (txtYear->text().isEmpty() || txtMonth->text().isEmpty() || txtBatch->text().isEmpty() ||
        !DVNumberValid(txtYear->text(), txtMonth->text(), txtBatch->text())) {
        // A year, month or batch that is empty or fails DVNumberValid stops the upload before the
        // database is touched.
        ui::MsgBox(DVNumberMessage, ui::vbOKOnly, Message);
        return;
    }
    if (!ui::CheckPasses([this] { return Check_Upload(); }))
        return;
    // A database error gives only this general message; the window stays open.
    if (!Upload_Data()) {
        ui::MsgBox(QStringLiteral("There is an error encountered while uploading. Please try again."),
                   ui::vbInformation, Message);
        return;
    }
    // An upload that wrote nothing was rolled back (an overwrite emptied its batch): no success, and the window
    // stays with its entries.
    if (!m_upload.Wrote()) {
        ui::MsgBox(NothingUploadedMessage(UploadValues(), m_upload), ui::vbInformation, Message);
        return;
    }
    // Only an upload that wrote rows reports success and closes the window.
    ui::MsgBox(UploadedMessage(m_upload), ui::vbInformation, Message);
    close();
}

void frmUnionBank::cmdViewUpload_Click()
{
    // Opened with no DV number chosen.
    ShowDVNumberDialog(std::nullopt);
}

void frmUnionBank::cmdCancel_Click()
{
    close();
}

// ---- Refund vouchers ------------------------------------------------------------------------------------------

void frmUnionBank::Initialize_Grid()
{
    // A header row plus one empty data row. Every column after column 0 is locked.
    grdDetails->SetCols(clsUnionBank::VoucherColumnCount);
    grdDetails->SetRows(2);
    for (int col = 0; col < clsUnionBank::VoucherColumnCount; ++col) {
        grdDetails->SetColWidth(qint16(col), VoucherColumns[col].width);
        grdDetails->SetText(0, qint16(col), QString::fromLatin1(VoucherColumns[col].header));
        if (col >= 1)
            grdDetails->SetColumnLock(qint16(col), true);
    }
    grdDetails->SetRow(1);
    // 0 means no voucher row has been written yet.
    VoucherRow = 0;
}

void frmUnionBank::Clear_Refund()
{
    for (QLineEdit *box : {txtVoucherNum, txtDoctor, txtIDNum, txtAccountNum, txtRefundAmt, txtWTax, txtWRate, txtVRate,
                           txtDoctorID, txtDateIssue})
        box->clear();
}

bool frmUnionBank::Validate_Voucher()
{
    // True when the voucher has already been processed. That blocks adding it.
    return VoucherProcessed(txtVoucherNum->text());
}

bool frmUnionBank::VoucherAlreadyListed() const
{
    // An exact text match. Typed numbers are already upper case, and a look-up replaces the text
    // with the voucher's own number.
    for (int row = 1; row < grdDetails->Rows(); ++row) {
        if (grdDetails->GetText(qint16(row), VoucherNumCol) == txtVoucherNum->text())
            return true;
    }
    return false;
}

bool frmUnionBank::HasVoucherRows() const
{
    for (int row = 1; row < grdDetails->Rows(); ++row) {
        if (!grdDetails->GetText(qint16(row), VoucherNumCol).isEmpty())
            return true;
    }
    return false;
}

void frmUnionBank::NextVoucherRow()
{
    // The row after the last listed voucher, whatever row is current (a click into the list or a removal moves
    // it): no voucher is ever written over, and one empty row stays after the last.
    int last = 0;
    for (int row = 1; row < grdDetails->Rows(); ++row) {
        if (!grdDetails->GetText(qint16(row), VoucherNumCol).isEmpty())
            last = row;
    }
    VoucherRow = qint16(last + 1);
    while (grdDetails->Rows() < VoucherRow + 2)
        grdDetails->InsertRow(grdDetails->Rows());
    grdDetails->SetRow(qint16(VoucherRow + 1));
}

void frmUnionBank::RemoveVoucherRow()
{
    // Row 0 is the header, so a current row below 1 removes nothing.
    const qint16 row = grdDetails->Row();
    if (row < 1)
        return;
    VoucherRow = row;
    // With only one data row, its cells from column 1 on are cleared instead, so the grid keeps
    // header plus one row.
    if (grdDetails->Rows() == 2) {
        for (int col = 1; col < clsUnionBank::VoucherColumnCount; ++col)
            grdDetails->SetText(row, qint16(col), QString());
    } else {
        grdDetails->RemoveRow(row);
    }
}

bool frmUnionBank::SaveRefundVouchers()
{
    QList<QStringList> rows;
    // Every row below the header is collected with all its columns, empty rows included.
    for (int row = 1; row < grdDetails->Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < clsUnionBank::VoucherColumnCount; ++col)
            cells << grdDetails->GetText(qint16(row), qint16(col));
        rows << cells;
    }
    // The three parts are joined after trimming leading spaces only, with no padding added. For
    // example, year "1234", month "5" and batch "12" give "1234512".
    const QString dvNumber =
        text::LTrim(txtRefundYear->text()) + text::LTrim(txtRefundMonth->text()) + text::LTrim(txtRefundBatch->text());
    try {
        SaveRefundVoucherBatch(rows, dvNumber);
    } catch (const ui::Refusal &refused) {
        ui::ShowFailure(refused);
        return false;
    } catch (const db::DbError &error) {
        ui::ShowFailure(error, error.Source, QStringLiteral("Entries not saved.\r\n"));
        return false;
    }
    return true;
}

void frmUnionBank::ClearVoucherGrid()
{
    // Back to the starting state: header plus one empty row, empty DV boxes, and no voucher row
    // written.
    grdDetails->SetRows(2);
    grdDetails->SetRow(1);
    for (int col = 0; col < clsUnionBank::VoucherColumnCount; ++col)
        grdDetails->SetText(1, qint16(col), QString());
    txtRefundYear->clear();
    txtRefundMonth->clear();
    txtRefundBatch->clear();
    VoucherRow = 0;
}

bool frmUnionBank::LookUpVoucher()
{
    clsRefundVoucher voucher;
    // A failed look-up leaves every box as it was and returns false.
    if (!ui::CheckPasses([&] { return voucher.Validate(txtVoucherNum->text()); }))
        return false;
    txtVoucherNum->setText(voucher.VoucherNum);
    txtDoctor->setText(voucher.Doctor);
    txtIDNum->setText(voucher.IDNum);
    txtAccountNum->setText(voucher.AccountNum);
    txtRefundAmt->setText(text::CStr(voucher.RefundAmount));
    txtWTax->setText(text::CStr(voucher.WTaxAmount));
    txtWRate->setText(text::CStr(voucher.WTaxRate));
    txtVRate->setText(text::CStr(voucher.VatRate));
    txtDoctorID->setText(voucher.DoctorID);
    txtDateIssue->setText(voucher.DateIssue);
    return true;
}

void frmUnionBank::txtVoucherNum_Validate(bool &cancel)
{
    // An empty box passes without a look-up.
    if (!txtVoucherNum->text().isEmpty() && !LookUpVoucher())
        cancel = true;
}

void frmUnionBank::cmdVoucherID_Click()
{
    // The result is not used. Focus returns to the number box either way.
    LookUpVoucher();
    txtVoucherNum->setFocus();
}

void frmUnionBank::cmdAdd_Click()
{
    if (txtVoucherNum->text().isEmpty()) {
        ui::MsgBox(QStringLiteral("There is no selected voucher to add!"), ui::vbOKOnly, Message);
        return;
    }
    if (VoucherAlreadyListed()) {
        ui::MsgBox(QStringLiteral("The entered Voucher is already added in the list!"), ui::vbOKOnly, Message);
        txtVoucherNum->setFocus();
        return;
    }
    bool processed = false;
    // The processed check runs only after the empty and duplicate checks. A database failure there
    // adds nothing.
    if (!ui::Attempt([&] { processed = Validate_Voucher(); }))
        return;
    if (processed) {
        ui::MsgBox(QStringLiteral("The entered Voucher has already been processed!"), ui::vbOKOnly, Message);
        return;
    }
    // The target row is always the one after the last listed voucher, whatever row is current.
    NextVoucherRow();
    const QLineEdit *boxes[] = {txtVoucherNum, txtDoctor, txtIDNum, txtAccountNum, txtRefundAmt,
                                txtWTax,       txtWRate,  txtVRate, txtDoctorID,   txtDateIssue};
    // The ten boxes go to the columns from VoucherNumCol to the last, in the order of
    // VoucherColumns.
    for (int col = VoucherNumCol; col < clsUnionBank::VoucherColumnCount; ++col)
        grdDetails->SetText(VoucherRow, qint16(col), boxes[col - VoucherNumCol]->text());
    // The boxes are emptied for the next voucher once its row is written.
    Clear_Refund();
}

void frmUnionBank::cmdRemove_Click()
{
    RemoveVoucherRow();
}

void frmUnionBank::cmdSave_Click()
{
    // Saving needs at least one voucher in the grid and all three DV parts.
    if (!HasVoucherRows()) {
        ui::MsgBox(QStringLiteral("You have not entered any vouchers yet."), ui::vbInformation, Message);
        txtVoucherNum->setFocus();
        return;
    }
    if (txtRefundYear->text().isEmpty() || txtRefundMonth->text().isEmpty() || txtRefundBatch->text().isEmpty()) {
        ui::MsgBox(DVNumberMessage, ui::vbOKOnly, Message);
        txtRefundYear->setFocus();
        return;
    }
    if (!SaveRefundVouchers())
        return;
    ui::MsgBox(QStringLiteral("Data successfully saved!"), ui::vbInformation, Message);
    // Only after a successful save is the grid cleared and the first tab shown again.
    ClearVoucherGrid();
    SSTab1->setCurrentIndex(0);
}

// ---- Withholding-tax status -----------------------------------------------------------------------------------

bool frmUnionBank::LookUpReceipt()
{
    clsOR receipt;
    // A failed receipt look-up leaves the boxes and the tax box unchanged.
    if (!ui::CheckPasses([&] { return receipt.Validate(txtOR->text()); }))
        return false;
    txtOR->setText(receipt.ORNum);
    txtORDoctor->setText(receipt.Doctor);
    txtORAmount->setText(text::CStr(receipt.Amount));
    txtORDoctorID->setText(receipt.DoctorID);
    txtORDate->setText(receipt.DateIssue);
    txtORIDNum->setText(receipt.IDNum);
    // Setting the box writes its value back to the fee's line, as every change of it does.
    chkWTax->setChecked(receipt.WTaxYN);
    return true;
}

void frmUnionBank::txtOR_Validate(bool &cancel)
{
    // An empty box passes without a look-up.
    if (!txtOR->text().isEmpty() && !LookUpReceipt())
        cancel = true;
}

void frmUnionBank::cmdOR_Click()
{
    // The result is not used. Focus returns to the receipt box either way.
    LookUpReceipt();
    txtOR->setFocus();
}

void frmUnionBank::cmdClear_Click()
{
    for (QLineEdit *box : {txtOR, txtORDoctor, txtORAmount, txtORDoctorID, txtORDate, txtORIDNum})
        box->clear();
    chkWTax->setChecked(false);
    txtOR->setFocus();
}

void frmUnionBank::chkWTax_Click()
{
    // Each change writes the box's state for the shown receipt, doctor ID and ID number. A failure
    // is reported, and the box keeps its new state.
    ui::Attempt(
        [&] { UpdateWTaxStatus(chkWTax->isChecked(), txtORIDNum->text(), txtOR->text(), txtORDoctorID->text()); });
}
