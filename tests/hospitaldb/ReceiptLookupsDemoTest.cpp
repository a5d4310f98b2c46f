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

} // namespace
