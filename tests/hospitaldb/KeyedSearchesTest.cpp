// The look-ups that find their rows by a key's beginning, by a date or by a patient's ID number give the rows the
// comparison of the text gives: without regard to case, trailing blanks ignored, % and _ as LIKE reads them,
// letters beyond plain ASCII included. These read through an index, so each case here is a row that a range of
// the index could leave out or take twice.

#include "fixtures/HospitalTest.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <string>

namespace {

class KeyedSearches : public HospitalTest
{
protected:
    // One field of each row a text gives.
    QStringList Field(const QString &sql, int field)
    {
        QStringList values;
        for (const QString &row : Rows(sql))
            values << row.section(QLatin1Char('|'), field, field);
        return values;
    }
};

TEST_F(KeyedSearches, TheAssessmentPickerListsEveryPendingNameBeginningWithTheText)
{
    int number = 0;
    const auto assessment = [&](const QString &name, const char *orNumber = nullptr, const char *status = nullptr) {
        Insert(QStringLiteral("BILLING..tbCashAssessment"),
               {{QStringLiteral("RefNum"), QStringLiteral("AS%1").arg(++number, 3, 10, QLatin1Char('0'))},
                {QStringLiteral("PatientName"), name},
                {QStringLiteral("RevenueID"), QStringLiteral("LB")},
                {QStringLiteral("Amount"), 100},
                {QStringLiteral("ORNumber"), orNumber ? QVariant(QLatin1String(orNumber)) : QVariant()},
                {QStringLiteral("RecordStatus"), status ? QVariant(QLatin1String(status)) : QVariant()}});
    };
    assessment(QStringLiteral("SANZ, ANA"));            // AS001
    assessment(QStringLiteral("sanz, ben"));            // AS002
    assessment(QStringLiteral("SANZA, CARL"));          // AS003
    assessment(QStringLiteral("SAO, DAN"));             // AS004
    assessment(QStringLiteral("SAN ZOE"));              // AS005
    assessment(QStringLiteral("PE\u00D1A, ELI"));       // AS006
    assessment(QStringLiteral("pe\u00F1a, fe"));        // AS007
    assessment(QStringLiteral("SANZ, PAID"), "OR0001"); // AS008: paid
    assessment(QStringLiteral("SANZ, GONE"), "", "R");  // AS009: revoked
    assessment(QStringLiteral("SAN{, GIL"));            // AS010: '{' follows 'z'
    assessment(QStringLiteral("SANZ   "));              // AS011: trailing blanks
    assessment(QStringLiteral("\u00D1ANDU"));           // AS012
    assessment(QStringLiteral("SANZ, NO OR"), "");      // AS013: an empty OR is none

    struct
    {
        const char *text;
        QStringList found; // the assessment numbers, in the list's order (the names' characters as they are)
        const char *note;
    } cases[] = {
        {"SANZ", {"AS011", "AS001", "AS013", "AS003", "AS002"}, "case-blind; paid and revoked left out"},
        {"sanz", {"AS011", "AS001", "AS013", "AS003", "AS002"}, "lower case finds upper case"},
        {"SANZ ", {"AS011"}, "a blank at the text's end is a character of the name"},
        {"SAN_", {"AS005", "AS011", "AS001", "AS013", "AS003", "AS010", "AS002"}, "_ stands for one character"},
        {"%ZOE", {"AS005"}, "a text that begins with %"},
        {"S%Z, ", {"AS001", "AS013", "AS002"}, "% inside the text"},
        {"SAN{", {"AS010"}, "the character after z"},
        {"SAO", {"AS004"}, "the next beginning after SAN"},
        {"pe\u00F1a", {"AS006", "AS007"}, "a letter beyond ASCII, either case"},
        {"\u00F1", {"AS012"}, "a text of one such letter"},
        {"",
         {"AS006", "AS005", "AS011", "AS001", "AS013", "AS003", "AS010", "AS004", "AS007", "AS002", "AS012"},
         "every pending assessment"},
        {"Z", {}, "none"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.note);
        const QString text = Literal(QString::fromUtf8(c.text));
        EXPECT_EQ(Field(QStringLiteral("billing..spCash_SearchAssess '0',") + text, 1), c.found);
        EXPECT_EQ(Field(QStringLiteral("billing..spCash_SearchAssess '2',") + text, 6),
                  QStringList{QString::number(c.found.size())});
    }
}

TEST_F(KeyedSearches, TheFeePickerListsTheFeesOfTheIDNumbersBeginningWithTheReference)
{
    const auto charge = [&](const char *refNum, const char *idNum, const char *revenue, int day) {
        Insert(QStringLiteral("BILLING..tbBillDailyBill"), {{QStringLiteral("RefNum"), QLatin1String(refNum)},
                                                            {QStringLiteral("IDNum"), QLatin1String(idNum)},
                                                            {QStringLiteral("RevenueID"), QLatin1String(revenue)},
                                                            {QStringLiteral("Amount"), 100},
                                                            {QStringLiteral("TransDate"), QDate(2024, 1, day)}});
    };
    charge("PF1", "1001A", "MD", 3);
    charge("PF2", "1001a", "MD", 2);
    charge("PF3", "1001B", "MD", 1);
    charge("PF4", "1002", "MD", 4);
    charge("LB5", "1001A", "LB", 5); // no fee
    charge("PF6", "1001{", "MD", 6); // '{' follows 'z'
    const auto fees = [&](const char *reference) {
        return Field(QStringLiteral("billing..spCash_SearchProfCharges ") + Literal(QLatin1String(reference)) +
                         QStringLiteral(",'','','1', 'H1'"),
                     1);
    };
    EXPECT_EQ(fees("1001A"), QStringList({"PF2", "PF1"}));
    EXPECT_EQ(fees("1001a "), QStringList());
    EXPECT_EQ(fees("1001"), QStringList({"PF3", "PF2", "PF1", "PF6"}));
    EXPECT_EQ(fees("1001_"), QStringList({"PF3", "PF2", "PF1", "PF6"}));
    EXPECT_EQ(fees("%2"), QStringList({"PF4"}));
    EXPECT_EQ(fees(""), QStringList({"PF3", "PF2", "PF1", "PF4", "PF6"}));
    EXPECT_EQ(Field(QStringLiteral("billing..spCash_SearchProfCharges '','pf2 ','md','2', ''"), 1),
              QStringList({"PF2"}));
}

TEST_F(KeyedSearches, TheDoctorsFeeORSearchFindsAReceiptByItsNumberOrItsBeginning)
{
    int transID = 0;
    const auto line = [&](const char *refNum, const char *revenue, const char *doctor) {
        Insert(QStringLiteral("BILLING..tbCashTrans"), {{QStringLiteral("TransID"), ++transID},
                                                        {QStringLiteral("RefNum"), QLatin1String(refNum)},
                                                        {QStringLiteral("RevenueID"), QLatin1String(revenue)},
                                                        {QStringLiteral("ItemID"), QLatin1String(doctor)},
                                                        {QStringLiteral("Amount"), 500}});
    };
    const auto receipt = [&](const char *refNum, const char *status, const char *revenue) {
        Insert(QStringLiteral("BILLING..tbCashORMaster"),
               {{QStringLiteral("RefNum"), QLatin1String(refNum)},
                {QStringLiteral("IDNum"), QStringLiteral("5001B")},
                {QStringLiteral("Status"), status ? QVariant(QLatin1String(status)) : QVariant()},
                {QStringLiteral("TransDate"), QDate(2024, 1, 6)}});
        line(refNum, revenue, "D001");
    };
    receipt("OR0000101Z", nullptr, "MD");
    receipt("OR0000102Z", nullptr, "MD");
    receipt("OR0000201", nullptr, "MD");
    receipt("OR0000301", "C", "MD");     // cancelled
    receipt("OR0000401", nullptr, "LB"); // no doctor's fee
    // Two doctors' fees on one receipt, Dr. D001's in two lines (one filed under the number in lower case, with the
    // revenue code in lower case): a row per doctor, his lines summed. A fee line without its receipt is none.
    receipt("OR0000501", nullptr, "MD");
    line("or0000501", "md", "D001");
    line("OR0000501", "MD", "D002");
    line("OR0000502", "MD", "D001");
    // The fee line of the daily table marks OR0000102Z's fee.
    Insert(QStringLiteral("BILLING..tbBillOPDailyOut"), {{QStringLiteral("RefNum"), QStringLiteral("OR0000102Z")},
                                                         {QStringLiteral("IDNum"), QStringLiteral("5001B")},
                                                         {QStringLiteral("RevenueID"), QStringLiteral("MD")},
                                                         {QStringLiteral("ItemID"), QStringLiteral("D001")},
                                                         {QStringLiteral("WTaxYN"), 1}});

    struct
    {
        char kind;
        const char *text;
        QStringList found; // receipt numbers
    } cases[] = {
        {'1', "OR0000101Z", {"OR0000101Z"}},
        {'1', "or0000101z ", {"OR0000101Z"}}, // case and trailing blanks do not count
        {'1', "OR0000101", {}},
        {'1', "OR0000301", {}},
        {'1', "OR0000401", {}},
        {'1', "OR00001%", {}}, // the exact look-up reads % as itself
        {'0', "OR00001", {"OR0000101Z", "OR0000102Z"}},
        {'0', "or00001", {"OR0000101Z", "OR0000102Z"}},
        {'0', "OR%01", {"OR0000101Z", "OR0000102Z", "OR0000201", "OR0000501", "OR0000501"}},
        {'0', "_R00002", {"OR0000201"}},
        {'0', "OR0000", {"OR0000101Z", "OR0000102Z", "OR0000201", "OR0000501", "OR0000501"}},
        {'0', "", {"OR0000101Z", "OR0000102Z", "OR0000201", "OR0000501", "OR0000501"}},
        {'0', "or00005", {"OR0000501", "OR0000501"}},
        {'0', "OR0000501 ", {}}, // a blank at the end of a beginning is one of its characters
        {'1', "OR0000501", {"OR0000501", "OR0000501"}},
        {'1', "OR0000502", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(1, c.kind) + " " + c.text);
        const QString text = Literal(QString::fromUtf8(c.text));
        EXPECT_EQ(Field(QStringLiteral("sp_Search_OR '%1',").arg(QLatin1Char(c.kind)) + text, 0), c.found);
        if (c.kind == '0') {
            EXPECT_EQ(Field(QStringLiteral("sp_Search_OR '2',") + text, 7),
                      QStringList{QString::number(c.found.size())});
        }
    }
    // The mark of the daily table's line, else whether tax was withheld on the receipt's line.
    EXPECT_EQ(Field(QStringLiteral("sp_Search_OR '0','OR00001'"), 6), QStringList({"0", "1"}));
    // Each doctor's lines of a receipt summed; doctors of one name (neither on file) by their code.
    EXPECT_EQ(Field(QStringLiteral("sp_Search_OR '0','OR00005'"), 4), QStringList({"D001", "D002"}));
    EXPECT_EQ(Field(QStringLiteral("sp_Search_OR '0','OR00005'"), 3), QStringList({"1000", "500"}));
}

TEST_F(KeyedSearches, TheInquiryOfADateListsTheReceiptsWhoseCollectionDateIsThatDay)
{
    const auto receipt = [&](const char *refNum, const QVariant &cutOff, const QDateTime &written) {
        Insert(QStringLiteral("BILLING..tbCashORMaster"), {{QStringLiteral("RefNum"), QLatin1String(refNum)},
                                                           {QStringLiteral("PaymentFrom"), QStringLiteral("CRUZ")},
                                                           {QStringLiteral("CutOffDate"), cutOff},
                                                           {QStringLiteral("TransDate"), written}});
    };
    const QDate day(2026, 12, 13);
    receipt("OR1", QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(9, 0)));
    receipt("OR2", QDateTime(day, QTime(23, 59, 59)), QDateTime(day, QTime(9, 0)));
    receipt("OR3", QDateTime(day.addDays(1), QTime(0, 0)), QDateTime(day, QTime(9, 0)));   // the next day's
    receipt("OR4", QDateTime(day.addDays(-1), QTime(12, 0)), QDateTime(day, QTime(9, 0))); // the day before's
    receipt("OR5", QVariant(), QDateTime(day, QTime(9, 0))); // no collection date: no date's

    EXPECT_EQ(Field(QStringLiteral("BILLING..spCash_InquiryList '12/13/2026','cruz','0'"), 0),
              QStringList({"OR2", "OR1"}));
    EXPECT_EQ(Field(QStringLiteral("BILLING..spCash_InquiryList '12/13/2026','cruz','1'"), 0),
              QStringList({"OR5", "OR4", "OR3", "OR2", "OR1"}));
}

// Over every past receipt a text of three characters or more is looked up in the receipts' full-text index, which
// follows each receipt written, changed or deleted; a shorter text or one with % or _ reads every receipt.
TEST_F(KeyedSearches, TheInquiryOfEveryPastReceiptFindsTheTextAnywhereInTheNumberOrThePayor)
{
    const auto receipt = [&](const char *refNum, const QString &payor) {
        Insert(QStringLiteral("BILLING..tbCashORMaster"),
               {{QStringLiteral("RefNum"), QLatin1String(refNum)}, {QStringLiteral("PaymentFrom"), payor}});
    };
    receipt("OR11", QStringLiteral("DELA PE\u00D1A, ANA"));
    receipt("OR12", QStringLiteral("dela pe\u00F1a, ben"));
    receipt("OR13", QStringLiteral("A\"B CRUZ"));
    receipt("PR14", QStringLiteral("CRUZ   "));
    receipt("OR15", QString());
    const auto found = [&](const char *text) {
        return Field(QStringLiteral("BILLING..spCash_InquiryList '12/13/2026',") + Literal(QString::fromUtf8(text)) +
                         QStringLiteral(",'1'"),
                     0);
    };
    struct
    {
        const char *text;
        QStringList found;
        const char *note;
    } cases[] = {
        {"pe\u00F1a", {"OR12", "OR11"}, "either case of a letter beyond ASCII"},
        {"ELA PE", {"OR12", "OR11"}, "a blank inside the text"},
        {"  cruz ", {"PR14", "OR13"}, "blanks around the text; trailing blanks of the payor"},
        {"a\"b", {"OR13"}, "a double quote"},
        {"OR1", {"OR15", "OR13", "OR12", "OR11"}, "the number"},
        {"12DE", {}, "not across the number and the payor"},
        {"%E\u00D1", {"OR12", "OR11"}, "% in the text"},
        {"D_LA", {"OR12", "OR11"}, "_ in the text"},
        {"\u00F1a", {"OR12", "OR11"}, "two characters"},
        {"R", {"PR14", "OR15", "OR13", "OR12", "OR11"}, "one character"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(found(c.text), c.found);
    }
    Exec(QStringLiteral("UPDATE BILLING..tbCashORMaster SET PaymentFrom = 'SANTOS, ANA' WHERE RefNum = 'OR12'"));
    Exec(QStringLiteral("UPDATE BILLING..tbCashORMaster SET RefNum = 'OR16' WHERE RefNum = 'OR13'"));
    Exec(QStringLiteral("DELETE FROM BILLING..tbCashORMaster WHERE RefNum = 'OR11'"));
    EXPECT_EQ(found("pe\u00F1a"), QStringList());
    EXPECT_EQ(found("santos"), QStringList({"OR12"}));
    EXPECT_EQ(found("OR16"), QStringList({"OR16"}));
    EXPECT_EQ(found("OR13"), QStringList());
}

// A receipt of a company that pays the admission and carries the admission as its own ID number counts once.
TEST_F(KeyedSearches, TheBillCountsEachPaymentOnFileOnce)
{
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IDNum) VALUES ('2001')"));
    Insert(QStringLiteral("BILLING..tbBillDailyBill"), {{QStringLiteral("IDNum"), QStringLiteral("2001")},
                                                        {QStringLiteral("RevenueID"), QStringLiteral("RB")},
                                                        {QStringLiteral("Amount"), 1000}});
    const auto receipt = [&](const char *refNum, const char *idNum, const char *paymentType, const char *reference,
                             int amount) {
        Insert(QStringLiteral("BILLING..tbCashORMaster"),
               {{QStringLiteral("RefNum"), QLatin1String(refNum)},
                {QStringLiteral("IDNum"), QLatin1String(idNum)},
                {QStringLiteral("PaymentType"), QLatin1String(paymentType)}});
        Insert(QStringLiteral("BILLING..tbCashChargeSlips"), {{QStringLiteral("RefNum"), QLatin1String(refNum)},
                                                              {QStringLiteral("Reference"), QLatin1String(reference)},
                                                              {QStringLiteral("TransCode"), QStringLiteral("CP")},
                                                              {QStringLiteral("Amount"), amount}});
    };
    receipt("OR1", "2001", "V", "2001", 100); // a company payment under the admission's own number
    receipt("OR2", "2001", "I", "2001", 200); // the patient's own payment with the admission as its reference
    EXPECT_EQ(Rows(QStringLiteral("billing..spCash_ComputeHospitalBill'2001',''")), QStringList{"700"});
    EXPECT_EQ(Rows(QStringLiteral("billing..sp_DELK_ComputeHospitalBillComplete'2001'")), QStringList{"700"});
}

} // namespace
