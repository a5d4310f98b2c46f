#include "entry/save/ReceiptSave.h"
#include "main/HospitalLookups.h"
#include "main/ProgramVersion.h"
#include "main/ReceiptCommands.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "printing/clsReceiptPrinting.h"

#include <algorithm>
#include <utility>

namespace receiptsave {

// The share of the payment that the receipt being closed records. A receipt saved alone takes the boxes as they
// stand. A company payment cut into several receipts shares the payment out in the order of its receipts: each
// takes what is left of the cash, then of the cheque, then of the card, up to its own total, and the last takes
// whatever is left, so that the receipts' modes add up to what was taken. The first receipt (the one under the
// number the window proposed) carries the amount tendered beyond its cash and the change the cashier gave (the cash
// tendered less the cash part of the payment, as the printed receipt shows it); the others record their cash as
// tendered and no change.
// The temporary receipts applied are cash that each goes whole with one receipt, so that no receipt of the split
// counts as taken money that another took, and giving back one receipt gives back only its own: a receipt first
// takes the applied receipts that its total still holds (PlaceAppliedTRs), then the rest of the cash and the other
// modes; the last takes the applied receipts left. A receipt that would need part of an applied receipt's money
// to make up its total refuses the save.
void ReceiptSave::TakeShareOfPayment(bool last)
{
    if (!paymentRead) {
        cashAmount = Currency(BoxAmount(r.CashAmount));
        cardAmount = Currency(BoxAmount(r.CardAmount));
        ReadAppliedTRs();
        cashLeft = cashAmount;
        for (const auto &[row, amount] : appliedLeft)
            cashLeft -= amount;
        checkLeft = checkAmount;
        cardLeft = cardAmount;
        paymentRead = true;
    }
    ReceiptPart &part = current;
    part.OneOfSeveral = !last || !parts.isEmpty();
    if (last) {
        PlaceAppliedTRs(part, nullptr);
        part.Cash = part.Applied + std::exchange(cashLeft, Currency());
        part.Check = std::exchange(checkLeft, Currency());
        part.Card = std::exchange(cardLeft, Currency());
    } else {
        Currency due = std::max(part.NetTotal, Currency());
        PlaceAppliedTRs(part, &due);
        const auto take = [&due](Currency &left) {
            const Currency share = std::clamp(left, Currency(), due);
            left -= share;
            due -= share;
            return share;
        };
        part.Cash = part.Applied + take(cashLeft);
        part.Check = take(checkLeft);
        part.Card = take(cardLeft);
        if (due > Currency() && !appliedLeft.isEmpty()) {
            const auto &[row, amount] = appliedLeft.first();
            throw Refused(r.AppliedTRs.TextMatrix(row, AppliedTRCol::RefNum) + QStringLiteral(" of ") +
                              text::Format(amount, QStringLiteral("#,##0.00")) +
                              QStringLiteral(" cannot be applied whole to one receipt of this company payment, which "
                                             "is cut into receipts of ten lines. Apply it to a payment of fewer "
                                             "lines."),
                          ui::vbExclamation, r.Caption);
        }
    }
    const bool first = parts.isEmpty();
    part.Tendered = first ? part.Cash + (cashTendered - cashAmount) : part.Cash;
    part.Change = part.Tendered - part.Cash;
}

void ReceiptSave::AdvanceCounter(db::Connection &connection)
{
    if (policy.Counter == SavePolicy::Series::Manual) {
        // The manual series only: the other counters stay as they are.
        series.NextManualORNumber += 1;
    } else if (policy.Counter == SavePolicy::Series::Temporary) {
        series.NextPRNumber += 1;
    } else if (site.isSepORVAT && !r.NonVatChosen && !(site.ClientCode == QLatin1String("FOTB") && r.VatChosen)) {
        if (r.VarminaChosen) {
            series.NextVarminaORNumber += 1;
            connection.Execute(QStringLiteral("Billing..Cash_UpdateORNumberVrm ") + db::SqlQuote(SeriesEmployeeCode()) +
                               QStringLiteral(", ") + db::SqlQuote(text::Trim(text::CStr(series.NextVarminaORNumber))) +
                               QStringLiteral(", ") + db::SqlQuote(text::Trim(series.VarminaORSuffix)));
            return;
        }
        series.NextVatORNumber += 1;
    } else {
        series.NextORNumber += 1;
    }
    connection.Execute(BuildUpdateReceiptCommand(TerminalRowValues(series)));
    if (policy.ChecksErrorList)
        CheckErrorList(connection);
}

void ReceiptSave::WriteORMaster(db::Connection &connection, bool split)
{
    const QString idNum = r.IDNum;
    ORMasterValues v;
    v.ORNumber = current.ReceiptNumber;
    v.CollectionDate = text::Format(series.CollectionDate, QStringLiteral("mm/dd/yyyy"));
    v.Amount = current.NetTotal.toDouble();
    v.CashAmount = current.Cash.toDouble();
    // A receipt of a split names the cheque and the card only when its share holds them.
    const bool cheque = !current.OneOfSeveral || current.Check != Currency();
    const bool card = !current.OneOfSeveral || current.Card != Currency();
    v.CheckNumber = cheque ? checkNumber : QString();
    v.DraweeBank = cheque ? draweeBank : QString();
    v.CheckAmount = current.Check.toDouble();
    v.EmployeeCode = policy.RecordsLoginUser ? station.LoginEmployeeCode : station.CurrentUserCode;
    v.IDNumber = idNum;
    v.PayorName = payorName;
    v.PatientType = text::IsNumeric(idNum) ? QStringLiteral("I") : QStringLiteral("O");
    v.PaymentType = MasterPaymentType();
    v.Particulars = particulars;
    v.Remarks = policy.KeepsTypedParticulars ? r.Particulars : current.PaymentText;
    v.TransCode = current.Last.TransCode;
    v.CheckDate = text::CStr(r.CheckDate);
    v.CardName = card ? r.Card : QString();
    v.CardApprovalNumber = card ? r.Approval : QString();
    v.CardDate = text::CStr(r.CardDate);
    v.CardAmount = current.Card.toDouble();
    v.CashTendered = current.Tendered.toDouble();
    v.Change = current.Change.toDouble();
    v.ReceiptKind = policy.ReceiptKind;
    if (policy.RecordsHolderAndBank) {
        v.BankCode = r.Bank.left(2);
        v.DiscountHolderTIN = ws.DiscountHolderTIN;
        v.DiscountHolderBusiness = ws.DiscountHolderBusiness;
        v.DiscountHolderID = ws.DiscountHolderID;
        // The receipt prints the discount holder its master row holds, each part of a split its own.
        current.Printer->DiscountHolderTIN = v.DiscountHolderTIN;
        current.Printer->DiscountHolderBusiness = v.DiscountHolderBusiness;
        current.Printer->DiscountHolderID = v.DiscountHolderID;
        if (split) {
            v.ContactInfo = answers.ContactInfo;
            v.Terms = answers.Terms;
            v.DueDate = answers.DueDate;
        }
    }
    try {
        connection.Execute(BuildSaveORMasterCommand(v));
    } catch (const db::DbError &error) {
        throw NumberRefused{v.ORNumber, error};
    }
}

void ReceiptSave::CloseLastReceipt(db::Connection &connection)
{
    const QString &user = station.CurrentUserCode;
    const QString number = current.ReceiptNumber;
    const QString idNum = r.IDNum;
    AdvanceCounter(connection);
    TakeShareOfPayment(true);
    WriteORMaster(connection, false);
    if (policy.WritesBillFollowUps && site.isAllowPORefNum) {
        connection.Execute(QStringLiteral("Update Billing..tbCashORMaster set PORefNum = ") +
                           db::SqlQuote(r.OverDepositPFORNumber) + QStringLiteral(" where RefNum = ") +
                           db::SqlQuote(number));
    }
    if (policy.RecordsVersion && site.ActivateCashierVersionSaving == 1) {
        connection.Execute(QStringLiteral("Update Billing..tbCashORMaster set Version = ") +
                           db::SqlQuote(ProgramVersion::Current().Text()) + QStringLiteral(" where RefNum = ") +
                           db::SqlQuote(number));
    }
    if (site.isLoyaltyCard && policy.WritesLoyaltyRows) {
        connection.Execute(
            QStringLiteral("BILLING..spCash_Insert_CardTransaction ") + db::SqlQuote(answers.PatientHospnum) +
            QStringLiteral(", ") + db::SqlQuote(current.Last.IDNum) + QStringLiteral(", ") + db::SqlQuote(user) +
            QStringLiteral(", ") + text::Format(loyaltyTotal, QStringLiteral("0.00")) + QStringLiteral(", ") +
            db::SqlQuote(number) + QStringLiteral(", ") + db::SqlQuote(answers.LoyaltyCard));
        if (policy.ChecksErrorList)
            CheckErrorList(connection);
    }
    if (policy.WritesBillFollowUps && HasDischargeNotice(idNum)) {
        connection.Execute(QStringLiteral("Update Station..tbNurseDischargeNotice set PaidDate = ") +
                           db::SqlQuote(text::CStr(series.CollectionDate)) + QStringLiteral(", AmountPaid = ") +
                           db::SqlQuote(text::CStr(current.NetTotal)) + QStringLiteral(" where IDNum = ") +
                           db::SqlQuote(idNum));
    }
    ApplyTemporaryReceipts(connection, current);
    // The card payment of the receipt: the box's amount, or the last receipt's share of a split.
    const double cardPaid = current.OneOfSeveral ? current.Card.toDouble() : text::ToDouble(r.CardAmount);
    if (cardPaid != 0)
        WriteCardMaster(connection, cardPaid);
    if (policy.ChecksErrorList)
        CheckErrorList(connection);
    parts.append(current);
}

void ReceiptSave::WriteCardMaster(db::Connection &connection, double amount)
{
    const QString &user = station.CurrentUserCode;
    CardMasterValues v;
    v.ORNumber = current.ReceiptNumber;
    v.Card = r.Card;
    v.CollectionDate = series.CollectionDate;
    v.CardAmount = amount;
    v.EmployeeCode = user;
    v.IDNumber = r.IDNum;
    v.PayorName = payorName;
    v.Particulars = particulars;
    v.EmployeeCode2 = user;
    connection.Execute(BuildCardMasterCommand(v));
}

} // namespace receiptsave
