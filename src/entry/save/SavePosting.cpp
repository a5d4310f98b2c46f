#include "entry/save/ReceiptSave.h"
#include "entry/save/modNextORNumber.h"
#include "entry/save/modSaveLookups.h"
#include "main/ReceiptCommands.h"
#include "main/StockCard.h"
#include "main/StoredProcs.h"
#include "main/modLoyaltyPoints.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"
#include "printing/clsReceiptPrinting.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace receiptsave {

namespace L = ReceiptLineCol;

void ReceiptSave::NewPart()
{
    current = ReceiptPart();
    current.Printer = std::make_shared<clsReceiptPrinting>();
    current.Printer->UserID = station.CurrentUserCode;
}

void ReceiptSave::PostLines(db::Connection &connection)
{
    NewPart();
    // The first receipt's printer clears the user's print buffer now; a later one when it prints.
    current.Printer->SetConnect(ws.DBConnection);
    current.ReceiptNumber = sequenceMode ? sequenceNumber : r.RefNum;
    partLineCount = 0;
    RecheckAppliedTRs(connection);

    const GridCells &lines = r.Lines;
    for (int row = 1; row < lines.Rows(); ++row) {
        const LineValues line = ReadLine(row);
        if (line.Gross != Currency())
            PostLine(connection, row, line);
        ++partLineCount;
        if (policy.SplitsCompanyPayment && code == QLatin1String("CO") && partLineCount == 10 && row < receiptLineCount)
            Split(connection, line);
    }
}

LineValues ReceiptSave::ReadLine(int row) const
{
    const GridCells &lines = r.Lines;
    const ReceiptLineColumns &cols = r.LineCols;
    auto cell = [&](int col) -> QString { return col == NoColumn ? QString() : lines.TextMatrix(row, col); };
    LineValues v;
    v.SlipMark = cell(L::SlipMark);
    v.Reference = cell(L::Reference);
    v.TransCode = cell(L::TransCode);
    v.Description = cell(L::Description);
    v.Net = CellAmount(cell(L::NetAmount));
    v.Gross = CellAmount(cell(L::GrossAmount));
    v.DiscCode = cell(L::DiscCode);
    v.DiscPercent = cell(L::DiscPercent);
    v.Discount = CellAmount(cell(L::DiscAmount));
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
    v.CardDiscountBase = CellAmount(cell(cols.CardDiscountBase));
    v.LoyaltyAmount = cell(cols.LoyaltyAmount);
    v.LoyaltyAmountDr = cell(cols.LoyaltyAmountDr);
    v.VatExemption = CellAmount(cell(cols.VatExemption));
    return v;
}

void ReceiptSave::PostLine(db::Connection &connection, int row, const LineValues &line)
{
    current.Last = line;
    if (policy.PackageDescriptionAsText && !text::Trim(line.PackageCode).isEmpty())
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

    const PostingRoutines &routines = SaveHooks::Instance().Postings(r.Kind);
    const PostingRoutine &routine = ChooseRoutine(routines, line);
    if (!routine)
        throw std::runtime_error("No posting routine is installed for this kind of receipt line.");
    RecheckLineCharge(connection, routines, routine, line);
    ReceiptPosting posting{r, answers, station, connection, *current.Printer, result.Notes};
    routine(posting, static_cast<qint16>(row), current.ReceiptNumber);
    PostWithholdingTax(connection, routines, routine, line);
    PostVatExemption(connection, line);

    WriteChargeSlipRow(connection, line);
    if (policy.ChecksErrorList)
        CheckErrorList(connection);
    else
        connection.Execute(QStringLiteral("Update Billing..tbCashChargeSlips set HospitalShare = ") +
                           db::SqlQuote(line.LoyaltyAmount) + QStringLiteral(",  DoctorShareTax = ") +
                           db::SqlQuote(line.LoyaltyAmountDr) + QStringLiteral(" where refnum = ") +
                           db::SqlQuote(current.ReceiptNumber) + QStringLiteral("  and ItemID = ") +
                           db::SqlQuote(line.ItemID) + QStringLiteral(" and Amount = ") +
                           db::SqlQuote(text::CStr(line.Gross)));
    if (site.isLoyaltyCard && policy.WritesLoyaltyRows)
        WriteLoyaltyRedemptions(connection, line);
}

// A line whose net deducts a VAT exemption records it as a VAT-exempt row of its own ("VE", as the postings write
// the receipt's VAT-exempt amount) and prints it as a deduction of its own, after the line's items and discount, so
// that the printed lines add up to the money the receipt records and the payor paid, and a reprint reads it back.
void ReceiptSave::PostVatExemption(db::Connection &connection, const LineValues &line)
{
    if (line.VatExemption == Currency())
        return;
    connection.Execute(BuildSaveOPDTransSlipCommand(DeductionSlipRow(line, QStringLiteral("VE"), line.VatExemption)));
    if (policy.ChecksErrorList)
        CheckErrorList(connection);
    current.Printer->AddDetail(QStringLiteral("VE"), line.Reference, QStringLiteral("LESS: VAT EXEMPTION"),
                               -line.VatExemption, current.ReceiptNumber, 1, Currency(), QString(), Currency(),
                               Currency(), Currency());
}

// A deduction of the line's net as an OPD transaction slip row: its code (as its transaction and its item, which
// tells it from a row of the receipt's VAT-exempt sales), minus the amount, under the line's reference.
OPDTransSlipValues ReceiptSave::DeductionSlipRow(const LineValues &line, const QString &transCode,
                                                 Currency amount) const
{
    OPDTransSlipValues v;
    v.TransCode = transCode;
    v.ItemID = transCode;
    v.ORNumber = current.ReceiptNumber;
    v.PayorName = payorName;
    v.Amount = (-amount).toDouble();
    v.EmployeeCode = station.CurrentUserCode;
    v.CollectionDate = series.CollectionDate;
    v.AccountCode = line.AccountCode;
    v.Reference = line.Reference;
    v.PaymentKind = code.left(1);
    v.DoctorOtherFlag = QStringLiteral("N");
    v.InPatient = text::IsNumeric(line.IDNum);
    return v;
}

// The withholding tax the receipt's total deducted of the line (the receipt as posted keeps no other) is written as
// a withholding-tax row of its own and printed as a deduction, once. The postings of typed lines and of company
// payments write and print it themselves; the standard window's postings of assessed lines write its row where
// ActivateCashierWTDeductions is 1 and print none; every other posting leaves both to the save.
void ReceiptSave::PostWithholdingTax(db::Connection &connection, const PostingRoutines &routines,
                                     const PostingRoutine &routine, const LineValues &line)
{
    const Currency tax = CellAmount(line.WTax);
    if (tax <= Currency())
        return;
    if (&routine == &routines.PostManualItemLine || &routine == &routines.PostCompanyPaymentLine)
        return;
    const bool rowWritten = r.Kind == EntryWindowKind::Standard && site.ActivateCashierWTDeductions == 1 &&
                            (&routine == &routines.PostAssessedChargeLine || &routine == &routines.PostAssessmentLine);
    if (!rowWritten) {
        PaymentDiscountValues v;
        v.PayorName = payorName;
        v.Amount = (-tax).toDouble();
        v.EmployeeCode = policy.RecordsLoginUser ? station.LoginEmployeeCode : station.CurrentUserCode;
        v.RowType = QStringLiteral("D");
        v.CheckNumber = r.CheckNum;
        v.CollectionDate = text::Format(series.CollectionDate, QStringLiteral("MM/dd/yyyy"));
        v.IDNumber = QStringLiteral("CASH");
        v.TransCode = QStringLiteral("WT");
        v.ItemID = line.ItemID;
        v.PatientType = text::IsNumeric(line.IDNum) ? QStringLiteral("I") : QStringLiteral("O");
        v.ORNumber = current.ReceiptNumber;
        v.Reference = line.Reference;
        v.PaymentKind = code.left(1);
        v.LineIDNum = line.IDNum;
        v.DoctorWithTax = QStringLiteral("N");
        v.DoctorOtherFlag = QStringLiteral("N");
        v.AccountNumber = r.AccountNum;
        connection.Execute(BuildSavePaymentDiscountCommand(v));
        if (policy.ChecksErrorList)
            CheckErrorList(connection);
    }
    current.Printer->AddDetail(QStringLiteral("WT"), line.Reference, QStringLiteral("WITHHOLDING TAX"), -tax,
                               current.ReceiptNumber, 1, Currency(), QString(), Currency(), Currency(), Currency());
}

// The loyalty card's deduction of a patient's redemption line ("VR") and the doctors' redemption of a "DL" line.
// A redemption line is worth minus its points: the procedures are sent the points and lower the card by them.
// What the card holds is read again first, under the lock, with the receipt's earlier redemptions already off it:
// points that another window or workstation spent since the line was typed are not spent twice.
void ReceiptSave::WriteLoyaltyRedemptions(db::Connection &connection, const LineValues &line)
{
    const QString negated = text::Format(-line.Gross, QStringLiteral("0.00"));
    const bool patients = line.TransCode == QLatin1String("VR") && line.Reference == QLatin1String("VR");
    const bool doctors = line.TransCode == QLatin1String("DL") && line.Reference == QLatin1String("DL");
    if (patients || doctors)
        RecheckLoyaltyRedemption(connection, line.TransCode, answers.LoyaltyCard,
                                 line.Gross < Currency() ? -line.Gross : line.Gross);
    if (patients) {
        connection.Execute(QStringLiteral("BILLING..spCash_Insert_CardTransaction_Deduct ") +
                           db::SqlQuote(answers.PatientHospnum) + QStringLiteral(", ") + db::SqlQuote(line.IDNum) +
                           QStringLiteral(", ") + db::SqlQuote(station.CurrentUserCode) + QStringLiteral(", ") +
                           db::SqlQuote(current.ReceiptNumber) + QStringLiteral(", ") +
                           db::SqlQuote(answers.LoyaltyCard) + QStringLiteral(",") + negated);
        if (policy.ChecksErrorList)
            CheckErrorList(connection);
    }
    if (doctors) {
        const QString kind = code.startsWith(QLatin1Char('C')) ? QStringLiteral("C")
                             : text::IsNumeric(line.IDNum)     ? QStringLiteral("I")
                                                               : QStringLiteral("O");
        connection.Execute(QStringLiteral("BILLING..spDoctors_LoyaltyRedeem ") + db::SqlQuote(answers.LoyaltyCard) +
                           QStringLiteral(", ") + db::SqlQuote(line.IDNum) + QStringLiteral(", ") + db::SqlQuote(kind) +
                           QStringLiteral(", ") + db::SqlQuote(current.ReceiptNumber) + QStringLiteral(", ") +
                           db::SqlQuote(line.Reference) + QStringLiteral(", ") + negated + QStringLiteral(", 0.00"));
        if (policy.ChecksErrorList)
            CheckErrorList(connection);
        if (policy.RedemptionPrintsCardAsItem)
            current.Last.ItemID = answers.LoyaltyCard;
    }
}

// The withholding tax the receipt's total deducted of the line (the receipt as posted keeps no other).
Currency ReceiptSave::LineWTax(const LineValues &line) const
{
    return CellAmount(line.WTax);
}

const PostingRoutine &ReceiptSave::ChooseRoutine(const PostingRoutines &routines, const LineValues &line)
{
    const QString first = code.left(1);
    if ((policy.OtherPostsDeposit && code == QLatin1String("OT")) ||
        (!first.isEmpty() && policy.DepositLetters.contains(first))) {
        if (policy.RefusesMissingTransCode && text::Trim(r.TransCode).isEmpty())
            throw Refused(QStringLiteral("Revenue Transaction Code is missing in the current process. Please Hit "
                                         "the Reset Button to Start Over."),
                          ui::vbCritical, QStringLiteral("IMPORTANT!"));
        return routines.PostDepositLine;
    }
    if (first == QLatin1String("I") || first == QLatin1String("O") || first == QLatin1String("L"))
        return routines.PostBillPaymentLine;
    if (code == QLatin1String("CO"))
        return routines.PostCompanyPaymentLine;
    const bool fromSlip = line.SlipMark == QLatin1String("*");
    if (!fromSlip && policy.AssessesRegisteredCashPayer && result.RegisteredCashPayer) {
        // Only the first manual line makes the patient's cash assessment.
        result.RegisteredCashPayer = false;
        return routines.PostAssessmentLine;
    }
    if (!fromSlip)
        return routines.PostManualItemLine;
    if (!text::Trim(line.PackageCode).isEmpty())
        return routines.PostPackageLine;
    const bool assessedHere =
        line.IDNum == QLatin1String("CASH") || (policy.PharmacyLinesAssessed && line.SourceID == QLatin1String("PH"));
    if (line.FromCharge != QLatin1String("Y") && !assessedHere)
        return routines.PostAssessedChargeLine;
    if (line.FromCharge != QLatin1String("Y"))
        return routines.PostAssessmentLine;
    return routines.PostChargeSlipLine;
}

void ReceiptSave::WriteChargeSlipRow(db::Connection &connection, const LineValues &line)
{
    const double cardDiscount = text::ToDouble(line.CardDiscount);
    const bool cardForm = !line.CardNum.isEmpty() && cardDiscount != 0;
    ChargeSlipValues v;
    v.ORNumber = current.ReceiptNumber;
    v.Reference = line.Reference;
    v.TransCode = line.TransCode;
    v.ItemID = line.ItemID;
    v.GrossAmount = cardForm ? r.LoadedSlip.ManuGross : line.Gross;
    v.DiscCode = line.DiscCode;
    const double percent = std::nearbyint(text::ToDouble(line.DiscPercent));
    if (percent < std::numeric_limits<qint16>::min() || percent > std::numeric_limits<qint16>::max())
        throw std::overflow_error("Overflow");
    v.DiscPercent = static_cast<qint16>(percent);
    v.DiscAmount = cardForm ? r.LoadedSlip.ManuDiscount : line.Discount;
    v.NetAmount = cardForm ? r.LoadedSlip.ManuGross - r.LoadedSlip.ManuDiscount : line.Net;
    v.AccountCode = line.AccountCode;
    v.PrincipalORNumber = series.PrincipalORNumber;
    v.EmployeeCode = station.CurrentUserCode;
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
void ReceiptSave::Split(db::Connection &connection, const LineValues &closing)
{
    partLineCount = 0;
    AdvanceCounter(connection);
    TakeShareOfPayment(false);
    WriteORMaster(connection, true);
    ApplyTemporaryReceipts(connection, current);
    if (current.Card != Currency())
        WriteCardMaster(connection, current.Card.toDouble());
    current.Split = true;
    current.Last = closing;
    parts.append(current);
    NewPart();
    if (sequenceMode) {
        TakeSequenceNumber(connection);
        current.ReceiptNumber = sequenceNumber;
    } else if (policy.Counter == SavePolicy::Series::Manual) {
        current.ReceiptNumber = GetNextFreeManualORNumber(ws);
    } else {
        current.ReceiptNumber = GetNextFreeORNumber(ws, r.VatChosen, r.VarminaChosen);
    }
}

} // namespace receiptsave
