#include "entry/save/modSaveReceipt.h"

#include "entry/save/ReceiptSave.h"
#include "entry/window/modReceiptNumber.h"
#include "main/HospitalLookups.h"
#include "main/modLockedReads.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/text/Conversions.h"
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

ReceiptSave::ReceiptSave(ReceiptToSave &receipt, const db::ConnectionPtr &connection, QWidget *owner)
    : r(receipt)
    , connectionPtr(connection)
    , owner(owner)
    , ws(WorkstationState::Instance())
    , site(ws.SiteSettings)
    , series(ws.ReceiptSeries)
    , policy(SavePolicyOf(receipt.Kind))
    , sequenceMode(policy.AlwaysHospitalSequence || (!policy.TypedNumber && site.ActivateCashierSeqORNumber == 1))
    , savedSeries(ws.ReceiptSeries)
    , savedRegisteredCashPayer(receipt.RegisteredCashPayer)
{}

qint16 ReceiptSave::Run()
{
    r.SaveError.clear();
    r.NumberTakenFirst = false;
    try {
        db::Connection &connection = db::RequireConnection(connectionPtr);
        // The windows that save under a typed number read the entry (and ask their questions) before their
        // transaction begins.
        if (policy.TypedNumber) {
            try {
                PromptsBeforeTransaction();
            } catch (const Refused &) {
                Undo();
                return 1;
            }
        }
        try {
            db::Transaction transaction(connection);
            try {
                if (policy.TypedNumber)
                    OpenTypedNumberSave(connection);
                else
                    OpeningPhase(connection);
                PostLines(connection);
                CloseLastReceipt(connection);
            } catch (const Refused &) {
                Undo();
                return 1;
            }
            postingPhase = false;
            transaction.Commit();
        } catch (const PostingRefused &refused) {
            // A slip, assessment or PR that can no longer be paid or applied: rolled back, its locks with it,
            // before the cashier reads which one; the entries stay for the cashier to correct.
            Undo();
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
            ui::MsgBox(receipt.RefNum + QStringLiteral(" was already used by ") + GetEmployeeName(receipt.UserID) +
                           QStringLiteral(". The receipt was not saved."),
                       ui::vbExclamation);
            PassRefusedNumber(refused.Number);
            r.NumberTakenFirst = true;
            return 1;
        }
    } catch (const db::DbError &error) {
        return Failed(error.Description);
    } catch (const std::exception &error) {
        return Failed(QString::fromUtf8(error.what()));
    }
    hourglass.reset();
    r.LoyaltyCard.clear();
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
    r.RegisteredCashPayer = savedRegisteredCashPayer;
}

qint16 ReceiptSave::Failed(const QString &description)
{
    Undo();
    r.SaveError = description;
    return postingPhase ? -2 : -1;
}

} // namespace receiptsave

qint16 SaveReceipt(ReceiptToSave &receipt, const db::ConnectionPtr &connection, QWidget *owner)
{
    return receiptsave::ReceiptSave(receipt, connection, owner).Run();
}
