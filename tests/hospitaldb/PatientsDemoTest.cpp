// The demo hospital answers the patient picker, the card-batch look-up, the accounting preparation, the patient
// balance and the free-number test with rows a user can work with.

#include "hospitaldb/CreateHospital.h"
#include "platform/db/Connection.h"
#include "platform/db/sqlite/StandinBackend.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Flattens a recordset into one string: each row's fields joined by '|', rows joined by ';'. A
// negative fields count takes every field, and 1 takes the first field only. Two rows
// ("1001","SANTOS") and ("1002","CRUZ") read whole give "1001|SANTOS;1002|CRUZ".
QString Rows(db::Recordset rows, int fields = -1)
{
    QStringList lines;
    // The cursor moves to the first row before reading, so rows are read from the start whatever
    // row the recordset was on.
    for (rows.MoveFirst(); !rows.EOF_(); rows.MoveNext()) {
        QStringList values;
        for (int i = 0; i < (fields < 0 ? rows.FieldCount() : fields); ++i)
            values.append(rows.Text(i));
        lines.append(values.join(QLatin1Char('|')));
    }
    // No separator follows the last row, and a recordset without rows gives an empty string, which
    // is what the expectations of no rows compare with.
    return lines.join(QLatin1Char(';'));
}

TEST(DemoHospital, AnswersThePatientBatchAccountingAndBalanceProcedures)
{
    // The folder is declared before the connection, so the connection is destroyed first and the
    // folder is removed only after it, when the test ends.
    QTemporaryDir target;
    hospitaldb::CreateHospital(target.path(), true);
    db::ConnectionPtr db = db::Connection::Open(db::standin::StandinConnectionString(target.path()));
    // The SQL text is read as Latin-1, and fields limits the columns as in Rows.
    const auto query = [&db](const char *sql, int fields = -1) {
        return Rows(db->OpenRecordset(QString::fromLatin1(sql)), fields);
    };

    // Current registrations by last name: the discharged Garcia is left out.
    EXPECT_EQ(query("BILLING..spGlobal_RegularPatients '1','0',''", 5),
              QStringLiteral("1002|DELA CRUZ, JUAN REYES|H0002|1/6/2024 2:10:00 PM|305;"
                             "5001B|MENDOZA, JOSE RAMOS|H0004|1/6/2024 9:15:00 AM|;"
                             "1001|SANTOS, MARIA LOPEZ|H0001|1/5/2024 8:30:00 AM|201;"
                             "3601|VILLANUEVA, RAMON DELA CRUZ|H3601|1/7/2024 11:00:00 AM|410;"
                             "5002B|VILLANUEVA, ROSA AQUINO|H0005|1/6/2024 10:40:00 AM|"));
    // With the first argument '0', the lower-case 'gar' finds number 1003, which is absent from
    // the current list above.
    EXPECT_EQ(query("BILLING..spGlobal_RegularPatients '0','0','gar'", 1), QStringLiteral("1003"));
    // With the second argument '1', the text is taken as a patient number, as the picker cases of
    // the next test also show.
    db::Recordset patient = db->OpenRecordset(QStringLiteral("BILLING..spGlobal_RegularPatients '','1', '1001'"));
    // This is an ASSERT so that the reads by field name below never run on an empty recordset.
    ASSERT_EQ(patient.RecordCount(), 1);
    patient.MoveFirst();
    QStringList record;
    for (const char *name : {"Hospnum", "LastName", "FirstName", "MiddleName", "Sex", "BirthDate", "HouseStreet",
                             "Barangay", "Town", "Province", "CivilStatus"})
        record << patient.Text(QString::fromLatin1(name));
    EXPECT_EQ(record.join(QLatin1Char('|')),
              QStringLiteral("H0001|SANTOS|MARIA|LOPEZ|F|3/14/1980|12 Mabini Street|SAN ROQUE|"
                             "SAMPLE CITY|METRO SAMPLE|2"));
    // This is a floor rather than an exact age: for a birth date of 3/14/1980, any day from
    // 3/14/2023 on gives at least 43, so the check keeps holding as the clock moves.
    EXPECT_GE(patient.Value(QStringLiteral("Age")).toInt(), 43);
    // Villanueva has no civil status on record.
    EXPECT_EQ(query("select CivilStatus from PATIENT_DATA..tbMaster where HospNum = 'H0005'"), QString());

    // Dates come out as M/D/YYYY without leading zeros, newest batch first.
    EXPECT_EQ(
        query("select ReportDate [Description], Batch [Code] from BILLING..tbCashCardBatch order by ReportDate desc"),
        QStringLiteral("1/6/2024|CB0003;1/5/2024|CB0002;1/4/2024|CB0001"));

    // 5 January's cash receipts are in the books; 6 January's batch is open.
    EXPECT_EQ(query("select isnull(Status, 'open') from accounting..tbAcctgLink where BatchDate = '1/5/2024' and "
                    "BatchType = 'CR'"),
              QStringLiteral("P"));
    EXPECT_EQ(query("select isnull(Status, 'open') from accounting..tbAcctgLink where BatchDate = '1/6/2024' and "
                    "BatchType = 'CR'"),
              QStringLiteral("open"));
    // The open day is passed with leading zeros, and the run table then records it as 1/6/2024.
    db->Execute(QStringLiteral("Billing..spAcctg_CashReceipts '01/06/2024'"));
    EXPECT_EQ(query("select ReportDate from BILLING..tbNorvaneAcctgCashReceiptsRun"), QStringLiteral("1/6/2024"));

    // Patient 1001's entries, first three fields each, with '1' as the second argument; with '2'
    // the same patient gives no rows.
    EXPECT_EQ(query("billing..sp_transactions_with_doctor_related_entries '1001','1'", 3),
              QStringLiteral("D|RM|3000;D|PH|1250.5;C|PP|500;P|MD|3000;C|PY|1000;P|DC|200"));
    EXPECT_EQ(query("billing..sp_transactions_with_doctor_related_entries '1001','2'"), QString());

    EXPECT_EQ(query("billing..sp_Cash_LoadReceipt 'OR0000101'", 1), QStringLiteral("OR0000101"));
    // This receipt number yields two rows, while an unknown number on the next line yields none.
    EXPECT_EQ(query("billing..sp_Cash_LoadReceipt 'OR903C'", 1), QStringLiteral("OR903C;OR903C"));
    EXPECT_EQ(query("billing..sp_Cash_LoadReceipt 'OR0009999'"), QString());
}

// The patient pickers list the patients whose name or number begins with the text typed, whatever its case and
// wildcards; a text found only further on lists nobody.
TEST(DemoHospital, PatientPickersFindTheBeginningOfANameOrNumber)
{
    QTemporaryDir target;
    hospitaldb::CreateHospital(target.path(), true);
    db::ConnectionPtr db = db::Connection::Open(db::standin::StandinConnectionString(target.path()));
    // Each case is a procedure call, the count of fields to keep (-1 for all) and the expected
    // rows in Rows' joined form.
    const struct
    {
        const char *sql;
        int fields;
        const char *rows;
    } cases[] = {
        {"BILLING..spGlobal_RegularPatients '0','0','villa'", 1, "3601;5002B"},
        {"BILLING..spGlobal_RegularPatients '0','0','V_LLA'", 1, "3601;5002B"},
        {"BILLING..spGlobal_RegularPatients '0','0','NUEVA'", 1, ""},
        {"BILLING..spGlobal_RegularPatients '1','0','villa'", 1, "3601;5002B"},
        {"BILLING..spGlobal_RegularPatients '0','1','VILLA'", 1, ""},
        {"BILLING..spGlobal_RegularPatients '0','1','5002b'", 1, "5002B"},
        {"billing..spCash_SearchHospitalNumber 'h000'", -1, "MENDOZA, JOSE RAMOS|H0004;VILLANUEVA, ROSA AQUINO|H0005"},
        {"billing..spCash_SearchHospitalNumber 'men'", -1, "MENDOZA, JOSE RAMOS|H0004"},
        {"billing..spCash_SearchHospitalNumber 'SANTOS'", -1, ""},
        {"Billing..spCash_OPDClearancePatient 'mendoza, j'", 2, "H0004|MENDOZA, JOSE RAMOS"},
        {"Billing..spCash_OPDClearancePatient 'MEN%, J'", 2, "H0004|MENDOZA, JOSE RAMOS"},
        {"Billing..spCash_OPDClearancePatient 'MENDOZA, R'", 2, ""},
        {"Billing..spCash_OPDClearancePatient 'VILLANUEVA,'", 2, "H0005|VILLANUEVA, ROSA AQUINO"},
        {"Billing..spCash_OPDClearancePatient 'h0005'", 2, "H0005|VILLANUEVA, ROSA AQUINO"},
        {"Billing..spCash_OPDClearancePatient 'DOZA'", 2, ""},
    };
    for (const auto &c : cases) {
        // The trace names the call, so a failure shows which text gave the wrong rows.
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(Rows(db->OpenRecordset(QString::fromLatin1(c.sql)), c.fields), QString::fromLatin1(c.rows));
    }
}

} // namespace
