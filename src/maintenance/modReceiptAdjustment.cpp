#include "maintenance/modReceiptAdjustment.h"

#include "main/StockCard.h"
#include "main/StoredProcs.h"
#include "main/WorkstationState.h"
#include "main/clsMain.h"
#include "main/modDepositsLeft.h"
#include "main/modLockedReads.h"
#include "main/modLoyaltyPoints.h"
#include "main/modMoneyBack.h"
#include "main/modReceiptLineBalance.h"
#include "maintenance/modReceiptCancellation.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowQueries.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/GridHelpers.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MsgBox.h"
#include "printing/clsOfficialReceipt.h"
#include "printing/clsReceiptDetails.h"

#include <QList>

#include <algorithm>

using db::Recordset;
using db::SqlQuote;
using text::Currency;

namespace adjustment {

namespace C = RefundCol;

void PrepareRefundGrid(ui::GridModel &grid)
{
    grid.Clear();
    grid.SetRows(2);
    grid.SetCols(C::Count);
    const char *headings[] = {"", "Charge Slip", "Description", "Amount", "Discount", "Net Amount"};
    const int widths[] = {200, 1500, 3500, 1500, 1500, 1500};
    for (int col = 0; col < C::Count; ++col) {
        grid.SetTextMatrix(0, col, col < 6 ? QString::fromLatin1(headings[col]) : QString());
        grid.SetColWidth(col, col < 6 ? widths[col] : 0);
    }
}

QString RefundReceiptNumberOf(const QString &typed)
{
    if (text::IsNumeric(typed))
        return QStringLiteral("OR") + text::Format(text::ToDouble(typed), QStringLiteral("0000000"));
    return typed;
}

ReceiptCheck JudgeRefundReceipt(const QString &number, bool onFile, const QString &status, const QString &userID,
                                const QString &cutOffDate)
{
    ReceiptCheck check;
    check.Number = number;
    const WorkstationState &state = WorkstationState::Instance();
    if (!onFile) {
        check.Result = ReceiptCheck::NotOnFile;
        check.Message = QStringLiteral("The receipt is not on file.");
        check.Icon = ui::vbExclamation;
    } else if (LockedReceipt{status, {}, {}}.Closed()) {
        check.Result = ReceiptCheck::Cancelled;
        check.Message = number + QStringLiteral(" is already cancelled.");
        check.Icon = ui::vbExclamation;
    } else if (userID != CurrentUserEmployeeCode()) {
        check.Result = ReceiptCheck::NotOwn;
        check.Message = QStringLiteral("You are only allowed to adjust your own receipts.");
        check.Icon = ui::vbInformation;
    } else if (text::Format(cutOffDate, QStringLiteral("mm/dd/yyyy")) !=
               text::Format(state.ReceiptSeries.CollectionDate, QStringLiteral("mm/dd/yyyy"))) {
        check.Result = ReceiptCheck::Reported;
        check.Message = QStringLiteral("The receipt is already reported.");
        check.Icon = ui::vbInformation;
    } else {
        check.Result = ReceiptCheck::Accepted;
    }
    return check;
}

ReceiptCheck CheckRefundReceipt(clsOfficialReceipt &receipt, const QString &typed)
{
    if (typed.isEmpty())
        return {};
    const QString number = RefundReceiptNumberOf(typed);
    // Read with the number the receipt is looked up by, so that the posting's pay mode is this receipt's.
    const QString payMode = clsMain::Shared().GetPayMentMode(number);
    receipt.RetrieveReceipt(number);
    ReceiptCheck check =
        JudgeRefundReceipt(number, !receipt.RefNum.isEmpty(), receipt.Status, receipt.UserID, receipt.CutOffDate);
    check.PayMode = payMode;
    return check;
}

bool ItemNotYetListed(const ui::GridModel &grid, const QString &assessID)
{
    return !ui::GridHasDuplicate(grid, C::AssessID, assessID, 1);
}

void FillRefundRow(ui::GridModel &grid, int row, const clsReceiptDetails &line)
{
    const QStringList cells = {line.ChargeSlip,
                               line.ExamName,
                               text::FormatNumber(line.Amount),
                               text::FormatNumber(line.DiscountAmount),
                               text::FormatNumber(line.NetAmount),
                               line.AssessID,
                               line.RevenueID,
                               line.ItemID,
                               line.DiscountType,
                               line.IDNum,
                               text::CStr(double(line.Quantity)),
                               line.SourceID,
                               line.RequestDocID,
                               line.ReferenceCode,
                               line.LocationID};
    for (int col = C::ChargeSlip; col < C::Count; ++col)
        grid.SetTextMatrix(row, col, cells[col - 1]);
}

Currency ComputeRefundTotal(const ui::GridModel &grid)
{
    Currency total;
    for (int row = 1; row < grid.Rows(); ++row) {
        const QString net = grid.TextMatrix(row, C::NetAmount);
        if (!grid.TextMatrix(row, C::ChargeSlip).isEmpty() && text::IsNumeric(net))
            total += Currency::FromText(net);
    }
    return total;
}

void RemoveLine(ui::GridModel &grid)
{
    const int row = grid.Row();
    if (row == grid.Rows() - 1) {
        for (int col = C::ChargeSlip; col < C::Count; ++col)
            grid.SetTextMatrix(row, col, QString());
    } else if (row >= 1) {
        grid.RemoveItem(row);
    }
}

bool HasRefundItems(const ui::GridModel &grid)
{
    for (int row = 1; row < grid.Rows(); ++row) {
        if (!grid.TextMatrix(row, C::ChargeSlip).isEmpty())
            return true;
    }
    return false;
}

namespace {

// One charge slip's refunded items, in the order the slips are first met.
struct ChargeSlipRefund
{
    QString ChargeSlip;
    Currency Amount;
    Currency Discount;
    Currency NetAmount;
    QString IDNum;
    QString DiscountType;
    QString ReferenceCode;
};

QString AdjustedPatientKindOf(const QString &idNum)
{
    return text::IsNumeric(idNum) ? QStringLiteral("I") : QStringLiteral("O");
}

QString Fixed2(Currency value)
{
    return text::Format(value, QStringLiteral("0.00"));
}

// The values every payment line of the refund shares.
PaymentDiscountValues PaymentLine(const RefundPosting &posting)
{
    PaymentDiscountValues v;
    v.PayorName = posting.PaymentFrom;
    v.EmployeeCode = CurrentUserEmployeeCode();
    v.CollectionDate =
        text::Format(WorkstationState::Instance().ReceiptSeries.CollectionDate, QStringLiteral("MM/dd/yyyy"));
    v.IDNumber = QStringLiteral("CASH");
    v.PaymentKind = posting.PayMode;
    v.DoctorWithTax = QStringLiteral("N");
    v.DoctorOtherFlag = QStringLiteral("N");
    v.DebitDepositPayment = false;
    return v;
}

} // namespace

namespace {

// Names the posted item a refund's row just written gives back: the receipt's newest cash transaction, or the
// newest payment line under its "AS" number (each written by this posting, under the receipt's lock).
QString NameCashRowItem(const QString &number, qint64 transID)
{
    return NameNewestGiveBackRow(QStringLiteral("BILLING..tbCashTrans"), QStringLiteral("TransID"),
                                 QStringLiteral("RefNum"), number, transID);
}

QString NamePaymentLineItem(const QString &asNumber, qint64 transID)
{
    return NameNewestGiveBackRow(QStringLiteral("BILLING..tbCashPaymentDiscount"), QStringLiteral("PaymentID"),
                                 QStringLiteral("RefNum"), asNumber, transID);
}

} // namespace

QStringList RefundCommands(const RefundPosting &posting, Currency inPoints, const RefundItemParts &itemParts)
{
    const ui::GridModel &grid = *posting.Items;
    const QString number = posting.Number;
    const QString asNumber = RefundLineNumber(number);
    const QString employee = CurrentUserEmployeeCode();

    QStringList commands;
    QList<ChargeSlipRefund> slips;
    for (int row = 1; row < grid.Rows(); ++row) {
        const auto cell = [&](int col) { return grid.TextMatrix(row, col); };
        if (cell(C::ChargeSlip).isEmpty())
            continue;
        const Currency amount = Currency::FromText(cell(C::Amount));
        const Currency minusAmount = -amount;
        const float minusQuantity = float(text::ToDouble(cell(C::Quantity))) * -1;
        const Currency discount = Currency::FromText(cell(C::Discount));
        const Currency minusNet(text::ToDouble(cell(C::NetAmount)) * -1);
        const QString revenueID = cell(C::RevenueID);
        const QString idNum = cell(C::IDNum);
        QString discountType = cell(C::DiscountType);
        const bool cashPayor = idNum == QLatin1String("CASH");

        StockCardValues card;
        card.RevenueID = revenueID;
        card.ItemID = cell(C::ItemID);
        card.Quantity = minusQuantity;
        card.EmployeeCode = employee;
        card.LocationID = cell(C::LocationID);
        card.DiscCode = discountType;
        card.ChargeSlip = cell(C::ChargeSlip);

        if (cashPayor) {
            CashTransValues item;
            item.RevenueID = revenueID;
            item.ORNumber = number;
            item.Amount = minusAmount;
            item.Quantity = minusQuantity;
            item.EmployeeCode = employee;
            item.ItemID = cell(C::ItemID);
            item.DepartmentID = cell(C::SourceID);
            item.RequestDocID = cell(C::RequestDocID);
            item.AssessID = cell(C::AssessID);
            item.AccountCode = cell(C::ReferenceCode);
            item.DiscCode = discountType;
            item.NetAmount = minusNet;
            const QList<ItemPart> parts = itemParts.value(row);
            if (parts.isEmpty()) {
                commands << BuildSaveToCashTransCommand(item);
            } else {
                // One row per item it takes back, each naming its item; together they are the row's figures.
                const QList<Currency> amounts = ShareLikeParts(minusAmount, parts);
                for (qsizetype n = 0; n < parts.size(); ++n) {
                    CashTransValues part = item;
                    part.Amount = amounts[n];
                    part.Quantity = parts.size() == 1 ? minusQuantity : float(-parts[n].Quantity);
                    part.NetAmount = -parts[n].Amount;
                    commands << BuildSaveToCashTransCommand(part);
                    if (parts[n].TransID != 0)
                        commands << NameCashRowItem(number, parts[n].TransID);
                }
            }
            if (!card.LocationID.isEmpty()) {
                card.RefNum = number;
                card.Amount = minusNet.toDouble();
                card.IDNum = QStringLiteral("CASH");
                card.WithDiscount = false;
                card.DiscountAmount = discount.toDouble();
                commands << BuildSaveToStockCardCommand(card);
            }
            if (discount != Currency()) {
                // A discount without a type is taken back as a senior citizen's, and its slip keeps that type.
                if (discountType.isEmpty())
                    discountType = QStringLiteral("SE");
                CashTransValues less;
                less.RevenueID = discountType;
                less.ORNumber = number;
                less.Amount = discount;
                less.EmployeeCode = employee;
                less.DepartmentID = cell(C::SourceID);
                less.RequestDocID = cell(C::RequestDocID);
                less.AssessID = cell(C::AssessID);
                less.AccountCode = cell(C::ReferenceCode);
                commands << BuildSaveToCashTransCommand(less);
            }
        } else {
            PaymentDiscountValues line = PaymentLine(posting);
            line.Amount = minusAmount.toDouble();
            line.RowType = revenueID == QLatin1String("MD") ? QStringLiteral("P") : QStringLiteral("D");
            line.TransCode = revenueID;
            line.ItemID = cell(C::ItemID);
            line.PatientType = AdjustedPatientKindOf(idNum);
            line.ORNumber = asNumber;
            line.Reference = cell(C::ChargeSlip);
            line.Quantity = minusQuantity;
            line.Value20 = discountType;
            line.ItemAmount = minusNet;
            line.LineIDNum = idNum;
            const QList<ItemPart> parts = itemParts.value(row);
            if (parts.isEmpty()) {
                commands << BuildSavePaymentDiscountCommand(line);
            } else {
                const QList<Currency> amounts = ShareLikeParts(minusAmount, parts);
                for (qsizetype n = 0; n < parts.size(); ++n) {
                    PaymentDiscountValues part = line;
                    part.Amount = amounts[n].toDouble();
                    part.Quantity = parts.size() == 1 ? double(minusQuantity) : -parts[n].Quantity;
                    part.ItemAmount = -parts[n].Amount;
                    commands << BuildSavePaymentDiscountCommand(part);
                    if (parts[n].TransID != 0)
                        commands << NamePaymentLineItem(asNumber, parts[n].TransID);
                }
            }
            if (!card.LocationID.isEmpty()) {
                card.RefNum = asNumber;
                card.Amount = minusAmount.toDouble();
                card.IDNum = idNum;
                card.WithDiscount = discount != Currency();
                card.DiscountAmount = 0;
                commands << BuildSaveToStockCardCommand(card);
            }
        }

        const QString chargeSlip = cell(C::ChargeSlip);
        auto slip = std::find_if(slips.begin(), slips.end(),
                                 [&](const ChargeSlipRefund &s) { return s.ChargeSlip == chargeSlip; });
        if (slip == slips.end()) {
            slips.append({chargeSlip, amount, discount, Currency(text::ToDouble(cell(C::NetAmount))), idNum,
                          discountType, cell(C::ReferenceCode)});
        } else {
            slip->Amount += amount;
            slip->Discount += discount;
            slip->NetAmount += Currency(text::ToDouble(cell(C::NetAmount)));
        }

        commands << QStringLiteral("BILLING..spCash_RevokePaidItem ") + SqlQuote(cell(C::AssessID)) + QLatin1Char(',') +
                        SqlQuote(number);
    }

    Currency netTotal;
    for (const ChargeSlipRefund &slip : slips) {
        // A slip whose items sum to nothing is left alone.
        if (slip.Amount == Currency())
            continue;
        commands << QStringLiteral("BILLING..spCash_DeductChargeSlips ") +
                        QStringList{SqlQuote(number), SqlQuote(slip.ChargeSlip), SqlQuote(Fixed2(slip.Amount)),
                                    SqlQuote(Fixed2(slip.Discount)), SqlQuote(Fixed2(slip.NetAmount))}
                            .join(QLatin1Char(','));
        if (slip.IDNum != QLatin1String("CASH")) {
            PaymentDiscountValues a = PaymentLine(posting);
            a.AccountCode = slip.ReferenceCode;
            a.ORNumber = number;
            a.Reference = slip.ChargeSlip;
            PaymentDiscountValues b = a;
            PaymentDiscountValues c = a;
            a.Amount = (-slip.NetAmount).toDouble();
            a.RowType = QStringLiteral("C");
            a.TransCode = QStringLiteral("CB");
            a.PatientType = AdjustedPatientKindOf(slip.IDNum);
            a.LineIDNum = slip.IDNum;
            b.Amount = slip.Discount.toDouble();
            b.RowType = QStringLiteral("D");
            b.TransCode = slip.DiscountType;
            b.PatientType = AdjustedPatientKindOf(slip.IDNum);
            b.LineIDNum = slip.IDNum;
            c.Amount = (-slip.Discount).toDouble();
            c.RowType = QStringLiteral("D");
            c.TransCode = QStringLiteral("IN");
            c.PatientType = QStringLiteral("O");
            c.LineIDNum = QStringLiteral("CASH");
            commands << BuildSavePaymentDiscountCommand(a) << BuildSavePaymentDiscountCommand(b)
                     << BuildSavePaymentDiscountCommand(c);
        }
        netTotal += slip.NetAmount;
    }
    commands << QStringLiteral("BILLING..spCash_DeductORMaster ") + SqlQuote(number) + QLatin1Char(',') +
                    SqlQuote(Fixed2(netTotal - inPoints));
    return commands;
}

namespace {

using db::CountOf;

const char *const ItemAlreadyListed = "This item is already entered for refund. Please select another.";

// The receipt's cash transactions of an item without an assessment key (revenue code and item), reversals left out.
QString KeylessItemTransactions(const QString &number, const QString &revenueID, const QString &itemID)
{
    return QStringLiteral(" from BILLING..tbCashTrans t where t.RefNum = ") + SqlQuote(number) +
           QStringLiteral(" and isnull(t.AssessID, '') = '' and isnull(t.RevenueID, '') = ") + SqlQuote(revenueID) +
           QStringLiteral(" and isnull(t.ItemID, '') = ") + SqlQuote(itemID) +
           QStringLiteral(" and isnull(t.IsReversal, 0) = 0");
}

// What is left to refund of an item that carries no assessment key: the quantity of the receipt's lines of the
// item (not reversed) less what earlier refunds took back.
double QuantityLeftWithoutKey(db::Connection &connection, const QString &number, const QString &revenueID,
                              const QString &itemID)
{
    Recordset rs = connection.OpenRecordset(
        QStringLiteral("select isnull(sum(t.Quantity), 0) as Issued") +
        KeylessItemTransactions(number, revenueID, itemID) +
        QStringLiteral(" and t.Quantity > 0 and not exists (select 1 from BILLING..tbCashTrans r where r.ReversedID = "
                       "t.TransID)"));
    const double issued = text::ToDouble(rs.Text(QStringLiteral("Issued")));
    rs.Close();
    return issued - QuantityRefundedWithoutKey(connection, number, revenueID, itemID);
}

// The items' gross amounts, by the charge slip each lowers the receipt's line record of, as the deposits' check takes
// them.
QList<PaymentGivenBack> PaymentsRefunded(const ui::GridModel &grid)
{
    QList<PaymentGivenBack> refunded;
    for (int row = 1; row < grid.Rows(); ++row) {
        if (!grid.TextMatrix(row, C::ChargeSlip).isEmpty())
            refunded.append({grid.TextMatrix(row, C::ChargeSlip), Currency::FromText(grid.TextMatrix(row, C::Amount))});
    }
    return refunded;
}

// The receipt and its items read again in the posting's transaction, the receipt under the update lock: a
// receipt cancelled, reported or gone since it was loaded, an item refunded or adjusted meanwhile (here or at
// another workstation), or an item that a credit memo has taken back, refuses the refund with its check's
// message before anything is written.
QList<ReceiptLineBalance> CheckRefundStillOpen(db::Connection &connection, const RefundPosting &posting)
{
    const QString number = posting.Number;
    // Whether the receipt may give money back at all (main/modMoneyBack.h), each bar worded as the receipt check
    // words it; then the check's own refusals of the receipt read under the lock.
    const auto refusalOf = [](const ReceiptCheck &check) {
        return PostingRefused{check.Message, check.Icon, QString()};
    };
    const std::optional<LockedReceipt> receipt =
        RequireMoneyBack(connection, number, MoneyGoingBack::Lines(PaymentsRefunded(*posting.Items)), QString(),
                         [&](MoneyBackBar bar) -> std::optional<PostingRefused> {
                             switch (bar) {
                             case MoneyBackBar::NotOnFile:
                                 return refusalOf(JudgeRefundReceipt(number, false, QString(), QString(), QString()));
                             case MoneyBackBar::Cancelled:
                                 return refusalOf(JudgeRefundReceipt(number, true, QStringLiteral("C"), {}, {}));
                             case MoneyBackBar::TemporaryReceiptClosed:
                                 return refusalOf(JudgeRefundReceipt(number, true, QStringLiteral("P"), {}, {}));
                             }
                             return std::nullopt;
                         });
    const ReceiptCheck check =
        JudgeRefundReceipt(number, true, receipt->Status, receipt->UserID, Recordset::ValueText(receipt->CutOffDate));
    if (check.Result != ReceiptCheck::Accepted)
        throw refusalOf(check);

    const ui::GridModel &grid = *posting.Items;
    // What is left of the receipt's lines, read once for all its rows, under the lock taken above.
    const QList<ReceiptLineBalance> balances = ReceiptLineBalances(connection, number);
    // The quantities this posting takes back of each item without an assessment key, by revenue code and item.
    QList<std::pair<QStringList, double>> withoutKey;
    for (int row = 1; row < grid.Rows(); ++row) {
        if (grid.TextMatrix(row, C::ChargeSlip).isEmpty())
            continue;
        const QString assessID = grid.TextMatrix(row, C::AssessID);
        if (assessID.isEmpty()) {
            const double quantity = text::ToDouble(grid.TextMatrix(row, C::Quantity));
            // A line without a quantity leaves nothing to count its refunds by: refused rather than refunded
            // again and again.
            if (quantity <= 0)
                throw PostingRefused{QLatin1String(ItemAlreadyListed), ui::vbInformation, QString()};
            const QStringList item{grid.TextMatrix(row, C::RevenueID), grid.TextMatrix(row, C::ItemID)};
            auto listed = std::find_if(withoutKey.begin(), withoutKey.end(),
                                       [&](const auto &entry) { return entry.first == item; });
            if (listed == withoutKey.end())
                withoutKey.append({item, quantity});
            else
                listed->second += quantity;
        } else {
            // An item adjusted or credited since it was listed is refused in words that say so.
            const QString returned =
                ItemReturnedRefusal(connection, number, balances, grid.TextMatrix(row, C::RevenueID),
                                    grid.TextMatrix(row, C::ItemID), grid.TextMatrix(row, C::ChargeSlip), assessID);
            if (!returned.isEmpty())
                throw PostingRefused{returned, ui::vbExclamation, QString()};
            const int open = CountOf(
                connection,
                QStringLiteral("select count(*) from BILLING..tbCashTrans t where t.RefNum = ") + SqlQuote(number) +
                    QStringLiteral(" and t.AssessID = ") + SqlQuote(assessID) +
                    QStringLiteral(" and isnull(t.IsReversal, 0) = 0 and isnull(t.Refunded, 0) = 0 and not exists "
                                   "(select 1 from BILLING..tbCashTrans r where r.ReversedID = t.TransID)"));
            if (open == 0)
                throw PostingRefused{QLatin1String(ItemAlreadyListed), ui::vbInformation, QString()};
        }
        if (assessID.isEmpty() &&
            ItemCreditedOrReversed(connection, number, balances, grid.TextMatrix(row, C::RevenueID),
                                   grid.TextMatrix(row, C::ItemID), grid.TextMatrix(row, C::ChargeSlip)))
            throw PostingRefused{AlreadyReturnedMessage(number), ui::vbExclamation, QString()};
    }
    // Quantities are whole or few-decimal counts kept as floating point: a trace of rounding is no quantity.
    constexpr double roundingTrace = 1e-6;
    for (const auto &[item, quantity] : withoutKey) {
        if (quantity > QuantityLeftWithoutKey(connection, number, item[0], item[1]) + roundingTrace)
            throw PostingRefused{QLatin1String(ItemAlreadyListed), ui::vbInformation, QString()};
    }
    return balances;
}

} // namespace

bool ItemCreditedOrReversed(db::Connection &connection, const QString &number, const QString &revenueID,
                            const QString &itemID, const QString &chargeSlip)
{
    return ItemCreditedOrReversed(connection, number, ReceiptLineBalances(connection, number), revenueID, itemID,
                                  chargeSlip);
}

bool ItemCreditedOrReversed(db::Connection &connection, const QString &number,
                            const QList<ReceiptLineBalance> &balances, const QString &revenueID, const QString &itemID,
                            const QString &chargeSlip)
{
    if (IsCreditMemoOrRefunded(connection, number, itemID))
        return true;
    const std::optional<ReceiptLineBalance> line = LineBalanceOf(balances, revenueID, itemID, chargeSlip);
    return line && line->CreditedOrReversed();
}

QString ItemReturnedRefusal(db::Connection &connection, const QString &number,
                            const QList<ReceiptLineBalance> &balances, const QString &revenueID, const QString &itemID,
                            const QString &chargeSlip, const QString &assessID)
{
    const std::optional<ReceiptLineBalance> line = LineBalanceOf(balances, revenueID, itemID, chargeSlip);
    const std::optional<ReceiptItemBalance> item = ItemBalanceOfKey(balances, assessID);
    if (line && item && line->TransIDs.contains(item->TransID)) {
        if (item->Reversed())
            return ItemAdjustedMessage(number, itemID);
        if (item->Revoked)
            return QString();
        if (item->AnythingReturned())
            return AlreadyReturnedMessage(number);
        // The receipt's memo lines of the item are taken off its items; a memo of the item that they do not hold
        // (no memo line of the line at all) still bars it.
        if (line->CreditedQuantity <= 0 && line->CreditedAmount == Currency() &&
            IsCreditMemoOrRefunded(connection, number, itemID))
            return AlreadyReturnedMessage(number);
        return QString();
    }
    return ItemCreditedOrReversed(connection, number, balances, revenueID, itemID, chargeSlip)
               ? AlreadyReturnedMessage(number)
               : QString();
}

QString ItemAdjustedMessage(const QString &number, const QString &itemID)
{
    return QStringLiteral("The item ") + itemID + QStringLiteral(" of ") + number +
           QStringLiteral(" is already adjusted.");
}

RefundItemParts RefundedItems(const ui::GridModel &grid, const QList<ReceiptLineBalance> &balances)
{
    RefundItemParts parts;
    // The items of each line as this posting leaves them, so that two rows of one line take off what is left.
    QHash<QString, QList<ReceiptItemBalance>> keyless;
    for (int row = 1; row < grid.Rows(); ++row) {
        const auto cell = [&](int col) { return grid.TextMatrix(row, col); };
        if (cell(C::ChargeSlip).isEmpty())
            continue;
        const double quantity = text::ToDouble(cell(C::Quantity));
        const Currency net(text::ToDouble(cell(C::NetAmount)));
        const std::optional<ReceiptLineBalance> line =
            LineBalanceOf(balances, cell(C::RevenueID), cell(C::ItemID), cell(C::ChargeSlip));
        if (!line)
            continue;
        const std::optional<ReceiptItemBalance> keyed = ItemBalanceOfKey(balances, cell(C::AssessID));
        if (keyed && line->TransIDs.contains(keyed->TransID)) {
            parts.insert(row, {{keyed->TransID, quantity, net}});
            continue;
        }
        // An item without a key is refunded off the line's keyless items in the order posted, as the balance
        // counts it.
        const QString key = QStringList{line->RevenueID, line->ItemID, line->ChargeSlip}.join(QLatin1Char('\x1f'));
        if (!keyless.contains(key)) {
            QList<ReceiptItemBalance> items;
            for (const ReceiptItemBalance &item : line->Items) {
                if (item.AssessID.isEmpty() && !item.Reversed())
                    items << item;
            }
            keyless.insert(key, items);
        }
        QList<ReceiptItemBalance> &items = keyless[key];
        if (!items.isEmpty())
            parts.insert(row, TakeOffLineItems(items, quantity, net, 0, &PaidAndReturned::RefundedQuantity,
                                               &PaidAndReturned::RefundedAmount));
    }
    return parts;
}

namespace {

// The receipt's recorded amount: what the day counts as its money.
Currency ReceiptAmountOnFile(db::Connection &connection, const QString &number)
{
    Recordset row = connection.OpenRecordset(
        QStringLiteral("select isnull(Amount, 0) as Amount from BILLING..tbCashORMaster where RefNum = ") +
        SqlQuote(number));
    const Currency amount = row.EOF_() ? Currency() : Currency::FromText(row.Text(QStringLiteral("Amount")));
    row.Close();
    return amount;
}

} // namespace

QString PostRefund(const RefundPosting &posting, TenderGivenBack *givenBack)
{
    if (!posting.Items || !HasRefundItems(*posting.Items))
        return QLatin1String(NoItems);
    db::Connection &connection = SharedConnection();
    db::Transaction transaction(connection);
    const QList<ReceiptLineBalance> balances = CheckRefundStillOpen(connection, posting);
    // The items go back by the receipt's tenders: the points it redeemed first, back to the cards (with the points
    // the items earned), and only the rest as money off the receipt's total.
    // Each item given back is named, so that it takes back what it earned.
    QList<LoyaltyPartGivenBack> parts;
    const ui::GridModel &grid = *posting.Items;
    const RefundItemParts items = RefundedItems(grid, balances);
    for (int row = 1; row < grid.Rows(); ++row) {
        const QString chargeSlip = grid.TextMatrix(row, C::ChargeSlip);
        if (chargeSlip.isEmpty())
            continue;
        if (!items.contains(row)) {
            parts.append({chargeSlip, Currency(text::ToDouble(grid.TextMatrix(row, C::NetAmount)))});
            continue;
        }
        for (const ItemPart &item : items.value(row))
            parts.append({chargeSlip, item.Amount, item.TransID});
    }
    TenderGivenBack given = GiveBackByTender(connection, posting.Number, parts, CurrentUserEmployeeCode());
    const Currency before = ReceiptAmountOnFile(connection, posting.Number);
    // Built inside the transaction: the stock-card revenue look-ups are part of the posting's reads.
    // Each row written names the posted item it takes back.
    for (const QString &command : RefundCommands(posting, given.PointsTotal(), items))
        connection.Execute(command);
    // The money handed over is what the refund took off the receipt's amount, which the day gives back in cash.
    given.Money = before - ReceiptAmountOnFile(connection, posting.Number);
    transaction.Commit();
    if (givenBack)
        *givenBack = given;
    return QString();
}

} // namespace adjustment
