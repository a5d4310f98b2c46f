/*
 * Collects a receipt's lines, writes them to the current user's print-buffer rows and prints the
 * receipt from a report template. A caller calls SetConnect first; it empties that user's buffer
 * on the connection that SaveBuffer later writes to. AddDetail merges lines in m_lines, and
 * AddReadyRow keeps finished rows in m_readyRows. SaveBuffer turns both into buffer rows,
 * totalling their amounts for the amount in words. PrintReceipt then chooses a template with
 * ReceiptTemplate, passes the header properties as parameters and fills the sub-reports.
 * PrintPrincipal is separate: it reads a stored procedure's outputs into OR_SERIES.rpt, and the
 * look-ups use the current user's connection rather than m_connection.
 */
#include "printing/clsReceiptPrinting.h"

#include "main/Module1.h"
#include "main/WorkstationState.h"
#include "platform/db/Command.h"
#include "platform/db/SqlQuote.h"
#include "platform/reports/ReportTemplate.h"
#include "platform/reports/ReportViewer.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MsgBox.h"
#include "printing/ORStyles.h"
#include "printing/ReceiptEntrySource.h"
#include "printing/ReceiptGrids.h"
#include "printing/frmReport.h"
#include "printing/modPrintBuffer.h"
#include "printing/modReportRunner.h"

#include <QApplication>
#include <QCursor>
#include <QVariantList>

#include <stdexcept>

namespace {

// The hourglass while the receipt is prepared; the normal pointer again however the preparation ends.
class WaitCursor
{
public:
    // Qt keeps override cursors on a stack, so each push made here must be popped exactly once.
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { Restore(); }
    // Can be called early, before a message box or the viewer, so the cashier sees the normal
    // pointer; the destructor then does nothing.
    void Restore()
    {
        if (m_active)
            QApplication::restoreOverrideCursor();
        // Clearing the flag stops a second pop, which would remove a cursor some other code had
        // set.
        m_active = false;
    }

private:
    bool m_active = true;
};

// Comparison is exact and case-sensitive; for example, "ma" does not match "MA".
bool IsOneOf(const QString &value, std::initializer_list<const char *> texts)
{
    for (const char *text : texts) {
        if (value == QLatin1String(text))
            return true;
    }
    return false;
}

// A loyalty cell of the line grid: an empty cell (or a row the grid does not have) is 0; a cell holds what the
// entry window wrote, a number, and anything else is refused as the platform's conversion refuses it.
double LoyaltyCell(const ui::GridModel &grid, int row, int col)
{
    // Only the upper bounds are checked; callers pass buffer positions, which are never negative.
    if (row >= grid.Rows() || col >= grid.Cols())
        return 0;
    const QString cell = grid.TextMatrix(row, col);
    if (cell.isEmpty())
        return 0;
    bool ok = false;
    const double value = text::ToNumber(cell, &ok);
    // The exception leaves SaveBuffer before any row is written, because the loyalty values are
    // read in its first loop.
    if (!ok)
        throw std::invalid_argument("Type mismatch: a loyalty amount of the receipt's line grid is not a number.");
    return value;
}

} // namespace

// Starts with the blank entry at position 0, so the first real line AddDetail appends gets
// position 1, and that becomes its buffer line number.
clsReceiptPrinting::clsReceiptPrinting()
    : m_lines{ReceiptPrintLine{}}
{}

void clsReceiptPrinting::SetConnect(db::ConnectionPtr connection)
{
    // Both SaveBuffer and this delete run on the kept connection, so the buffer is cleared and
    // refilled on the same one.
    m_connection = std::move(connection);
    m_connection->Execute(QStringLiteral("delete from BILLING..tbCashDumpOR where userid = ") +
                          db::SqlQuote(CurrentUserEmployeeCode()));
}

void clsReceiptPrinting::SetPayor(const QString &payor)
{
    // The stored name is only sent as receipt parameter 3; SetPayor is the only way to change it.
    m_payor = GraveAccents(payor);
}

void clsReceiptPrinting::AddDetail(const QString &strAccountCode, const QString &strChargeSlip,
                                   const QString &strDescription, text::Currency curAmount,
                                   const QString &strReceiptNum, double dblQty, text::Currency curDiscount,
                                   const QString &strDeptCode, text::Currency curManuDiscount,
                                   text::Currency curCashPrice, text::Currency curDiscPercent)
{
    // When the site switch IsNotAllowORPrintDetailed is on, department is ignored. Example: (A,
    // CS1, D1, 100) and then (A, CS1, D2, 50) stay two lines with the switch off, but become one
    // line of 150 with it on.
    const bool byDepartment = !WorkstationState::Instance().SiteSettings.IsNotAllowORPrintDetailed;
    // Position 0 is the printer's own blank entry, no line of the receipt: a line without a reference, account
    // code or department is never added into it (it would print without its description).
    for (qsizetype position = 1; position < m_lines.size(); ++position) {
        ReceiptPrintLine &line = m_lines[position];
        if (line.AccountCode == strAccountCode && line.ChargeSlip == strChargeSlip &&
            (!byDepartment || line.DeptCode == strDeptCode)) {
            // Only the amount is merged; the first line keeps its description, quantity, discounts
            // and receipt reference.
            line.Amount += curAmount;
            return;
        }
    }
    // A line with no match is appended, so positions follow the order lines were first seen.
    m_lines.append(ReceiptPrintLine{strAccountCode, strChargeSlip, strDescription, curAmount, strReceiptNum, dblQty,
                                    curDiscount, strDeptCode, curManuDiscount, curCashPrice, curDiscPercent});
}

void clsReceiptPrinting::AddReadyRow(const DumpTableValues &row)
{
    // Stored as given and not merged with anything.
    m_readyRows.append(row);
}

void clsReceiptPrinting::SaveBuffer()
{
    const WorkstationState &ws = WorkstationState::Instance();
    // The window kind follows the sequence-OR switch; when no such window is open, window is null
    // and inPatient stays false.
    const ReceiptEntrySource *window =
        ReceiptEntryWindow(ws.SiteSettings.ActivateCashierSeqORNumber == 1 ? ReceiptEntryWindowKind::SequenceMode
                                                                           : ReceiptEntryWindowKind::Standard);
    // The loyalty cells are read only when inPatient is true, which guarantees window is not null
    // there.
    const bool inPatient = window && window->PaymentCode().startsWith(QLatin1String("IN"));

    // The loyalty amounts by buffer position, as many as the buffer has.
    QList<double> loyalty(m_lines.size(), 0.0);
    // Indexed like m_lines, so the second loop reads each line's values by the same position.
    QList<double> loyaltyDr(m_lines.size(), 0.0);
    text::Currency total;
    for (qsizetype position = 0; position < m_lines.size(); ++position) {
        const ReceiptPrintLine &line = m_lines.at(position);
        // Zero-amount lines, including the blank entry at position 0, add nothing to the total and
        // read no grid cells.
        if (line.Amount == text::Currency())
            continue;
        total += line.Amount;
        if (inPatient && !line.ReceiptNum.startsWith(QLatin1String("PR"))) {
            // The buffer position doubles as the grid row number; a row past the grid's end gives
            // 0.
            loyalty[position] = LoyaltyCell(window->LineGrid(), int(position), ReceiptLineCol::LoyaltyAmount);
            loyaltyDr[position] = LoyaltyCell(window->LineGrid(), int(position), ReceiptLineCol::LoyaltyAmountDr);
        }
    }
    // The rows a posting made whole (a withholding tax shown on its own) are lines of the receipt too: the amount in
    // words is that of every row the receipt prints.
    for (const DumpTableValues &row : m_readyRows)
        total += text::Currency(text::ToDouble(row.Amount));
    const QString words = AmountInWords(total);

    // For client T4VE, every row carries the printer's ItemID instead of the line's own account
    // code.
    const bool itemForAccount = ws.SiteSettings.ClientCode == QLatin1String("T4VE");
    for (qsizetype position = 0; position < m_lines.size(); ++position) {
        const ReceiptPrintLine &line = m_lines.at(position);
        // Skipped lines leave gaps in the numbering. Example: lines at positions 1 (100), 2 (0)
        // and 3 (50) give rows 1 and 3.
        if (line.Amount == text::Currency())
            continue;
        DumpTableValues row;
        // The buffer is keyed by the user who prints (as Connect empties it and the templates read it), also
        // when the receipt is another user's reprint.
        row.UserID = CurrentUserEmployeeCode();
        row.LineNumber = qint16(position);
        row.AccountCode = itemForAccount ? ItemID : line.AccountCode;
        row.Description = line.Description;
        row.Quantity = text::Format(line.Qty, QStringLiteral("0.00"));
        row.Amount = text::Format(line.Amount, QStringLiteral("0.00"));
        row.ReceiptNum = line.ReceiptNum;
        row.AmountInWords = words;
        row.CashMode = CashMode;
        row.CheckMode = CheckMode;
        row.CardMode = CreditCardMode;
        row.ChargeSlip = line.ChargeSlip;
        row.Discount = text::Format(line.Discount, QStringLiteral("0.00"));
        row.ManualDiscount = line.ManuDiscount;
        row.CashPrice = line.CashPrice;
        row.DiscPercent = line.DiscPercent;
        row.LoyaltyAmount = loyalty.at(position);
        row.LoyaltyAmountDr = loyaltyDr.at(position);
        row.DiscountHolderID = DiscountHolderID;
        // One insert per line; an error stops the loop, and the rows already written stay in the
        // buffer.
        m_connection->Execute(BuildSaveDumpTableCommand(row));
    }
    // Written after the lines and not renumbered, keeping their own UserID and LineNumber.
    for (const DumpTableValues &row : m_readyRows)
        m_connection->Execute(BuildSaveDumpTableCommand(row));
}

QString clsReceiptPrinting::ReceiptTemplate() const
{
    const SiteSettingsRecord &site = WorkstationState::Instance().SiteSettings;
    // ActivateORVersion2 decides only the reprint and official names; every other template keeps a
    // single name.
    const bool version2 = site.ActivateORVersion2 == 1;
    const QString reprint = version2 ? QStringLiteral("ORReprintVer2.rpt") : QStringLiteral("ORReprint.rpt");
    const QString official = version2 ? QStringLiteral("ORVer2.rpt") : QStringLiteral("OR.rpt");
    const bool cashDiscount = IsOneOf(DiscountCode, {"MA", "CZ", "DK", "D2"});

    // Client KPV follows its own order, checked first: company payment, then revenue PH, then
    // reprint, then pharmacy discounts.
    if (site.ClientCode == QLatin1String("KPV")) {
        if (PaymentType == QLatin1String("CP"))
            return QStringLiteral("ORCompany.rpt");
        // Revenue PH chooses a pharmacy template even for a reprint, because this check comes
        // before Reprint.
        if (RevenueID == QLatin1String("PH")) {
            if (DiscountCode == QLatin1String("CF"))
                return QStringLiteral("ORSCDiscount.rpt");
            if (cashDiscount)
                return QStringLiteral("ORCash.RPT");
            return QStringLiteral("ORPharma.rpt");
        }
        if (Reprint)
            return reprint;
        if (!isPharma)
            return official;
        if (DiscountCode == QLatin1String("CF"))
            return QStringLiteral("ORSCDiscount.rpt");
        if (cashDiscount)
            return QStringLiteral("ORCash.rpt");
        return QStringLiteral("ORPharmaReprint.rpt");
    }

    // For every other client, ORType comes first: MANUAL or TR win over the VAT switch and over
    // Reprint.
    if (ORType == QLatin1String("MANUAL"))
        return QStringLiteral("ManualOR.rpt");
    if (ORType == QLatin1String("TR"))
        return QStringLiteral("TR.rpt");
    // The separate-VAT templates apply only to an ordinary OR. Example: ORType empty, isSepORVAT
    // on, PaymentType "V" gives OR_VAT.RPT, while PaymentType "CASH" with version 2 and no reprint
    // gives ORVer2.rpt.
    if (ORType.isEmpty() && site.isSepORVAT) {
        if (PaymentType == QLatin1String("VARMINA"))
            return QStringLiteral("OR_Varmina.rpt");
        if (PaymentType == QLatin1String("V"))
            return QStringLiteral("OR_VAT.RPT");
    }
    return Reprint ? reprint : official;
}

void clsReceiptPrinting::PrintReceipt()
{
    WorkstationState &ws = WorkstationState::Instance();
    const SiteSettingsRecord &site = ws.SiteSettings;

    // The OR master's transaction date and payor account, for the clients whose receipts print them. A receipt
    // without its master row keeps the date it was given and has no account.
    QString accountNumber;
    // This runs before the hourglass and the template check, so a failed look-up leaves TransDate
    // unchanged and throws to the caller.
    if (IsOneOf(site.ClientCode, {"GANP", "WUNOL", "TLW"}) || site.DefaultProcessAllowed()) {
        db::Recordset master =
            db::RequireConnection(CurrentUserConnection())
                .OpenRecordset(
                    QStringLiteral(
                        "Select top 1 transdate as TransDate,IDNum as IDNum from Billing..tbCashORMaster where "
                        "refnum =  ") +
                    db::SqlQuote(ReceiptNum));
        if (!master.EOF_()) {
            TransDate = master.Text(QStringLiteral("TransDate"));
            accountNumber = master.Text(QStringLiteral("IDNum"));
        }
        master.Close();
    }

    // Set after the master look-up; from here on, every way out restores the pointer.
    WaitCursor hourglass;
    const QString path = ws.ReportFolder + QStringLiteral("\\") + ReceiptTemplate();
    // Template names are matched without regard to case, as on the workstation (the engine's own match).
    if (reports::FindFile(path).isEmpty()) {
        // The pointer is restored before the box appears, because the box waits for the cashier.
        hourglass.Restore();
        ui::MsgBox(path + QStringLiteral(" does not exists!"), ui::vbCritical);
        return;
    }
    const QString discountType = GetDiscountType(ReceiptNum);
    // When no master row was read, accountNumber is empty, and that empty value is what the
    // address look-up receives.
    if (Address.isEmpty())
        Address = GetCAddress(accountNumber);

    // The order is the template's parameter order, from ReceiptNum at index 0 to accountNumber at
    // index 29; inserting or moving an entry shifts every parameter after it.
    const QVariantList values{ReceiptNum,
                              RoomID,
                              Hospnum,
                              m_payor,
                              Address,
                              TotalAmount,
                              Cashier,
                              Company,
                              DcrDate,
                              PaymentOf,
                              CheckerID,
                              AssessUserID,
                              UserID,
                              AssessNum,
                              Particulars,
                              Bank,
                              CheckNo,
                              CheckAmount,
                              Card,
                              ApprovalNumber,
                              CardAmount,
                              TransDate,
                              CashTendered,
                              ChangeAmount,
                              CashAmount,
                              discountType,
                              DiscountHolderTIN,
                              DiscountHolderBusiness,
                              DiscountHolderID,
                              accountNumber};
    OpenReportWithParameters(QStringLiteral("Billing"), path, values);

    const QString employeeCode = CurrentUserEmployeeCode();
    // The Particulars sub-reports get the current user's employee code, which is the key the
    // buffer rows were written under.
    SetSubreportParameters(QStringLiteral("PaymentSummary"),
                           {CashAmount, CheckAmount, CheckNo, TotalAmount, Card, ApprovalNumber, CardAmount, Bank});
    SetSubreportParameters(QStringLiteral("Particulars"), {employeeCode});
    // The other sub-reports are filled only when their site switches are exactly 1.
    if (site.ActivateBIRVatExemptMeds == 1)
        SetSubreportParameters(QStringLiteral("BIRParticulars"), {employeeCode});
    if (site.ActivateCashierGuarantorPayor == 1)
        SetSubreportParameters(QStringLiteral("GetPayor"), {ReceiptNum});
    if (site.ActivateCashierUserNameSubreport == 1)
        SetSubreportParameters(QStringLiteral("GetEmployeeName"), {UserID});

    // Restored before the viewer opens; otherwise the hourglass would stay on while the viewer
    // waits for the cashier.
    hourglass.Restore();
    ShowReport(false, QStringLiteral("Receipt Viewing"), DirectPrint, true);
}

void clsReceiptPrinting::PrintPrincipal(const QString &strCollectionDate, const QString &strRemittanceDate)
{
    db::Command command(m_connection, QStringLiteral("BILLING..spCash_PrincipalOR"));
    using db::FieldType;
    using db::ParameterDirection;
    // Param(n) below reads by the order parameters are added, so index 0 is this input and indices
    // 1 to 10 are the outputs in this order.
    command.AddParameter(QStringLiteral("PrincipalOR"), FieldType::Text, ParameterDirection::Input, 10, ReceiptNum);
    command.AddParameter(QStringLiteral("UserID"), FieldType::Text, ParameterDirection::Output, 10);
    command.AddParameter(QStringLiteral("CashAmount"), FieldType::Currency, ParameterDirection::Output, 0);
    command.AddParameter(QStringLiteral("CheckAmount"), FieldType::Currency, ParameterDirection::Output, 0);
    command.AddParameter(QStringLiteral("BatchSeries1"), FieldType::Text, ParameterDirection::Output, 50);
    command.AddParameter(QStringLiteral("BatchSeries2"), FieldType::Text, ParameterDirection::Output, 50);
    command.AddParameter(QStringLiteral("BatchAmount1"), FieldType::Currency, ParameterDirection::Output, 0);
    command.AddParameter(QStringLiteral("BatchAmount2"), FieldType::Currency, ParameterDirection::Output, 0);
    command.AddParameter(QStringLiteral("Amount"), FieldType::Currency, ParameterDirection::Output, 0);
    command.AddParameter(QStringLiteral("BatchCount1"), FieldType::Integer, ParameterDirection::Output, 0);
    command.AddParameter(QStringLiteral("BatchCount2"), FieldType::Integer, ParameterDirection::Output, 0);
    command.Execute();

    const QString userID = command.Param(1).Value.toString();
    const double cashAmount = command.Param(2).Value.toDouble();
    const double checkAmount = command.Param(3).Value.toDouble();
    const QString batchSeries1 = command.Param(4).Value.toString();
    const QString batchSeries2 = command.Param(5).Value.toString();
    const double batchAmount1 = command.Param(6).Value.toDouble();
    const double batchAmount2 = command.Param(7).Value.toDouble();
    const text::Currency amount(command.Param(8).Value.toDouble());
    // The counts arrive as numbers and are converted to 16-bit integers by the platform's CInt.
    const qint16 batchCount1 = text::CInt(command.Param(9).Value.toDouble());
    const qint16 batchCount2 = text::CInt(command.Param(10).Value.toDouble());

    reports::Application application;
    std::shared_ptr<reports::Report> report =
        application.OpenReport(WorkstationState::Instance().ReportFolder + QStringLiteral("\\OR_SERIES.rpt"), 1);
    // Every table is logged on before the parameters are set.
    for (reports::Table &table : report->Tables())
        LogOnReportTable(table);

    // Names are upper-cased before matching, so "Payor" and "PAYOR" both match. A field with no
    // matching name keeps its current value because of the continue.
    for (reports::ParameterField &field : report->ParameterFields()) {
        const QString name = field.Name().toUpper();
        QVariant value;
        // Both the stored procedure's parameter name and the plain name receive the receipt
        // number.
        if (name == QLatin1String("@PRINCIPALOR") || name == QLatin1String("RECEIPTNUM"))
            value = ReceiptNum;
        else if (name == QLatin1String("PAYOR"))
            value = GetEmployeeName(userID).toUpper();
        else if (name == QLatin1String("HOSPNUM"))
            value = Hospnum;
        else if (name == QLatin1String("AMOUNTINWORDS"))
            value = AmountInWords(amount);
        else if (name == QLatin1String("PAYMODE"))
            value = PayMode;
        else if (name == QLatin1String("CHECKNO"))
            value = CheckNo;
        else if (name == QLatin1String("CHECKDATE"))
            value = CheckDate;
        else if (name == QLatin1String("BANK"))
            value = Bank;
        else if (name == QLatin1String("CASHIER"))
            value = Cashier;
        else if (name == QLatin1String("USERID"))
            value = UserID;
        else if (name == QLatin1String("CASHAMOUNT"))
            value = cashAmount;
        else if (name == QLatin1String("CHECKAMOUNT"))
            value = checkAmount;
        else if (name == QLatin1String("BATCHSERIES1"))
            value = batchSeries1;
        else if (name == QLatin1String("BATCHSERIES2"))
            value = batchSeries2;
        else if (name == QLatin1String("BATCHAMOUNT1"))
            value = batchAmount1;
        else if (name == QLatin1String("BATCHAMOUNT2"))
            value = batchAmount2;
        else if (name == QLatin1String("REMITTANCEDATE"))
            value = strRemittanceDate;
        else if (name == QLatin1String("COLLECTIONDATE"))
            value = strCollectionDate;
        else if (name == QLatin1String("BATCHCOUNT1"))
            value = batchCount1;
        else if (name == QLatin1String("BATCHCOUNT2"))
            value = batchCount2;
        else
            continue;
        field.SetCurrentValue(value);
    }

    // A local window: Show returns once the modal window is closed, and the window is destroyed
    // with this function.
    frmReport window;
    window.setWindowTitle(QStringLiteral("Receipt Viewing"));
    window.crvReport()->SetReportSource(report);
    window.crvReport()->ViewReport();
    window.Show();
}

QString clsReceiptPrinting::GetDiscountType(const QString &strRefNum) const
{
    db::Recordset rows =
        db::RequireConnection(CurrentUserConnection())
            .OpenRecordset(
                QStringLiteral(
                    "Select isnull(Discounttype,'') as Discounttype  From Billing..tbcashcommunication  Where "
                    "refnum = ") +
                db::SqlQuote(strRefNum));
    // Only the first row is read; isnull turns a null type into an empty text.
    return rows.EOF_() ? QString() : rows.Text(QStringLiteral("DiscountType"));
}

QString clsReceiptPrinting::GetCAddress(const QString &sAddress) const
{
    db::Recordset rows =
        db::RequireConnection(CurrentUserConnection())
            .OpenRecordset(QStringLiteral("Select HouseStreet as Address  from BUILD_FILE..tbCoCompany a  left join "
                                          "BUILD_FILE..tbcoAddress b  on a.ZipCode = b.ZipCode  Where AccountNum = ") +
                           db::SqlQuote(sAddress));
    // The parameter is matched against AccountNum; the left join keeps a company row even when no
    // address row matches its ZipCode.
    return rows.EOF_() ? QString() : rows.Text(QStringLiteral("Address"));
}
