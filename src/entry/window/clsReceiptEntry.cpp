/*
 * Implements the part of receipt entry that needs no window: the line-grid column table of each
 * window kind, the layout of the line and detail grids, the check for unsaved lines, the engine's
 * own connection and the lists read on the shared connection. The window drives it. Its Form_Load
 * calls ResetState, OpenEntryConnection, LoadVatRevenueIDs, DiscountTypeItems, PaymentCodeItems
 * and InitTable. Its Form_Unload and this class's destructor both call Unload. Settings come from
 * the WorkstationState passed in, and each choice that depends on the kind goes through m_kind,
 * IsORWindow or LineCols.
 */
#include "entry/window/clsReceiptEntry.h"

#include "lookups/clsAssess.h"
#include "lookups/clsRevenue.h"
#include "main/WorkstationState.h"
#include "platform/text/Conversions.h"
#include "printing/clsReceiptPrinting.h"

namespace {

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

// Clients whose detail grid shows the cashier's per-item discount.
bool ShowsItemDiscount(const SiteSettingsRecord &site)
{
    // Three client codes, and any site whose settings allow the default process, get the per-item
    // discount column; InitTable asks this only for the OR windows.
    return site.ClientCode == QLatin1String("GANP") || site.ClientCode == QLatin1String("WUNOL") ||
           site.ClientCode == QLatin1String("TLW") || site.DefaultProcessAllowed();
}

} // namespace

const ReceiptLineColumns &LineColumnsOf(EntryWindowKind kind)
{
    // The tables are function-local statics, built on the first call and returned by reference for
    // the life of the program, so a caller may keep the reference. The two OR windows share the
    // full ReceiptLineCol layout.
    static const ReceiptLineColumns orWindow{L::Count,
                                             L::CheckerID,
                                             L::CardNum,
                                             L::CardTypeID,
                                             L::CardDiscount,
                                             L::CardDiscountBase,
                                             L::VatExempt,
                                             L::LoyaltyAmount,
                                             L::LoyaltyAmountDr,
                                             L::WithLoyaltyPoints,
                                             L::WithLoyaltyPointsDr,
                                             L::Hospnum,
                                             L::LoyaltyCardNo,
                                             L::VatExemption};
    namespace M = ManualReceiptLineCol;
    // Manual lines have their own column count plus the loyalty and hospital-number columns, but
    // NoColumn where the OR table has the checker, card, VAT-exempt and VAT-exemption columns.
    static const ReceiptLineColumns manual{M::Count,
                                           NoColumn,
                                           NoColumn,
                                           NoColumn,
                                           NoColumn,
                                           NoColumn,
                                           NoColumn,
                                           M::LoyaltyAmount,
                                           M::LoyaltyAmountDr,
                                           M::WithLoyaltyPoints,
                                           M::WithLoyaltyPointsDr,
                                           M::Hospnum,
                                           M::LoyaltyCardNo,
                                           NoColumn};
    // The Temporary window keeps only its column count; every optional column is NoColumn.
    static const ReceiptLineColumns temporary{TemporaryReceiptLineCol::Count,
                                              NoColumn,
                                              NoColumn,
                                              NoColumn,
                                              NoColumn,
                                              NoColumn,
                                              NoColumn,
                                              NoColumn,
                                              NoColumn,
                                              NoColumn,
                                              NoColumn,
                                              NoColumn,
                                              NoColumn,
                                              NoColumn};
    // Standard and SequenceMode fall through to the OR table, and so does any value outside the
    // enum.
    switch (kind) {
    case EntryWindowKind::Manual: return manual;
    case EntryWindowKind::Temporary: return temporary;
    case EntryWindowKind::Standard:
    case EntryWindowKind::SequenceMode: break;
    }
    return orWindow;
}

clsReceiptEntry::clsReceiptEntry(EntryWindowKind kind, WorkstationState &workstation)
    : Slices(EntryHooks::Instance().Slices())
    , m_kind(kind)
    , m_workstation(workstation)
{
    // The applied-TR grid as designed: two columns, no fixed row or column, no rows while it is empty.
    grdTR.SetCols(AppliedTRCol::Count);
    // InitSlipsGrid and InitTable leave grdTR alone, so this is the only layout it gets.
    grdTR.SetFixedCols(0);
    grdTR.SetFixedRows(0);
    grdTR.SetRows(0);
}

clsReceiptEntry::~clsReceiptEntry()
{
    // The window's Form_Unload also calls Unload; a second call finds both pointers already
    // released and does nothing more.
    Unload();
}

const ReceiptLineColumns &clsReceiptEntry::LineCols() const
{
    return LineColumnsOf(m_kind);
}

bool clsReceiptEntry::HoldsTypedLines() const
{
    // Row 0 is the header. A line counts when its reference, code or description is non-blank
    // after trimming, or when its gross or net amount reads as non-zero; a row of blank texts and
    // amounts that read as 0 does not count.
    for (int row = 1; row < grdSlips.Rows(); ++row) {
        for (int col : {int(L::Reference), int(L::TransCode), int(L::Description)}) {
            if (!text::Trim(grdSlips.TextMatrix(row, col)).isEmpty())
                return true;
        }
        for (int col : {int(L::GrossAmount), int(L::NetAmount)}) {
            if (text::ToDouble(grdSlips.TextMatrix(row, col)) != 0)
                return true;
        }
    }
    // Detail rows count only by their item code.
    for (int row = 1; row < grdPentry.Rows(); ++row) {
        if (!text::Trim(grdPentry.TextMatrix(row, ReceiptLineItemCol::ItemID)).isEmpty())
            return true;
    }
    return false;
}

void clsReceiptEntry::InitSlipsGrid()
{
    // Only the OR windows reset CurrentLine here; InitTable then sets it to 1 for every kind.
    if (IsORWindow())
        CurrentLine = 1;
    grdSlips.Clear();
    // Two rows, the header and one empty line to type into; the column count comes from this
    // window's own table.
    grdSlips.SetRows(2);
    grdSlips.SetCols(LineCols().Count);

    static const struct
    {
        int col;
        const char *header;
    } headers[] = {
        {L::Reference, "Reference"},
        {L::TransCode, "Code"},
        {L::Description, "Description"},
        {L::NetAmount, "Net"},
        {L::GrossAmount, "Amount"},
        {L::DiscCode, "Disc. Code"},
        {L::DiscPercent, "%"},
        {L::DiscAmount, "Disc. Amt."},
        {L::AccountCode, "Ref. No."},
        {L::ItemID, "*ItemID"},
        {L::DrCr, "*DrCr"},
        {L::GroupCode, "Group"},
        {L::FromCharge, "*FromCharge"},
        {L::IDNum, "*IDNum"},
        {L::SourceID, "*SourceID"},
        {L::MSS, "*MSS"},
        {L::DefaultCode, "*DefaultCode"},
        {L::WithSubCode, "*WithSubCode"},
        {L::CreditTrans, "*CreditTrans"},
        {L::OriginalSlip, "*OriginalSlip"},
    };
    for (const auto &header : headers)
        grdSlips.SetTextMatrix(0, header.col, QString::fromLatin1(header.header));
    // The checker and VAT-exempt columns exist only in the OR table (NoColumn elsewhere), so their
    // headers and widths are set only there.
    if (IsORWindow()) {
        grdSlips.SetTextMatrix(0, L::CheckerID, QStringLiteral("*Checker"));
        grdSlips.SetTextMatrix(0, L::VatExempt, QStringLiteral("VAT-EXEMPT"));
    }

    grdSlips.SetColWidth(L::SlipMark, 250);
    grdSlips.SetColWidth(L::Reference, 1000);
    grdSlips.SetColWidth(L::TransCode, 1000);
    grdSlips.SetColWidth(L::Description, 2000);
    for (int col : {L::GrossAmount, L::DiscCode, L::DiscPercent, L::DiscAmount, L::NetAmount, L::AccountCode})
        grdSlips.SetColWidth(col, 1000);
    grdSlips.SetColWidth(L::DrCr, 0);
    grdSlips.SetColWidth(L::GroupCode, 0);
    if (IsORWindow()) {
        grdSlips.SetColWidth(L::CheckerID, 1000);
        grdSlips.SetColWidth(L::VatExempt, 1000);
        grdSlips.SetColWidth(L::VatExemption, 0);
    }
}

void clsReceiptEntry::InitTable()
{
    InitSlipsGrid();

    // The detail grid gets a header and one empty row, with column 0 fixed and the header as its
    // current row.
    grdPentry.Clear();
    grdPentry.SetRows(2);
    grdPentry.SetFixedCols(1);
    grdPentry.SetCols(I::Count);
    grdPentry.SetRow(0);

    grdPentry.SetTextMatrix(0, I::RevenueID, QStringLiteral("Dept. Code"));
    grdPentry.SetTextMatrix(0, I::ItemID, QStringLiteral("Item Code"));
    grdPentry.SetTextMatrix(0, I::RefNo, QStringLiteral("Ref. No."));
    grdPentry.SetTextMatrix(0, I::Description, QStringLiteral("Description"));
    grdPentry.SetTextMatrix(0, I::Quantity, QStringLiteral("Quantity"));
    grdPentry.SetTextMatrix(0, I::UnitCost, QStringLiteral("Unit Cost"));
    grdPentry.SetTextMatrix(0, I::GrossAmount, QStringLiteral("Gross Amt"));
    grdPentry.SetTextMatrix(0, I::Hospnum, QStringLiteral("Hosp. No."));

    // The Discount column is titled and given a width only in the OR windows of sites that show
    // the per-item discount.
    if (IsORWindow() && ShowsItemDiscount(m_workstation.SiteSettings)) {
        grdPentry.SetColWidth(I::Discount, 900);
        grdPentry.SetTextMatrix(0, I::Discount, QStringLiteral("Discount"));
    }

    grdPentry.SetColWidth(I::RowMark, 300);
    grdPentry.SetColWidth(I::RevenueID, 1250);
    grdPentry.SetColWidth(I::ItemID, 1250);
    grdPentry.SetColWidth(I::Description, 3250);
    for (int col : {I::Quantity, I::UnitCost, I::GrossAmount})
        grdPentry.SetColWidth(col, 1250);
    grdPentry.SetColWidth(I::DRCR, 0);
    // Covers every column number from LGRP through Hospnum, including Hospnum, whose header is set
    // above.
    for (int col = I::LGRP; col <= I::Hospnum; ++col)
        grdPentry.SetColWidth(col, 0);
    grdPentry.SetColWidth(I::SlipRef, -1);
    grdPentry.SetColWidth(I::SlipDiscount, -1);
    grdPentry.SetColWidth(I::AccountCode, 0);
    grdPentry.SetColWidth(I::RefNo, 0);

    // When the workstation's cash options allow a discount, the numeric columns narrow to 1000 and
    // the description widens to 3900.
    if (m_workstation.CashOptions.Discount) {
        for (int col : {I::RevenueID, I::ItemID, I::Quantity, I::UnitCost, I::GrossAmount})
            grdPentry.SetColWidth(col, 1000);
        grdPentry.SetColWidth(I::Description, 3900);
    }

    CurrentLine = 1;
}

void clsReceiptEntry::OpenEntryConnection()
{
    // EntryConnection is a second connection, opened from the shared one's connection string;
    // without a shared connection it is left as it was.
    const db::ConnectionPtr &shared = m_workstation.DBConnection;
    if (shared)
        EntryConnection = db::Connection::Open(shared->ConnectionString());
}

void clsReceiptEntry::Unload()
{
    // Closes the connection only when it is open, then releases the pointer, so a repeated call
    // does nothing more.
    if (EntryConnection && EntryConnection->IsOpen())
        EntryConnection->Close();
    EntryConnection.reset();
    AssessPicker.reset();
}

void clsReceiptEntry::ResetState()
{
    // EntryConnection, Slices and LastSaveError are not touched here; the connection has its own
    // open and release in OpenEntryConnection and Unload.
    SkipPaymentCodeClick = false;
    VatRevenueIDs.clear();
    RegisteredCashPayer = false;
    CurrentLine = 0;
    AssessPicker.reset();

    for (QString *text : {&CompanyClass, &PatientRoomID, &PatientHospnum, &PatientAddress, &PatientCompany,
                          &PatientDcrDate, &CompanyAddress, &PayorNameReference, &BillOnlyAmount, &DepositTypeCode,
                          &OtherChargesRevenue, &RevenueWithItems, &LineDrCr, &DiscountClassCode, &DiscountTypeName,
                          &ReceiptLoyaltyCard, &LineLoyaltyCardNo, &OverDepositPFORNumber})
        text->clear();
    ItemUnitPrice = text::Currency();
    LoadedSlip = LoadedSlipRecord();
    for (bool *flag : {&PatientAccountAccepted, &IsManualChargeSlip, &DoctorHasWTax, &DoctorShareFlag})
        *flag = false;
    RevenueLookup.reset();
}

QStringList clsReceiptEntry::PaymentCodeItems() const
{
    // The combo shows the items in this order, and Form_Load selects item 0.
    switch (m_kind) {
    case EntryWindowKind::Standard:
    case EntryWindowKind::SequenceMode: {
        // The first code reads "CASH TRANS / WALK IN" in the Standard window and "CASH TRANS" in
        // sequence mode.
        QStringList items{m_kind == EntryWindowKind::Standard ? QStringLiteral("CASH TRANS / WALK IN")
                                                              : QStringLiteral("CASH TRANS"),
                          QStringLiteral("DEPOSIT"),
                          QStringLiteral("PARTIAL PAYMENT"),
                          QStringLiteral("INPATIENT-BILL"),
                          QStringLiteral("OPD-BILL"),
                          QStringLiteral("COMPANY PAYMENT"),
                          QStringLiteral("LUMP SUM (COMPANY)")};
        if (m_workstation.SiteSettings.ClientCode == QLatin1String("PANRIK"))
            items << QStringLiteral("OTHER CHARGES PAYMENT");
        return items;
    }
    case EntryWindowKind::Manual:
        return {QStringLiteral("CASH TRANS"),        QStringLiteral("DEPOSIT"),  QStringLiteral("PARTIAL PAYMENT"),
                QStringLiteral("INPATIENT-BILL"),    QStringLiteral("OPD-BILL"), QStringLiteral("COMPANY PAYMENT"),
                QStringLiteral("LUMP SUM (COMPANY)")};
    case EntryWindowKind::Temporary:
        // The Temporary window has one combined deposit and partial-payment code, six items in
        // all.
        return {QStringLiteral("CASH TRANS"),      QStringLiteral("DEPOSIT/PARTIAL PAYMENT"),
                QStringLiteral("INPATIENT-BILL"),  QStringLiteral("OPD-BILL"),
                QStringLiteral("COMPANY PAYMENT"), QStringLiteral("LUMP SUM (COMPANY)")};
    }
    // Reached only for a value outside the enum.
    return {};
}

QStringList clsReceiptEntry::DiscountTypeItems() const
{
    // The leading empty item lets cboClass show no discount type; without a shared connection it
    // is the only item.
    QStringList items{QString()};
    const db::ConnectionPtr &shared = m_workstation.DBConnection;
    if (!shared)
        return items;
    db::Recordset rows = shared->OpenRecordset(QStringLiteral("Billing..Cashier_LoadDiscount"));
    // Stops at the end of the rows, or at once when the recordset did not open.
    for (; rows.IsOpen() && !rows.EOF_(); rows.MoveNext()) {
        const QString item =
            rows.Text(QStringLiteral("RevenueID")) + QLatin1Char('-') + rows.Text(QStringLiteral("ItemName"));
        if (!item.isEmpty())
            items << item;
    }
    return items;
}

void clsReceiptEntry::LoadVatRevenueIDs()
{
    // Cleared first, so a site without separate VAT receipts, or a workstation without a
    // connection, ends with an empty list rather than the one from the last load.
    VatRevenueIDs.clear();
    const db::ConnectionPtr &shared = m_workstation.DBConnection;
    if (!m_workstation.SiteSettings.isSepORVAT || !shared)
        return;
    db::Recordset rows = shared->OpenRecordset(
        QStringLiteral("SELECT * from build_File..tbcorevenuecode where vat = 1 and cashieractive = 'Y' "));
    for (; rows.IsOpen() && !rows.EOF_(); rows.MoveNext()) {
        // Joined with commas and no trailing comma: rows "A" and "B" give "A,B".
        if (!VatRevenueIDs.isEmpty())
            VatRevenueIDs += QLatin1Char(',');
        VatRevenueIDs += rows.Text(QStringLiteral("RevenueID"));
    }
}
