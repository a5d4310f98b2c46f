#pragma once

#include <QString>

namespace db {
class Recordset;
}

// The amounts of one doctor's refund voucher: the professional fee less the PHIC share, the hospital's share
// (house cases), VAT, withholding tax and the capital-stock deduction. Every amount is double precision and
// unrounded; only the text a list shows is rounded.
class clsDoctorRefund
{
public:
    // Works the amounts out from the current record of a voucher recordset (IDNum, pf, pfdiscount, PFFee,
    // PHICPF, vat, WithHoldingTax, capitalstock) and the case text ("Private Case", compared exactly, takes no
    // hospital share; any other text does), and adds RefundNetAmount to RefundNetTotal. A null amount or rate
    // counts 0. The recordset stays where it is.
    void ComputeDoctorRefund(const db::Recordset &record, const QString &caseText);
    // The case text of a voucher record, as every reader of a voucher's amounts takes it: its CaseType, or
    // "Private Case" when that is null or empty (the database's view vwCashDoctorRefundAmounts takes it the same).
    static QString CaseTextOf(const db::Recordset &record);

    double ProfFee = 0;
    double HospShare = 0;
    double GrossRefund = 0;
    double VatAmount = 0;
    double NetOfVat = 0;
    double WtaxAmount = 0;
    double NetOfTax = 0;
    double CapitalStockAmount = 0;
    double RefundNetAmount = 0;
    // The running sum of RefundNetAmount over the calls since a caller last set it to 0.
    double RefundNetTotal = 0;
};
