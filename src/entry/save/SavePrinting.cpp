/*
 * Prints each receipt part the save collected by filling that part's own printer object with the
 * payor, modes of payment, amounts and cashier, then asking it to print. PrintParts walks the
 * parts in order, and a failure on one part is reported with that part's number without stopping
 * the parts after it. Temporary forms go through PrintTemporary. Official and manual forms share
 * Print, which returns after printing for the manual form and otherwise adds the checker,
 * assessor, discount, revenue and payment-type fields first.
 */
#include "entry/save/ReceiptSave.h"
#include "hospital/clsCurrentUser.h"
#include "main/HospitalLookups.h"
#include "platform/text/Conversions.h"
#include "platform/ui/MsgBox.h"
#include "printing/clsReceiptPrinting.h"

namespace receiptsave {

namespace {

// The description goes on its own line after the part's number, so the cashier knows which of
// several split receipts to reprint.
void PrintingFailed(const ReceiptPart &part, const QString &description)
{
    ui::MsgBox(QStringLiteral("Receipt ") + part.ReceiptNumber +
                   QStringLiteral(" is saved, but printing it failed.\r\n") + description,
               ui::vbExclamation);
}

} // namespace

void ReceiptSave::PrintParts()
{
    for (int i = 0; i < parts.size(); ++i) {
        try {
            // Only parts after the first reconnect: PostLines gave the first part's printer the
            // workstation connection when posting began, while later parts were opened by Split
            // without one.
            Print(parts[i], i > 0);
        } catch (const db::DbError &error) {
            // A database error reports its Description and any other exception its what() text;
            // either way the loop goes on to the next part.
            PrintingFailed(parts[i], error.Description);
        } catch (const std::exception &error) {
            PrintingFailed(parts[i], QString::fromUtf8(error.what()));
        }
    }
}

// The printed receipt's modes of payment: each mode with an amount marked, the cheque's number and bank, the total.
// A receipt of a company split marks the modes of its own share, and names the cheque only when it records one.
void ReceiptSave::SetModesOfPayment(clsReceiptPrinting &p, const ReceiptPart &part) const
{
    // A part that is one of several marks a mode only when its own share of that mode is nonzero;
    // a single receipt marks a mode whenever the receipt's box for it holds any text. Example: a
    // split part with cash 500 and cheque 0 marks only cash, even if the cheque box is filled.
    const auto mark = [&part](const QString &box, Currency share) -> QString {
        const bool paid = part.OneOfSeveral ? share != Currency() : !box.isEmpty();
        return paid ? QStringLiteral("*") : QString();
    };
    // A single receipt always shows the cheque number and bank; a split part shows them only when
    // it carries part of the cheque.
    const bool cheque = !part.OneOfSeveral || part.Check != Currency();
    p.PayMode = QStringLiteral("CASH");
    p.CashMode = mark(r.CashAmount, part.Cash);
    p.CheckMode = mark(r.CheckAmount, part.Check);
    p.CreditCardMode = mark(r.CardAmount, part.Card);
    p.CheckNo = cheque ? r.CheckNum : QString();
    p.CheckDate.clear();
    p.Bank = cheque ? draweeBank : QString();
    // The printed total is this part's net, not the whole receipt's.
    p.TotalAmount = part.NetTotal.toDouble();
}

void ReceiptSave::Print(const ReceiptPart &part, bool reconnect)
{
    clsReceiptPrinting &p = *part.Printer;
    if (reconnect)
        p.SetConnect(ws.DBConnection);
    if (policy.Form == SavePolicy::Print::Temporary)
        return PrintTemporary(part);
    // The manual window prints the same receipt at every site.
    const bool official = policy.Form == SavePolicy::Print::Official;
    const bool t4ve = official && site.ClientCode == QLatin1String("T4VE");
    const bool kpv = official && site.ClientCode == QLatin1String("KPV");
    // For T4VE's official form, the item and receipt number are set before SaveBuffer; at every
    // other site the receipt number is set after it.
    if (t4ve) {
        p.ItemID = part.Last.ItemID;
        p.ReceiptNum = part.ReceiptNumber;
    }
    p.SaveBuffer();

    const QString &user = station.CurrentUserCode;
    p.RoomID = code == QLatin1String("CO") ? QString() : r.PatientRoomID;
    p.Hospnum = r.IDNum;
    const bool company = code == QLatin1String("CO") || code == QLatin1String("LU");
    p.Address = policy.PrintsCompanyAddress && company && site.ActivateCompanyAddressToReceipt == 1
                    ? r.CompanyAddress
                    : answers.PatientAddress;
    p.Company = r.AccountName;
    p.DcrDate = r.PatientDcrDate;
    if (!t4ve)
        p.ReceiptNum = part.ReceiptNumber;
    p.SetPayor(payorName);
    SetModesOfPayment(p, part);
    p.CashAmount = part.Cash.toDouble();
    p.CheckAmount = part.Check.toDouble();
    p.CardAmount = part.Card.toDouble();
    p.CashTendered = part.Tendered.toDouble();
    // Change is worked from this part's cash share. Example: tendered 1000 and cash share 750
    // print change 250.
    p.ChangeAmount = p.CashTendered - p.CashAmount;
    // The card number and approval follow the same rule as the cheque: always on a single receipt,
    // and only on a split part that carries card money.
    const bool card = !part.OneOfSeveral || part.Card != Currency();
    p.Card = card ? r.Card : QString();
    p.ApprovalNumber = card ? r.Approval : QString();
    if (part.Split && official)
        p.ItemID = part.Last.ItemID;
    const std::shared_ptr<clsCurrentUser> &currentUser = ws.CurrentUser;
    // KPV prints the cashier's initials; elsewhere the current user's full name, or nothing when
    // there is no current user.
    p.Cashier = kpv ? GetEmployeeInitials(user) : (currentUser ? currentUser->EmployeeName() : QString());
    p.UserID = user;
    static const QStringList ofPayor{QStringLiteral("I"), QStringLiteral("P"), QStringLiteral("D"),
                                     QStringLiteral("O")};
    // Codes starting with I, P, D or O append the payor's name, and the result is cut to 255
    // characters.
    QString paymentOf = particulars;
    if (ofPayor.contains(code.left(1)))
        paymentOf += QStringLiteral(" of ") + payorName;
    p.PaymentOf = paymentOf.left(255);
    // Split parts always print directly, whatever the workstation's print mode is.
    p.DirectPrint = part.Split || ws.DirectPrintMode;
    p.PrinterName = ws.SelectedPrinter;
    p.AssessNum = r.LoadedSlip.Reference;
    p.Particulars = part.PaymentText;
    // The manual form prints without the checker, assessor, discount and payment-type fields; only
    // HUZ marks it MANUAL.
    if (policy.Form == SavePolicy::Print::Manual) {
        if (site.ClientCode == QLatin1String("HUZ"))
            p.ORType = QStringLiteral("MANUAL");
        p.PrintReceipt();
        return;
    }
    p.CheckerID = GetEmployeeInitials(text::Trim(part.Last.CheckerID));
    p.AssessUserID = GetEmployeeInitials(text::Trim(r.LoadedSlip.AssessUserID));
    p.DiscountCode = part.Last.DiscCode;
    p.RevenueID = part.Last.SourceID;
    // The payment type is taken from the first case that holds: a split part or KPV uses its last
    // line's transaction code, then Varmina, then VAT, otherwise NV.
    if (part.Split || kpv)
        p.PaymentType = part.Last.TransCode;
    else if (r.VarminaChosen)
        p.PaymentType = QStringLiteral("VARMINA");
    else if (r.VatChosen)
        p.PaymentType = QStringLiteral("V");
    else
        p.PaymentType = QStringLiteral("NV");
    p.PrintReceipt();
}

// The temporary receipt: the account's name as the payor, the professional fees off the first mode of payment,
// shown in the viewer first.
void ReceiptSave::PrintTemporary(const ReceiptPart &part)
{
    clsReceiptPrinting &p = *part.Printer;
    p.SaveBuffer();
    const QString first = code.left(1);
    const bool ofPatient = first == QLatin1String("I") || first == QLatin1String("D") || first == QLatin1String("O");
    p.RoomID = code == QLatin1String("CO") ? QString() : r.PatientRoomID;
    p.Hospnum = answers.PatientHospnum;
    p.Address = answers.PatientAddress;
    p.Company = r.AccountName;
    p.DcrDate = r.PatientDcrDate;
    p.ReceiptNum = part.ReceiptNumber;
    // A blank account name falls back to the payor's name.
    QString payor = text::Trim(r.AccountName).isEmpty() ? payorName : r.AccountName;
    if (ofPatient)
        payor += QStringLiteral("    Adm. #: ") + r.IDNum;
    p.SetPayor(payor);
    SetModesOfPayment(p, part);
    // The professional fees come off once, from the first mode of payment that has an amount, so that the printed
    // modes still add up to the total.
    double amounts[] = {BoxAmount(r.CashAmount), BoxAmount(r.CheckAmount), BoxAmount(r.CardAmount)};
    // Example: cash 0, cheque 3000, card 500 and professional fees of 1000 print cheque 2000 and
    // card 500, and cash stays 0.
    for (double &amount : amounts) {
        if (amount != 0) {
            amount -= part.FPNetTotal;
            break;
        }
    }
    p.CashAmount = amounts[0];
    p.CheckAmount = amounts[1];
    p.CardAmount = amounts[2];
    p.CashTendered = BoxAmount(r.CashTendered);
    // Change uses the full cash box, not the cash reduced by the professional fees.
    p.ChangeAmount = p.CashTendered - BoxAmount(r.CashAmount);
    p.Card = r.Card;
    p.ApprovalNumber = r.Approval;
    const std::shared_ptr<clsCurrentUser> &currentUser = ws.CurrentUser;
    p.Cashier = currentUser ? currentUser->EmployeeName() : QString();
    p.UserID = station.CurrentUserCode;
    p.PaymentOf = particulars + (ofPatient ? QStringLiteral(" of ") + payorName : QString());
    if (site.ClientCode == QLatin1String("FOTB"))
        p.ORType = QStringLiteral("TR");
    p.DirectPrint = false;
    p.PrinterName = ws.SelectedPrinter;
    p.PrintReceipt();
}

} // namespace receiptsave
