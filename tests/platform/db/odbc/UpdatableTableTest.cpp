// Which table a recordset's rows are written back to, read from the text that opened it.

#include "platform/db/odbc/UpdatableTable.h"

#include <gtest/gtest.h>

using db::odbc::UpdatableTable;

namespace {

// Every select names one table. That table is given as written, with its brackets and doubled ]]
// kept, and as parts split at the dots, with an empty part for the gap of "..", brackets removed
// and ]] turned into ].
TEST(UpdatableTable, NamesTheOneTableOfASelect)
{
    const struct
    {
        const char *sql;
        const char *name;
        // Only as many parts as the name has dots plus one, so "dbo.tbX" style names give two and
        // a bare name gives one.
        QStringList parts;
    } cases[] = {
        {"select * from BILLING..tbCashPrincipalOR where PrincipalOR = 'A1'",
         "BILLING..tbCashPrincipalOR",
         {"BILLING", "", "tbCashPrincipalOR"}},
        {"Select ControlNum from Billing..tbDelkLastNumber",
         "Billing..tbDelkLastNumber",
         {"Billing", "", "tbDelkLastNumber"}},
        {"SELECT TOP 1 [Code], Name FROM [dbo].[tb Odd]]Name] AS t WITH (NOLOCK, ROWLOCK) ORDER BY Name, Code",
         "[dbo].[tb Odd]]Name]",
         {"dbo", "tb Odd]Name"}},
        {"SELECT * FROM tbX (NOLOCK) WHERE A IN (SELECT B FROM tbY, tbZ)", "tbX", {"tbX"}},
        // A FROM inside a literal, a comment or a sub-query of the column list is not the table.
        {"SELECT 'x from tbLiteral' AS a, (SELECT max(b) FROM tbSub) /* from tbComment */ FROM tbReal;",
         "tbReal",
         {"tbReal"}},
        {"select count(*) from PATIENT_DATA.dbo.tbPatient where Name like N'%O''B%'",
         "PATIENT_DATA.dbo.tbPatient",
         {"PATIENT_DATA", "dbo", "tbPatient"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        const auto table = UpdatableTable::FromSelect(QString::fromLatin1(c.sql));
        ASSERT_TRUE(table.has_value());
        EXPECT_EQ(table->name, QString::fromLatin1(c.name));
        EXPECT_EQ(table->parts, c.parts);
        // Parsing the found name again with FromName must give the same parts, so name and parts
        // stay consistent.
        EXPECT_EQ(UpdatableTable::FromName(table->name)->parts, c.parts);
    }
}

// FromSelect gives no table for any of these: a comma list, a join, a union, a function call, a
// second statement, no FROM, SELECT INTO, a procedure call, or a statement that is not a select.
TEST(UpdatableTable, NoTableWhenTheRowsComeFromMoreOrOtherThanOneTable)
{
    for (const char *sql : {
             "SELECT * FROM tbA, tbB",
             "SELECT * FROM tbA a INNER JOIN tbB b ON a.ID = b.ID",
             "SELECT * FROM tbA LEFT OUTER JOIN tbB ON 1 = 1",
             "SELECT * FROM tbA UNION SELECT * FROM tbB",
             "SELECT * FROM dbo.fnRows(1)",
             "SELECT * FROM tbA; DELETE FROM tbA",
             "SELECT 1",
             "SELECT * INTO tbCopy FROM tbA",
             "billing..spCash_SearchReceiptDetails '2','A1','0'",
             "UPDATE tbA SET B = 1",
         }) {
        EXPECT_FALSE(UpdatableTable::FromSelect(QString::fromLatin1(sql)).has_value()) << sql;
    }
}

} // namespace
