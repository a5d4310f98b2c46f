#pragma once

#include "main/Module1.h"
#include "platform/db/Connection.h"
#include "platform/ui/Failures.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The cashier's receipt series on file, as the receipt-series dialog (frmOptions) loads and saves it: the
// terminal row of an employee code (billing..tbCashReceiptTerminal), its principal-OR row
// (BILLING..tbCashPrincipalOR), the in-patient suffix of the hospital-wide sequence row, the shifts
// (billing..tbCashShift) and the server's clock. Every value enters the texts through the quoting routine.
// A database error reaches the caller as db::DbError.
class clsReceiptSeries
{
public:
    // What the load needs to know of the workstation.
    struct LoadOptions
    {
        QString EmployeeCode;      // the log-in user's: the terminal row's key
        bool isVarminaOR = false;  // the second series is read only then
        bool SequenceMode = false; // the sequence row's suffix is read only then
        QDate ServerDay;           // the start-up's server date: the base of a proposed remittance date
    };

    // The series as the dialog's boxes show it. Without a terminal row every text is empty except the VAT OR
    // number and the VAT suffix ("A"). The VAT suffix is read in either layout: the one-series layout carries it
    // hidden and writes it back as it was, rather than empty. The OR, VAT OR, manual OR and diagnostic numbers have
    // lost a leading "OR", the PR number a leading "PR", and are kept to 15 characters.
    struct OnFile
    {
        bool TerminalFound = false;
        QString ORNumber;
        QString ORNumberV = QStringLiteral("A");
        QString SuffixV = QStringLiteral("A");
        QString ORNumberVrm;
        QString PRNumber;
        QString DiagnosticNumber;
        QString ManualORNumber;
        QString Suffix;
        QString ManualSuffix;
        QString PrinORNumber;
        QString Batch;
        QString Shift;       // the terminal row's (when found)
        QString ReceiptType; // the terminal row's; "A" without a row

        // The principal-OR row. An empty principal OR has no row: one filed under an empty key is not read.
        bool PrincipalFound = false;
        QString PrincipalShift;
        QDate RemittanceDate; // the row's, else its report date (or ServerDay) plus a day; no row: ServerDay plus a day

        // In sequence mode: the sequence row's in-patient suffix ("AA" when null); no row, no suffix.
        bool SequenceRowFound = false;
        QString SequenceSuffix;
    };

    // Reads the terminal and principal-OR rows on the shared connection and, in sequence mode, the sequence row
    // on the user's connection.
    static OnFile Load(const db::ConnectionPtr &shared, const db::ConnectionPtr &user, const LoadOptions &options);

    struct Shift
    {
        QString ShiftNum;
        int BeginHour = 0;
        QString ShiftSched;
    };
    // The shifts in order of ShiftNum.
    static QList<Shift> Shifts(const db::ConnectionPtr &connection);

    struct ServerClock
    {
        QDate Date;
        int Hour = 0;
    };
    // The server's date and hour; nothing when the server gives no row.
    static std::optional<ServerClock> ServerNow(const db::ConnectionPtr &connection);

    // The principal-OR row as Proceed writes it.
    struct PrincipalOR
    {
        QString PrincipalORNumber;
        QDate ReportDate;
        QString UserID;
        QDate RemitDate;
        QString Shift;
    };

    // A principal OR on file under another cashier: Save writes nothing. Worded "Principal OR <number> is on file
    // under cashier <code>. Please use your own principal OR." (exclamation icon, "Input Error!"); the series
    // dialog names the cashier as well.
    struct PrincipalORTaken : ui::Refusal
    {
        PrincipalORTaken(const QString &principalOR, const QString &userID);
        // The refusal's words, the cashier named as given (a code, or a name with its code).
        static QString Message(const QString &principalOR, const QString &cashier);
        QString PrincipalOR;
        QString UserID; // the cashier it is on file under
    };

    // Writes a confirmed series on one connection in one transaction (db::Transaction). A principal-OR row on
    // file under another cashier's employee code (read first, under the update lock) throws PrincipalORTaken
    // and nothing is written. Then the terminal row
    // through spCash_UpdateReceipt3 (BuildUpdateReceiptCommand; not in sequence mode, where terminal is
    // empty), then the principal-OR row, added or updated, unless the principal OR is empty (an empty
    // principal OR has no row). Either write failing rolls both back and throws db::DbError; nothing is left
    // half written. The cashier's audit line is the caller's, after this has returned.
    static void Save(const db::ConnectionPtr &connection, const std::optional<UpdateReceiptValues> &terminal,
                     const PrincipalOR &principal);

    // True when billing..sp_Cash_LoadReceipt gives no row for the receipt number on the connection.
    static bool ReceiptNumberFree(const db::ConnectionPtr &connection, const QString &receiptNumber);

    // True when a principal OR has a row of its own (an empty or blank one has none).
    static bool HasPrincipalRow(const QString &principalOR);
};
