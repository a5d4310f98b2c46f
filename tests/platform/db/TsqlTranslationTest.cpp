// The T-SQL constructs of the system's texts, one row each, run on the stand-in against the tables of
// StandinFixture. Most texts are the system's own, with their values filled in.

#include "StandinFixture.h"

#include <QDate>
#include <QSysInfo>

namespace {

// One construct per case; the name becomes the test's name through the lambda given to
// INSTANTIATE_TEST_SUITE_P, so each must be unique and made only of letters, digits and
// underscores.
struct Case
{
    const char *name;
    // Sent through Exec when check is set, because it is then a write whose own rows are not
    // compared; otherwise it is read through Rows.
    const char *text;     // run first
    const char *check;    // then this query is rendered; when null, the text's own rows are
    // Fields are joined by '|' and rows by ';', so "1|6;2|14" is two rows of two fields and an
    // empty string is no rows at all; a NULL field reads as empty, as the second row of
    // ConcatenationIsNullWhenAPartIsNull shows, so NULL and '' cannot be told apart here.
    const char *expected; // rows as "a|b;c|d"; {today101} is today as MM/dd/yyyy, {host20} the host name cut to 20
};

// Every expectation rests on the rows the fixture puts in its tables, so changing that data
// changes many cases at once. The cases follow the server's rules where these differ from plain
// SQL: datediff(day, ...) counts day boundaries crossed and ignores the hours, so from the 1st to
// 23:00 on the 13th gives 12; 7 / 2 is 3 but 7.0 / 2 is 3.5; Share keeps two decimal places and
// Amount four, so '0.00005' is stored as 0.0001 and -2.675 as -2.68, half away from zero.
const Case Cases[] = {
    {"DoubleDotName", "select * from billing..tbCashShift Order by ShiftNum", nullptr, "1|6;2|14"},
    {"UnqualifiedNameIsInTheDefaultDatabase", "select * from tbCashShift where ShiftNum = '2'", nullptr, "2|14"},
    {"NamesInAnyCase", "select itemname from build_file..tbcorevenuecode where revenueid = 'LAB'", nullptr,
     "LABORATORY"},
    {"BracketedAliases",
     "select ReportDate [Description], Batch [Code] from BILLING..tbCashCardBatch order by ReportDate desc", nullptr,
     "12/31/2026|B2;11/30/2026|B1"},
    {"CountWithBracketedAlias", "select Count(*) [RecCount] from BILLING..tbCashCardBatch", nullptr, "2"},
    {"AliasGluedToParenthesis", "select isnull(Senior,0)Senior from Billing..tbbillexamlisting where revenueid = 'LAB'",
     nullptr, "True"},
    {"ColumnNamesWithBlanks", "select [Receipt No], [Line Amount] from BILLING..tbReceiptLayout", nullptr, "OR1|12.5"},
    {"TextConcatenationWithIsnull",
     "select isnull(LastName,'') + ', ' + isnull(FirstName,'') + ' ' + isnull(Middlename,'') as DoctorName, "
     "isnull(DoctorID,'') as DoctorID, isnull(DoctorCode,'') as DoctorCode from Build_File..tbCoDoctor where DoctorID "
     "= 'D1'",
     nullptr, "Cruz, Juan P|D1|DC1"},
    // A NULL part makes the whole NULL; the second patient's zip code has no address row.
    {"ConcatenationIsNullWhenAPartIsNull",
     "Select A.HouseStreet + ', ' + B.Town + ', ' + B.Province as Address from Patient_data..tbmaster A left join "
     "Build_file..tbcoAddress B on A.Zipcode = B.Zipcode where hospnum in ('H1', 'H2') order by hospnum",
     nullptr, "1 Main St, Makati, Metro Manila;"},
    {"ColumnPlusTextLiteral",
     "Select RevenueID + '-' + ItemName as DiscountType from build_file..tbCoRevenueCode "
     "where RevenueID = 'LAB'",
     nullptr, "LAB-LABORATORY"},
    {"NumberPlusNumber", "Select Max(logsequence) + 1  as LogSequence from Billing..tbBilling_UserLogin", nullptr, "8"},
    {"IsnullPlusOneInParentheses",
     "SELECT ( ISNULL(LastCANum, 0 ) + 1 ) as LastCANum, ISNULL(SUFFIX,'CA') AS SUFFIX FROM "
     "BILLING..tbCashAdvancePaymentNumber",
     nullptr, "1|CA"},
    {"TopOne", "Select top 1 transdate as TransDate,IDNum as IDNum from Billing..tbCashORMaster where refnum =  'OR1'",
     nullptr, "12/13/2026|I1"},
    {"TopOneStar", "select top 1 * from PASSWORD..tbPasswordMain where EmployeeID = 'E1'", nullptr, "E1|SANTOS"},
    // TOP in each branch of a UNION ALL in a derived table, and NOT IN.
    {"TopInUnionBranchesAndNotIn",
     "Select RefNum from (Select top 1 Refnum  from Billing..tbBillDailyBill where RefNum = 'OR7' UNION ALL "
     "Select top 1 Refnum  from Billing..tbBillOPDailyOut where RefNum = 'OR7')z where Refnum not in "
     "(Select RefNum from Billing..tbCashORMaster where RefNum = 'OR7')",
     nullptr, "OR7"},
    {"NotInExcludesTheUsedNumber",
     "Select RefNum from (Select top 1 Refnum  from Billing..tbBillDailyBill where RefNum = 'OR1' UNION ALL "
     "Select top 1 Refnum  from Billing..tbBillOPDailyOut where RefNum = 'OR1')z where Refnum not in "
     "(Select RefNum from Billing..tbCashORMaster where RefNum = 'OR1')",
     nullptr, ""},
    {"LeftAndInListsInAUnionCount",
     "SELECT COUNT(A.Num) as Num FROM( SELECT 1 AS Num FROM BILLING..TBBILLOPDAILYOUT WHERE ORNUMBER = 'OR1' and "
     "REVENUEID in ('CM') and LEFT(Refnum,2) in ('RV','CM') UNION ALL SELECT 1 AS Num FROM INVENTORY..TBinvstockcard "
     "WHERE REFNUM = 'OR1' and CreditMemoNum <> '') A",
     nullptr, "1"},
    {"GetDateComparedByConvert101",
     "Select RefNum from Billing..tbCashAssessment where IDNum = 'I1' and LEN(ISNULL(Recordstatus, '')) = 0 and "
     "convert(varchar(10),TransDate,101) = convert(varchar(10),getdate(),101)",
     nullptr, "A1"},
    {"Convert101OfGetDate", "select convert(varchar(10), getdate(), 101)", nullptr, "{today101}"},
    {"HostNameCutByLeft", "select Left(Host_Name(), 20) [TerminalID], * from patient_data..tbHospitalInfo", nullptr,
     "{host20}|Norvane General|DEMO"},
    {"LenOfADate",
     "select IDNum from station..tbnursedischargenotice where IDNum in ('I1','I2') and len(NoticeDate) > 0 ", nullptr,
     "I1"},
    {"TrimsAndUpper", "select upper(ltrim(rtrim('  abc  '))) + '|', len('ab  '), Right('OR12345', 3)", nullptr,
     "ABC||2|345"},
    {"Convert108OfDateaddOfCast",
     "Select convert(varchar(10), dateadd(hh, 1, cast('12/13/2026 10:05:30' as datetime)),108) as Time", nullptr,
     "11:05:30"},
    {"ConvertWithoutLength", "select Convert(varchar, CashTendered) from Billing..tbCashORMaster where RefNum = 'OR1'",
     nullptr, "100.50"},
    {"DatepartHour", "select datepart(hour, '12/13/2026 22:10') ServerHour", nullptr, "22"},
    {"DatediffDays", "select datediff(day, '12/01/2026', '12/13/2026 23:00')", nullptr, "12"},
    {"YearMonthDay",
     "select year(TransDate), month(TransDate), day(TransDate) from Billing..tbCashORMaster where RefNum = 'OR1'",
     nullptr, "2026|12|13"},
    {"LikeIsCaseBlind", "select Count(*) RecCount from Build_File..tbCoDoctor where LastName like 'CRU%'", nullptr,
     "1"},
    {"DatetimeEqualsADateLiteral", "select RefNum from Billing..tbCashORMaster where TransDate = '12/13/2026'", nullptr,
     "OR1"},
    // BETWEEN on dates: the last day's rows after midnight fall outside, as on the server.
    {"BetweenDateLiterals",
     "select RefNum from Billing..tbCashORMaster where TransDate BETWEEN '12/01/2026' AND '12/31/2026' order by RefNum",
     nullptr, "OR1"},
    {"DatetimeGreaterThanALiteral",
     "select RefNum from Billing..tbCashORMaster where TransDate >= '12/31/2026' order by TransDate", nullptr,
     "OR2;OR3"},
    {"TextComparisonIgnoresCaseAndTrailingBlanks", "select RefNum from BILLING..tbCashORMaster where RefNum = 'or1  '",
     nullptr, "OR1"},
    {"OrderByIsCaseBlind", "select LastName from Build_File..tbCoDoctor order by LastName", nullptr, "abad;Cruz"},
    {"BitGivesTrueOrFalse", "select Vat from BUILD_FILE..tbCoRevenueCode order by RevenueID", nullptr, "True;False"},
    {"MoneyGivesNumbers",
     "select CashTendered, CashAmount, ChangeAmount from Billing..tbCashORMaster where RefNum = 'OR1'", nullptr,
     "100.5|100|0.5"},
    {"CaseWhen",
     "Select PaymentFor as Particulars,isnull(Tin,'') as TIN, isnull(PWDID,'') as PWDID, isnull(CashTendered,0) as "
     "CashTendered, case when cashAmount = 0 then 0 else isnull(ChangeAmount,0) end as ChangeAmount, isnull(UserID,'') "
     "as "
     "ReprintUser from Billing..tbCashORMaster where RefNum in ('OR1', 'OR2') order by RefNum",
     nullptr, "HOSPITAL BILLS||PWD9|100.5|0.5|E1;LAB|||50|0|"},
    {"IsnullOfANullColumnGivesTheSecond",
     "Select isnull(Particulars,PaymentFor) as Particulars from Billing..tbCashORMaster "
     "where RefNum = 'OR1'",
     nullptr, "HOSPITAL BILLS"},
    // The lump sum of OR5 matches its lines, OR6's does not.
    {"GroupByHavingWithCastToMoney",
     "Select isnull(MAX(A.Amount),0) as Amount from Billing..tbCashLumpSum A left join BILLING..tbbillopdailyout B on "
     "A.Refnum = B.Refnum and B.Revenueid in ('CP','FP') and A.AccountNum = B.Idnum where A.Refnum in ('OR5', 'OR6') "
     "GROUP BY B.Refnum HAVING cast(MAX(A.Amount) as money) <> cast(SUM(B.Amount) as money)",
     nullptr, "100"},
    {"OrderByAnAliasOfAConcatenation",
     "select isnull(DoctorID,'') as DoctorID, isnull(LastName,'') + ', ' + isnull(Firstname,'') + "
     "isnull(MiddleName,'') "
     "as DoctorName from Build_File..tbCoDoctor order by doctorName",
     nullptr, "D2|abad, Luis;D1|Cruz, JuanP"},
    {"DeleteWithoutFrom", "Delete tbDoctorsReportUB where Batch = 'B1'", "select Batch from BILLING..tbDoctorsReportUB",
     "B2"},
    {"InsertWithoutColumnList",
     "INSERT INTO BILLING..TbCashAdvanceMaster VALUES('00000001CA', '12/13/2026', '1,250.75', 'True')",
     "select CANum, TransDate, Amount, Released from BILLING..TbCashAdvanceMaster",
     "00000001CA|12/13/2026|1250.75|True"},
    {"TrailingSemicolon", "update BILLING..tbCashShift set BeginHour = '7' where ShiftNum = '1';",
     "select BeginHour from billing..tbCashShift where ShiftNum = '1'", "7"},
    {"ExclusiveLockHint",
     "SELECT isnull(Refnum,0) as Refnum, isnull(Suffix, '') as Suffix, isnull(OPRefnum,0) as OPRefnum, "
     "isnull(OPSuffix, '') "
     "as OPSuffix FROM billing..tbCashrefNumSequence WITH (TABLOCKX, HOLDLOCK)",
     nullptr, "41|A|7|B"},
    {"NoLockHint", "select BeginHour from BILLING..tbCashShift WITH (NOLOCK) where ShiftNum = '2'", nullptr, "14"},
    {"ScalarFunctionByThreePartName", "Select Billing.dbo.fn_GetWithHoldingTax('D2')", nullptr, "0.15"},
    // dbo.fn(...) is a function of the connection's default database (BILLING), also beside another database's
    // table.
    {"ScalarFunctionByTwoPartNameInTheDefaultDatabase",
     "select dbo.fn_GetWithHoldingTax('D2') as WTax from Build_File..tbCoDoctor where DoctorID = 'D1'", nullptr,
     "0.15"},
    {"ScalarFunctionOnColumnsWithAliasGlued",
     "select Patient_data.dbo.fn_computeAgeInYear(BirthDate, '03/14/2010')Age from Patient_data..tbmaster where  "
     "HospNum = 'H1'",
     nullptr, "59"},
    {"UpdateWithDateText",
     "Update Station..tbNurseDischargeNotice set PaidDate = '12/14/2026 08:00:00' where IDNum = 'I1'",
     "select PaidDate from Station..tbNurseDischargeNotice where IDNum = 'I1'", "12/14/2026 8:00:00 AM"},
    {"ExistsSubquery",
     "select 1 from BUILD_FILE..tbcorevenuecode where revenueid = 'LAB' and exists (select 1 from "
     "BILLING..tbCashShift)",
     nullptr, "1"},
    // Money and decimal values sum, add, subtract, multiply, divide and compare as the exact decimals they are.
    {"HavingComparesAnExactSumOfMoney",
     "select Batch from BILLING..tbCashTally group by Batch having sum(Amount) = 0.30", nullptr, "B1"},
    {"HavingComparesAnExactSumOfDecimals",
     "select Batch from BILLING..tbCashTally group by Batch having sum(Share) = 0.30", nullptr, "B1"},
    {"HavingComparesAnExactAverage", "select Batch from BILLING..tbCashTally group by Batch having avg(Amount) = 0.15",
     nullptr, "B1"},
    {"SumOfAProductIsExact", "select sum(Amount * 3) - 0.90 from BILLING..tbCashTally where Batch = 'B1'", nullptr,
     "0"},
    {"SumOfIntegersStaysAnInteger", "select sum(BeginHour) from BILLING..tbCashShift", nullptr, "20"},
    {"SumOfNoRowsIsNull", "select isnull(sum(Amount), -1) from BILLING..tbCashTally where Batch = 'none'", nullptr,
     "-1"},
    {"MoneyPlusALiteral", "select Line from BILLING..tbCashTally where Amount + 0.20 = 0.30", nullptr, "L1"},
    {"LiteralMinusMoney", "select Line from BILLING..tbCashTally where 0.30 - Amount = 0.20", nullptr, "L1"},
    {"MoneyTimesAnInteger", "select Line from BILLING..tbCashTally where Amount * 3 = 0.30", nullptr, "L1"},
    {"MoneyDividedByAnInteger", "select Line from BILLING..tbCashTally where Amount / 7 = 0.10", nullptr, "L3"},
    {"MoneyPlusMoneyAcrossAJoin",
     "select A.Line from BILLING..tbCashTally A join BILLING..tbCashTally B on B.Line = 'L2' where A.Amount + B.Amount "
     "= 0.30",
     nullptr, "L1"},
    {"IntegersStillDivideAsIntegers", "select 7 / 2, 7 % 2, 7.0 / 2, 2 - 5", nullptr, "3|1|3.5|-3"},
    // A value is rounded on its exact decimal when stored: 1234567.005's double lies a hair below the half.
    {"DecimalRoundsTheExactValueOnStore",
     "update BILLING..tbCashTally set Share = '1234567.005', Amount = '1.00004999999999' where Line = 'L3'",
     "select Share, Amount from BILLING..tbCashTally where Line = 'L3'", "1234567.01|1"},
    {"DecimalRoundsANumberJustBelowTheHalfDown",
     "update BILLING..tbCashTally set Share = '-0.004999999999', Amount = -0.00004999999999 where Line = 'L3'",
     "select Share, Amount from BILLING..tbCashTally where Line = 'L3'", "0|0"},
    {"DecimalRoundsHalfAwayFromZero",
     "update BILLING..tbCashTally set Share = -2.675, Amount = '0.00005' where Line = 'L3'",
     "select Share, Amount from BILLING..tbCashTally where Line = 'L3'", "-2.68|0.0001"},
    // LIKE ignores case as the collation does, for every letter.
    {"LikeIgnoresTheCaseOfEveryLetter",
     "select LastName from PASSWORD..tbPasswordMain where LastName like 'peñ%' or LastName like '%ÑO'", nullptr,
     "PEÑA"},
    {"LikeKeepsItsWildcardsAndEscape",
     "select case when 'Álvarez' like '_LVAR%Z' then 1 else 0 end, case when 'ÁLVAREZ' like 'á%' then 1 else 0 end, "
     "case when '50%' like '50!%' escape '!' then 1 else 0 end, case when '500' like '50!%' escape '!' then 1 else 0 "
     "end, "
     "case when 'ab' like 'a' then 1 else 0 end",
     nullptr, "1|1|1|0|0"},
    // The text's trailing blanks do not count; the pattern's do.
    {"LikeIgnoresTheTextsTrailingBlanks",
     "select case when 'Peña  ' like 'PEÑA' then 1 else 0 end, case when 'PEÑA' like 'peña ' then 1 else 0 end",
     nullptr, "1|0"},
    {"NationalLiteral", "select HospitalName from PATIENT_DATA..tbHospitalInfo where ClientCode = N'demo'", nullptr,
     "Norvane General"},
};

// Combines the StandinTest fixture with one Case per instance, which each test reads through
// GetParam.
class TsqlTranslation : public StandinTest, public ::testing::WithParamInterface<Case>
{};

// Fills the two placeholders only in the expected text, at check time, because today's date and
// the host name differ between runs and machines.
QString Expand(QString text)
{
    // MM/dd/yyyy, with a zero-padded month and day, is the form that convert style 101 gives.
    text.replace(QLatin1String("{today101}"), QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    // left(20) mirrors Left(Host_Name(), 20) in the query; a host name shorter than 20 characters
    // is kept whole.
    text.replace(QLatin1String("{host20}"), QSysInfo::machineHostName().left(20));
    // Text without placeholders comes back unchanged, so most cases compare literally.
    return text;
}

// Runs once for each element of Cases, each as a separate test, so one failing construct does not
// hide the others.
TEST_P(TsqlTranslation, GivesTheServersResult)
{
    const Case &c = GetParam();
    QString result;
    // With a check, the result is what the check query reads after the write has completed on the
    // same fixture.
    if (c.check) {
        Exec(QString::fromUtf8(c.text));
        result = Rows(QString::fromUtf8(c.check));
    } else {
        result = Rows(QString::fromUtf8(c.text));
    }
    // Streaming c.text names the failing SQL, because several cases expect the same value, such as
    // "1".
    EXPECT_EQ(result, Expand(QString::fromUtf8(c.expected))) << c.text;
}

// A sum of money reads back as the amount itself, not as the sum of its doubles (0.30000000000000004).
TEST_F(StandinTest, SumsOfMoneyReadBackAsTheExactAmount)
{
    // B1's two Amounts are 0.1 and 0.2, as the first two running totals below show. Rest subtracts
    // the exact 0.30 from the sum of Share, so any rounding left over would show up as a nonzero
    // value.
    db::Recordset rows = Query(QStringLiteral("select sum(Amount) as Total, sum(Share) - 0.30 as Rest "
                                              "from BILLING..tbCashTally where Batch = 'B1'"));
    // Stops the test before Value is read from an empty recordset.
    ASSERT_FALSE(rows.EOF_());
    // Exact double equality is the point: the value read must be the double nearest to 0.3.
    EXPECT_EQ(rows.Value(QStringLiteral("Total")).toDouble(), 0.3);
    EXPECT_EQ(rows.Value(QStringLiteral("Rest")).toDouble(), 0.0);
    // As a running total too: the sum over a window adds and takes away rows exactly.
    rows =
        Query(QStringLiteral("select Line, sum(Amount) over (order by Line rows between 1 preceding and current row) "
                             "as Running from BILLING..tbCashTally order by Line"));
    QList<double> running;
    // MoveFirst starts at the new recordset's first row, so each row's running total is collected
    // in order.
    for (rows.MoveFirst(); !rows.EOF_(); rows.MoveNext())
        running.append(rows.Value(QStringLiteral("Running")).toDouble());
    // The window holds the current row and the previous one. L1 gives 0.1, L2 gives 0.1 + 0.2 =
    // 0.3, and L3 gives 0.2 + 0.7 = 0.9, where L1 has left the window and must be taken away
    // exactly.
    EXPECT_EQ(running, QList<double>({0.1, 0.3, 0.9}));
}

// A text run again with other values reuses what the first run prepared; values that the statement's
// structure needs (TOP n) and literals hidden in comments or names must not be taken for values.
TEST_F(StandinTest, TextsRunAgainWithOtherValuesGiveTheirOwnRows)
{
    const struct
    {
        const char *text;
        const char *expected;
    } runs[] = {
        {"select ShiftNum from billing..tbCashShift where ShiftNum = '1'", "1"},
        {"select ShiftNum from billing..tbCashShift where ShiftNum = '2'", "2"},
        {"select ShiftNum from billing..tbCashShift where ShiftNum = 2", "2"},
        {"select top 1 ShiftNum from billing..tbCashShift order by ShiftNum", "1"},
        {"select top 2 ShiftNum from billing..tbCashShift order by ShiftNum", "1;2"},
        {"select top 1 ShiftNum from billing..tbCashShift order by ShiftNum", "1"},
        {"select ShiftNum from billing..tbCashShift order by 1 desc", "2;1"},
        {"select ShiftNum from billing..tbCashShift order by 1", "1;2"},
        {"select ShiftNum /* 'x' */ from billing..tbCashShift where ShiftNum = '1' -- it's", "1"},
        {"select ShiftNum /* 'y' */ from billing..tbCashShift where ShiftNum = '2' -- it's", "2"},
        {"select ShiftNum [1] from billing..tbCashShift where ShiftNum = 0x02", "2"},
        {"select ShiftNum [1] from billing..tbCashShift where ShiftNum = 0x01", "1"},
    };
    // Rows renders each text in the same "a|b;c|d" form as Cases; the text is streamed so that a
    // failing run is named.
    for (const auto &run : runs)
        EXPECT_EQ(Rows(QString::fromLatin1(run.text)), QString::fromLatin1(run.expected)) << run.text;
}

// Each case's name becomes its test name, e.g.
// Constructs/TsqlTranslation.GivesTheServersResult/DoubleDotName.
INSTANTIATE_TEST_SUITE_P(Constructs, TsqlTranslation, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
