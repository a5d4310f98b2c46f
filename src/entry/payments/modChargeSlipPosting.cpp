/*
 * Posts one charge-slip line of a receipt. It walks the whole item grid for the items whose slip
 * reference matches the line, adds a print line for each, and folds each amount into payment
 * totals keyed by transaction code and item code. Those totals live in the save's notes and are
 * reset at the start of each call. Then come the line's discount pair, one row per non-zero total,
 * and finally the slip's paid mark. CommonValues fills the fields every row shares, and
 * AccumulateDiscount merges amounts into the totals, so the rows written depend on the order items
 * were folded in.
 */
#include "entry/payments/modChargeSlipPosting.h"

#include "entry/payments/PaymentPostingPolicy.h"
#include "entry/payments/PaymentRows.h"
#include "entry/payments/PostingSteps.h"
#include "entry/save/SaveHooks.h"
#include "entry/window/ReceiptToSave.h"
#include "main/StoredProcs.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/modPrintBuffer.h"

using text::Currency;

namespace {

namespace I = ReceiptLineItemCol;

// Transaction code of the total that gathers hospital items and the discount; "FP" below keys one
// total per professional-fee item code.
const QString kPY = QStringLiteral("PY");
const QString kFP = QStringLiteral("FP");

// The values every row of the line shares.
PaymentDiscountValues CommonValues(ReceiptPosting &posting, const PaymentPostingPolicy &policy,
                                   const payments::LineCells &line, const QString &receiptNumber)
{
    // Each call builds a fresh value set, so the caller's changes to one row (amount, row type,
    // account, ID, transaction code) never carry into the next.
    PaymentDiscountValues v;
    v.PayorName = posting.Receipt.PayorName;
    v.EmployeeCode = PostingUserCode(policy, posting.Workstation);
    v.CheckNumber = posting.Receipt.CheckNum;
    v.CollectionDate = payments::CollectionDateText(posting.Workstation.CollectionDate);
    v.PatientType = payments::PatientKindOf(line.IDNum);
    v.ORNumber = receiptNumber;
    v.SourceID = line.SourceID;
    v.Reference = line.Reference;
    v.PaymentKind = posting.Receipt.PaymentCodeLetter();
    v.LineIDNum = line.IDNum;
    v.DoctorWithTax = QStringLiteral("N");
    v.DoctorOtherFlag = QStringLiteral("N");
    // Without the policy flag the withholding tax stays at the struct's default.
    if (policy.SlipPassesWTax)
        v.WTax = line.WTax;
    v.AccountNumber = posting.Receipt.AccountNum;
    return v;
}

} // namespace

// Linear search on both keys, so a duplicate pair merges instead of adding a second entry.
// Example: with [PY,"",100], adding (PY,"",30) gives 130, while adding (FP,"X",50) appends a new
// total after PY.
void AccumulateDiscount(QList<DiscountTotal> &totals, const QString &transCode, const QString &itemCode,
                        Currency amount)
{
    for (DiscountTotal &total : totals) {
        if (total.Key1 == transCode && total.Key2 == itemCode) {
            total.Amount += amount;
            return;
        }
    }
    totals.append(DiscountTotal{transCode, itemCode, amount});
}

void PostChargeSlipLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber)
{
    const ReceiptToSave &entry = posting.Receipt;
    const PaymentPostingPolicy policy = PaymentPostingPolicyOf(posting.Receipt.Kind);
    db::Connection &connection = posting.Connection;
    clsReceiptPrinting &printer = posting.Printer;
    QList<DiscountTotal> &totals = posting.Notes.DiscountTotals;

    // Resets the shared totals so "PY" always comes first and its row is written before any "FP"
    // row. A PY total that stays zero is skipped when the rows are written.
    totals = {DiscountTotal{kPY, QString(), Currency()}};

    const payments::LineCells line = payments::ReadLineCells(entry.Lines, row);

    // The count covers the items of every line of the receipt, not only this slip's.
    const GridCells &items = entry.Items;
    // Row 0 of the item grid is not an item, so items run from 1. A grid holding only that row
    // gives a last item of 0 and no print lines.
    const int lastItem = items.Rows() - 1;
    // Decided once from the size of the whole grid, not per item, so every slip on the receipt
    // prints alike.
    const bool itemised = policy.SlipItemisesItems && lastItem <= payments::MaxItemisedRows;
    for (int item = 1; item <= lastItem; ++item) {
        if (items.TextMatrix(item, I::SlipRef) != line.Reference)
            continue;
        const Currency amount = payments::AmountOf(items.TextMatrix(item, I::GrossAmount));
        // When the policy does not print quantities, each item prints with quantity 1. A stored
        // quantity of 0 is also printed as 1.
        double quantity = policy.SlipPrintsItemQuantity ? text::ToDouble(items.TextMatrix(item, I::Quantity)) : 1;
        if (quantity == 0)
            quantity = 1;
        const QString description = GraveAccents(text::Trim(items.TextMatrix(item, I::Description)));
        const QString itemID = items.TextMatrix(item, I::ItemID);
        // Professional-fee items print under their revenue ID joined to the item ID and get their
        // own FP total per item ID.
        if (items.TextMatrix(item, I::LGRP) == QLatin1String("F")) {
            payments::AddPaymentPrintLine(printer, QStringLiteral("8-84-900"),
                                          items.TextMatrix(item, I::RevenueID) + itemID, description, amount,
                                          receiptNumber, quantity);
            AccumulateDiscount(totals, kFP, itemID, amount);
        } else {
            if (itemised)
                payments::AddPaymentPrintLine(printer, itemID, line.Reference, description, amount, receiptNumber,
                                              quantity);
            else
                payments::AddPaymentPrintLine(printer, QString(), line.Reference, line.Description, amount,
                                              receiptNumber, quantity);
            AccumulateDiscount(totals, kPY, QString(), amount);
        }
    }

    if (line.Discount != Currency()) {
        // A line whose source is "DI" posts its discount rows under account "0" rather than the
        // line's account code.
        const QString discountAccount = line.SourceID == QLatin1String("DI") ? QStringLiteral("0") : line.AccountCode;

        // The discount pair: the first row takes the negated discount under ID "CASH", the second
        // the same amount positive under the line's ID.
        PaymentDiscountValues first = CommonValues(posting, policy, line, receiptNumber);
        first.Amount = (-line.Discount).toDouble();
        first.RowType = QStringLiteral("D");
        first.AccountCode = discountAccount;
        first.IDNumber = QStringLiteral("CASH");
        first.TransCode = line.DiscCode;
        payments::ExecuteChecked(connection, BuildSavePaymentDiscountCommand(first));

        // Example: a discount of 50 writes -50 here and +50 below, so the pair nets to zero.
        PaymentDiscountValues second = CommonValues(posting, policy, line, receiptNumber);
        second.Amount = line.Discount.toDouble();
        second.RowType = QStringLiteral("D");
        second.AccountCode = discountAccount;
        second.IDNumber = line.IDNum;
        second.TransCode = line.DiscCode;
        second.PatientType = QStringLiteral("O");
        // The second row carries the patient type "O" and no line ID.
        second.LineIDNum.clear();
        payments::ExecuteChecked(connection, BuildSavePaymentDiscountCommand(second));

        // The discount reduces the PY total. Example: items of 1000 with a discount of 100 leave a
        // PY total of 900.
        AccumulateDiscount(totals, kPY, QString(), -line.Discount);
        // The discount's name follows its two-letter code and a separator; a shorter name prints no description.
        payments::AddPaymentPrintLine(printer, QStringLiteral("D"), line.Reference, line.MSS.mid(3), -line.Discount,
                                      receiptNumber);
    }

    // One row per non-zero total. An FP total becomes row type "P" with its item ID, and the PY
    // total becomes "C" with an empty item ID.
    for (const DiscountTotal &total : std::as_const(totals)) {
        if (total.Amount == Currency())
            continue;
        PaymentDiscountValues v = CommonValues(posting, policy, line, receiptNumber);
        v.Amount = total.Amount.toDouble();
        v.RowType = total.Key1 == kFP ? QStringLiteral("P") : QStringLiteral("C");
        v.AccountCode = line.AccountCode;
        v.IDNumber = line.IDNum;
        v.TransCode = total.Key1;
        v.ItemID = total.Key2;
        payments::ExecuteChecked(connection, BuildSavePaymentDiscountCommand(v));
    }

    // The reference and receipt number go through SQL quoting. The policy's flag decides whether
    // the error list is checked after this call.
    payments::Execute(connection,
                      QStringLiteral("billing..spCash_MarkChargeSlip ") + db::SqlQuote(line.Reference) +
                          QLatin1Char(',') + db::SqlQuote(receiptNumber),
                      policy.SlipChecksMark);
}
