// The demo hospital's charge slips and cash assessments, as the charge-slip box's procedures report them: every
// state the cashier can meet, with a refused assessment never available and a refused slip always with an amount.

#include "hospitaldb/CreateHospital.h"
#include "platform/db/Connection.h"
#include "platform/db/sqlite/StandinBackend.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/QStringPrinter.h"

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

} // namespace

TEST(DemoSlips, HoldEveryStateOfSlipsAndAssessments)
{
    QTemporaryDir target;
    hospitaldb::CreateHospital(target.path(), true);
    db::ConnectionPtr db = db::Connection::Open(db::standin::StandinConnectionString(target.path()));
    const auto query = [&db](const QString &sql) { return Rows(db->OpenRecordset(sql)); };

    // Amount|Available|Revoked|Expired|Paid
    const struct
    {
        const char *command;
        const char *status;
    } cases[] = {
        {"BILLING..spCash_AssessStatus 'AS0000101'", "400|400|0|0|0"},
        {"BILLING..spCash_AssessStatus 'AS0000104'", "120|0|0|0|1"},
        {"BILLING..spCash_AssessStatus 'AS0000105'", "300|0|1|0|0"},
        {"BILLING..spCash_AssessStatus 'AS0000106'", "80|0|0|1|0"},
        {"BILLING..spCash_AssessStatus 'PH0000107'", "270|270|0|0|0"},
        {"BILLING..spCash_AssessStatus 'CS0000601'", ""},
        {"BILLING..spCash_ChargeStatus 'CS0000602'", "4950|4950|0|0|0"},
        {"BILLING..spCash_ChargeStatus 'CS0000603'", "120|0|0|0|1"},
        {"BILLING..spCash_ChargeStatus 'CS0000604'", "300|0|1|0|0"},
        {"BILLING..spCash_ChargeStatus 'CS0000605'", "150|0|0|1|0"},
        {"BILLING..spCash_ChargeStatus 'AS0000101'", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(query(QString::fromLatin1(c.command)), QString::fromLatin1(c.status)) << c.command;

    EXPECT_EQ(query("select MAX(DiscountType) as DiscountType, SUM(Discount) as Discount from "
                    "billing..tbcashassessment where refnum = 'PH0000107'"),
              "|54");
    const QString slip = query("BILLING..spCash_LoadChargeSlip 'CS0000602'");
    EXPECT_TRUE(slip.startsWith("MENDOZA, JOSE|RADIOLOGY|5001B|4102|RAD|XR|CXR|1|450|C|A||D001|XRAY1|1|H0004"))
        << qPrintable(slip);
    EXPECT_EQ(slip.count(';'), 1);
    EXPECT_EQ(query("BILLING..spCash_ItemName 'XR','CXR'"), "CHEST X-RAY PA");
    EXPECT_EQ(query("BILLING..spCash_ItemName 'PH','PH002'"), "AMLODIPINE 5MG TAB");
    EXPECT_EQ(query("BILLING..spCash_ItemName 'MD','D002'"), "DR. LIZA BAUTISTA");
    EXPECT_EQ(query("BILLING..spCash_ItemName 'LB','NONE'"), "");
    EXPECT_EQ(query("select isAllowChargeSlip from PATIENT_DATA..tbHospitalInfo"), "True");
}
