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

// Rows flattens a recordset into one string, joining fields with '|' and rows with ';'. For
// example, rows (a, b) and (c, d) give "a|b;c|d". A recordset with no rows gives an empty string,
// and the expectations below use that to mean "no row".
QString Rows(db::Recordset rows)
{
    QStringList lines;
    // MoveFirst comes before the walk, so every row is read whatever position the recordset was
    // handed over in.
    for (rows.MoveFirst(); !rows.EOF_(); rows.MoveNext()) {
        QStringList fields;
        for (int i = 0; i < rows.FieldCount(); ++i)
            fields.append(rows.Text(i));
        lines.append(fields.join(QLatin1Char('|')));
    }
    return lines.join(QLatin1Char(';'));
}

} // namespace

// Builds the demo hospital in a temporary directory and checks every status row the two status
// procedures give, plus the slip load and item-name lookups.
TEST(DemoSlips, HoldEveryStateOfSlipsAndAssessments)
{
    QTemporaryDir target;
    hospitaldb::CreateHospital(target.path(), true);
    // The connection opens the files just written under target.path(), so target must outlive db;
    // both last to the end of the test.
    db::ConnectionPtr db = db::Connection::Open(db::standin::StandinConnectionString(target.path()));
    const auto query = [&db](const QString &sql) { return Rows(db->OpenRecordset(sql)); };

    // Amount|Available|Revoked|Expired|Paid
    const struct
    {
        // The expected status follows the column order in the comment above. For example,
        // "120|0|0|0|1" is a paid 120 with nothing available. In these cases Available equals
        // Amount only when none of Revoked, Expired and Paid is set.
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
    // Streaming the command into the failure message names the reference that differs. The
    // CS0000601 and AS0000101 cases cross the procedures, so each procedure gives no row for the
    // other kind's reference.
    for (const auto &c : cases)
        EXPECT_EQ(query(QString::fromLatin1(c.command)), QString::fromLatin1(c.status)) << c.command;

    // PH0000107 has a discount total of 54 but no discount type, so the MAX column reads empty and
    // the flattened row is "|54".
    EXPECT_EQ(query("select MAX(DiscountType) as DiscountType, SUM(Discount) as Discount from "
                    "billing..tbcashassessment where refnum = 'PH0000107'"),
              "|54");
    const QString slip = query("BILLING..spCash_LoadChargeSlip 'CS0000602'");
    // Only the leading fields of the first row are fixed. The output of qPrintable shows the whole
    // load when the check fails.
    EXPECT_TRUE(slip.startsWith("MENDOZA, JOSE|RADIOLOGY|5001B|4102|RAD|XR|CXR|1|450|C|A||D001|XRAY1|1|H0004"))
        << qPrintable(slip);
    // A single ';' means the load gives exactly two rows.
    EXPECT_EQ(slip.count(';'), 1);
    // spCash_ItemName takes a revenue code and an item code. An unknown item code such as NONE
    // gives an empty result.
    EXPECT_EQ(query("BILLING..spCash_ItemName 'XR','CXR'"), "CHEST X-RAY PA");
    EXPECT_EQ(query("BILLING..spCash_ItemName 'PH','PH002'"), "AMLODIPINE 5MG TAB");
    EXPECT_EQ(query("BILLING..spCash_ItemName 'MD','D002'"), "DR. LIZA BAUTISTA");
    EXPECT_EQ(query("BILLING..spCash_ItemName 'LB','NONE'"), "");
    // The flag reads back as the text "True", so the demo site takes charge slips.
    EXPECT_EQ(query("select isAllowChargeSlip from PATIENT_DATA..tbHospitalInfo"), "True");
}

// Checks that the newer assessments are payable, that the old and new load procedures agree, and
// that the item rows carry the fields read by name.
TEST(DemoSlips, HoldAssessmentsWithTheirItemsData)
{
    QTemporaryDir target;
    hospitaldb::CreateHospital(target.path(), true);
    db::ConnectionPtr db = db::Connection::Open(db::standin::StandinConnectionString(target.path()));
    const auto query = [&db](const QString &sql) { return Rows(db->OpenRecordset(sql)); };

    // Every new assessment can be paid.
    for (const char *ref : {"AS0000110", "PH0000111", "AS0000112", "AS0000113", "AS0000114"}) {
        const QString status = query(QStringLiteral("BILLING..spCash_AssessStatus '%1'").arg(QLatin1String(ref)));
        // Section 0 is Amount and section 1 is Available. A reference passes when the two are
        // equal and not "0": "400|400|0|0|0" passes, while "120|0|0|0|1" fails.
        EXPECT_TRUE(status.section('|', 0, 0) == status.section('|', 1, 1) && status.section('|', 0, 0) != "0")
            << ref << " " << qPrintable(status);
    }
    // Both procedures give the same rows.
    for (const char *ref : {"AS0000110", "PH0000111", "AS0000112", "AS0000113", "AS0000114"})
        EXPECT_EQ(query(QStringLiteral("BILLING..spCash_LoadAssessment '%1'").arg(QLatin1String(ref))),
                  query(QStringLiteral("BILLING..spCash_LoadAssessment_New '%1'").arg(QLatin1String(ref))));

    // fields reads the named columns through rs.Text(name), so the check holds however a procedure
    // orders its columns. Each row becomes the named values joined by '|'.
    const auto fields = [&db](const QString &sql, const QStringList &names) {
        QStringList rows;
        for (db::Recordset rs = db->OpenRecordset(sql); !rs.EOF_(); rs.MoveNext()) {
            QStringList values;
            for (const QString &name : names)
                values << rs.Text(name);
            rows << values.join('|');
        }
        return rows;
    };
    // AS0000114 gives four item rows, two under each section description.
    EXPECT_EQ(fields("BILLING..spCash_LoadAssessment 'AS0000114'", {"Description"}),
              QStringList({"HEMATOLOGY", "HEMATOLOGY", "CLINICAL MICROSCOPY", "CLINICAL MICROSCOPY"}));
    // The third item of AS0000110 has an empty LocationID, while DRCR, LGRP and RWith match the
    // other two.
    EXPECT_EQ(fields("BILLING..spCash_LoadAssessment 'AS0000110'", {"LocationID", "DRCR", "LGRP", "RWith"}),
              QStringList({"LAB1|D|A|N", "LAB1|D|A|N", "|D|A|N"}));
    // Both pharmacy rows carry the same card, card type and 20 percent rate; only the price,
    // VAT-exempt amount and discount differ.
    EXPECT_EQ(fields("BILLING..spCash_LoadAssessment 'PH0000111'",
                     {"CardNum", "CardTypeID", "CardDiscount", "CashPrice", "VatExemptMeds", "VatExempt", "Discount",
                      "DiscountName", "DiscountType", "DiscountRate"}),
              QStringList({"SC-000123|SC|20|5|True|10.71|17.86|SC-SENIOR CITIZEN DISCOUNT|SC|20",
                           "SC-000123|SC|20|12.5|True|40.18|66.96|SC-SENIOR CITIZEN DISCOUNT|SC|20"}));
    // value(0) takes the first row and gives an empty string when there is none, so a missing row
    // fails the comparison instead of reading out of range.
    EXPECT_EQ(fields("BILLING..spCash_LoadAssessment 'AS0000112'", {"PackageCode", "PackageAmount"}).value(0),
              "EXEC01|2500");
    EXPECT_EQ(fields("BILLING..spCash_LoadAssessment 'AS0000113'", {"Name", "IDNum", "Hospnum"}).value(0),
              "MENDOZA, JOSE|5001B|H0004");
    // The professional fees are the revenue group D.
    EXPECT_EQ(query("select 1 from BUILD_FILE..tbcorevenuecode where revenueid = 'MD' and LGRP = 'D'"), "1");
    // An empty result means no row, so LB is not in revenue group D.
    EXPECT_EQ(query("select 1 from BUILD_FILE..tbcorevenuecode where revenueid = 'LB' and LGRP = 'D'"), "");
}
