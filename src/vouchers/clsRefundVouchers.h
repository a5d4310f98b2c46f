#pragma once

#include "platform/db/Connection.h"
#include "vouchers/clsDoctorRefund.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace ui {
class GridModel;
}

// The doctors' refund vouchers in the billing database: the refund transactions still to be numbered, the
// numbered vouchers with their amounts, the numbering of tagged transactions under the hospital-wide last
// number (billing..tbCashNextVoucher), the release, recall and re-dating of a range of vouchers, and the bank
// copy. Every command runs on the connection given (the workstation's shared connection); a database error
// reaches the caller as db::DbError, after the transaction of an operation that has one is rolled back.
// Every value enters a command through the quoting routine.
namespace clsRefundVouchers {

// The command texts.
QString BuildRefundTransactionsCommand(const QString &startDate, const QString &endDate, const QString &doctor,
                                       const QString &patient);
// kind "V" for the processed-voucher list, "D" for the bank copy (doctor by doctor).
QString BuildVouchersByOrderCommand(const QString &startDate, const QString &endDate, const QString &doctor,
                                    const QString &kind);
QString BuildUpdateVoucherNoCommand(const QString &voucherNo, const QString &transDate, const QString &idNum,
                                    const QString &doctor, const QString &processDate);
QString BuildUpdateNextVoucherCommand(const QString &lastNumber);
// mode "Recall" (no date), "Release" or "Change"; any other mode gives an empty text (no command).
QString BuildVoucherRangeCommand(const QString &mode, const QString &startNumber, const QString &endNumber,
                                 const QString &date);

// The refund transactions of the period not yet numbered, of one doctor and one patient (empty: all), as the
// list shows them: one list of texts per row, indexed by RefundColumn (the tag, the picture and the assigned
// number empty).
QList<QStringList> LoadRefundTransactions(db::Connection &connection, const QString &startDate, const QString &endDate,
                                          const QString &doctor, const QString &patient);

// The numbered vouchers of the period (of one doctor, or all), indexed by VoucherColumn: released ones
// ("*" in ReleasedMark) only when includeReleased. Each listed voucher's amounts are worked out with amounts,
// whose running total grows by each.
QList<QStringList> LoadProcessedVouchers(db::Connection &connection, const QString &startDate, const QString &endDate,
                                         const QString &doctor, bool includeReleased, clsDoctorRefund &amounts);

// The last eight characters of the last number on file, or "1" when the table has no row.
QString GetNextVoucherNumber(db::Connection &connection);

// The counter of a stored last number: the digits that end the text ("RF00000123" 123, "RF12" 12); nothing
// when the text does not end in a digit or the number is beyond a 32-bit counter.
std::optional<qint32> LastVoucherCounter(const QString &stored);

// Gives every tagged row of the refund list ("*" in TagMark), first to last, the next number: "RF" and the
// counter raised by one in eight digits. Untagged rows keep what they hold. Returns the rows numbered.
int AssignRefundNumbers(ui::GridModel &list, qint32 &counter);

struct SaveResult
{
    enum Outcome { Saved, NothingTagged, InvalidLastNumber, NumbersUsedUp } Result = Saved;
    QString LastNumberOnFile; // InvalidLastNumber, NumbersUsedUp: the text on file
    int Tagged = 0;           // NumbersUsedUp: the rows that were to be numbered
    QString LastNumber;       // Saved: the last number issued
};

// Numbers the tagged rows and records them, in one transaction: the last number read under an exclusive
// lock of its table (so two workstations never issue one number twice), each tagged transaction read again
// under the update lock, the numbers written into the list, one command per tagged row with the process date
// ("mm/dd/yyyy"), the new last number, the commit. An empty table counts as "1". Nothing tagged, a last number
// that ends in no digit, or numbers that would go past RF99999999 (the last that eight digits hold), write
// nothing and leave the list as it was; so does a tagged transaction numbered since the list was loaded (or no
// longer on file), which throws PostingRefused naming it.
SaveResult SaveRefundVoucherNumbers(db::Connection &connection, ui::GridModel &list, const QString &processDate);

// The last number on file as stored; nothing when the table has no row.
std::optional<QString> LoadNextVoucherNo(db::Connection &connection);
void UpdateNextVoucherNo(db::Connection &connection, const QString &lastNumber);

// A refund voucher that a bank batch holds (tbRefundVoucher): paid by the bank, it is never recalled.
struct BatchedVoucher
{
    QString VoucherNo;
    QString BatchNo;
};

// A bound of a typed range as the range procedures read it: a number typed as digits alone is "RF" and its last
// eight digits (000123 is RF00000123); any other text as typed.
QString VoucherRangeBound(const QString &typed);

// Recalls the vouchers of the range (as typed; VoucherRangeBound) in one transaction: the range's batched
// vouchers and its numbered transactions read under the update lock, then the recall command, which takes the
// number off every voucher of the range that no bank batch holds. Returns the batched vouchers of the range, left
// as they were. A range with nothing to recall (no voucher, or only batched ones) throws PostingRefused with the
// message that names them, and nothing is run.
QList<BatchedVoucher> RecallVouchers(db::Connection &connection, const QString &startNumber, const QString &endNumber);

// The message that names the vouchers a recall left for being in a bank batch, each with its batch.
QString BatchedVouchersMessage(const QList<BatchedVoucher> &vouchers);

// Runs the range command of the mode, a recall through RecallVouchers (the batched vouchers it left in
// notRecalled when given); false (and nothing run) for no mode.
bool RunVoucherRangeCommand(db::Connection &connection, const QString &mode, const QString &startNumber,
                            const QString &endNumber, const QString &date,
                            QList<BatchedVoucher> *notRecalled = nullptr);

// One doctor's line of the bank copy.
struct BankCopyLine
{
    QString DoctorID;
    QString DoctorName;
    QString LastName;
    QString FirstName;
    QString BankAccount;
    double Total = 0; // the doctor's net refund, unrounded
};

// The bank copy of the period's vouchers, in one transaction: the vouchers read doctor by doctor, one line per
// run of a doctor's vouchers (his net refunds added up with amounts, its total set to 0 for each run), then the
// disk procedure for today ("mm/dd/yyyy"). Returns the lines sent.
QList<BankCopyLine> SaveBankCopy(db::Connection &connection, const QString &startDate, const QString &endDate,
                                 const QString &today, clsDoctorRefund &amounts);

} // namespace clsRefundVouchers
