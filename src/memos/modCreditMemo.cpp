#include "memos/modCreditMemo.h"

#include "main/HospitalLookups.h"
#include "main/StockCard.h"
#include "main/StoredProcs.h"
#include "main/WorkstationState.h"
#include "main/modLockedReads.h"
#include "main/modLoyaltyPoints.h"
#include "main/modMoneyBack.h"
#include "main/modReceiptLineBalance.h"
#include "memos/modCreditMemoGrid.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowQueries.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/text/Conversions.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MsgBox.h"

#include <QHash>
#include <algorithm>
#include <cmath>

using db::SqlQuote;
using namespace creditgrid;

namespace {

// How the four postings differ; everything else they do alike.
struct VariantRules
{
    bool allRows;               // every row with an OR #, else the current row
    bool fixedStockRevenue;     // "PC" for "PH" and "CC" for "CS"
    bool negativeQuantity;      // the stock card's quantity negated
    bool grossStockAmount;      // the stock card's amount: the gross amount, else the net amount
    bool negativeStockAmount;   // ... negated
    bool honoursDeductionOff;   // ActivateCMDeductionOff = 1 leaves the stock cards out
    bool cashierAndShift;       // values 27 and 28
    bool grossValue29;          // value 29 (the gross amount) when ActivateCMNet is 1
    const char *prefix;         // the memo line's procedure as written
    bool opdSlip;               // the OPD transaction slip of a discounted line
    bool depositLine;           // the deposit line of the target patient
    bool cancelledReceiptCheck; // a cancelled receipt refused with its own message, else as a posted one
};

const VariantRules &RulesOf(MemoVariant variant)
{
    static const VariantRules kMemoAll{
        true, true, false, false, false, true, true, true, "Billing..spCash_ProcessCMAdvise ", false, false, true};
    static const VariantRules kMemoItem{
        false, false, false, true, true, true, true, false, "billing..spCash_ProcessCMAdvise ", true, false, false};
    static const VariantRules kDepositAll{
        true, false, true, false, true, false, false, false, "billing..spCash_ProcessCMAdvise ", false, true, true};
    static const VariantRules kDepositItem{
        false, false, true, false, true, false, false, false, "billing..spCash_ProcessCMAdvise ", false, true, false};
    switch (variant) {
    case MemoVariant::MemoAll: return kMemoAll;
    case MemoVariant::MemoItem: return kMemoItem;
    case MemoVariant::DepositAll: return kDepositAll;
    case MemoVariant::DepositItem: break;
    }
    return kDepositItem;
}

using db::HasRow;

QString Plain(double value)
{
    return text::CStr(value);
}

// The report date of a line: the cell's date, or the server date when the cell holds none.
QDateTime ReportDate(const QString &cell)
{
    return text::CDate(text::IsDate(cell) ? cell : WorkstationState::Instance().ServerDate);
}

// A receipt credited by the memo, read again under the update lock: asked whether it may give money back at all
// (main/modMoneyBack.h), each bar worded as the window words it. "Process All" refuses one cancelled (or, for a
// receipt of the rows, gone) since the window checked it with its cancelled-receipt check's message, and a
// temporary receipt that an OR applied or TR Posting posted with the number check's. "Process Individually" makes
// no cancelled-receipt check: the number check's refusals stand for it, a cancelled receipt refused as a posted one
// and a gone one as not on file. An advise's own receipt (not on file given) that is gone is let pass.
void CheckMemoReceiptStillOpen(db::Connection &connection, const QString &receipt, bool onFile,
                               const CreditMemoPosting &posting)
{
    const bool cancelledCheck = RulesOf(posting.Variant).cancelledReceiptCheck;
    const PostingRefused posted{receipt + QStringLiteral(" is already Posted."), ui::vbExclamation, posting.Caption};
    const PostingRefused cancelled{QStringLiteral("Sorry you are not allowed to Credit Memo. ORNumber has been "
                                                  "Cancelled."),
                                   ui::vbCritical, QStringLiteral("Message Alert!")};
    RequireMoneyBack(connection, receipt, MoneyGoingBack::NoPayments(), posting.Caption,
                     [&](MoneyBackBar bar) -> std::optional<PostingRefused> {
                         switch (bar) {
                         case MoneyBackBar::NotOnFile:
                             if (!onFile)
                                 return std::nullopt;
                             if (cancelledCheck)
                                 return cancelled;
                             return PostingRefused{QStringLiteral("Receipt ") + receipt +
                                                       QStringLiteral(" is not on file."),
                                                   ui::vbInformation, QString()};
                         case MoneyBackBar::Cancelled: return cancelledCheck ? cancelled : posted;
                         case MoneyBackBar::TemporaryReceiptClosed: return posted;
                         }
                         return std::nullopt;
                     });
}

// The receipt line a row returns: its receipt, revenue code, item and charge slip, as the database compares them.
QString LineKey(const ui::GridModel &lines, int row)
{
    return QStringList{lines.TextMatrix(row, colORNumber), lines.TextMatrix(row, colRevenueID),
                       lines.TextMatrix(row, colItemID), lines.TextMatrix(row, colChargeSlip)}
        .join(QLatin1Char('\x1f'))
        .toUpper();
}

// The advise, the receipts and the quantities of the rows read again in the posting's transaction, the advise
// and the receipts (the advise's own and those of the rows) under the update lock: an advise posted, a receipt
// cancelled or posted, or a line returned by another memo or a refund since the window loaded them (here or at
// another workstation) refuses the memo with the check's own message before anything is written.
QHash<int, LineBalance> CheckMemoStillOpen(db::Connection &connection, const CreditMemoPosting &posting,
                                           const QList<int> &rows, ReceiptLineBalanceReader &receiptLines)
{
    const ui::GridModel &lines = *posting.Lines;
    const QString advise = text::Trim(posting.AdviseNumber);
    if (!advise.isEmpty()) {
        db::Recordset header = LockedRead(
            connection, QStringLiteral("isnull(RecordStatus, '') as RecordStatus, isnull(ORNumber, '') as ORNumber"),
            QStringLiteral("Billing..tbCashCreditAdvise"), QStringLiteral("AdviseNo = ") + SqlQuote(advise));
        const bool posted = !header.EOF_() && header.Text(QStringLiteral("RecordStatus")) == QLatin1String("P");
        const QString adviseReceipt = header.EOF_() ? QString() : header.Text(QStringLiteral("ORNumber"));
        header.Close();
        if (posted)
            throw PostingRefused{advise + QStringLiteral(" is already Posted."), ui::vbExclamation, posting.Caption};
        // The pharmacy advise's own receipt, as the window checked it: refused when cancelled.
        if (advise.startsWith(QLatin1String("PH")) && !adviseReceipt.isEmpty())
            CheckMemoReceiptStillOpen(connection, adviseReceipt, false, posting);
    }
    QStringList receipts;
    for (int row : rows) {
        const QString receipt = lines.TextMatrix(row, colORNumber);
        if (!receipts.contains(receipt))
            receipts << receipt;
    }
    for (const QString &receipt : std::as_const(receipts))
        CheckMemoReceiptStillOpen(connection, receipt, true, posting);
    QHash<int, LineBalance> balances;
    // Each receipt's lines read once (receiptLines), now that every receipt is locked, for all the rows on it.
    // What the rows before took of each line: two rows of one line need what is left of it for both.
    QHash<QString, double> taken;
    for (int row : rows) {
        const LineBalance line =
            LoadLineBalance(receiptLines, lines.TextMatrix(row, colORNumber), lines.TextMatrix(row, colRevenueID),
                            lines.TextMatrix(row, colItemID), lines.TextMatrix(row, colChargeSlip));
        double &takenOfLine = taken[LineKey(lines, row)];
        // A line the receipt no longer has has nothing left to return.
        const QString balance =
            line.Found ? text::CStr(text::ToDouble(line.Status) - takenOfLine) : QStringLiteral("0");
        const double returned = text::ToDouble(lines.TextMatrix(row, colQtyRet));
        const QString refusal = ReturnedQuantityRefusal(
            line.Found ? line.Received : text::ToDouble(lines.TextMatrix(row, colQtyRec)), balance, returned);
        if (!refusal.isEmpty())
            throw PostingRefused{refusal, ui::vbInformation, QStringLiteral("MESSAGE")};
        takenOfLine += returned;
        balances.insert(row, line);
    }
    return balances;
}

// What a row credits of its line: its prorated amounts, but never more than is left of what the patient paid for
// the line (less what earlier rows of this posting took), and all that is left when the row returns the rest of
// the line, so that partial credits of one line add up to what was paid and never a cent more. The gross moves
// with the net; the discount stays the row's.
MemoCredit CreditOf(const ui::GridModel &lines, int row, const LineBalance &line, double takenQuantity,
                    text::Currency takenAmount)
{
    MemoCredit credit = CellCredit(lines, row);
    const double leftQuantity = text::ToDouble(line.Status) - takenQuantity;
    const text::Currency leftAmount = std::max(text::Currency(), line.LeftAmount - takenAmount);
    const text::Currency rowNet(credit.Net);
    text::Currency net = std::min(rowNet, leftAmount);
    // Quantities are whole or few-decimal counts kept as floating point: a trace of rounding is no quantity.
    if (text::ToDouble(lines.TextMatrix(row, colQtyRet)) >= leftQuantity - 1e-6)
        net = leftAmount;
    credit.Gross += (net - rowNet).toDouble();
    credit.Net = net.toDouble();
    return credit;
}

} // namespace

LineBalance LoadLineBalance(db::Connection &connection, const QString &orNumber, const QString &revenueID,
                            const QString &itemID, const QString &chargeSlip)
{
    ReceiptLineBalanceReader receipts(connection);
    return LoadLineBalance(receipts, orNumber, revenueID, itemID, chargeSlip);
}

LineBalance LoadLineBalance(ReceiptLineBalanceReader &receipts, const QString &orNumber, const QString &revenueID,
                            const QString &itemID, const QString &chargeSlip)
{
    LineBalance balance;
    const std::optional<ReceiptLineBalance> line = receipts.LineOf(orNumber, revenueID, itemID, chargeSlip);
    if (!line)
        return balance;
    balance.Found = true;
    balance.Received = line->PaidQuantity;
    balance.Status = text::CStr(line->LeftQuantity());
    balance.LeftAmount = line->LeftAmount();
    return balance;
}

MemoCredit CellCredit(const ui::GridModel &lines, int row)
{
    return {CellAmount(lines, row, colAmount), CellAmount(lines, row, colDiscount),
            CellAmount(lines, row, colNetAmount)};
}

ShiftList LoadShiftList(db::Connection &connection)
{
    ShiftList list;
    db::Recordset rows =
        connection.OpenRecordset(QStringLiteral("select * from billing..tbCashShift Order by ShiftNum"));
    for (; !rows.EOF_(); rows.MoveNext()) {
        list.Numbers << rows.Text(QStringLiteral("Shiftnum"));
        list.Schedules << rows.Text(QStringLiteral("ShiftSched"));
    }
    rows.Close();
    return list;
}

QString LoadCashierShiftName(db::Connection &connection, const QString &employeeID)
{
    db::Recordset row =
        connection.OpenRecordset(QStringLiteral("Billing..spCash_GetShiftName ") + SqlQuote(text::Trim(employeeID)));
    const QString shift = row.EOF_() ? QString() : row.Text(QStringLiteral("Shift"));
    row.Close();
    return shift;
}

std::optional<ReceiptStatus> LoadReceiptStatus(db::Connection &connection, const QString &number)
{
    db::Recordset row = connection.OpenRecordset(QStringLiteral("billing..sp_Cash_LoadORNumber ") + SqlQuote(number));
    if (row.EOF_()) {
        row.Close();
        return std::nullopt;
    }
    ReceiptStatus header{row.Text(QStringLiteral("Status")), row.Text(QStringLiteral("PaymentFor")),
                         row.Text(QStringLiteral("PaymentFrom"))};
    row.Close();
    return header;
}

std::optional<AdviseHeader> LoadAdviseHeader(db::Connection &connection, const QString &number)
{
    db::Recordset row = connection.OpenRecordset(QStringLiteral("billing..sp_Cash_Load_CMNumber ") + SqlQuote(number));
    if (row.EOF_()) {
        row.Close();
        return std::nullopt;
    }
    AdviseHeader header{row.Text(QStringLiteral("RecordStatus")), row.Text(QStringLiteral("Payee")),
                        row.Text(QStringLiteral("RevenueID"))};
    row.Close();
    return header;
}

int LoadAdviseLines(db::Connection &connection, const QString &number, ui::GridModel &grid, AdviseLoad load)
{
    db::Recordset rows = connection.OpenRecordset(QStringLiteral("Billing..spCash_ORDetailCredit ") + SqlQuote(number) +
                                                  QStringLiteral(",''"));
    int count = 0;
    if (load == AdviseLoad::FirstIntoCurrentRow) {
        if (!rows.EOF_()) {
            const int row = grid.Row();
            FillRowFromAdvise(grid, row, rows);
            grid.SetRow(row);
            count = 1;
        }
        rows.Close();
        return count;
    }
    int row = 1;
    grid.SetRows(1);
    for (; !rows.EOF_(); rows.MoveNext(), ++row) {
        grid.SetRows(row + 1);
        for (int col = 0; col < grid.Cols(); ++col)
            grid.SetTextMatrix(row, col, QString());
        FillRowFromAdvise(grid, row, rows);
        ++count;
    }
    rows.Close();
    return count;
}

bool ReceiptNotCancelled(db::Connection &connection, const QString &number)
{
    return !HasRow(connection, QStringLiteral("Select * from Billing..tbCashOrMaster") +
                                   QStringLiteral(" where RefNum = ") + SqlQuote(number) +
                                   QStringLiteral(" and isnull(Status,'') = 'C'"));
}

bool AdviseReceiptNotCancelled(db::Connection &connection, const QString &number)
{
    return !HasRow(connection, QStringLiteral("Select * from Billing..tbCashOrMaster z ") +
                                   QStringLiteral(" left join Billing..tbCashCreditAdvise y") +
                                   QStringLiteral(" on z.RefNum = y.ORNumber") +
                                   QStringLiteral(" where y.AdviseNo = ") + SqlQuote(number) +
                                   QStringLiteral(" and isnull(z.Status,'') = 'C'"));
}

bool EmployeeExists(db::Connection &connection, const QString &employeeID)
{
    return HasRow(connection, QStringLiteral("Select * from Password..tbPasswordMain where EmployeeID = ") +
                                  SqlQuote(text::Trim(employeeID)));
}

QList<int> RowsToPost(const CreditMemoPosting &posting)
{
    const ui::GridModel &lines = *posting.Lines;
    QList<int> rows;
    if (RulesOf(posting.Variant).allRows) {
        for (int row = 1; row < lines.Rows(); ++row)
            if (!lines.TextMatrix(row, colORNumber).isEmpty())
                rows << row;
        return rows;
    }
    const int row = lines.Row();
    const QString orNumber = row >= 0 && row < lines.Rows() ? lines.TextMatrix(row, colORNumber) : QString();
    if (row >= 1 && !orNumber.isEmpty() && orNumber != QLatin1String("OR #"))
        rows << row;
    return rows;
}

MemoCounterRefused::MemoCounterRefused()
    : ui::Refusal(QStringLiteral("The credit memo number was taken by another workstation. Please process again."),
                  ui::vbCritical)
{}

QString TakeMemoNumber(db::Connection &connection, bool refundVoucher)
{
    const QString column = refundVoucher ? QStringLiteral("RVNumber") : QStringLiteral("CMNumber");
    db::Recordset row = connection.OpenRecordset(QStringLiteral("Select * from Billing..tbAssessmentNum"));
    if (row.EOF_()) {
        row.Close();
        throw db::DbError(0, QStringLiteral("tbAssessmentNum"),
                          QStringLiteral("The credit memo and refund voucher counters are missing."));
    }
    const qlonglong value = row.Value(column).toLongLong();
    row.Close();
    // Raised only from the value read: a counter that another workstation raised meanwhile is left alone.
    const long updated =
        connection.Execute(QStringLiteral("update Billing..tbAssessmentNum set ") + column + QStringLiteral(" = ") +
                           QString::number(value + 1) + QStringLiteral(" where ") + column + QStringLiteral(" = ") +
                           QString::number(value));
    if (updated < 1)
        throw MemoCounterRefused();
    return (refundVoucher ? QStringLiteral("RV") : QStringLiteral("CM")) + QString::number(value);
}

QString BuildProcessCMAdviseCommand(const CreditMemoPosting &posting, const ui::GridModel &lines, int row,
                                    const QString &memoNumber, const MemoCredit &credit,
                                    const std::optional<ItemPart> &item)
{
    const VariantRules &rules = RulesOf(posting.Variant);
    const WorkstationState &state = WorkstationState::Instance();
    auto cell = [&](int col) { return lines.TextMatrix(row, col); };
    auto q = [](const QString &value) { return SqlQuote(value); };
    QStringList values{
        q(cell(colRevenueID)),
        q(memoNumber),
        q(cell(colIDNum)),
        q(cell(colHospnum)),
        // What the patient paid for what comes back (the net), whichever button posts it.
        q(Plain(credit.Net)),
        q(CurrentUserEmployeeCode()),
        q(cell(colDrCr)),
        q(cell(colTransType)),
        q(cell(colARCode)),
        q(cell(colRoomID)),
        q(cell(colDiscRev)),
        q(text::CStr(ReportDate(cell(colReportDate)))),
        q(cell(colPxType)),
        q(cell(colItemID)),
        q(cell(colDocID)),
        q(cell(colChargeSlip)),
        q(cell(colTax)),
        q(cell(colPFTaken)),
        // Bare: the number the cell holds, never its text.
        Plain(text::ToDouble(cell(colVTax))),
        q(cell(colAcctNum)),
        q(cell(colCashIDNum)),
        q(cell(colUnused28)),
        Plain(item ? std::fabs(item->Quantity) : std::fabs(text::ToDouble(cell(colQtyRet)))),
        q(text::Format(state.ReceiptSeries.CollectionDate, QStringLiteral("mm/dd/yyyy"))),
        q(state.ReceiptSeries.CurrentShift),
        q(cell(colORNumber)),
    };
    if (rules.cashierAndShift) {
        values << q(text::Trim(posting.Collector)) << q(posting.ShiftCode);
        if (rules.grossValue29 && state.SiteSettings.ActivateCMNet == 1)
            values << q(Plain(credit.Gross));
    }
    QString command = QString::fromLatin1(rules.prefix);
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0) {
            const int after = i; // the number of the value before the separator
            const bool alone = after == 13 || after == 14 || after == 15 || after == 20 || after == 21 || after == 28;
            command += alone ? QStringLiteral(",") : QStringLiteral(", ");
        }
        command += values[i];
    }
    return command;
}

QString BuildNameMemoLineItemCommand(const QString &memoNumber, qint64 transID)
{
    return NameNewestGiveBackRow(QStringLiteral("Billing..tbCashCreditMemo"), QStringLiteral("LineID"),
                                 QStringLiteral("CMNumber"), memoNumber, transID);
}

QList<MemoItemPart> MemoItemParts(const ui::GridModel &lines, int row, const MemoCredit &credit,
                                  QList<ReceiptItemBalance> &items)
{
    if (items.isEmpty())
        return {};
    // The posted item the row was picked from: its key is the row's cash ID number.
    bool picked = false;
    const qint64 first = lines.TextMatrix(row, colCashIDNum).toLongLong(&picked);
    const double quantity = std::fabs(text::ToDouble(lines.TextMatrix(row, colQtyRet)));
    QList<ItemPart> parts = TakeOffLineItems(items, quantity, text::Currency(credit.Net), picked ? first : 0);
    if (parts.size() == 1)
        parts.first().Quantity = quantity;
    const QList<text::Currency> gross = ShareLikeParts(text::Currency(credit.Gross), parts);
    const QList<text::Currency> discount = ShareLikeParts(text::Currency(credit.Discount), parts);
    QList<MemoItemPart> shares;
    // A row of one item keeps its own figures; a row of several shares them.
    for (qsizetype n = 0; n < parts.size(); ++n)
        shares.append({parts[n], parts.size() == 1 ? credit
                                                   : MemoCredit{gross[n].toDouble(), discount[n].toDouble(),
                                                                parts[n].Amount.toDouble()}});
    return shares;
}

QString BuildPharmaCardStockCommand(const ui::GridModel &lines, int row, const QString &memoNumber,
                                    const MemoCredit &credit)
{
    const double net = std::fabs(credit.Net);
    const double discount = std::fabs(credit.Discount);
    const double quantity = std::fabs(text::ToDouble(lines.TextMatrix(row, colQtyRet)));
    return QStringLiteral("Billing..spCash_SaveTotbPharmaCardStockcard '', ") +
           SqlQuote(lines.TextMatrix(row, colItemID)) + QStringLiteral(", ") +
           SqlQuote(lines.TextMatrix(row, colORNumber)) + QStringLiteral(", ") + Plain(quantity) +
           QStringLiteral(", '', ") + Plain(net + discount) + QStringLiteral(", ") + Plain(discount) +
           QStringLiteral(", ") + Plain(net) + QStringLiteral(", 0, 'CM', ") + SqlQuote(memoNumber);
}

QString DepositReference(const QString &orNumber)
{
    QString reference = orNumber;
    return reference.replace(QStringLiteral("OR"), QStringLiteral("RP"), Qt::CaseSensitive);
}

QString BuildPostDepositToPatientCommand(const CreditMemoPosting &posting, const QString &reference, double credited,
                                         const QString &memoNumber)
{
    const QString admission = text::Trim(posting.PatientIDNum);
    PaymentDiscountValues values;
    values.PayorName = posting.PatientName;
    values.Amount = credited;
    values.EmployeeCode = CurrentUserEmployeeCode();
    values.RowType = QStringLiteral("C");
    values.CollectionDate =
        text::Format(WorkstationState::Instance().ReceiptSeries.CollectionDate, QStringLiteral("MM/dd/yyyy"));
    values.IDNumber = admission;
    values.TransCode = QStringLiteral("RP");
    values.PatientType = text::IsNumeric(admission) ? QStringLiteral("I") : QStringLiteral("O");
    values.ORNumber = reference;
    values.LineIDNum = admission;
    values.DoctorWithTax = QStringLiteral("N");
    values.DoctorOtherFlag = QStringLiteral("N");
    values.Value30 = memoNumber;
    values.DebitDepositPayment = false;
    return BuildSavePaymentDiscountCommand(values);
}

namespace {

// A memo line of the redeemed points that went back to a card with the memo's items: minus the points, under the
// redemption's code, the card as its item, so that the memo advises only the money of what it credits (its items
// less the points). No stock, no advise and no out-patient charge moves with it.
QString BuildRedeemedPointsMemoLine(const QString &memoNumber, const QString &receipt, const QString &idNum,
                                    const QString &hospnum, const PointsGivenBack &points,
                                    const CreditMemoPosting &posting)
{
    const WorkstationState &state = WorkstationState::Instance();
    const QString minus = Plain((-points.Points).toDouble());
    const QStringList values{
        SqlQuote(points.LoyaltyCode),
        SqlQuote(memoNumber),
        SqlQuote(idNum),
        SqlQuote(hospnum),
        minus,
        SqlQuote(CurrentUserEmployeeCode()),
        SqlQuote(points.CardNo),
        SqlQuote(points.LoyaltyCode),
        QStringLiteral("0"),
        SqlQuote(text::Format(state.ReceiptSeries.CollectionDate, QStringLiteral("MM/dd/yyyy"))),
        SqlQuote(state.ReceiptSeries.CurrentShift),
        SqlQuote(receipt),
        SqlQuote(text::Trim(posting.Collector)),
        SqlQuote(posting.ShiftCode),
        minus,
    };
    return QStringLiteral("INSERT INTO Billing..tbCashCreditMemo (LineID, RevenueID, CMNumber, IDNum, Hospnum, Amount, "
                          "UserID, ItemID, ChargeSlip, Quantity, CollectionDate, Shift, ORNumber, Collector, "
                          "ShiftCode, GrossAmount, TransDate) SELECT isnull(max(LineID), 0) + 1, ") +
           values.join(QStringLiteral(", ")) + QStringLiteral(", getdate() FROM Billing..tbCashCreditMemo");
}

// The sum of the lines written under the memo's number (the points lines count minus their points).
text::Currency MemoLinesTotal(db::Connection &connection, const QString &memoNumber)
{
    db::Recordset total = connection.OpenRecordset(
        QStringLiteral("select isnull(sum(Amount), 0) as Amount from BILLING..tbCashCreditMemo where CMNumber = ") +
        SqlQuote(memoNumber));
    const text::Currency amount =
        total.EOF_() ? text::Currency() : text::Currency::FromText(total.Text(QStringLiteral("Amount")));
    total.Close();
    return amount;
}

} // namespace

PostedMemo PostCreditMemoAdvise(const CreditMemoPosting &posting)
{
    const VariantRules &rules = RulesOf(posting.Variant);
    const WorkstationState &state = WorkstationState::Instance();
    const ui::GridModel &lines = *posting.Lines;
    const QList<int> rows = RowsToPost(posting);

    db::ConnectionPtr user = CurrentUserConnection();
    db::Connection &userConnection = user ? *user : SharedConnection();
    PostedMemo memo;

    db::ConnectionPtr connection = db::Connection::Open(SharedConnection().ConnectionString());
    {
        db::Transaction transaction(*connection);
        ReceiptLineBalanceReader receiptLines(*connection);
        const QHash<int, LineBalance> balances = CheckMemoStillOpen(*connection, posting, rows, receiptLines);
        // The items of each line as the memo's rows leave them, so that each row names the items it takes back.
        QHash<QString, QList<ReceiptItemBalance>> lineItems;
        // Taken once the checks have passed, so that a refused memo uses no number.
        memo.Number = TakeMemoNumber(userConnection, posting.RefundVoucher);
        QString reference;
        // What the memo credits of each receipt, to give back by the receipt's tenders.
        struct CreditedReceipt
        {
            QString Receipt;
            int Row = 0; // its first row of the memo, whose patient its points lines name
            QList<LoyaltyPartGivenBack> Parts;
        };
        QList<CreditedReceipt> credited;
        // What the rows posted so far took of each line.
        QHash<QString, std::pair<double, text::Currency>> taken;
        for (int row : rows) {
            auto cell = [&](int col) { return lines.TextMatrix(row, col); };
            const QString line = LineKey(lines, row);
            const MemoCredit credit = CreditOf(lines, row, balances.value(row), taken[line].first, taken[line].second);
            taken[line].first += text::ToDouble(cell(colQtyRet));
            taken[line].second += text::Currency(credit.Net);
            const QString revenueID = cell(colRevenueID);
            const QString location = GetRevenueLocationID(revenueID);
            const bool stock =
                !location.isEmpty() && !(rules.honoursDeductionOff && state.SiteSettings.ActivateCMDeductionOff == 1);
            if (stock) {
                StockCardValues card;
                if (rules.fixedStockRevenue && revenueID == QLatin1String("PH"))
                    card.RevenueID = QStringLiteral("PC");
                else if (rules.fixedStockRevenue && revenueID == QLatin1String("CS"))
                    card.RevenueID = QStringLiteral("CC");
                else
                    card.RevenueID = GetStockCardRevenueID(revenueID);
                card.ItemID = cell(colItemID);
                card.RefNum = memo.Number;
                const double quantity = text::ToDouble(cell(colQtyRet));
                card.Quantity = rules.negativeQuantity ? quantity * -1 : quantity;
                const double amount = rules.grossStockAmount ? credit.Gross : credit.Net;
                card.Amount = rules.negativeStockAmount ? amount * -1 : amount;
                card.EmployeeCode = CurrentUserEmployeeCode();
                card.LocationID = location;
                card.IDNum = QStringLiteral("CASH");
                card.WithDiscount = false;
                card.ChargeSlip = cell(colChargeSlip);
                card.DiscountAmount = 0;
                connection->Execute(BuildSaveToStockCardCommand(card));
                connection->Execute(BuildPharmaCardStockCommand(lines, row, memo.Number, credit));
            }
            if (!lineItems.contains(line)) {
                const std::optional<ReceiptLineBalance> balance =
                    receiptLines.LineOf(cell(colORNumber), revenueID, cell(colItemID), cell(colChargeSlip));
                lineItems.insert(line, balance ? balance->Items : QList<ReceiptItemBalance>());
            }
            const QList<MemoItemPart> parts = MemoItemParts(lines, row, credit, lineItems[line]);
            if (parts.isEmpty())
                connection->Execute(BuildProcessCMAdviseCommand(posting, lines, row, memo.Number, credit));
            // One memo line per posted item the row takes back, each naming its item.
            for (const MemoItemPart &part : parts) {
                connection->Execute(
                    BuildProcessCMAdviseCommand(posting, lines, row, memo.Number, part.Credit, part.Item));
                if (part.Item.TransID != 0)
                    connection->Execute(BuildNameMemoLineItemCommand(memo.Number, part.Item.TransID));
            }
            const double discount = credit.Discount;
            if (rules.opdSlip && discount != 0) {
                OPDTransSlipValues slip;
                slip.TransCode = cell(colDiscRev);
                slip.ORNumber = memo.Number;
                slip.Quantity = 0;
                slip.PayorName = posting.ReceivedFrom;
                slip.Amount = discount;
                slip.EmployeeCode = CurrentUserEmployeeCode();
                slip.CollectionDate = ReportDate(cell(colReportDate)).date();
                slip.AccountCode = cell(colChargeSlip);
                slip.Flag = 0;
                slip.Reference = cell(colORNumber);
                slip.PaymentKind = QStringLiteral("C");
                slip.DoctorOtherFlag = QStringLiteral("N");
                slip.NetAmount = 0;
                slip.InPatient = false;
                slip.DebitDepositPayment = false;
                connection->Execute(BuildSaveOPDTransSlipCommand(slip));
            }
            memo.Credited += credit.Net;
            reference = DepositReference(cell(colORNumber));
            const QString receipt = cell(colORNumber);
            auto of = std::find_if(credited.begin(), credited.end(), [&](const auto &entry) {
                return entry.Receipt.compare(receipt, Qt::CaseInsensitive) == 0;
            });
            if (of == credited.end()) {
                credited.append({receipt, row, {}});
                of = credited.end() - 1;
            }
            // Each item the row takes back, named, so that it takes back what it earned.
            if (parts.isEmpty())
                of->Parts.append({cell(colChargeSlip), text::Currency(credit.Net)});
            for (const MemoItemPart &part : parts)
                of->Parts.append({cell(colChargeSlip), text::Currency(part.Credit.Net), part.Item.TransID});
        }
        // The memo's lines go back by their receipts' tenders: the points a receipt redeemed first, back to the cards
        // (with the points the lines earned), each as a memo line of minus its points; the memo advises the rest.
        for (const CreditedReceipt &of : std::as_const(credited)) {
            const TenderGivenBack given =
                GiveBackByTender(*connection, of.Receipt, of.Parts, CurrentUserEmployeeCode());
            for (const PointsGivenBack &points : given.Points) {
                connection->Execute(BuildRedeemedPointsMemoLine(memo.Number, of.Receipt,
                                                                lines.TextMatrix(of.Row, colIDNum),
                                                                lines.TextMatrix(of.Row, colHospnum), points, posting));
                memo.Credited -= points.Points.toDouble();
            }
            memo.Given.AddCardMoves(given);
        }
        // The money the memo pays, as its lines say it: what its voucher (or the deposit) advises.
        memo.Given.Money = MemoLinesTotal(*connection, memo.Number);
        // In the posting's transaction: a memo that fails leaves no deposit behind, and the reverse.
        if (rules.depositLine)
            connection->Execute(BuildPostDepositToPatientCommand(posting, reference, memo.Credited, memo.Number));
        transaction.Commit();
    }
    connection->Close();
    return memo;
}

MemoReport CreditMemoReport(bool refundVoucher, bool orMode, const QString &memoNumber)
{
    const WorkstationState &state = WorkstationState::Instance();
    const int kind = orMode ? 2 : 1;
    MemoReport report;
    if (refundVoucher) {
        report.Path = state.ReportFolder + QStringLiteral("\\RefundVoucher.rpt");
        report.Values = {memoNumber, kind, state.SiteSettings.HospitalName, state.SiteSettings.HospitalAddress};
        report.Caption = QStringLiteral("Refund Voucher");
    } else {
        report.Path = state.ReportFolder + QStringLiteral("\\CreditMemo.rpt");
        report.Values = {memoNumber, kind, QString(), state.SiteSettings.HospitalName,
                         state.SiteSettings.HospitalAddress};
        report.Caption = QStringLiteral("Credit Memo");
    }
    return report;
}
