#pragma once

#include "entry/window/ReceiptGridColumns.h"
#include "entry/window/clsReceiptEntry.h"
#include "entry/window/modReceiptNumber.h"
#include "platform/text/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace ui {
class GridModel;
}

// One entry of the discount totals that the charge-slip posting accumulates.
struct DiscountTotal
{
    QString Key1;
    QString Key2;
    text::Currency Amount;
};

// The cells of one of the window's grids as they stood when the receipt was read: rows of texts, read the way
// the grid model reads them (a cell outside the rows or columns is empty).
class GridCells
{
public:
    GridCells() = default;
    explicit GridCells(const ui::GridModel &grid);

    int Rows() const { return int(m_rows.size()); }
    QString TextMatrix(int row, int col) const;

    // A receipt built without a window: the grid holds `rows` rows (the cells of a new row empty), and a cell is
    // written where it is given (its row grows to hold it).
    void SetRows(int rows);
    void SetTextMatrix(int row, int col, const QString &text);

private:
    QList<QStringList> m_rows;
};

// The receipt as the cashier entered it, read once from the window when Save is pressed (ReadReceiptToSave,
// modReadReceipt.h): the payor, the lines and items, the tender, the totals and what the entry recorded about the
// payor and the slip loaded last. From the save's checks to the commit and the print, the save and the postings
// read this value, never the window, and never write into it: what they have to say comes back in a
// ReceiptSaveResult. A test builds it field by field.
struct ReceiptToSave
{
    EntryWindowKind Kind = EntryWindowKind::Standard;
    ReceiptLineColumns LineCols{};
    QString Caption; // the window's caption: the title of the messages the save shows for it

    // ---- The boxes ----------------------------------------------------------------------------------------
    QString PaymentCode; // the payment-code list's text
    QString RefNum;      // the number box
    QString PayorName;
    QString IDNum;
    QString AccountNum;
    QString AccountName;
    QString TransCode;
    QString Particulars;
    // The tender, as the boxes hold it (texts: an empty box is not a 0).
    QString TotalAmount;
    QString CashAmount;
    QString CashTendered;
    QString CheckAmount;
    QString CheckNum;
    QDate CheckDate;
    QString DraweeBank;
    QString Bank; // the OR windows' bank list
    QString Card;
    QString CardAmount;
    QDate CardDate;
    QString Approval;
    // The receipt-type options of the OR windows (none chosen in the other windows).
    bool VatChosen = false;
    bool NonVatChosen = false;
    bool VarminaChosen = false;

    // ---- The grids ----------------------------------------------------------------------------------------
    GridCells Lines;      // ReceiptLine rows (row 0 the header)
    GridCells Items;      // ReceiptLineItem rows (row 0 the header)
    GridCells AppliedTRs; // AppliedTR rows (no header row)

    // ---- What the entry recorded --------------------------------------------------------------------------
    QString PatientRoomID;
    QString PatientHospnum;
    QString PatientAddress;
    QString PatientDcrDate;
    QString CompanyAddress;
    QString DepositTypeCode;
    QString LineDrCr;
    QString DiscountClassCode;
    QString OverDepositPFORNumber;
    bool RegisteredCashPayer = false; // the first manual line makes the patient's cash assessment
    QString LoyaltyCard;              // the loyalty card the points go to, chosen by an earlier save of the receipt
    LoadedSlipRecord LoadedSlip;

    // The receipt-type option chosen (NonVat when none is).
    entry::ReceiptType Type() const;
    // The first two characters of the payment code, and its first.
    QString PaymentCodeHead() const { return PaymentCode.left(2); }
    QString PaymentCodeLetter() const { return PaymentCode.left(1); }
    // The text of a cell of a receipt line.
    QString LineText(int row, int col) const { return Lines.TextMatrix(row, col); }
};

// What the save settled before it posted the lines, as the postings read it: the answers of its dialogs and the
// payor's values they complete. The save starts from the receipt's own values.
struct SaveAnswers
{
    QString PatientHospnum; // the receipt's, or (loyalty sites) the hospital number of its last line that names one
    QString PatientAddress; // the receipt's, or the address the receipt-information dialog read
    // The receipt-information dialog's.
    QString ContactInfo;
    QString Terms;
    QString DueDate;
    QString LoyaltyCard;             // the loyalty card the points go to
    bool IsDebitCardDeposit = false; // the debit-card dialog recorded a deposit into the card
};

// The answers a save starts from, before its dialogs: the receipt's own values.
SaveAnswers SaveAnswersOf(const ReceiptToSave &receipt);

// What the postings note as they go.
struct PostingNotes
{
    bool PrintItemDetail = false;        // the assessed lines' items print one by one
    QList<DiscountTotal> DiscountTotals; // the charge-slip posting's payment totals (Key1 trans code, Key2 item)
    QString CardTypeID;                  // the card type of the assessed item posted last
};

// What a save has to say.
struct ReceiptSaveResult
{
    qint16 Code = 1;               // 0 saved, 1 refused, -1 an error before the lines were posted, -2 while they were
    QString Error;                 // the description of the error that failed the save (-1 or -2)
    bool NumberTakenFirst = false; // another workstation saved the number first: the window offers its next one
    // What the window keeps: the loyalty card (kept over a refusal or failure, empty after a commit) and the
    // registered-cash-payer mark (cleared by the commit that made the patient's cash assessment).
    QString LoyaltyCard;
    bool RegisteredCashPayer = false;
    SaveAnswers Answers;
    PostingNotes Notes;
};
