/*
 * Runs the receipt save's opening: reading the amounts, building the particulars and asking the
 * cashier's questions before any line is posted. OR windows call OpeningPhase inside the
 * transaction. Typed-number windows call PromptsBeforeTransaction first and OpenTypedNumberSave
 * once their transaction is open. The steps share the save's members: code, the amounts,
 * particulars, the answers, loyaltyTotal, hospitalGross and hasCFDiscountLine. BuildParticulars
 * must run before the senior-citizen and loyalty steps, because it sets the flags and totals those
 * steps test. A cancelled dialog or a failed check throws Refused, and the save stops there.
 */
#include "controls/frmReceiptsInfo.h"
#include "entry/save/ReceiptSave.h"
#include "entry/save/modSaveLookups.h"
#include "main/HospitalLookups.h"
#include "main/modSequenceCounter.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"
#include "printing/clsOfficialReceipt.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace receiptsave {

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

namespace {

// The sequence's counters are 32-bit: the next one past the last is an error, never a wrapped number.
qint64 NextInSequence(qint64 last)
{
    // For example, a last counter of 41 gives 42, while a last counter of 2147483647 throws
    // instead of returning 2147483648.
    if (last >= std::numeric_limits<qint32>::max())
        throw std::overflow_error("Overflow");
    return last + 1;
}

} // namespace

// The amounts and the cheque of the receipt, and the counts the lines are about to make.
void ReceiptSave::ReadAmounts()
{
    // Resets the line count and the CF flag so that BuildParticulars counts from zero on every
    // save.
    totalAmount = Currency(BoxAmount(r.TotalAmount));
    checkAmount = Currency(BoxAmount(r.CheckAmount));
    cashTendered = Currency(BoxAmount(r.CashTendered));
    checkNumber = r.CheckNum;
    draweeBank = r.DraweeBank;
    hasCFDiscountLine = false;
    receiptLineCount = 0;
}

// The OR windows' opening, inside the transaction: the number, the amounts, the particulars and the questions,
// then the senior citizen's ID and the loyalty card's first row.
void ReceiptSave::OpeningPhase(db::Connection &connection)
{
    code = r.PaymentCodeHead();
    // The sequence number is taken first so that PromptNumber gives it to every dialog and opening
    // row that follows.
    if (sequenceMode)
        TakeSequenceNumber(connection);
    ReadAmounts();
    // The order matters: BuildParticulars fills PatientHospnum and hasCFDiscountLine, which the
    // receipt-information, debit-card and senior-citizen steps read.
    CheckRevenueCodes();
    BuildParticulars();
    AskReceiptInformation();
    AskDebitCard(connection);
    AskSeniorCitizenID();

    hourglass.emplace();
    postingPhase = true;
    // The loyalty question comes after the hourglass and postingPhase are set, and before the
    // senior citizen's ID and the card transaction are written.
    AskLoyaltyCard();
    WriteSeniorCitizenID(connection);
    if (site.isLoyaltyCard)
        connection.Execute(QStringLiteral("BILLING..spCash_Init_CardTransaction_Deduct ") +
                           db::SqlQuote(PromptNumber()));
}

// The typed-number windows' questions, before any transaction: the amounts, the particulars, the senior
// citizen's ID and the loyalty card (the temporary receipt reads the amounts and the particulars only).
void ReceiptSave::PromptsBeforeTransaction()
{
    code = r.PaymentCodeHead();
    ReadAmounts();
    BuildParticulars();
    // A temporary receipt returns here, so it asks nothing and is left with only the amounts and
    // the particulars.
    if (!policy.AsksLoyaltyQuestions)
        return;
    AskSeniorCitizenID();
    AskLoyaltyCard();
}

// The typed-number windows' opening rows, inside their transaction.
void ReceiptSave::OpenTypedNumberSave(db::Connection &connection)
{
    hourglass.emplace();
    postingPhase = true;
    if (!policy.AsksLoyaltyQuestions)
        return;
    WriteSeniorCitizenID(connection);
    if (site.isLoyaltyCard) {
        connection.Execute(QStringLiteral("BILLING..spCash_Init_CardTransaction_Deduct ") +
                           db::SqlQuote(PromptNumber()));
        // These windows check the connection's error list straight after the card-transaction
        // command.
        CheckErrorList(connection);
    }
}

void ReceiptSave::WriteSeniorCitizenID(db::Connection &connection)
{
    // This uses the same guard as AskSeniorCitizenID, so a row is written only when an ID was
    // actually asked for.
    if (!site.isLoyaltyCard || !hasCFDiscountLine)
        return;
    // On the save's own connection, so a later failure leaves no stray ID row.
    connection.Execute(QStringLiteral("DELETE BILLING..tbCashSeniorCitizenID where RefNum = ") +
                       db::SqlQuote(PromptNumber()));
    // Deleting before inserting leaves one ID row for the number, even when an earlier attempt
    // left one behind.
    connection.Execute(QStringLiteral("INSERT INTO BILLING..tbCashSeniorCitizenID ( RefNum, SeniorCitizenID ) "
                                      "VALUES (") +
                       db::SqlQuote(PromptNumber()) + QStringLiteral(", ") + db::SqlQuote(seniorCitizenID) +
                       QStringLiteral(")"));
}

// The number the dialogs and the opening rows are given.
QString ReceiptSave::PromptNumber() const
{
    // In sequence mode the number is the one just taken; otherwise it is the receipt's own
    // reference.
    return sequenceMode ? sequenceNumber : r.RefNum;
}

// The next number of the hospital-wide sequence, under the table lock held until the transaction ends.
void ReceiptSave::TakeSequenceNumber(db::Connection &connection)
{
    const QString table = QStringLiteral("billing..tbCashrefNumSequence");
    // The sequence-mode window keeps one counter for every patient; the standard window one per kind of patient.
    const bool oneCounter = policy.AlwaysHospitalSequence;
    const std::optional<SequenceRow> row =
        ReadSequenceRow(connection, oneCounter ? SequenceColumns::RefNum : SequenceColumns::All, true);
    QString tag;
    qint64 number = 1;
    // With no counter row yet, both counters start at 1, and number 1 is used with no tag.
    if (!row) {
        connection.Execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral("(RefNum, OPREfnum) VALUES (") +
                           QString::number(number) + QStringLiteral(",") + QString::number(number) +
                           QStringLiteral(")"));
    } else if (oneCounter || text::IsNumeric(r.IDNum)) {
        number = NextInSequence(row->RefNum.toLongLong());
        if (!oneCounter)
            tag = QStringLiteral("IP");
        connection.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" set Refnum = ") +
                           QString::number(number));
    } else {
        // Any other ID number on the standard window advances the separate OPRefNum counter and is
        // tagged "OP".
        number = NextInSequence(row->OPRefNum.toLongLong());
        tag = QStringLiteral("OP");
        connection.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" set OPRefnum = ") +
                           QString::number(number));
    }
    // The number is built as "OR", then the tag, then the counter formatted by the pattern, then
    // the series' suffix.
    sequenceNumber = QStringLiteral("OR") + tag + text::Format(static_cast<double>(number), QStringLiteral("000000#")) +
                     series.ORSuffix;

    clsOfficialReceipt receipt;
    receipt.RetrieveReceipt(sequenceNumber);
    // A number already on the official-receipt file refuses the save and names the employee who
    // used it, followed by the policy's message.
    if (receipt.ReceiptFound)
        throw Refused(receipt.RefNum + QStringLiteral(" was already used by ") + GetEmployeeName(receipt.UserID) +
                      policy.SequenceNumberUsed);
}

void ReceiptSave::CheckRevenueCodes()
{
    const GridCells &items = r.Items;
    // The check runs only for a CA payment whose first item row has an item ID. Row 0 is skipped
    // as the grid's header.
    if (items.Rows() < 2 || items.TextMatrix(1, I::ItemID).isEmpty() || code != QLatin1String("CA"))
        return;
    for (int row = 1; row < items.Rows(); ++row) {
        if (!items.TextMatrix(row, I::ItemID).isEmpty() && items.TextMatrix(row, I::RevenueID).isEmpty())
            throw Refused(QStringLiteral("You Cannot Save With Blank Revenue.\r\nPlease Verify Your Entry Before "
                                         "Proceeding!"),
                          ui::vbCritical, QStringLiteral("Message Alert!"));
    }
}

void ReceiptSave::BuildParticulars()
{
    const GridCells &lines = r.Lines;
    const ReceiptLineColumns &cols = r.LineCols;
    // Row 0 is the grid's header, so the lines start at row 1.
    for (int row = 1; row < lines.Rows(); ++row) {
        const QString reference = lines.TextMatrix(row, L::Reference);
        const QString description = lines.TextMatrix(row, L::Description);
        // For a CO payment under this policy, every row sets the particulars to "HOSPITAL BILLS".
        // Otherwise rows append; for example, references "A1" and "B2" give "A1; B2".
        if (code == QLatin1String("CO") && policy.CompanyParticularsHospitalBills) {
            particulars = QStringLiteral("HOSPITAL BILLS");
        } else if (reference.startsWith(QLatin1String("MD")) || reference == QLatin1String("HB")) {
            AppendParticulars(description, false);
        } else if (reference.isEmpty()) {
            if (!description.isEmpty())
                AppendParticulars(description, false);
        } else {
            // For an LU payment at a site with separate lump sums, each reference replaces the
            // particulars, so the last line's reference is the one kept.
            AppendParticulars(reference, policy.LumpsumReferenceSeparate && code == QLatin1String("LU") &&
                                             site.isAllowLumpsumSeparate);
        }
        // Windows that do not count lines stop here, leaving the counts, the flags and the loyalty
        // totals untouched.
        if (!policy.CountsLines)
            continue;
        if (!text::Trim(reference).isEmpty())
            ++receiptLineCount;
        if (!site.isLoyaltyCard)
            continue;
        if (lines.TextMatrix(row, L::DiscCode) == QLatin1String("CF"))
            hasCFDiscountLine = true;
        if (cols.LoyaltyAmount != NoColumn)
            loyaltyTotal += CellAmount(lines.TextMatrix(row, cols.LoyaltyAmount));
        const QString transCode = lines.TextMatrix(row, L::TransCode);
        // FP and MD lines are left out of the hospital gross that AskLoyaltyCard compares with the
        // computed services.
        if (transCode != QLatin1String("FP") && transCode != QLatin1String("MD"))
            hospitalGross += CellAmount(lines.TextMatrix(row, L::GrossAmount));
        // When several rows carry a hospital number, the last non-empty one wins.
        if (cols.Hospnum != NoColumn && !lines.TextMatrix(row, cols.Hospnum).isEmpty())
            answers.PatientHospnum = lines.TextMatrix(row, cols.Hospnum);
    }
    payorName = r.PayorName;
}

// For example, appending "X" to empty particulars gives "X", and appending "Y" to "X" gives "X;
// Y". When replaces is true, the result is just the new text.
void ReceiptSave::AppendParticulars(const QString &text, bool replaces)
{
    if (particulars.isEmpty() || replaces)
        particulars = text;
    else
        particulars += QStringLiteral("; ") + text;
}

void ReceiptSave::AskReceiptInformation()
{
    frmReceiptsInfo &info = frmReceiptsInfo::Instance();
    info.Hospnum = answers.PatientHospnum;
    // The loaded slip's header discount type takes precedence over the receipt's discount class.
    info.DiscountType =
        r.LoadedSlip.HeaderDiscountType.isEmpty() ? r.DiscountClassCode : r.LoadedSlip.HeaderDiscountType;
    info.RefNum = PromptNumber();
    if (policy.ReceiptInformationNamesAccount)
        info.AccountNum = code == QLatin1String("CO") || code == QLatin1String("LU") ? r.IDNum : QString();
    info.Show();
    // The answers are copied only after the dialog is accepted; a cancel throws Refused and
    // changes nothing here.
    if (!info.Accept)
        throw Refused();
    ws.DiscountHolderTIN = info.TIN;
    ws.DiscountHolderBusiness = info.Business;
    ws.DiscountHolderID = info.PWDID;
    answers.PatientAddress = info.Address;
    answers.ContactInfo = info.ContactInfo;
    answers.Terms = info.Terms;
    answers.DueDate = info.DueDate;
}

void ReceiptSave::AskDebitCard(db::Connection &connection)
{
    // This is cleared first, so a save that skips the dialog never keeps an earlier save's deposit
    // flag.
    answers.IsDebitCardDeposit = false;
    static const QStringList codes{QStringLiteral("DE"), QStringLiteral("IN"), QStringLiteral("OP"),
                                   QStringLiteral("CA")};
    if (!site.IsAllowDebitCard || !codes.contains(code) || !PatientHasCard(answers.PatientHospnum))
        return;
    DebitCardRequest request;
    // The cash tendered goes on or off the card; the change handed back never does, so a tender above the
    // receipt's total counts as the total.
    request.Amount = std::min(text::ToDouble(r.CashTendered), text::ToDouble(r.TotalAmount));
    request.RefNum = PromptNumber();
    request.RevenueID = code == QLatin1String("DE") ? QStringLiteral("DE") : QStringLiteral("PY");
    const auto &dialog = SaveHooks::Instance().DebitCard;
    // An unfilled hook returns a default answer with Accept false, so it refuses the save just as
    // a cancel would.
    const DebitCardAnswer answer = dialog ? dialog(owner, connection, request) : DebitCardAnswer();
    if (!answer.Accept)
        throw Refused();
    answers.IsDebitCardDeposit = answer.DebitDeposit;
}

void ReceiptSave::AskSeniorCitizenID()
{
    if (!site.isLoyaltyCard || !hasCFDiscountLine)
        return;
    // An empty ID, whether cancelled or left blank, refuses the save.
    seniorCitizenID = ui::InputBox(QStringLiteral("Enter Senior Citizen ID:"));
    if (seniorCitizenID.isEmpty())
        throw Refused();
}

void ReceiptSave::AskLoyaltyCard()
{
    if (!site.isLoyaltyCard)
        return;
    // Payments other than CA are offered points only for OP and IN, and only when the patient's
    // bill is computed.
    if (code != QLatin1String("CA")) {
        if (code != QLatin1String("OP") && code != QLatin1String("IN"))
            return;
        if (policy.LoyaltyCardOnlyToHolders && !HasLoyaltyCard(answers.PatientHospnum))
            return;
        // The bill is computed on the workstation's connection, not on the save's connection that
        // was passed in.
        db::Recordset rs =
            db::RequireConnection(ws.DBConnection)
                .OpenRecordset(QStringLiteral("BILLING..sp_DELK_ComputeHospitalBill_Loyalty ") + db::SqlQuote(r.IDNum));
        if (rs.EOF_())
            return;
        const Currency services = CellAmount(rs.Value(QStringLiteral("Services")).toString());
        const Currency loyalty = CellAmount(rs.Value(QStringLiteral("Loyalty")).toString());
        const Currency discount = CellAmount(rs.Value(QStringLiteral("Discount")).toString());
        rs.Close();
        // The offer needs no discount, a hospital gross at least equal to the services, and
        // positive loyalty. For example, services of 5,000 against a gross of 4,000 offers
        // nothing.
        if (discount != Currency() || hospitalGross < services || loyalty <= Currency())
            return;
        // When a card was already given, the computed loyalty is taken without showing the dialog
        // again.
        if (answers.LoyaltyCard.isEmpty())
            OfferLoyaltyCard(loyalty);
        else
            loyaltyTotal = loyalty;
        return;
    }
    const auto &sum = SaveHooks::Instance().SumLineAmounts;
    const Currency discounts = sum ? sum(r) : Currency();
    // A CA payment is offered points only when its lines carry no discount and BuildParticulars
    // found a positive loyalty total.
    if (discounts == Currency() && loyaltyTotal > Currency() &&
        (!policy.LoyaltyCardOnlyToHolders || HasLoyaltyCard(answers.PatientHospnum)) && answers.LoyaltyCard.isEmpty())
        OfferLoyaltyCard(loyaltyTotal);
}

void ReceiptSave::OfferLoyaltyCard(Currency amount)
{
    const auto &dialog = SaveHooks::Instance().LoyaltyCard;
    // An unfilled dialog counts as a rejection, which clears the card and sets the total to zero.
    const LoyaltyCardAnswer answer = dialog ? dialog(owner, amount) : LoyaltyCardAnswer();
    if (answer.Accepted) {
        answers.LoyaltyCard = answer.CardNo;
        loyaltyTotal = answer.Amount;
    } else {
        answers.LoyaltyCard.clear();
        loyaltyTotal = Currency();
    }
}

} // namespace receiptsave
