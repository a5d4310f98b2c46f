// The demo hospital holds what the look-ups of receipt entry and the receipt records read, so that the windows
// that call them find rows.

#include "hospitaldb/CreateHospital.h"
#include "platform/db/Connection.h"
#include "platform/db/sqlite/StandinBackend.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Rows(db::Recordset rows)
{
    QStringList lines;
    for (rows.MoveFirst(); !rows.EOF_(); rows.MoveNext()) {
        QStringList fields;
        for (int i = 0; i < rows.FieldCount(); ++i)
            fields.append(rows.Text(i));
        lines.append(fields.join(QLatin1Char('|')));
    }
    return lines.join(QLatin1Char(';'));
}

TEST(DemoHospital, HoldsRowsForTheReceiptLookupsAndRecords)
{
    QTemporaryDir target;
    hospitaldb::CreateHospital(target.path(), true);
    db::ConnectionPtr db = db::Connection::Open(db::standin::StandinConnectionString(target.path()));
    const auto query = [&db](const char *sql) { return Rows(db->OpenRecordset(QString::fromLatin1(sql))); };

    EXPECT_EQ(query("select count(*) from Build_File..tbCoDepositType"), QStringLiteral("3"));
    EXPECT_EQ(query("Select Card, CardID from Build_File..tbCoCard where Card like 'b' + '%' "),
              QStringLiteral("BDO MASTERCARD|BDO"));
    EXPECT_EQ(query("billing..spCash_SearchRevenueOtherCharges '2',''"), QStringLiteral("|||||3"));
    EXPECT_EQ(query("billing..spCash_SearchHospitalNumber ''"),
              QStringLiteral("MENDOZA, JOSE RAMOS|H0004;VILLANUEVA, ROSA AQUINO|H0005"));
    EXPECT_EQ(query("billing..spCash_SearchMultipleCompany '1001'"),
              QStringLiteral("ACME MANUFACTURING CORP.|C001;BLUE SHIELD HEALTH PLAN|C002"));
    EXPECT_EQ(
        query(
            "SELECT TIN AS TIN, BUSINESSSTYLE AS BUSINESSSTYLE FROM BUILD_FILE..TBCOCOMPANY WHERE ACCOUNTNUM = 'C001'"),
        QStringLiteral("123-456-789-000|ACME MANUFACTURING CORPORATION"));
    // Addresses: whole, and empty for the zip code without an address row.
    EXPECT_EQ(query("Select A.HouseStreet + ', ' + B.Town + ', ' + B.Province as Address from Patient_data..tbmaster A "
                    "left join Build_file..tbcoAddress B on A.Zipcode = B.Zipcode where hospnum in ('H0001', 'H0004') "
                    "order by hospnum"),
              QStringLiteral("12 Mabini Street, SAMPLE CITY, METRO SAMPLE;"));
    // The doctors' fee receipt of two doctors, Dr. Aquino's with withholding tax.
    EXPECT_EQ(query("sp_Search_OR '1','OR903C'"),
              QStringLiteral("OR903C|DR. AQUINO, ROBERTO|1001|3000|D001|1/7/2024 3:20:00 PM|1|;"
                             "OR903C|DR. CASTILLO, MIGUEL|1001|5000|D003|1/7/2024 3:20:00 PM|0|"));
    EXPECT_EQ(query("billing..spCash_SearchReceiptDetails '2','OR904C','0'"), QStringLiteral("||||||||||||||||2"));
    // Issued receipts: one under a principal OR with a remittance date, one cancelled.
    EXPECT_EQ(
        query("select o.RefNum, o.Status, p.RemitDate from BILLING..tbCashORMaster o left join "
              "BILLING..tbCashPrincipalOR p on p.PrincipalOR = o.PrincipalOR where o.RefNum in ('OR901C', 'OR902C') "
              "order by o.RefNum"),
        QStringLiteral("OR901C||1/6/2024;OR902C|C|1/6/2024"));
}

// The bill look-up of an admission gives what is left to pay: a company's payment of part of it, and the patient's
// own payments, lower it; a cancelled receipt, a posted temporary receipt (its OR counts) and a cash transaction do
// not.
TEST(DemoHospital, TheBillLookUpGivesWhatIsLeftAfterThePaymentsOnFile)
{
    QTemporaryDir target;
    hospitaldb::CreateHospital(target.path(), true);
    db::ConnectionPtr db = db::Connection::Open(db::standin::StandinConnectionString(target.path()));
    const auto bill = [&db](const char *procedure) {
        return Rows(db->OpenRecordset(QStringLiteral("billing..%1'2001','C003'").arg(QLatin1String(procedure))));
    };
    const auto receipt = [&db](const char *refNum, const char *idNum, const char *paymentType, const char *status,
                               const char *reference, const char *transCode, int amount) {
        db->Execute(QStringLiteral("INSERT INTO BILLING..tbCashORMaster (RefNum, IDNum, PaymentType, Status, Amount) "
                                   "VALUES ('%1', '%2', '%3', %4, %5)")
                        .arg(QLatin1String(refNum), QLatin1String(idNum), QLatin1String(paymentType),
                             *status ? QStringLiteral("'%1'").arg(QLatin1String(status)) : QStringLiteral("NULL"))
                        .arg(amount));
        db->Execute(QStringLiteral("INSERT INTO BILLING..tbCashChargeSlips (RefNum, Reference, TransCode, Amount, "
                                   "NetAmount) VALUES ('%1', '%2', '%3', %4, %4)")
                        .arg(QLatin1String(refNum), QLatin1String(reference), QLatin1String(transCode))
                        .arg(amount));
    };
    // Room and board 2,400.00 and a CBC 250.00; the bill-only amount (without doctors' fees) is the same.
    for (const char *procedure :
         {"spCash_ComputeHospitalBill", "spCash_ComputeHospitalBill_TLW", "spCash_ComputeHospitalBillOnly"})
        EXPECT_EQ(bill(procedure), QStringLiteral("2650")) << procedure;
    const auto billOnly = [&db] {
        return Rows(db->OpenRecordset(QStringLiteral("billing..sp_DELK_ComputeHospitalBillComplete'2001'")));
    };
    EXPECT_EQ(billOnly(), QStringLiteral("2650"));

    receipt("OR0990001", "C003", "V", "", "2001", "CP", 1000);     // the company pays part of the bill
    receipt("OR0990002", "C003", "V", "", "2002", "CP", 700);      // another admission of the company's
    receipt("OR0990003", "C003", "V", "C", "2001", "CP", 500);     // cancelled
    receipt("OR0990004", "2001", "I", "", "HB", "PY", 300);        // the patient's own bill payment
    receipt("PR0990005", "2001", "I", "P", "HB", "PY", 200);       // a temporary receipt posted: its OR counts
    receipt("OR0990006", "2001", "C", "", "CS0002001", "LB", 250); // a cash transaction, no payment of the bill
    receipt("OR0990007", "2001", "I", "", "MD", "FP", 100);        // a doctor's fee: not of the bill only
    EXPECT_EQ(bill("spCash_ComputeHospitalBill"), QStringLiteral("1250"));
    EXPECT_EQ(bill("spCash_ComputeHospitalBill_TLW"), QStringLiteral("1250"));
    EXPECT_EQ(bill("spCash_ComputeHospitalBillOnly"), QStringLiteral("1350"));
    EXPECT_EQ(billOnly(), QStringLiteral("1350")); // the bill-only look-up of the pharmacy's discount path too
}

} // namespace
