// The assessment and professional-fee pickers: the count first and its refusal, then frmAssess, which gives
// the revenue code beside the code and refuses a row without a revenue.

#include "lookups/clsAssess.h"
#include "LookupsTest.h"
#include "lookups/frmAssess.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QTest>

namespace {

// Two revenue codes exist, LB and MD. AS001 has two lines. AS002's revenue ZZ has no row in
// tbCoRevenueCode. AS003 is under another name. AS004 already carries an OR number. For "DELA PAZ"
// the tests expect only AS001 and AS002.
class AssessmentPicker : public LookupsTest
{
protected:
    void SetUp() override
    {
        LookupsTest::SetUp();
        Insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"),
               {{QStringLiteral("RevenueID"), QStringLiteral("LB")},
                {QStringLiteral("ItemName"), QStringLiteral("LABORATORY")}});
        Insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"),
               {{QStringLiteral("RevenueID"), QStringLiteral("MD")},
                {QStringLiteral("ItemName"), QStringLiteral("PROFESSIONAL FEE")}});
        AddAssessment(QStringLiteral("AS001"), QStringLiteral("DELA PAZ, PEDRO"), QStringLiteral("LB"), 250);
        AddAssessment(QStringLiteral("AS001"), QStringLiteral("DELA PAZ, PEDRO"), QStringLiteral("LB"), 150);
        AddAssessment(QStringLiteral("AS002"), QStringLiteral("DELA PAZ, PEDRO"), QStringLiteral("ZZ"), 450);
        AddAssessment(QStringLiteral("AS003"), QStringLiteral("DELA CRUZ, ANA"), QStringLiteral("LB"), 100);
        AddAssessment(QStringLiteral("AS004"), QStringLiteral("DELA PAZ, PEDRO"), QStringLiteral("LB"), 90,
                      QStringLiteral("OR000001A"));
        ClearTrace();
    }

    // Every assessment uses IDNum "CASH" and the same TransDate. An empty orNumber is stored as a
    // null ORNumber, not an empty text.
    void AddAssessment(const QString &refNum, const QString &name, const QString &revenue, double amount,
                       const QString &orNumber = QString())
    {
        Insert(QStringLiteral("BILLING..tbCashAssessment"),
               {{QStringLiteral("RefNum"), refNum},
                {QStringLiteral("IDNum"), QStringLiteral("CASH")},
                {QStringLiteral("PatientName"), name},
                {QStringLiteral("RevenueID"), revenue},
                {QStringLiteral("Amount"), amount},
                {QStringLiteral("TransDate"), QDate(2024, 1, 6)},
                {QStringLiteral("ORNumber"), orNumber.isEmpty() ? QVariant() : QVariant(orNumber)}});
    }

    // Adds one professional-fee line under revenue "MD" and item "D001", keyed by RefNum and
    // IDNum.
    void AddFee(const QString &refNum, const QString &idNum, const QString &description, double amount)
    {
        Insert(QStringLiteral("BILLING..tbBillDailyBill"), {{QStringLiteral("RefNum"), refNum},
                                                            {QStringLiteral("IDNum"), idNum},
                                                            {QStringLiteral("RevenueID"), QStringLiteral("MD")},
                                                            {QStringLiteral("ItemID"), QStringLiteral("D001")},
                                                            {QStringLiteral("Description"), description},
                                                            {QStringLiteral("Amount"), amount},
                                                            {QStringLiteral("TransDate"), QDate(2024, 1, 6)}});
    }

    // Skips header row 0 and returns column col of each data row.
    static QStringList Column(QDialog &dialog, int col)
    {
        QStringList texts;
        ui::Grid *grid = List(dialog);
        for (int row = 1; row < grid->Rows(); ++row)
            texts << grid->TextMatrix(row, col);
        return texts;
    }
};

TEST_F(AssessmentPicker, ListsThePendingAssessmentsOfTheNameAndGivesTheChosenNumber)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmAssess"), [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Assessment Entries"));
        EXPECT_EQ(LabelText(dialog, "lblTitle"), QStringLiteral("Assessment Entries"));
        EXPECT_EQ(LabelText(dialog, "lblHospital"), QStringLiteral("NORVANE TEST HOSPITAL"));
        // AS001's two lines give one row. AS003 (another name) and AS004 (with an OR number) are
        // left out, so the total is 2.
        EXPECT_EQ(Column(dialog, 2), QStringList({QStringLiteral("AS001"), QStringLiteral("AS002")}));
        EXPECT_EQ(LabelText(dialog, "lblTotal"), QStringLiteral("2"));
        EXPECT_EQ(List(dialog)->ColWidth(1), 0);
        // The search box shows list column 3.
        EXPECT_EQ(SearchBox(dialog)->text(), QStringLiteral("DELA PAZ, PEDRO"));
        // Enter in the box chooses row 1, AS001.
        QTest::keyClick(SearchBox(dialog), Qt::Key_Return);
    });

    clsAssess picker;
    picker.PatientName = QStringLiteral("DELA PAZ");
    picker.RevenueCode = QStringLiteral("KEPT");
    // ShowForm runs a count (mode '2') before the list (mode '0'), both with the patient name as
    // typed.
    EXPECT_TRUE(picker.ShowForm());
    EXPECT_EQ(picker.ResultCode, QStringLiteral("AS001"));
    // Choosing an assessment leaves RevenueCode as the caller set it.
    EXPECT_EQ(picker.RevenueCode, QStringLiteral("KEPT"));
    EXPECT_EQ(Trace().at(0), QStringLiteral("billing..spCash_SearchAssess '2','DELA PAZ'"));
    EXPECT_EQ(Trace().at(1), QStringLiteral("billing..spCash_SearchAssess '0','DELA PAZ'"));
}

TEST_F(AssessmentPicker, NoPendingAssessmentsIsSaidWithoutTheDialog)
{
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("No more pending assessments.")).Answer(ui::vbOK);

    clsAssess picker;
    picker.ResultCode = QStringLiteral("OLD");
    picker.PatientName = QStringLiteral("O'NEIL");
    // The count finds nothing for this name. The picker shows an exclamation message instead of
    // the dialog, returns false and clears the stale ResultCode.
    EXPECT_FALSE(picker.ShowForm());
    EXPECT_EQ(picker.ResultCode, QString());
    EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbExclamation);
}

TEST_F(AssessmentPicker, ARowWithoutARevenueIsRefusedAndTheDialogStaysOpen)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmAssess"), [](QDialog &dialog) {
        ui::MessageScript messages;
        // The script lives inside the handler, so it answers only the message raised while this
        // dialog is open.
        messages.Expect(frmAssess::NoRevenueCodeMessage()).Answer(ui::vbOK);
        // Row 2 is AS002, whose revenue ZZ has no revenue-code row. Select shows a critical
        // message and keeps the dialog open for another choice.
        List(dialog)->SetRow(2);
        SelectButton(dialog)->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbCritical);
        CancelButton(dialog)->click();
    });

    clsAssess picker;
    picker.PatientName = QStringLiteral("DELA PAZ");
    EXPECT_FALSE(picker.ShowForm());
    EXPECT_EQ(picker.ResultCode, QString());
    EXPECT_FALSE(frmAssess::Instance().Valid());
    // The message breaks its two sentences with CR LF.
    EXPECT_EQ(frmAssess::NoRevenueCodeMessage(),
              QStringLiteral("Can't process assessments with no revenue code.\r\nPlease consult EDP!"));
}

TEST_F(AssessmentPicker, TypingListsAgainInUpperCaseAndAnEmptyListShowsZero)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmAssess"), [this](QDialog &dialog) {
        QLineEdit *box = SearchBox(dialog);
        box->selectAll();
        ClearTrace();
        // Typing "de" upper-cases to "DE" and runs a mode-'0' search once per key. That gives two
        // searches, listing AS001, AS002 and AS003, the three non-paid assessments whose names
        // begin with "DE".
        QTest::keyClicks(box, QStringLiteral("de"));
        EXPECT_EQ(box->text(), QStringLiteral("DE"));
        EXPECT_EQ(TraceStartingWith(QStringLiteral("billing..spCash_SearchAssess '0'")).size(), 2);
        EXPECT_EQ(LabelText(dialog, "lblTotal"), QStringLiteral("3"));
        // Delete lists again too, as every key but Down and Enter does.
        box->setCursorPosition(0);
        // Delete at position 0 leaves "E", which runs the search again, lists nothing and disables
        // Select.
        QTest::keyClick(box, Qt::Key_Delete);
        EXPECT_EQ(TraceStartingWith(QStringLiteral("billing..spCash_SearchAssess '0'")).last(),
                  QStringLiteral("billing..spCash_SearchAssess '0','E'"));
        EXPECT_EQ(LabelText(dialog, "lblTotal"), QStringLiteral("0"));
        EXPECT_FALSE(SelectButton(dialog)->isEnabled());
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(box, Qt::Key_Escape);
    });

    clsAssess picker;
    picker.PatientName = QStringLiteral("DELA");
    EXPECT_FALSE(picker.ShowForm());
}

TEST_F(AssessmentPicker, ProfessionalFeesGiveTheChargeAndItsRevenueCode)
{
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("No professional fees found.")).Answer(ui::vbOK);
        clsAssess picker;
        picker.PatientName = QStringLiteral("1001");
        // With no fees for ID 1001, ShowPFForm shows an exclamation message and returns false
        // without opening the dialog.
        EXPECT_FALSE(picker.ShowPFForm());
        EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbExclamation);
    }

    AddFee(QStringLiteral("PF001"), QStringLiteral("1001"), QStringLiteral("PF - DR. AQUINO"), 3000);
    AddFee(QStringLiteral("PF002"), QStringLiteral("1001"), QStringLiteral("PF - DR. CASTILLO"), 5000);
    ClearTrace();
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmAssess"), [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("List of Professional Fees"));
        EXPECT_EQ(Column(dialog, 2), QStringList({QStringLiteral("PF001"), QStringLiteral("PF002")}));
        List(dialog)->SetRow(2);
        // Moving to row 2 puts that fee's description in the search box.
        EXPECT_EQ(SearchBox(dialog)->text(), QStringLiteral("PF - DR. CASTILLO"));
        SelectButton(dialog)->click();
    });

    clsAssess picker;
    picker.PatientName = QStringLiteral("1001");
    picker.AccountNum = QStringLiteral("ACC'1");
    EXPECT_TRUE(picker.ShowPFForm());
    EXPECT_EQ(picker.ResultCode, QStringLiteral("PF002"));
    // For a fee, the chosen row's revenue "MD" is returned along with its RefNum.
    EXPECT_EQ(picker.RevenueCode, QStringLiteral("MD"));
    // Both calls pass the account number with its apostrophe doubled.
    EXPECT_EQ(Trace(), QStringList({QStringLiteral("billing..spCash_SearchProfCharges '1001','','','1', 'ACC''1'"),
                                    QStringLiteral("billing..spCash_SearchProfCharges '1001','','','1','ACC''1'")}));
}

// The fee list reads the ID numbers that begin with the reference as a range of the index; what it lists is still
// what the LIKE matches: case-blind, a wildcard in the reference standing for any character.
TEST_F(AssessmentPicker, TheFeeListGivesTheFeesOfTheIDNumbersThatBeginWithTheReference)
{
    // 1001 and 10011 begin with "1001". 1011 differs at the third character. W-7a has letters and
    // a dash. 21001 contains "1001" but does not begin with it.
    AddFee(QStringLiteral("PF001"), QStringLiteral("1001"), QStringLiteral("PF - DR. AQUINO"), 3000);
    AddFee(QStringLiteral("PF002"), QStringLiteral("10011"), QStringLiteral("PF - DR. CASTILLO"), 5000);
    AddFee(QStringLiteral("PF003"), QStringLiteral("1011"), QStringLiteral("PF - DR. REYES"), 1000);
    AddFee(QStringLiteral("PF004"), QStringLiteral("W-7a"), QStringLiteral("PF - DR. SANTOS"), 700);
    AddFee(QStringLiteral("PF005"), QStringLiteral("21001"), QStringLiteral("PF - DR. LIM"), 900);
    const struct
    {
        const char *reference;
        const char *fees;
    } cases[] = {
        {"1001", "PF001 PF002"},
        {"100", "PF001 PF002"},
        {"10_1", "PF001 PF002 PF003"}, // "_" stands for one character, as the LIKE takes it
        {"1%1", "PF001 PF002 PF003"},
        {"w-7A", "PF004"}, // case-blind
        {"", "PF001 PF002 PF003 PF004 PF005"},
        {"9", ""},
    };
    for (const auto &c : cases) {
        QStringList fees;
        // The reference is quoted with SqlQuote. The other arguments are fixed, with an empty
        // account number.
        db::Recordset rows = Query(QStringLiteral("billing..spCash_SearchProfCharges ") +
                                   db::SqlQuote(QString::fromUtf8(c.reference)) + QStringLiteral(",'','','1', ''"));
        // Reads RefNum until the end of the rows. Sorting afterwards makes the check ignore the
        // order the procedure returns.
        for (; !rows.EOF_(); rows.MoveNext())
            fees << rows.Text(QStringLiteral("RefNum"));
        fees.sort();
        // The reference labels any failing case in the output.
        EXPECT_EQ(fees.join(QLatin1Char(' ')), QString::fromUtf8(c.fees)) << c.reference;
    }
}

} // namespace
