#include "entry/save/modSaveReceipt.h"

#include "controls/frmReceiptsInfo.h"
#include "entry/save/SaveHooks.h"
#include "entry/save/SavePolicy.h"
#include "entry/save/modNextORNumber.h"
#include "entry/save/modSaveLookups.h"
#include "entry/window/EntryControls.h"
#include "entry/window/clsReceiptEntry.h"
#include "entry/window/frmReceiptEntry.h"
#include "entry/window/modReceiptNumber.h"
#include "hospital/clsCurrentUser.h"
#include "main/HospitalLookups.h"
#include "main/ProgramVersion.h"
#include "main/ReceiptCommands.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/text/Conversions.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowKit.h"
#include "printing/clsOfficialReceipt.h"
#include "printing/clsReceiptPrinting.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

using entry::PaymentCodeHead;
using entry::TextOf;
using entry::TrimmedText;

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

using text::Currency;

QString Q(const QString &value)
{
    return db::SqlQuote(value);
}

// A refusal: the message (if any) is shown where it happens; the save rolls back and answers 1.
struct Refused
{};

// The OR master's key refused a receipt number: another workstation saved it first.
struct NumberRefused
{
    QString Number;
    db::DbError Error;
};

// The values of the line last posted (or the line that closed a split receipt).
struct LineValues
{
    QString Reference, TransCode, Description, DiscCode, DiscPercent, AccountCode, ItemID, DrCr, GroupCode, FromCharge,
        IDNum, SourceID, MSS, PackageCode, WTax, CheckerID, CardNum, CardDiscount, LoyaltyAmount, LoyaltyAmountDr,
        SlipMark;
    Currency Net, Gross, Discount, CardDiscountBase;
};

// One official receipt of the save: written inside the transaction, printed after the commit.
struct ReceiptPart
{
    std::shared_ptr<clsReceiptPrinting> Printer;
    QString ReceiptNumber;
    Currency NetTotal;
    // The other sums of the posted lines, kept with the receipt: gross, discount, withholding tax and the net of
    // the professional fees ("FP").
    Currency GrossTotal, DiscountTotal, WTaxTotal;
    double FPNetTotal = 0;
    QString PaymentText;
    LineValues Last;
    bool Split = false; // closed by a company split (printed directly, with the closing line's code)
    // The receipt's own share of the payment. A receipt saved alone records the boxes as they stand; the
    // receipts of a company split share the payment out (see TakeShareOfPayment).
    Currency Cash, Check, Card, Tendered, Change;
    bool OneOfSeveral = false; // a receipt of a company split
};

// An amount box read as Currency: empty gives 0, a text that is not a number is an error.
double BoxAmount(const QWidget *box)
{
    const QString text = TextOf(box);
    if (text::Trim(text).isEmpty())
        return 0;
    if (!text::IsNumeric(text))
        throw std::runtime_error("Type mismatch");
    return text::ToDouble(text);
}

// The printed receipt's modes of payment: each mode with an amount marked, the cheque's number and bank, the total.
// A receipt of a company split marks the modes of its own share, and names the cheque only when it records one.
void SetModesOfPayment(clsReceiptPrinting &p, const frmReceiptEntry &w, const QString &draweeBank,
                       const ReceiptPart &part)
{
    const auto mark = [&part](const QWidget *box, Currency share) -> QString {
        const bool paid = part.OneOfSeveral ? share != Currency() : !TextOf(box).isEmpty();
        return paid ? QStringLiteral("*") : QString();
    };
    const bool cheque = !part.OneOfSeveral || part.Check != Currency();
    p.PayMode = QStringLiteral("CASH");
    p.CashMode = mark(w.txtCashAmount, part.Cash);
    p.CheckMode = mark(w.txtCheckAmount, part.Check);
    p.CreditCardMode = mark(w.txtCardAmount, part.Card);
    p.CheckNo = cheque ? TextOf(w.txtCheckNum) : QString();
    p.CheckDate.clear();
    p.Bank = cheque ? draweeBank : QString();
    p.TotalAmount = part.NetTotal.toDouble();
}

class ReceiptSave
{
public:
    explicit ReceiptSave(frmReceiptEntry &window)
        : w(window)
        , engine(window.Engine())
        , ws(engine.Workstation())
        , site(ws.SiteSettings)
        , series(ws.ReceiptSeries)
        , policy(SavePolicyOf(window.Kind()))
        , sequenceWindow(window.Kind() == EntryWindowKind::SequenceMode)
        , manual(window.Kind() == EntryWindowKind::Manual)
        , temporary(window.Kind() == EntryWindowKind::Temporary)
        , typedNumber(manual || temporary)
        , sequenceMode(sequenceWindow || (!typedNumber && site.ActivateCashierSeqORNumber == 1))
        , savedSeries(ws.ReceiptSeries)
        , savedRegisteredCashPayer(engine.RegisteredCashPayer)
    {}

    qint16 Run()
    {
        engine.LastSaveError.clear();
        try {
            db::Connection &connection = db::RequireConnection(engine.EntryConnection);
            // The manual and temporary-receipt windows read the entry (and the manual window asks its
            // questions) before their transaction begins.
            if (typedNumber) {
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
                    if (typedNumber)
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
            } catch (const NumberRefused &refused) {
                // Rolled back: say whose receipt holds the number, when it is on file now, and offer the next
                // free number for the cashier to save the entries again.
                clsOfficialReceipt receipt;
                receipt.RetrieveReceipt(refused.Number);
                if (!receipt.ReceiptFound)
                    throw refused.Error;
                Undo();
                ui::MsgBox(receipt.RefNum + QStringLiteral(" was already used by ") + GetEmployeeName(receipt.UserID) +
                               QStringLiteral(". The receipt was not saved."),
                           ui::vbExclamation);
                PassRefusedNumber(refused.Number);
                w.ProposeNextFreeORNumber();
                return 1;
            }
        } catch (const db::DbError &error) {
            return Failed(error.Description);
        } catch (const std::exception &error) {
            return Failed(QString::fromUtf8(error.what()));
        }
        hourglass.reset();
        engine.ReceiptLoyaltyCard.clear();
        PrintParts();
        return 0;
    }

private:
    // ---- Opening --------------------------------------------------------------------------------------------

    void OpeningPhase(db::Connection &connection)
    {
        code = PaymentCodeHead(w);
        if (sequenceMode)
            TakeSequenceNumber(connection);
        totalAmount = Currency(BoxAmount(w.txtTotalAmount));
        checkAmount = Currency(BoxAmount(w.txtCheckAmount));
        cashTendered = Currency(BoxAmount(w.txtCashTendered));
        change = cashTendered - totalAmount;
        checkNumber = TextOf(w.txtCheckNum);
        draweeBank = TextOf(w.txtDraweeBank);
        engine.HasCFDiscountLine = false;
        engine.ReceiptLineCount = 0;
        CheckRevenueCodes();
        BuildParticulars();
        AskReceiptInformation();
        AskDebitCard(connection);
        AskSeniorCitizenID();

        hourglass.emplace();
        postingPhase = true;
        AskLoyaltyCard();
        WriteSeniorCitizenID(connection);
        if (site.isLoyaltyCard)
            connection.Execute(QStringLiteral("BILLING..spCash_Init_CardTransaction_Deduct ") + Q(PromptNumber()));
    }

    // The manual window's questions, before any transaction: the amounts, the particulars, the senior
    // citizen's ID and the loyalty card. The temporary-receipt window reads the amounts and the particulars only.
    void PromptsBeforeTransaction()
    {
        code = PaymentCodeHead(w);
        totalAmount = Currency(BoxAmount(w.txtTotalAmount));
        checkAmount = Currency(BoxAmount(w.txtCheckAmount));
        cashTendered = Currency(BoxAmount(w.txtCashTendered));
        change = cashTendered - totalAmount;
        checkNumber = TextOf(w.txtCheckNum);
        draweeBank = TextOf(w.txtDraweeBank);
        engine.HasCFDiscountLine = false;
        engine.ReceiptLineCount = 0;
        BuildParticulars();
        if (temporary)
            return;
        AskSeniorCitizenID();
        AskLoyaltyCard();
    }

    // The manual window's opening rows, inside its transaction (the temporary-receipt window has none).
    void OpenTypedNumberSave(db::Connection &connection)
    {
        hourglass.emplace();
        postingPhase = true;
        if (temporary)
            return;
        WriteSeniorCitizenID(connection);
        if (site.isLoyaltyCard) {
            connection.Execute(QStringLiteral("BILLING..spCash_Init_CardTransaction_Deduct ") + Q(PromptNumber()));
            CheckErrorList(connection);
        }
    }

    void WriteSeniorCitizenID(db::Connection &connection)
    {
        if (!site.isLoyaltyCard || !engine.HasCFDiscountLine)
            return;
        // On the save's own connection, so a later failure leaves no stray ID row.
        connection.Execute(QStringLiteral("DELETE BILLING..tbCashSeniorCitizenID where RefNum = ") + Q(PromptNumber()));
        connection.Execute(QStringLiteral("INSERT INTO BILLING..tbCashSeniorCitizenID ( RefNum, SeniorCitizenID ) "
                                          "VALUES (") +
                           Q(PromptNumber()) + QStringLiteral(", ") + Q(seniorCitizenID) + QStringLiteral(")"));
    }

    // The number the dialogs and the opening rows are given.
    QString PromptNumber() const { return sequenceMode ? sequenceNumber : TextOf(w.txtRefNum); }

    // The next number of the hospital-wide sequence, under the table lock held until the transaction ends.
    void TakeSequenceNumber(db::Connection &connection)
    {
        const QString table = QStringLiteral("billing..tbCashrefNumSequence");
        QString tag;
        qint64 number = 1;
        if (sequenceWindow) {
            db::Recordset rs = connection.OpenRecordset(QStringLiteral("SELECT isnull(Refnum,0) as Refnum FROM ") +
                                                        table + QStringLiteral(" WITH (TABLOCKX, HOLDLOCK)"));
            if (rs.EOF_()) {
                connection.Execute(QStringLiteral("INSERT INTO ") + table +
                                   QStringLiteral("(RefNum, OPREfnum) VALUES (") + QString::number(number) +
                                   QStringLiteral(",") + QString::number(number) + QStringLiteral(")"));
            } else {
                number = Next(rs.Value(QStringLiteral("Refnum")).toLongLong());
                connection.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" set Refnum = ") +
                                   QString::number(number));
            }
            rs.Close();
        } else {
            db::Recordset rs = connection.OpenRecordset(
                QStringLiteral("SELECT isnull(Refnum,0) as Refnum, isnull(Suffix, '') as Suffix, isnull(OPRefnum,0) "
                               "as OPRefnum, isnull(OPSuffix, '') as OPSuffix FROM ") +
                table + QStringLiteral(" WITH (TABLOCKX, HOLDLOCK)"));
            if (rs.EOF_()) {
                connection.Execute(QStringLiteral("INSERT INTO ") + table +
                                   QStringLiteral("(RefNum, OPREfnum) VALUES (") + QString::number(number) +
                                   QStringLiteral(",") + QString::number(number) + QStringLiteral(")"));
            } else if (text::IsNumeric(TextOf(w.txtIDNum))) {
                number = Next(rs.Value(QStringLiteral("Refnum")).toLongLong());
                tag = QStringLiteral("IP");
                connection.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" set Refnum = ") +
                                   QString::number(number));
            } else {
                number = Next(rs.Value(QStringLiteral("OPRefnum")).toLongLong());
                tag = QStringLiteral("OP");
                connection.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" set OPRefnum = ") +
                                   QString::number(number));
            }
            rs.Close();
        }
        sequenceNumber = QStringLiteral("OR") + tag +
                         text::Format(static_cast<double>(number), QStringLiteral("000000#")) + series.ORSuffix;

        clsOfficialReceipt receipt;
        receipt.RetrieveReceipt(sequenceNumber);
        if (receipt.ReceiptFound) {
            ui::MsgBox(receipt.RefNum + QStringLiteral(" was already used by ") + GetEmployeeName(receipt.UserID) +
                           (sequenceWindow
                                ? QStringLiteral(". Please contact IT Department for assistance.")
                                : QStringLiteral(". Please contact IT Department for TRAIN law sequence activation.")),
                       ui::vbInformation);
            throw Refused();
        }
    }

    // The sequence's counters are 32-bit: the next one past the last is an error, never a wrapped number.
    static qint64 Next(qint64 last)
    {
        if (last >= std::numeric_limits<qint32>::max())
            throw std::overflow_error("Overflow");
        return last + 1;
    }

    void CheckRevenueCodes()
    {
        const ui::GridModel &items = engine.grdPentry;
        if (items.Rows() < 2 || items.TextMatrix(1, I::ItemID).isEmpty() || code != QLatin1String("CA"))
            return;
        for (int row = 1; row < items.Rows(); ++row) {
            if (!items.TextMatrix(row, I::ItemID).isEmpty() && items.TextMatrix(row, I::RevenueID).isEmpty()) {
                ui::MsgBox(QStringLiteral("You Cannot Save With Blank Revenue.\r\nPlease Verify Your Entry Before "
                                          "Proceeding!"),
                           ui::vbCritical, QStringLiteral("Message Alert!"));
                throw Refused();
            }
        }
    }

    void BuildParticulars()
    {
        const ui::GridModel &lines = engine.grdSlips;
        const ReceiptLineColumns &cols = engine.LineCols();
        for (int row = 1; row < lines.Rows(); ++row) {
            const QString reference = lines.TextMatrix(row, L::Reference);
            const QString description = lines.TextMatrix(row, L::Description);
            if (code == QLatin1String("CO") && !temporary) {
                particulars = QStringLiteral("HOSPITAL BILLS");
            } else if (reference.startsWith(QLatin1String("MD")) || reference == QLatin1String("HB")) {
                Append(description, false);
            } else if (reference.isEmpty()) {
                if (!description.isEmpty())
                    Append(description, false);
            } else {
                Append(reference, !typedNumber && code == QLatin1String("LU") && site.isAllowLumpsumSeparate);
            }
            if (temporary)
                continue;
            if (!text::Trim(reference).isEmpty())
                ++engine.ReceiptLineCount;
            if (!site.isLoyaltyCard)
                continue;
            if (lines.TextMatrix(row, L::DiscCode) == QLatin1String("CF"))
                engine.HasCFDiscountLine = true;
            if (cols.LoyaltyAmount != NoColumn)
                loyaltyTotal += Amount(lines.TextMatrix(row, cols.LoyaltyAmount));
            const QString transCode = lines.TextMatrix(row, L::TransCode);
            if (transCode != QLatin1String("FP") && transCode != QLatin1String("MD"))
                hospitalGross += Amount(lines.TextMatrix(row, L::GrossAmount));
            if (cols.Hospnum != NoColumn && !lines.TextMatrix(row, cols.Hospnum).isEmpty())
                engine.PatientHospnum = lines.TextMatrix(row, cols.Hospnum);
        }
        payorName = TextOf(w.txtPatientName);
    }

    void Append(const QString &text, bool replaces)
    {
        if (particulars.isEmpty() || replaces)
            particulars = text;
        else
            particulars += QStringLiteral("; ") + text;
    }

    static Currency Amount(const QString &text) { return Currency(text::ToDouble(text)); }

    void AskReceiptInformation()
    {
        frmReceiptsInfo &info = frmReceiptsInfo::Instance();
        info.Hospnum = engine.PatientHospnum;
        info.DiscountType = engine.LoadedSlip.HeaderDiscountType.isEmpty() ? engine.DiscountClassCode
                                                                           : engine.LoadedSlip.HeaderDiscountType;
        info.RefNum = PromptNumber();
        if (!sequenceWindow)
            info.AccountNum =
                code == QLatin1String("CO") || code == QLatin1String("LU") ? TextOf(w.txtIDNum) : QString();
        info.Show();
        if (!info.Accept)
            throw Refused();
        ws.DiscountHolderTIN = info.TIN;
        ws.DiscountHolderBusiness = info.Business;
        ws.DiscountHolderID = info.PWDID;
        engine.PatientAddress = info.Address;
        engine.ReceiptContactInfo = info.ContactInfo;
        engine.ReceiptTerms = info.Terms;
        engine.ReceiptDueDate = info.DueDate;
    }

    void AskDebitCard(db::Connection &connection)
    {
        engine.IsDebitCardDeposit = false;
        static const QStringList codes{QStringLiteral("DE"), QStringLiteral("IN"), QStringLiteral("OP"),
                                       QStringLiteral("CA")};
        if (!site.IsAllowDebitCard || !codes.contains(code) || !PatientHasCard(engine.PatientHospnum))
            return;
        DebitCardRequest request;
        // The cash tendered goes on or off the card; the change handed back never does, so a tender above the
        // receipt's total counts as the total.
        request.Amount = std::min(text::ToDouble(TextOf(w.txtCashTendered)), text::ToDouble(TextOf(w.txtTotalAmount)));
        request.RefNum = PromptNumber();
        request.RevenueID = code == QLatin1String("DE") ? QStringLiteral("DE") : QStringLiteral("PY");
        const auto &dialog = SaveHooks::Instance().DebitCard;
        const DebitCardAnswer answer = dialog ? dialog(w, connection, request) : DebitCardAnswer();
        if (!answer.Accept)
            throw Refused();
        engine.IsDebitCardDeposit = answer.DebitDeposit;
    }

    void AskSeniorCitizenID()
    {
        if (!site.isLoyaltyCard || !engine.HasCFDiscountLine)
            return;
        seniorCitizenID = ui::InputBox(QStringLiteral("Enter Senior Citizen ID:"));
        if (seniorCitizenID.isEmpty())
            throw Refused();
    }

    void AskLoyaltyCard()
    {
        if (!site.isLoyaltyCard)
            return;
        if (code != QLatin1String("CA")) {
            if (code != QLatin1String("OP") && code != QLatin1String("IN"))
                return;
            if (sequenceWindow && !HasLoyaltyCard(engine.PatientHospnum))
                return;
            db::Recordset rs = SharedConnection().OpenRecordset(
                QStringLiteral("BILLING..sp_DELK_ComputeHospitalBill_Loyalty ") + Q(TextOf(w.txtIDNum)));
            if (rs.EOF_())
                return;
            const Currency services = Amount(rs.Value(QStringLiteral("Services")).toString());
            const Currency loyalty = Amount(rs.Value(QStringLiteral("Loyalty")).toString());
            const Currency discount = Amount(rs.Value(QStringLiteral("Discount")).toString());
            rs.Close();
            if (discount != Currency() || hospitalGross < services || loyalty <= Currency())
                return;
            if (engine.ReceiptLoyaltyCard.isEmpty())
                OfferLoyaltyCard(loyalty);
            else
                loyaltyTotal = loyalty;
            return;
        }
        const auto &sum = SaveHooks::Instance().SumLineAmounts;
        const Currency discounts = sum ? sum(w) : Currency();
        if (discounts == Currency() && loyaltyTotal > Currency() &&
            (!sequenceWindow || HasLoyaltyCard(engine.PatientHospnum)) && engine.ReceiptLoyaltyCard.isEmpty())
            OfferLoyaltyCard(loyaltyTotal);
    }

    void OfferLoyaltyCard(Currency amount)
    {
        const auto &dialog = SaveHooks::Instance().LoyaltyCard;
        const LoyaltyCardAnswer answer = dialog ? dialog(w, amount) : LoyaltyCardAnswer();
        if (answer.Accepted) {
            engine.ReceiptLoyaltyCard = answer.CardNo;
            loyaltyTotal = answer.Amount;
        } else {
            engine.ReceiptLoyaltyCard.clear();
            loyaltyTotal = Currency();
        }
    }

    // ---- Posting --------------------------------------------------------------------------------------------

    void NewPart()
    {
        current = ReceiptPart();
        current.Printer = std::make_shared<clsReceiptPrinting>();
        current.Printer->UserID = CurrentUserEmployeeCode();
        engine.ReceiptPrinter = current.Printer;
    }

    void PostLines(db::Connection &connection)
    {
        NewPart();
        // The first receipt's printer clears the user's print buffer now; a later one when it prints.
        current.Printer->SetConnect(ws.DBConnection);
        current.ReceiptNumber = sequenceMode ? sequenceNumber : TextOf(w.txtRefNum);
        engine.ReceiptPartLineCount = 0;

        const ui::GridModel &lines = engine.grdSlips;
        for (int row = 1; row < lines.Rows(); ++row) {
            const LineValues line = ReadLine(static_cast<qint16>(row));
            if (line.Gross != Currency())
                PostLine(connection, static_cast<qint16>(row), line);
            ++engine.ReceiptPartLineCount;
            if (!temporary && code == QLatin1String("CO") && engine.ReceiptPartLineCount == 10 &&
                row < engine.ReceiptLineCount)
                Split(connection, line);
        }
    }

    LineValues ReadLine(qint16 row) const
    {
        const ui::GridModel &lines = engine.grdSlips;
        const ReceiptLineColumns &cols = engine.LineCols();
        auto cell = [&](int col) -> QString { return col == NoColumn ? QString() : lines.TextMatrix(row, col); };
        LineValues v;
        v.SlipMark = cell(L::SlipMark);
        v.Reference = cell(L::Reference);
        v.TransCode = cell(L::TransCode);
        v.Description = cell(L::Description);
        v.Net = Amount(cell(L::NetAmount));
        v.Gross = Amount(cell(L::GrossAmount));
        v.DiscCode = cell(L::DiscCode);
        v.DiscPercent = cell(L::DiscPercent);
        v.Discount = Amount(cell(L::DiscAmount));
        v.AccountCode = cell(L::AccountCode);
        v.ItemID = cell(L::ItemID);
        v.DrCr = cell(L::DrCr);
        v.GroupCode = cell(L::GroupCode);
        v.FromCharge = cell(L::FromCharge);
        v.IDNum = cell(L::IDNum);
        v.SourceID = cell(L::SourceID);
        v.MSS = cell(L::MSS);
        v.PackageCode = cell(L::PackageCode);
        v.WTax = cell(L::WTax);
        v.CheckerID = cell(cols.CheckerID);
        v.CardNum = cell(cols.CardNum);
        v.CardDiscount = cell(cols.CardDiscount);
        v.CardDiscountBase = Amount(cell(cols.CardDiscountBase));
        v.LoyaltyAmount = cell(cols.LoyaltyAmount);
        v.LoyaltyAmountDr = cell(cols.LoyaltyAmountDr);
        return v;
    }

    void PostLine(db::Connection &connection, qint16 row, const LineValues &line)
    {
        current.Last = line;
        if (!typedNumber && !text::Trim(line.PackageCode).isEmpty())
            current.PaymentText = GetPackageDescription(text::Trim(line.PackageCode));
        else if (code == QLatin1String("CO"))
            current.PaymentText += line.Reference + QStringLiteral(";");
        else
            current.PaymentText = line.Description;
        current.NetTotal += line.Net;
        current.GrossTotal += line.Gross;
        current.DiscountTotal += line.Discount;
        current.WTaxTotal += LineWTax(line);
        if (line.TransCode == QLatin1String("FP"))
            current.FPNetTotal += line.Net.toDouble();

        const PostingRoutines &routines = SaveHooks::Instance().Postings(w.Kind());
        const PostingRoutine &routine = ChooseRoutine(routines, line);
        if (!routine)
            throw std::runtime_error("No posting routine is installed for this kind of receipt line.");
        routine(w, row, current.ReceiptNumber);

        WriteChargeSlipRow(connection, line);
        if (typedNumber)
            CheckErrorList(connection);
        else
            connection.Execute(QStringLiteral("Update Billing..tbCashChargeSlips set HospitalShare = ") +
                               Q(line.LoyaltyAmount) + QStringLiteral(",  DoctorShareTax = ") +
                               Q(line.LoyaltyAmountDr) + QStringLiteral(" where refnum = ") + Q(current.ReceiptNumber) +
                               QStringLiteral("  and ItemID = ") + Q(line.ItemID) + QStringLiteral(" and Amount = ") +
                               Q(text::CStr(line.Gross)));
        if (!site.isLoyaltyCard || temporary)
            return;
        const QString negated = text::Format(-line.Gross, QStringLiteral("0.00"));
        if (line.TransCode == QLatin1String("VR") && line.Reference == QLatin1String("VR")) {
            connection.Execute(QStringLiteral("BILLING..spCash_Insert_CardTransaction_Deduct ") +
                               Q(engine.PatientHospnum) + QStringLiteral(", ") + Q(line.IDNum) + QStringLiteral(", ") +
                               Q(CurrentUserEmployeeCode()) + QStringLiteral(", ") + Q(current.ReceiptNumber) +
                               QStringLiteral(", ") + Q(engine.ReceiptLoyaltyCard) + QStringLiteral(",") + negated);
            if (manual)
                CheckErrorList(connection);
        }
        if (line.TransCode == QLatin1String("DL") && line.Reference == QLatin1String("DL")) {
            const QString kind = code.startsWith(QLatin1Char('C')) ? QStringLiteral("C")
                                 : text::IsNumeric(line.IDNum)     ? QStringLiteral("I")
                                                                   : QStringLiteral("O");
            connection.Execute(QStringLiteral("BILLING..spDoctors_LoyaltyRedeem ") + Q(engine.ReceiptLoyaltyCard) +
                               QStringLiteral(", ") + Q(line.IDNum) + QStringLiteral(", ") + Q(kind) +
                               QStringLiteral(", ") + Q(current.ReceiptNumber) + QStringLiteral(", ") +
                               Q(line.Reference) + QStringLiteral(", ") + negated + QStringLiteral(", 0.00"));
            if (manual)
                CheckErrorList(connection);
            // The sequence-mode window prints the loyalty card as the item of a receipt closed by this line.
            if (sequenceWindow)
                current.Last.ItemID = engine.ReceiptLoyaltyCard;
        }
    }

    // A company line's withholding tax; at FOTB also that of a "CR" or "28" line whatever the payment code.
    Currency LineWTax(const LineValues &line) const
    {
        const bool fotbLine = site.ClientCode == QLatin1String("FOTB") &&
                              (line.TransCode == QLatin1String("CR") || line.TransCode == QLatin1String("28"));
        return code == QLatin1String("CO") || fotbLine ? Amount(line.WTax) : Currency();
    }

    const PostingRoutine &ChooseRoutine(const PostingRoutines &routines, const LineValues &line)
    {
        const QString first = code.left(1);
        if ((policy.OtherPostsDeposit && code == QLatin1String("OT")) ||
            (!first.isEmpty() && policy.DepositLetters.contains(first))) {
            if (policy.RefusesMissingTransCode && TrimmedText(w.txtTransCode).isEmpty()) {
                ui::MsgBox(QStringLiteral("Revenue Transaction Code is missing in the current process. Please Hit "
                                          "the Reset Button to Start Over."),
                           ui::vbCritical, QStringLiteral("IMPORTANT!"));
                throw Refused();
            }
            return routines.PostDepositLine;
        }
        if (first == QLatin1String("I") || first == QLatin1String("O") || first == QLatin1String("L"))
            return routines.PostBillPaymentLine;
        if (code == QLatin1String("CO"))
            return routines.PostCompanyPaymentLine;
        const bool fromSlip = line.SlipMark == QLatin1String("*");
        if (!fromSlip && policy.AssessesRegisteredCashPayer && engine.RegisteredCashPayer) {
            // Only the first manual line makes the patient's cash assessment.
            engine.RegisteredCashPayer = false;
            return routines.PostAssessmentLine;
        }
        if (!fromSlip)
            return routines.PostManualItemLine;
        if (!text::Trim(line.PackageCode).isEmpty())
            return routines.PostPackageLine;
        const bool assessedHere = line.IDNum == QLatin1String("CASH") ||
                                  (policy.PharmacyLinesAssessed && line.SourceID == QLatin1String("PH"));
        if (line.FromCharge != QLatin1String("Y") && !assessedHere)
            return routines.PostAssessedChargeLine;
        if (line.FromCharge != QLatin1String("Y"))
            return routines.PostAssessmentLine;
        return routines.PostChargeSlipLine;
    }

    void WriteChargeSlipRow(db::Connection &connection, const LineValues &line)
    {
        const double cardDiscount = text::ToDouble(line.CardDiscount);
        const bool cardForm = !line.CardNum.isEmpty() && cardDiscount != 0;
        ChargeSlipValues v;
        v.ORNumber = current.ReceiptNumber;
        v.Reference = line.Reference;
        v.TransCode = line.TransCode;
        v.ItemID = line.ItemID;
        v.GrossAmount = cardForm ? engine.LoadedSlip.ManuGross : line.Gross;
        v.DiscCode = line.DiscCode;
        const double percent = std::nearbyint(text::ToDouble(line.DiscPercent));
        if (percent < std::numeric_limits<qint16>::min() || percent > std::numeric_limits<qint16>::max())
            throw std::overflow_error("Overflow");
        v.DiscPercent = static_cast<qint16>(percent);
        v.DiscAmount = cardForm ? engine.LoadedSlip.ManuDiscount : line.Discount;
        v.NetAmount = cardForm ? engine.LoadedSlip.ManuGross - engine.LoadedSlip.ManuDiscount : line.Net;
        v.AccountCode = line.AccountCode;
        v.PrincipalORNumber = series.PrincipalORNumber;
        v.EmployeeCode = CurrentUserEmployeeCode();
        v.Particulars = current.PaymentText;
        v.MSS = line.MSS;
        v.DrCr = line.DrCr;
        v.GroupCode = line.GroupCode;
        v.FromCharge = line.FromCharge;
        v.IDNum = line.IDNum;
        v.SourceID = line.SourceID;
        v.CardDiscountAmount = Currency(line.CardDiscountBase * (cardDiscount / 100));
        v.CardDiscountBase = line.CardDiscountBase;
        v.CardDiscount = Currency(cardDiscount);
        connection.Execute(BuildSaveChargeSlipsCommand(v));
    }

    // Closes the receipt of the last ten lines inside the transaction and opens the next one.
    void Split(db::Connection &connection, const LineValues &closing)
    {
        engine.ReceiptPartLineCount = 0;
        AdvanceCounter(connection);
        TakeShareOfPayment(false);
        WriteORMaster(connection, true);
        if (current.Card != Currency())
            WriteCardMaster(connection, current.Card.toDouble());
        current.Split = true;
        current.Last = closing;
        parts.append(current);
        NewPart();
        if (sequenceMode) {
            TakeSequenceNumber(connection);
            current.ReceiptNumber = sequenceNumber;
        } else if (manual) {
            current.ReceiptNumber = GetNextFreeManualORNumber();
        } else {
            current.ReceiptNumber = GetNextFreeORNumber(w.optVat->isChecked(), w.optVarmina->isChecked());
        }
    }

    // ---- Closing --------------------------------------------------------------------------------------------

    // The share of the payment that the receipt being closed records. A receipt saved alone takes the boxes as
    // they stand. A company payment cut into several receipts shares the payment out in the order of its
    // receipts: each takes what is left of the cash, then of the cheque, then of the card, up to its own total,
    // and the last takes whatever is left, so that the receipts' modes add up to what was taken. The first
    // receipt (the one under the number the window proposed) carries the amount tendered beyond its cash and
    // the whole change; the others record their cash as tendered and no change.
    void TakeShareOfPayment(bool last)
    {
        if (!paymentRead) {
            cashAmount = Currency(BoxAmount(w.txtCashAmount));
            cardAmount = Currency(BoxAmount(w.txtCardAmount));
            cashLeft = cashAmount;
            checkLeft = checkAmount;
            cardLeft = cardAmount;
            paymentRead = true;
        }
        ReceiptPart &part = current;
        part.OneOfSeveral = !last || !parts.isEmpty();
        if (last) {
            part.Cash = std::exchange(cashLeft, Currency());
            part.Check = std::exchange(checkLeft, Currency());
            part.Card = std::exchange(cardLeft, Currency());
        } else {
            Currency due = std::max(part.NetTotal, Currency());
            const auto take = [&due](Currency &left) {
                const Currency share = std::clamp(left, Currency(), due);
                left -= share;
                due -= share;
                return share;
            };
            part.Cash = take(cashLeft);
            part.Check = take(checkLeft);
            part.Card = take(cardLeft);
        }
        const bool first = parts.isEmpty();
        part.Tendered = first ? part.Cash + (cashTendered - cashAmount) : part.Cash;
        part.Change = first ? change : Currency();
    }

    void AdvanceCounter(db::Connection &connection)
    {
        if (manual) {
            // The manual series only: the other counters stay as they are.
            series.NextManualORNumber += 1;
        } else if (temporary) {
            series.NextPRNumber += 1;
        } else if (site.isSepORVAT && !w.optNonVat->isChecked() &&
                   !(site.ClientCode == QLatin1String("FOTB") && w.optVat->isChecked())) {
            if (w.optVarmina->isChecked()) {
                series.NextVarminaORNumber += 1;
                connection.Execute(QStringLiteral("Billing..Cash_UpdateORNumberVrm ") + Q(SeriesEmployeeCode()) +
                                   QStringLiteral(", ") + Q(text::Trim(text::CStr(series.NextVarminaORNumber))) +
                                   QStringLiteral(", ") + Q(text::Trim(series.VarminaORSuffix)));
                return;
            }
            series.NextVatORNumber += 1;
        } else {
            series.NextORNumber += 1;
        }
        connection.Execute(BuildUpdateReceiptCommand(TerminalRowValues(series)));
        if (typedNumber)
            CheckErrorList(connection);
    }

    // The error list of the window's connection after a command: its first entry fails the save.
    static void CheckErrorList(const db::Connection &connection)
    {
        if (!connection.Errors().isEmpty())
            throw connection.Errors().first();
    }

    void WriteORMaster(db::Connection &connection, bool split)
    {
        const QString idNum = TextOf(w.txtIDNum);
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
        v.EmployeeCode = sequenceWindow || typedNumber ? CurrentUserEmployeeCode() : ws.LoginEmployeeCode;
        v.IDNumber = idNum;
        v.PayorName = payorName;
        v.PatientType = text::IsNumeric(idNum) ? QStringLiteral("I") : QStringLiteral("O");
        v.PaymentType = code == QLatin1String("CO") ? QStringLiteral("V") : code.left(1);
        v.Particulars = particulars;
        // The temporary receipt keeps the particulars typed for it.
        v.Remarks = temporary ? TextOf(w.txtParticulars) : current.PaymentText;
        v.TransCode = current.Last.TransCode;
        v.CheckDate = text::CStr(w.dtpCheckDate->date());
        v.CardName = card ? TextOf(w.cboCard) : QString();
        v.CardApprovalNumber = card ? TextOf(w.txtApproval) : QString();
        v.CardDate = text::CStr(w.dtpCardDate->date());
        v.CardAmount = current.Card.toDouble();
        v.CashTendered = current.Tendered.toDouble();
        v.Change = current.Change.toDouble();
        if (manual) {
            // No bank code, no discount holder's data and no receipt information; the manual flag.
            v.ReceiptKind = 1;
        } else if (!temporary) {
            v.BankCode = TextOf(w.cboBank).left(2);
            v.DiscountHolderTIN = ws.DiscountHolderTIN;
            v.DiscountHolderBusiness = ws.DiscountHolderBusiness;
            v.DiscountHolderID = ws.DiscountHolderID;
            // The receipt prints the discount holder its master row holds, each part of a split its own.
            current.Printer->DiscountHolderTIN = v.DiscountHolderTIN;
            current.Printer->DiscountHolderBusiness = v.DiscountHolderBusiness;
            current.Printer->DiscountHolderID = v.DiscountHolderID;
            if (split) {
                v.ContactInfo = engine.ReceiptContactInfo;
                v.Terms = engine.ReceiptTerms;
                v.DueDate = engine.ReceiptDueDate;
            }
        }
        try {
            connection.Execute(BuildSaveORMasterCommand(v));
        } catch (const db::DbError &error) {
            throw NumberRefused{v.ORNumber, error};
        }
    }

    void CloseLastReceipt(db::Connection &connection)
    {
        const QString user = CurrentUserEmployeeCode();
        const QString number = current.ReceiptNumber;
        const QString idNum = TextOf(w.txtIDNum);
        AdvanceCounter(connection);
        TakeShareOfPayment(true);
        WriteORMaster(connection, false);
        if (!typedNumber && site.isAllowPORefNum) {
            connection.Execute(QStringLiteral("Update Billing..tbCashORMaster set PORefNum = ") +
                               Q(engine.OverDepositPFORNumber) + QStringLiteral(" where RefNum = ") + Q(number));
        }
        if (!sequenceWindow && !typedNumber && site.ActivateCashierVersionSaving == 1) {
            connection.Execute(QStringLiteral("Update Billing..tbCashORMaster set Version = ") +
                               Q(ProgramVersion::Current().Text()) + QStringLiteral(" where RefNum = ") + Q(number));
        }
        if (site.isLoyaltyCard && !temporary) {
            connection.Execute(QStringLiteral("BILLING..spCash_Insert_CardTransaction ") + Q(engine.PatientHospnum) +
                               QStringLiteral(", ") + Q(current.Last.IDNum) + QStringLiteral(", ") + Q(user) +
                               QStringLiteral(", ") + text::Format(loyaltyTotal, QStringLiteral("0.00")) +
                               QStringLiteral(", ") + Q(number) + QStringLiteral(", ") + Q(engine.ReceiptLoyaltyCard));
            if (manual)
                CheckErrorList(connection);
        }
        if (!typedNumber && HasDischargeNotice(idNum)) {
            connection.Execute(QStringLiteral("Update Station..tbNurseDischargeNotice set PaidDate = ") +
                               Q(text::CStr(series.CollectionDate)) + QStringLiteral(", AmountPaid = ") +
                               Q(text::CStr(current.NetTotal)) + QStringLiteral(" where IDNum = ") + Q(idNum));
        }
        const ui::GridModel &applied = engine.grdTR;
        for (int row = 0; !temporary && row < applied.Rows(); ++row) {
            connection.Execute(QStringLiteral("Billing..spCash_CancelPR ") +
                               Q(applied.TextMatrix(row, AppliedTRCol::RefNum)) + QStringLiteral(", ") + Q(user) +
                               QStringLiteral(", ") + Q(number));
        }
        // The card payment of the receipt: the box's amount, or the last receipt's share of a split.
        const double cardPaid =
            current.OneOfSeveral ? current.Card.toDouble() : text::ToDouble(TextOf(w.txtCardAmount));
        if (cardPaid != 0)
            WriteCardMaster(connection, cardPaid);
        if (typedNumber)
            CheckErrorList(connection);
        parts.append(current);
    }

    void WriteCardMaster(db::Connection &connection, double amount)
    {
        const QString user = CurrentUserEmployeeCode();
        CardMasterValues v;
        v.ORNumber = current.ReceiptNumber;
        v.Card = TextOf(w.cboCard);
        v.CollectionDate = series.CollectionDate;
        v.CardAmount = amount;
        v.EmployeeCode = user;
        v.IDNumber = TextOf(w.txtIDNum);
        v.PayorName = payorName;
        v.Particulars = particulars;
        v.EmployeeCode2 = user;
        connection.Execute(BuildCardMasterCommand(v));
    }

    // ---- Printing -------------------------------------------------------------------------------------------

    void PrintParts()
    {
        for (int i = 0; i < parts.size(); ++i) {
            try {
                Print(parts[i], i > 0);
            } catch (const db::DbError &error) {
                PrintingFailed(parts[i], error.Description);
            } catch (const std::exception &error) {
                PrintingFailed(parts[i], QString::fromUtf8(error.what()));
            }
        }
        engine.ReceiptPrinter.reset();
    }

    static void PrintingFailed(const ReceiptPart &part, const QString &description)
    {
        ui::MsgBox(QStringLiteral("Receipt ") + part.ReceiptNumber +
                       QStringLiteral(" is saved, but printing it failed.\r\n") + description,
                   ui::vbExclamation);
    }

    void Print(const ReceiptPart &part, bool reconnect)
    {
        clsReceiptPrinting &p = *part.Printer;
        if (reconnect)
            p.SetConnect(ws.DBConnection);
        if (temporary)
            return PrintTemporary(part);
        // The manual window prints the same receipt at every site.
        const bool t4ve = !manual && site.ClientCode == QLatin1String("T4VE");
        const bool kpv = !manual && site.ClientCode == QLatin1String("KPV");
        if (t4ve) {
            p.ItemID = part.Last.ItemID;
            p.ReceiptNum = part.ReceiptNumber;
        }
        p.SaveBuffer();

        const QString user = CurrentUserEmployeeCode();
        p.RoomID = code == QLatin1String("CO") ? QString() : engine.PatientRoomID;
        p.Hospnum = TextOf(w.txtIDNum);
        const bool company = code == QLatin1String("CO") || code == QLatin1String("LU");
        p.Address = !sequenceWindow && !manual && company && site.ActivateCompanyAddressToReceipt == 1
                        ? engine.CompanyAddress
                        : engine.PatientAddress;
        p.Company = TextOf(w.txtAccountName);
        p.DcrDate = engine.PatientDcrDate;
        if (!t4ve)
            p.ReceiptNum = part.ReceiptNumber;
        p.SetPayor(payorName);
        SetModesOfPayment(p, w, draweeBank, part);
        p.CashAmount = part.Cash.toDouble();
        p.CheckAmount = part.Check.toDouble();
        p.CardAmount = part.Card.toDouble();
        p.CashTendered = part.Tendered.toDouble();
        p.ChangeAmount = p.CashTendered - p.CashAmount;
        const bool card = !part.OneOfSeveral || part.Card != Currency();
        p.Card = card ? TextOf(w.cboCard) : QString();
        p.ApprovalNumber = card ? TextOf(w.txtApproval) : QString();
        if (part.Split && !manual)
            p.ItemID = part.Last.ItemID;
        const std::shared_ptr<clsCurrentUser> &currentUser = ws.CurrentUser;
        p.Cashier = kpv ? GetEmployeeInitials(user) : (currentUser ? currentUser->EmployeeName() : QString());
        p.UserID = user;
        static const QStringList ofPayor{QStringLiteral("I"), QStringLiteral("P"), QStringLiteral("D"),
                                         QStringLiteral("O")};
        QString paymentOf = particulars;
        if (ofPayor.contains(code.left(1)))
            paymentOf += QStringLiteral(" of ") + payorName;
        p.PaymentOf = paymentOf.left(255);
        p.DirectPrint = part.Split || ws.DirectPrintMode;
        p.PrinterName = ws.SelectedPrinter;
        p.AssessNum = engine.LoadedSlip.Reference;
        p.Particulars = part.PaymentText;
        if (manual) {
            if (site.ClientCode == QLatin1String("HUZ"))
                p.ORType = QStringLiteral("MANUAL");
            p.PrintReceipt();
            return;
        }
        p.CheckerID = GetEmployeeInitials(text::Trim(part.Last.CheckerID));
        p.AssessUserID = GetEmployeeInitials(text::Trim(engine.LoadedSlip.AssessUserID));
        p.DiscountCode = part.Last.DiscCode;
        p.RevenueID = part.Last.SourceID;
        if (part.Split || kpv)
            p.PaymentType = part.Last.TransCode;
        else if (w.optVarmina->isChecked())
            p.PaymentType = QStringLiteral("VARMINA");
        else if (w.optVat->isChecked())
            p.PaymentType = QStringLiteral("V");
        else
            p.PaymentType = QStringLiteral("NV");
        p.PrintReceipt();
    }

    // The temporary receipt: the account's name as the payor, the professional fees off the first mode of
    // payment, shown in the viewer first.
    void PrintTemporary(const ReceiptPart &part)
    {
        clsReceiptPrinting &p = *part.Printer;
        p.SaveBuffer();
        const QString first = code.left(1);
        const bool ofPatient =
            first == QLatin1String("I") || first == QLatin1String("D") || first == QLatin1String("O");
        p.RoomID = code == QLatin1String("CO") ? QString() : engine.PatientRoomID;
        p.Hospnum = engine.PatientHospnum;
        p.Address = engine.PatientAddress;
        p.Company = TextOf(w.txtAccountName);
        p.DcrDate = engine.PatientDcrDate;
        p.ReceiptNum = part.ReceiptNumber;
        QString payor = TrimmedText(w.txtAccountName).isEmpty() ? payorName : TextOf(w.txtAccountName);
        if (ofPatient)
            payor += QStringLiteral("    Adm. #: ") + TextOf(w.txtIDNum);
        p.SetPayor(payor);
        SetModesOfPayment(p, w, draweeBank, part);
        // The professional fees come off once, from the first mode of payment that has an amount, so that the
        // printed modes still add up to the total.
        double amounts[] = {BoxAmount(w.txtCashAmount), BoxAmount(w.txtCheckAmount), BoxAmount(w.txtCardAmount)};
        for (double &amount : amounts) {
            if (amount != 0) {
                amount -= part.FPNetTotal;
                break;
            }
        }
        p.CashAmount = amounts[0];
        p.CheckAmount = amounts[1];
        p.CardAmount = amounts[2];
        p.CashTendered = BoxAmount(w.txtCashTendered);
        p.ChangeAmount = p.CashTendered - BoxAmount(w.txtCashAmount);
        p.Card = TextOf(w.cboCard);
        p.ApprovalNumber = TextOf(w.txtApproval);
        const std::shared_ptr<clsCurrentUser> &currentUser = ws.CurrentUser;
        p.Cashier = currentUser ? currentUser->EmployeeName() : QString();
        p.UserID = CurrentUserEmployeeCode();
        p.PaymentOf = particulars + (ofPatient ? QStringLiteral(" of ") + payorName : QString());
        if (site.ClientCode == QLatin1String("FOTB"))
            p.ORType = QStringLiteral("TR");
        p.DirectPrint = false;
        p.PrinterName = ws.SelectedPrinter;
        p.PrintReceipt();
    }

    // ---- Endings --------------------------------------------------------------------------------------------

    // The number just refused is on file: when it is the one the window's series stands at, the series moves past
    // it, so that the next free number is offered without naming the refused one a second time.
    void PassRefusedNumber(const QString &number)
    {
        const entry::ReceiptType type = w.optVat && w.optVat->isChecked()           ? entry::ReceiptType::Vat
                                        : w.optVarmina && w.optVarmina->isChecked() ? entry::ReceiptType::Varmina
                                                                                    : entry::ReceiptType::NonVat;
        const entry::NumberSeries inForce = entry::SeriesInForce(w.Kind(), site, series, type);
        if (inForce.Counter && inForce.Number() == number)
            *inForce.Counter += 1;
    }

    // What a rollback cannot undo in the database: the workstation's counters and the payor's mark.
    void Undo()
    {
        hourglass.reset();
        series = savedSeries;
        engine.RegisteredCashPayer = savedRegisteredCashPayer;
        engine.ReceiptPrinter.reset();
    }

    qint16 Failed(const QString &description)
    {
        Undo();
        engine.LastSaveError = description;
        return postingPhase ? -2 : -1;
    }

    frmReceiptEntry &w;
    clsReceiptEntry &engine;
    WorkstationState &ws;
    const SiteSettingsRecord &site;
    ReceiptSeriesRecord &series;
    const SavePolicy policy;
    const bool sequenceWindow;
    const bool manual;
    const bool temporary;
    const bool typedNumber; // manual or temporary: the number is the one in the number box
    const bool sequenceMode;
    const ReceiptSeriesRecord savedSeries;
    const bool savedRegisteredCashPayer;

    std::optional<ui::Hourglass> hourglass;
    bool postingPhase = false;
    QString code;
    QString sequenceNumber;
    QString particulars;
    QString payorName;
    QString checkNumber, draweeBank;
    QString seniorCitizenID;
    Currency totalAmount, checkAmount, cashTendered, change;
    // The cash and card boxes, read when the first receipt is closed, and what is left of each mode for the
    // receipts not yet closed.
    bool paymentRead = false;
    Currency cashAmount, cardAmount;
    Currency cashLeft, checkLeft, cardLeft;
    Currency loyaltyTotal, hospitalGross;
    ReceiptPart current;
    QList<ReceiptPart> parts;
};

} // namespace

qint16 SaveReceipt(frmReceiptEntry &window)
{
    return ReceiptSave(window).Run();
}
