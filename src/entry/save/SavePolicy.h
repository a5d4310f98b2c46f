#pragma once

#include <QString>

enum class EntryWindowKind;

// What a receipt-entry window changes in the save: one save serves every window, and a window's policy says
// where it differs. SavePolicyOf gives the table; the save reads the window kind nowhere else.
struct SavePolicy
{
    // ---- Numbering ----------------------------------------------------------------------------------------
    // Which series the receipt's number and counter belong to.
    enum class Series {
        OR,        // the log-in's OR series (VAT, Varmina or plain, as the receipt type chooses)
        Manual,    // the manual-OR series
        Temporary, // the PR series
    };
    Series Counter = Series::OR;
    // The receipt is saved under the number typed in the window's number box (else the series' next one). Such
    // a window asks its questions before its transaction begins and has no receipt-information or debit-card
    // dialog.
    bool TypedNumber = false;
    // The window always numbers its receipts from the hospital-wide sequence, one counter for every patient
    // (the standard window uses the sequence only where the site switches it on, with in- and out-patient
    // counters).
    bool AlwaysHospitalSequence = false;
    // The message when the sequence's next number is already on file, after "<number> was already used by
    // <name>".
    QString SequenceNumberUsed = QStringLiteral(". Please contact IT Department for TRAIN law sequence activation.");

    // ---- The questions ------------------------------------------------------------------------------------
    // The receipt information names the company or lump-sum account.
    bool ReceiptInformationNamesAccount = true;
    // The senior citizen's ID and the loyalty card (the loyalty programme's sites).
    bool AsksLoyaltyQuestions = true;
    // The loyalty card is offered only to a patient who holds one.
    bool LoyaltyCardOnlyToHolders = false;

    // ---- The lines ----------------------------------------------------------------------------------------
    // The receipt counts its lines, its senior citizens' discounts and its loyalty amounts.
    bool CountsLines = true;
    // A company payment's particulars read "HOSPITAL BILLS".
    bool CompanyParticularsHospitalBills = true;
    // A lump-sum line's reference replaces the particulars where the site keeps lump sums separate.
    bool LumpsumReferenceSeparate = true;
    // A package line's receipt text is the package's description.
    bool PackageDescriptionAsText = true;
    // A company payment is cut into receipts of ten lines.
    bool SplitsCompanyPayment = true;
    // Every command is followed by a look at the connection's error list (the older windows' habit); without
    // it, each line's charge-slip row gets its hospital and doctor's shares.
    bool ChecksErrorList = false;
    // A doctors' loyalty redemption line prints the loyalty card as the receipt's item.
    bool RedemptionPrintsCardAsItem = false;
    // The loyalty card's deductions and the receipt's card transaction.
    bool WritesLoyaltyRows = true;

    // ---- The posting routine of a line ---------------------------------------------------------------------
    // The first letters of the payment codes that post deposits.
    QString DepositLetters = QStringLiteral("PD");
    // The payment code "OT" posts a deposit too.
    bool OtherPostsDeposit = true;
    // A deposit line with no revenue transaction code is refused (the cashier resets and starts over).
    bool RefusesMissingTransCode = true;
    // The first manual line of a registered cash payer makes the patient's cash assessment.
    bool AssessesRegisteredCashPayer = true;
    // A pharmacy slip line ("PH") is posted as an assessment, not as an assessed charge.
    bool PharmacyLinesAssessed = true;

    // ---- The OR master and the follow-ups ------------------------------------------------------------------
    // The OR master's user is the start-up log-in's employee (else the current user's).
    bool RecordsLoginUser = false;
    // The OR master's kind: 0 an official receipt, 1 a manual one.
    qint16 ReceiptKind = 0;
    // The OR master keeps the particulars typed in the window (else the receipt's text).
    bool KeepsTypedParticulars = false;
    // The bank code, the discount holder and (for a split) the receipt information go into the OR master.
    bool RecordsHolderAndBank = true;
    // The over-deposit PF reference and the discharge notice's payment.
    bool WritesBillFollowUps = true;
    // The program's version where the site records it.
    bool RecordsVersion = false;
    // The applied temporary receipts are cancelled into the receipt.
    bool CancelsAppliedTRs = true;

    // ---- Printing -----------------------------------------------------------------------------------------
    enum class Print {
        Official,  // the site's official receipt
        Manual,    // the same receipt at every site, marked MANUAL at HUZ
        Temporary, // the temporary receipt, shown in the viewer first
    };
    Print Form = Print::Official;
    // The company's address is printed for a company or lump-sum payment where the site asks for it.
    bool PrintsCompanyAddress = true;
};

// The policy of a window.
SavePolicy SavePolicyOf(EntryWindowKind kind);
