// The look-up classes: the exact code first, then the count, then the search dialog or "Item does not
// exists."; the properties of the row found, kept as they were after a failure.

#include "LookupsTest.h"
#include "lookups/clsAccountCode.h"
#include "lookups/clsDiscountCode.h"
#include "lookups/clsDoctor.h"
#include "lookups/clsReference.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QTest>

namespace {

class LookupClasses : public LookupsTest
{
protected:
    // The base SetUp runs first so the trace is started; the payment types are then inserted and
    // ClearTrace drops their INSERT texts, so every test's Trace() begins empty.
    void SetUp() override
    {
        LookupsTest::SetUp();
        // Codes 1 and 11 both describe laboratory items, so one typed text can list both; code 9
        // has a null account and a null WithSubCode, which covers the null-column case.
        AddPaymentType(QStringLiteral("1"), QStringLiteral("LABORATORY FEES"), QStringLiteral("4101"),
                       QStringLiteral("LB"), 0);
        AddPaymentType(QStringLiteral("11"), QStringLiteral("LABORATORY PACKAGES"), QStringLiteral("4111"),
                       QStringLiteral("LB"), 1);
        AddPaymentType(QStringLiteral("6"), QStringLiteral("MEDICAL SUPPLIES"), QStringLiteral("4106"),
                       QStringLiteral("MS"), 1);
        AddPaymentType(QStringLiteral("9"), QStringLiteral("OTHER INCOME"), QVariant(), QStringLiteral("MS"),
                       QVariant());
        ClearTrace();
    }

    // Passing QVariant() for the account or the sub-code flag inserts a null, which the look-up
    // must read as an empty text and a false flag.
    void AddPaymentType(const QString &id, const QString &description, const QVariant &account, const QString &revenue,
                        const QVariant &withSubCode)
    {
        Insert(QStringLiteral("BUILD_FILE..tbCoPaymentType"), {{QStringLiteral("PaymentID"), id},
                                                               {QStringLiteral("PaymentDesc"), description},
                                                               {QStringLiteral("AccountCode"), account},
                                                               {QStringLiteral("RevenueID"), revenue},
                                                               {QStringLiteral("WithSubCode"), withSubCode}});
    }

    // Folds the five properties into one '|'-joined string so one comparison checks them all; the
    // flag becomes "sub" or "-". Row 9, for example, gives "9|OTHER INCOME||MS|-", with an empty
    // account between the bars.
    static QString Properties(const clsAccountCode &account)
    {
        return QStringList({account.Code(), account.AccountName(), account.AccountCode(), account.RevenueID(),
                            account.WithSubCode() ? QStringLiteral("sub") : QStringLiteral("-")})
            .join(QLatin1Char('|'));
    }

    // A dialog step that checks the dialog's caption and list, then chooses the row whose code is given.
    static ui::ModalScript::Handler ChooseCode(const QString &caption, const QStringList &codes, const QString &code)
    {
        // Captures by value because the handler runs later, when the search dialog is shown, after
        // the arguments would be gone.
        return [=](QDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), caption);
            ui::Grid *grid = List(dialog);
            QStringList listed;
            // Row 0 of the grid is its header, so data starts at row 1; column 2 holds the code.
            for (int row = 1; row < grid->Rows(); ++row)
                listed << grid->TextMatrix(row, 2);
            EXPECT_EQ(listed, codes);
            // Adds one to turn the list index back into a grid row; a code that is not listed
            // gives index -1 and so row 0, the header.
            grid->SetRow(int(listed.indexOf(code)) + 1);
            SelectButton(dialog)->click();
        };
    }
};

// The typed code matches one row exactly, so the look-up takes it without opening the search
// dialog.
TEST_F(LookupClasses, AnExactCodeIsTakenWithoutTheDialog)
{
    clsAccountCode account;
    EXPECT_TRUE(account.Validate(QStringLiteral("6")));
    EXPECT_EQ(Properties(account), QStringLiteral("6|MEDICAL SUPPLIES|4106|MS|sub"));
    // One command only: the call whose first argument is '1' with the typed code; no count or list
    // follows an exact hit.
    EXPECT_EQ(Trace(), QStringList({QStringLiteral("billing..spCash_SearchAccountCodes '1','6'")}));

    // Null columns give empty texts and a false flag.
    EXPECT_TRUE(account.Validate(QStringLiteral("9")));
    EXPECT_EQ(Properties(account), QStringLiteral("9|OTHER INCOME||MS|-"));
}

TEST_F(LookupClasses, WithoutAnExactCodeTheCountOpensTheDialogEvenForOneMatch)
{
    // One look-up per case: the text typed, the codes the dialog must list in order, the code then
    // chosen, and the properties expected afterwards.
    struct Case
    {
        const char *typed;
        QStringList listed;
        const char *chosen;
        const char *properties;
    };
    // "lab" in lower case still lists codes 1 and 11, and "MED" lists only 6; even that single
    // match goes through the dialog because it is not an exact code.
    const Case cases[] = {
        {"lab", {QStringLiteral("1"), QStringLiteral("11")}, "11", "11|LABORATORY PACKAGES|4111|LB|sub"},
        {"MED", {QStringLiteral("6")}, "6", "6|MEDICAL SUPPLIES|4106|MS|sub"},
        // An empty code, as the "..." button passes it, lists every account code.
        {"",
         {QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("6"), QStringLiteral("9")},
         "9",
         "9|OTHER INCOME||MS|-"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case clears the trace and makes its own ModalScript, so neither commands nor a
        // dialog handler carry over from the case before.
        ClearTrace();
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmSearch"),
                  ChooseCode(QStringLiteral("Account Codes"), c.listed, QString::fromLatin1(c.chosen)));
        clsAccountCode account;
        EXPECT_TRUE(account.Validate(QString::fromLatin1(c.typed)));
        EXPECT_EQ(Properties(account), QString::fromLatin1(c.properties));
        const QString typed = QString::fromLatin1(c.typed);
        // The four calls in order: '1' with the typed text finds no exact code, '2' counts, '0'
        // fills the list, and '1' with the chosen code loads the row whose properties are checked.
        EXPECT_EQ(Trace(), QStringList({
                               QStringLiteral("billing..spCash_SearchAccountCodes '1','") + typed + QStringLiteral("'"),
                               QStringLiteral("billing..spCash_SearchAccountCodes '2','") + typed + QStringLiteral("'"),
                               QStringLiteral("billing..spCash_SearchAccountCodes '0','") + typed + QStringLiteral("'"),
                               QStringLiteral("billing..spCash_SearchAccountCodes '1','") +
                                   QString::fromLatin1(c.chosen) + QStringLiteral("'"),
                           }));
    }
}

TEST_F(LookupClasses, NoMatchSaysItemDoesNotExistAndKeepsTheProperties)
{
    clsAccountCode account;
    // A first success fixes known properties, so the failures below can show that they leave them
    // untouched.
    ASSERT_TRUE(account.Validate(QStringLiteral("1")));

    // "O'HARA" carries an apostrophe; it must end in the same message as "XYZ", not in a failed
    // command.
    for (const char *typed : {"XYZ", "O'HARA"}) {
        SCOPED_TRACE(typed);
        ui::MessageScript messages;
        // The message box is answered with OK, and its icon and title are then checked from the
        // recorded prompt.
        messages.Expect(QStringLiteral("Item does not exists.")).Answer(ui::vbOK);
        EXPECT_FALSE(account.Validate(QString::fromLatin1(typed)));
        EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbExclamation);
        EXPECT_EQ(messages.Prompts().at(0).title, ui::ProgramTitle());
        EXPECT_EQ(Properties(account), QStringLiteral("1|LABORATORY FEES|4101|LB|-"));
    }
}

TEST_F(LookupClasses, CancelInTheDialogGivesFalseWithoutAMessageAndKeepsTheProperties)
{
    clsAccountCode account;
    ASSERT_TRUE(account.Validate(QStringLiteral("6")));

    ui::ModalScript modals;
    // Cancel closes the dialog with nothing chosen.
    modals.On(QStringLiteral("frmSearch"), [](QDialog &dialog) { CancelButton(dialog)->click(); });
    EXPECT_FALSE(account.Validate(QStringLiteral("LAB")));
    // The properties from code 6 survive the cancelled search.
    EXPECT_EQ(Properties(account), QStringLiteral("6|MEDICAL SUPPLIES|4106|MS|sub"));
}

TEST_F(LookupClasses, AChosenCodeThatIsGoneByNowSaysItemDoesNotExist)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearch"), [this](QDialog &dialog) {
        // The row for code 11 is deleted after the list has been filled but before the choice, so
        // the final exact look-up of the chosen code finds nothing.
        Exec(QStringLiteral("DELETE FROM BUILD_FILE..tbCoPaymentType WHERE PaymentID = '11'"));
        // Row 2 is the second listed code, 11 in the order the "lab" case shows.
        List(dialog)->SetRow(2);
        SelectButton(dialog)->click();
    });
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Item does not exists.")).Answer(ui::vbOK);

    clsAccountCode account;
    EXPECT_FALSE(account.Validate(QStringLiteral("LAB")));
    // The object never held a row, so its code stays empty after the failure.
    EXPECT_EQ(account.Code(), QString());
}

TEST_F(LookupClasses, DiscountCodesAreTheRevenueCodesWithRates)
{
    // Three revenue codes go in, but only SC and SP get discount rates below; LB is the control
    // that must not count as a discount code.
    for (const auto &[id, name] : {std::pair{"SC", "SENIOR CITIZEN DISCOUNT"}, std::pair{"SP", "SPECIAL DISCOUNT"},
                                   std::pair{"LB", "LABORATORY"}}) {
        Insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"), {{QStringLiteral("RevenueID"), QString::fromLatin1(id)},
                                                               {QStringLiteral("ItemName"), QString::fromLatin1(name)},
                                                               {QStringLiteral("DRCR"), QStringLiteral("D")},
                                                               {QStringLiteral("GroupCode"), QStringLiteral("X")},
                                                               {QStringLiteral("RWith"), QStringLiteral("N")}});
    }
    for (const char *type : {"SC", "SP"})
        Insert(QStringLiteral("BUILD_FILE..tbcoDiscountRates"),
               {{QStringLiteral("DiscountType"), QString::fromLatin1(type)},
                {QStringLiteral("RevenueID"), QStringLiteral("LB")},
                {QStringLiteral("Rate"), 20}});

    clsDiscountCode discount;
    EXPECT_TRUE(discount.Validate(QStringLiteral("SC")));
    // The properties come from the revenue-code columns: WithItems from RWith ("N"), AccountCode
    // from DRCR ("D"), GroupCode from GroupCode ("X").
    EXPECT_EQ(QStringList({discount.RevenueID(), discount.Revenue(), discount.WithItems(), discount.AccountCode(),
                           discount.GroupCode()}),
              QStringList({QStringLiteral("SC"), QStringLiteral("SENIOR CITIZEN DISCOUNT"), QStringLiteral("N"),
                           QStringLiteral("D"), QStringLiteral("X")}));

    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearch"),
              ChooseCode(QStringLiteral("Discount Codes"), {QStringLiteral("SC"), QStringLiteral("SP")},
                         QStringLiteral("SP")));
    // "S" is no exact code, so the dialog lists SC and SP and the handler chooses SP.
    EXPECT_TRUE(discount.Validate(QStringLiteral("S")));
    EXPECT_EQ(discount.Revenue(), QStringLiteral("SPECIAL DISCOUNT"));

    // A revenue code without discount rates is no discount code.
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Item does not exists.")).Answer(ui::vbOK);
    // LB exists as a revenue code but has no rates, so it fails with the message; RevenueID keeps
    // SP from the last success.
    EXPECT_FALSE(discount.Validate(QStringLiteral("LB")));
    EXPECT_EQ(discount.RevenueID(), QStringLiteral("SP"));
}

// Three doctors: D002 has a null middle name and an empty doctor code, which covers the blank
// parts of the description and of the code search.
class DoctorLookup : public LookupsTest
{
protected:
    void SetUp() override
    {
        LookupsTest::SetUp();
        AddDoctor(QStringLiteral("D001"), QStringLiteral("SANTOS"), QStringLiteral("ANA"), QStringLiteral("CRUZ"),
                  QStringLiteral("SAC"), QStringLiteral("SURGERY"));
        AddDoctor(QStringLiteral("D002"), QStringLiteral("SALAZAR"), QStringLiteral("BEN"), QVariant(), QString(),
                  QStringLiteral("ANESTHESIA"));
        AddDoctor(QStringLiteral("D003"), QStringLiteral("REYES"), QStringLiteral("CARLO"), QStringLiteral("DY"),
                  QStringLiteral("REC"), QStringLiteral("PEDIATRICS"));
        ClearTrace();
    }

    void AddDoctor(const QString &id, const QString &last, const QString &first, const QVariant &middle,
                   const QString &code, const QString &department)
    {
        Insert(QStringLiteral("BUILD_FILE..tbCoDoctor"), {{QStringLiteral("DoctorID"), id},
                                                          {QStringLiteral("LastName"), last},
                                                          {QStringLiteral("FirstName"), first},
                                                          {QStringLiteral("MiddleName"), middle},
                                                          {QStringLiteral("DoctorCode"), code},
                                                          {QStringLiteral("Department"), department}});
    }

    // Code, Description and DoctorCode are read as fields here, joined with '|' for one
    // comparison.
    static QString Properties(const clsDoctor &doctor)
    {
        return QStringList({doctor.Code, doctor.Description, doctor.DoctorCode}).join(QLatin1Char('|'));
    }
};

TEST_F(DoctorLookup, AnIDIsTakenExactlyAndALastNameThroughTheDialogByDepartment)
{
    clsDoctor doctor;
    EXPECT_TRUE(doctor.Validate(QStringLiteral("D003")));
    // The description is built as "LAST, FIRST MIDDLE": REYES, CARLO and DY give "REYES, CARLO
    // DY".
    EXPECT_EQ(Properties(doctor), QStringLiteral("D003|REYES, CARLO DY|REC"));

    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearch"), [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("DOCTORS"));
        ui::Grid *grid = List(dialog);
        // Three rows are the header plus the two last names starting with "SA", SANTOS and
        // SALAZAR; REYES is left out.
        ASSERT_EQ(grid->Rows(), 3);
        // Ordered by department: ANESTHESIA before SURGERY.
        EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("SALAZAR, BEN "));
        // Column 1 holds the description and column 2 the doctor ID; D001 (SURGERY) comes second.
        EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("D001"));
        grid->SetRow(1);
        SelectButton(dialog)->click();
    });
    EXPECT_TRUE(doctor.Validate(QStringLiteral("sa")));
    // Null middle name still leaves the space after the first name, giving "SALAZAR, BEN ", and
    // the empty doctor code gives an empty last part.
    EXPECT_EQ(Properties(doctor), QStringLiteral("D002|SALAZAR, BEN |"));
    // The count's filter puts the typed text, as typed, before a % wildcard on LastName.
    EXPECT_TRUE(TraceStartingWith(QStringLiteral("select Count(*)"))
                    .at(0)
                    .endsWith(QStringLiteral("where LastName like 'sa%'")));
}

TEST_F(DoctorLookup, SearchFindsADoctorCodeSilently)
{
    clsDoctor doctor;
    // Search goes by DoctorCode and reports through Found, with no dialog or message.
    doctor.Search(QStringLiteral("SAC"));
    EXPECT_TRUE(doctor.Found);
    EXPECT_EQ(Properties(doctor), QStringLiteral("D001|SANTOS, ANA CRUZ|SAC"));

    // Doctors without a code are never found by an empty one; the properties stay.
    doctor.Search(QString());
    // An empty code does not match D002's empty doctor code, so Found is false.
    EXPECT_FALSE(doctor.Found);
    EXPECT_EQ(Properties(doctor), QStringLiteral("D001|SANTOS, ANA CRUZ|SAC"));
}

TEST_F(LookupClasses, AReferenceIsAPaymentTypeLookedUpSilently)
{
    // The reference look-up reads the same payment types this fixture inserts.
    clsReference reference;
    EXPECT_TRUE(reference.Validate(QStringLiteral("6")));
    EXPECT_EQ(QStringList({reference.ReferenceCode, reference.Description, reference.AccountCode}),
              QStringList({QStringLiteral("6"), QStringLiteral("MEDICAL SUPPLIES"), QStringLiteral("4106")}));

    // "MED" is no exact PaymentID, so Validate gives false without a dialog, and ReferenceCode
    // keeps 6.
    EXPECT_FALSE(reference.Validate(QStringLiteral("MED")));
    EXPECT_EQ(reference.ReferenceCode, QStringLiteral("6"));
    // The last command is the exact select with the typed text, so no count or list query follows
    // the miss.
    EXPECT_EQ(Trace().last(), QStringLiteral("SELECT * FROM BUILD_FILE..tbCoPaymentType WHERE PaymentID = 'MED'"));
}

} // namespace
