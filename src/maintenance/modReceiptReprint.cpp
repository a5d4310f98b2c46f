/*
 * Reprints an issued receipt. CheckReceipt decides whether a number may be reprinted. Reprint
 * gathers the receipt's payment, payor, amount, particulars, pharmacy flag, discount and
 * first-print header values into a ReprintValues that the caller keeps, and FillReprintPrinter
 * copies them onto the receipt printer before PrintReceipt. The Build functions return the command
 * texts so they can be checked apart from the run. Most reads use the trimmed number, but the
 * preparation command, the amount function and the pharmacy function send the receipt text as
 * given.
 */
#include "maintenance/modReceiptReprint.h"

#include "hospital/clsCurrentUser.h"
#include "main/WorkstationState.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "printing/clsOfficialReceipt.h"
#include "printing/clsReceiptPrinting.h"

namespace reprint {

namespace {

QString Q(const QString &value)
{
    return db::SqlQuote(value);
}

db::Connection &UserConnection()
{
    return db::RequireConnection(CurrentUserConnection());
}

// A Boolean column as the server gives it: a bit, "True"/"False" or a number.
bool IsTrue(const QString &value)
{
    // "True" counts in any letter case, and so does any text whose numeric value is not zero: "1"
    // and "-1" give true, and "0" gives false.
    return value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || text::ToDouble(value) != 0;
}

} // namespace

ReceiptCheck CheckReceipt(const QString &number)
{
    clsOfficialReceipt receipt;
    receipt.RetrieveReceipt(number);
    ReceiptCheck check;
    // An empty RefNum after RetrieveReceipt means not found, and it is tested first, so a missing
    // receipt is never reported as cancelled.
    if (receipt.RefNum.isEmpty()) {
        check.Refusal = QStringLiteral("Receipt # ") + number + QStringLiteral(" is not found on file.");
    } else if (receipt.Status == QLatin1String("C")) {
        check.Refusal = QStringLiteral("Receipt # ") + number + QStringLiteral(" is already cancelled.");
    } else {
        check.Accepted = true;
        check.Payor = receipt.PaymentFrom;
    }
    return check;
}

QString BuildReprintPreparationCommand(const QString &number, const QString &employeeCode)
{
    // Only the value 1 selects the _Ver2 procedure and any other value uses the older one; the
    // number and employee code follow it, separated by a comma and a blank.
    const bool version2 = WorkstationState::Instance().SiteSettings.ActivateORVersion2 == 1;
    return (version2 ? QStringLiteral("Billing..spCash_SaveChargeSlipReprinting_Ver2 ")
                     : QStringLiteral("Billing..spCash_SaveChargeSlipReprinting ")) +
           Q(number) + QStringLiteral(", ") + Q(employeeCode);
}

QString BuildParticularsQuery(const QString &trimmedNumber)
{
    // For client code VANPOT only PaymentFor is printed; other sites print Particulars and fall
    // back to PaymentFor when it is null. The change is forced to 0 when cashAmount is 0.
    const bool vanpot = WorkstationState::Instance().SiteSettings.ClientCode == QLatin1String("VANPOT");
    const QString particulars = vanpot ? QStringLiteral("Select PaymentFor as Particulars,")
                                       : QStringLiteral("Select isnull(Particulars,PaymentFor) as Particulars,");
    return particulars +
           QStringLiteral("isnull(Tin,'') as TIN, isnull(PWDID,'') as PWDID, "
                          "isnull(DiscountHolderBusiness,'') as Business, isnull(CashTendered,0) as CashTendered, "
                          "case when cashAmount = 0 then 0 else isnull(ChangeAmount,0) end as ChangeAmount, "
                          "isnull(UserID,'') as ReprintUser from Billing..tbCashORMaster where RefNum = ") +
           Q(trimmedNumber) + QStringLiteral(" ");
}

QString BuildPrintHeaderQuery(const QString &trimmedNumber)
{
    return QStringLiteral("Billing..spCash_GetORPrintHeader ") + Q(trimmedNumber);
}

void Reprint(clsReceiptPrinting &printer, ReprintValues &kept, const QString &receiptText, const QString &payor,
             bool withLogo)
{
    WorkstationState &ws = WorkstationState::Instance();
    // Only this trimmed copy feeds the payment, particulars, discount and header reads;
    // receiptText as typed still goes to the preparation command, the two functions and the
    // printer's ReceiptNum.
    const QString number = text::Trim(receiptText);
    const QString employeeCode = CurrentUserEmployeeCode();

    SharedConnection();
    printer.SetConnect(ws.DBConnection);
    printer.UserID = employeeCode;
    // This is cleared first so that when the particulars query finds no row, FillReprintPrinter
    // falls back to the current user's code instead of a user left from an earlier reprint.
    kept.ReprintUser.clear();

    // When there is no payment row, the defaults apply: empty texts and zero amounts. IDNum is
    // then empty, so the payor lookup below runs with an empty ID number.
    kept.Payment = LoadReceiptPaymentInfo(number).value_or(ReceiptPaymentInfo{});
    // A walk-in's receipt has no payor record to print.
    const bool walkIn = text::Trim(kept.Payment.IDNum) == QLatin1String("CASH");
    if (walkIn)
        kept.Payor = ReceiptOtherInfo{};
    else
        kept.Payor = LoadReceiptOtherInfo(kept.Payment.IDNum).value_or(ReceiptOtherInfo{});

    db::Connection &connection = UserConnection();
    // This runs before the reads and the print so the database has the receipt's lines prepared
    // for this employee code.
    connection.Execute(BuildReprintPreparationCommand(receiptText, employeeCode));

    db::Recordset amount = connection.OpenRecordset(QStringLiteral("Select Billing.dbo.fn_GetORHospital(") +
                                                    Q(receiptText) + QStringLiteral(") as Amount"));
    // With no row the amount is 0, and the printer's TotalAmount then shows 0.
    kept.Amount = amount.EOF_() ? 0 : text::ToDouble(amount.Text(QStringLiteral("Amount")));
    amount.Close();

    db::Recordset particulars = connection.OpenRecordset(BuildParticularsQuery(number));
    // With no master row the texts are cleared, but CashTendered and ChangeAmount keep what the
    // window's last reprint left; the header read below may still replace them.
    if (particulars.EOF_()) {
        kept.Particulars.clear();
        kept.DiscountHolderTIN.clear();
        kept.DiscountHolderBusiness.clear();
        kept.DiscountHolderID.clear();
    } else {
        kept.Particulars = particulars.Text(QStringLiteral("Particulars"));
        kept.DiscountHolderTIN = particulars.Text(QStringLiteral("TIN"));
        kept.DiscountHolderBusiness = particulars.Text(QStringLiteral("Business"));
        kept.DiscountHolderID = particulars.Text(QStringLiteral("PWDID"));
        kept.CashTendered = text::ToDouble(particulars.Text(QStringLiteral("CashTendered")));
        kept.ChangeAmount = text::ToDouble(particulars.Text(QStringLiteral("ChangeAmount")));
        kept.ReprintUser = particulars.Text(QStringLiteral("ReprintUser"));
    }
    particulars.Close();

    db::Recordset pharmacy = connection.OpenRecordset(QStringLiteral("Select Billing.dbo.fn_CheckPHRevenue(") +
                                                      Q(receiptText) + QStringLiteral(") as isPharmacy"));
    // With no row, or with a value IsTrue rejects, the receipt is treated as non-pharmacy.
    kept.IsPharmacy = !pharmacy.EOF_() && IsTrue(pharmacy.Text(QStringLiteral("isPharmacy")));
    pharmacy.Close();

    db::Recordset discount =
        connection.OpenRecordset(QStringLiteral("Billing..sp_Cash_GetDiscountRevenue ") + Q(number));
    // Both fields are empty when the procedure returns no row.
    kept.DiscountRevenue = discount.EOF_() ? QString() : discount.Text(QStringLiteral("RevenueID"));
    kept.AssessmentNum = discount.EOF_() ? QString() : discount.Text(QStringLiteral("AssessmentNum"));
    discount.Close();

    // The reprint is the receipt as it was issued: the header's fields that its first print took from the
    // receipt-entry window rather than from the payor's record stand as the receipt's rows hold them. A walk-in's
    // payor data stay empty.
    db::Recordset header = connection.OpenRecordset(BuildPrintHeaderQuery(number));
    if (!header.EOF_()) {
        if (!walkIn && !header.Value(QStringLiteral("Hospnum")).isNull())
            kept.Payor.Hospnum = header.Text(QStringLiteral("Hospnum"));
        if (!header.Value(QStringLiteral("Company")).isNull())
            kept.Payor.Company = header.Text(QStringLiteral("Company"));
        // When the header has a row, its tendered and change amounts override the master-row
        // values read above. For example, 500 and 50 from the master row become 1000 and 550 if
        // the header holds those.
        kept.CashTendered = text::ToDouble(header.Text(QStringLiteral("CashTendered")));
        kept.ChangeAmount = text::ToDouble(header.Text(QStringLiteral("ChangeAmount")));
    }
    header.Close();

    // The properties must be set before PrintReceipt, which prints whatever the printer holds at
    // that moment.
    FillReprintPrinter(printer, kept, receiptText, payor, withLogo);
    printer.PrintReceipt();
}

void FillReprintPrinter(clsReceiptPrinting &printer, const ReprintValues &values, const QString &receiptText,
                        const QString &payor, bool withLogo)
{
    const WorkstationState &ws = WorkstationState::Instance();
    const ReceiptPaymentInfo &payment = values.Payment;
    // The payment and payor part is filled first, and the lines below then set the values that
    // belong to the reprint itself.
    FillPrinterPayment(printer, payment, values.Payor);
    printer.RoomID = values.Payor.RoomID;
    printer.Hospnum = values.Payor.Hospnum;
    printer.ReceiptNum = receiptText;
    printer.SetPayor(payor);
    printer.TotalAmount = values.Amount;
    printer.Card = payment.CardName;
    printer.Cashier = ws.CurrentUser ? ws.CurrentUser->EmployeeName() : QString();
    // The receipt's own user from its master row is used when there is one; otherwise the current
    // user's employee code.
    printer.UserID = values.ReprintUser.isEmpty() ? CurrentUserEmployeeCode() : values.ReprintUser;
    printer.AssessNum = values.AssessmentNum;
    printer.Particulars = values.Particulars;
    // The same particulars text fills both Particulars and PaymentOf.
    printer.PaymentOf = values.Particulars;
    // A reprint never prints directly, whatever the workstation's direct-print mode.
    printer.DirectPrint = false;
    printer.PrinterName = ws.SelectedPrinter;
    printer.isPharma = values.IsPharmacy;
    printer.DiscountCode = values.DiscountRevenue;
    printer.CashTendered = values.CashTendered;
    printer.ChangeAmount = values.ChangeAmount;
    printer.Reprint = withLogo;
    // The receipt's own discount holder, as its master row holds it: every line the original printed.
    printer.DiscountHolderTIN = values.DiscountHolderTIN;
    printer.DiscountHolderBusiness = values.DiscountHolderBusiness;
    printer.DiscountHolderID = values.DiscountHolderID;
    printer.TransDate = payment.TransDate;
    // The payment type is "V" for a pharmacy receipt and "NV" for any other.
    printer.PaymentType = values.IsPharmacy ? QStringLiteral("V") : QStringLiteral("NV");
}

} // namespace reprint
