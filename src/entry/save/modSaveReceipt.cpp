#include "entry/save/modSaveReceipt.h"

#include "entry/save/ReceiptSave.h"
#include "entry/totals/modWithholdingRule.h"
#include "entry/window/modReceiptNumber.h"
#include "main/HospitalLookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/text/Conversions.h"
#include "platform/ui/Failures.h"
#include "platform/ui/MsgBox.h"
#include "printing/clsOfficialReceipt.h"

#include <stdexcept>

namespace receiptsave {

double BoxAmount(const QString &text)
{
    if (text::Trim(text).isEmpty())
        return 0;
    if (!text::IsNumeric(text))
        throw std::runtime_error("Type mismatch");
    return text::ToDouble(text);
}

Currency CellAmount(const QString &text)
{
    return Currency(text::ToDouble(text));
}

void CheckErrorList(const db::Connection &connection)
{
    if (!connection.Errors().isEmpty())
        throw connection.Errors().first();
}

// A withholding tax typed on a line that the receipt's total did not deduct was not withheld: the payor paid the
// line in full. The postings see the tax only on the lines whose net and total deducted it, so that none writes,
// records or prints a tax that nobody withheld.
ReceiptToSave AsPosted(const ReceiptToSave &receipt, const SiteSettingsRecord &site)
{
    ReceiptToSave posted = receipt;
    for (int row = 1; row < posted.Lines.Rows(); ++row) {
        const QString transCode = posted.LineText(row, ReceiptLineCol::TransCode);
        if (!totals::DeductsWithholding(receipt.Kind, site, receipt.PaymentCode, transCode,
                                        receipt.RegisteredCashPayer))
            posted.Lines.SetTextMatrix(row, ReceiptLineCol::WTax, QString());
    }
    return posted;
}

NumberRefused::NumberRefused(const QString &number, const db::DbError &error)
    : std::runtime_error(error.Description.toStdString())
    , Number(number)
    , Error(error)
{}

QString NumberRefused::Message(const QString &number, const QString &holder)
{
    return number + QStringLiteral(" was already used by ") + holder + QStringLiteral(". The receipt was not saved.");
}

ReceiptSave::ReceiptSave(const ReceiptToSave &receipt, WorkstationState &workstation,
                         const db::ConnectionPtr &connection, QWidget *owner)
    : r(receipt)
    , connectionPtr(connection)
    , owner(owner)
    , ws(workstation)
    , station(PostingWorkstationOf(workstation))
    , site(station.Site)
    , series(ws.ReceiptSeries)
    , policy(SavePolicyOf(receipt.Kind))
    , sequenceMode(policy.AlwaysHospitalSequence || (!policy.TypedNumber && site.ActivateCashierSeqORNumber == 1))
    , savedSeries(ws.ReceiptSeries)
    , answers(result.Answers)
{
    answers = SaveAnswersOf(r);
    result.RegisteredCashPayer = r.RegisteredCashPayer;
}

ReceiptSaveResult ReceiptSave::Run()
{
    result.Code = Save();
    // The window keeps the loyalty card over a refusal or a failure, for the cashier to save again.
    result.LoyaltyCard = result.Code == 0 ? QString() : answers.LoyaltyCard;
    return result;
}

qint16 ReceiptSave::Save()
{
    try {
        db::Connection &connection = db::RequireConnection(connectionPtr);
        try {
            // The windows that save under a typed number read the entry (and ask their questions) before their
            // transaction begins.
            if (policy.TypedNumber)
                PromptsBeforeTransaction();
            db::Transaction transaction(connection);
            if (policy.TypedNumber)
                OpenTypedNumberSave(connection);
            else
                OpeningPhase(connection);
            PostLines(connection);
            CloseLastReceipt(connection);
            postingPhase = false;
            transaction.Commit();
        } catch (const ui::Refusal &refused) {
            // The save's own refusals, and a slip, assessment or PR that can no longer be paid or applied
            // (PostingRefused): rolled back, and every lock with it, before the cashier reads why; the entries stay
            // for the cashier to correct.
            Undo();
            if (!refused.Message.isEmpty())
                ui::MsgBox(refused.Message, refused.Icon, refused.Title);
            return 1;
        } catch (const NumberRefused &refused) {
            // Rolled back: say whose receipt holds the number, when it is on file now, and have the window offer
            // the next free number for the cashier to save the entries again.
            clsOfficialReceipt receipt;
            receipt.RetrieveReceipt(refused.Number);
            if (!receipt.ReceiptFound)
                throw refused.Error;
            Undo();
            ui::MsgBox(NumberRefused::Message(receipt.RefNum, GetEmployeeName(receipt.UserID)), NumberRefused::Icon);
            PassRefusedNumber(refused.Number);
            result.NumberTakenFirst = true;
            return 1;
        }
    } catch (const db::DbError &error) {
        return Failed(error.Description);
    } catch (const std::exception &error) {
        return Failed(QString::fromUtf8(error.what()));
    }
    hourglass.reset();
    PrintParts();
    return 0;
}

// The number just refused is on file: when it is the one the window's series stands at, the series moves past
// it, so that the next free number is offered without naming the refused one a second time.
void ReceiptSave::PassRefusedNumber(const QString &number)
{
    const entry::NumberSeries inForce = entry::SeriesInForce(r.Kind, site, series, r.Type());
    if (inForce.Counter && inForce.Number() == number)
        *inForce.Counter += 1;
}

// What a rollback cannot undo in the database: the workstation's counters and the payor's mark.
void ReceiptSave::Undo()
{
    hourglass.reset();
    series = savedSeries;
    result.RegisteredCashPayer = r.RegisteredCashPayer;
}

qint16 ReceiptSave::Failed(const QString &description)
{
    Undo();
    result.Error = description;
    return postingPhase ? -2 : -1;
}

} // namespace receiptsave

ReceiptSaveResult SaveReceipt(const ReceiptToSave &receipt, WorkstationState &workstation,
                              const db::ConnectionPtr &connection, QWidget *owner)
{
    const ReceiptToSave posted = receiptsave::AsPosted(receipt, workstation.SiteSettings);
    return receiptsave::ReceiptSave(posted, workstation, connection, owner).Run();
}
