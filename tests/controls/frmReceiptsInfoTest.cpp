// The receipt information dialog: the ID rule by discount type and client, the prefill from the company
// account, the patient's address, and what stays from one receipt to the next.

#include "controls/frmReceiptsInfo.h"
#include "controls/modReceiptsInfo.h"
#include "fixtures/WorkstationTest.h"
#include "main/WorkstationState.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Seeds the data each test reads. Company C001 has a TIN and a business style, and C003 has
// neither. Only zip 1000 has an address row. H1 points at that zip and has a birth date. H2 points
// at zip 9999, which has no address row, and has no birth date. The client code starts as DEMO,
// and a test that needs SLIV rules sets it after SetUp.
class ReceiptsInfo : public WorkstationTest
{
protected:
    void SetUp() override
    {
        WorkstationTest::SetUp();
        // C001 supplies the TIN and business style that the dialog prefills. C003 at the next
        // insert has no TIN, so showing it leaves the boxes empty.
        Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company, TIN, BusinessStyle) VALUES "
                            "('C001', 'ACME', '123-456-789-000', 'ACME MANUFACTURING')"));
        Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company) VALUES ('C003', 'CITY HALL')"));
        // H1's zip matches this row, giving the whole "street, town, province" address. H2's zip
        // 9999 matches no row, which gives the empty address.
        Exec(QStringLiteral(
            "INSERT INTO BUILD_FILE..tbcoAddress (ZipCode, Town, Province) VALUES ('1000', 'SAMPLE CITY', 'METRO')"));
        Exec(QStringLiteral(
            "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, HouseStreet, ZipCode, BirthDate) VALUES "
            "('H1', 'SANTOS', '12 Mabini St.', '1000', '03/14/1950')"));
        Exec(QStringLiteral(
            "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, HouseStreet, ZipCode, BirthDate) VALUES "
            "('H2', 'MENDOZA', '88 Bonifacio St.', '9999', NULL)"));
        WorkstationState::Instance().SiteSettings.ClientCode = QStringLiteral("DEMO");
    }

    // Box and Button look up a child by object name and type. findChild returns null when none
    // matches, so the lookup depends on the dialog keeping these object names.
    static QLineEdit *Box(QDialog &dialog, const char *name)
    {
        return dialog.findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    static QPushButton *Button(QDialog &dialog, const char *name)
    {
        return dialog.findChild<QPushButton *>(QString::fromLatin1(name));
    }

    // Sets the singleton's inputs and then calls Show. Handlers registered on a ModalScript before
    // the call act on the dialog while it is shown, and the tests read the results once Show
    // returns.
    static void ShowFor(const QString &refNum, const QString &discountType, const QString &hospnum,
                        const QString &accountNum = QString())
    {
        frmReceiptsInfo &info = frmReceiptsInfo::Instance();
        info.Hospnum = hospnum;
        info.DiscountType = discountType;
        info.RefNum = refNum;
        // A null accountNum leaves AccountNum as the form already holds it instead of clearing it.
        if (!accountNum.isNull())
            info.AccountNum = accountNum;
        info.Show();
    }
};

TEST_F(ReceiptsInfo, TheIDIsRequiredByDiscountTypeAndClient)
{
    struct Case
    {
        const char *discountType;
        const char *client;
        bool required;
    };
    // The discount type is matched case-sensitively. "PW" needs the ID for DEMO but "pw" does not.
    // Empty and "SD" never need it. The client changes the outcome only for "PW".
    const Case cases[] = {
        {"CF", "DEMO", true}, {"CF", "SLIV", true},  {"20", "DEMO", true},
        {"20", "SLIV", true},                        // "20" needs the ID for SLIV too
        {"PW", "DEMO", true}, {"PW", "SLIV", false}, // only SLIV takes a PWD receipt without an ID
        {"", "DEMO", false},  {"SD", "DEMO", false}, {"pw", "DEMO", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.discountType) + " / " + c.client);
        EXPECT_EQ(PWDIDRequired(QString::fromLatin1(c.discountType), QString::fromLatin1(c.client)), c.required);
    }

    // Through the window: refused with the message and the dialog stays open; any text then passes.
    WorkstationState::Instance().SiteSettings.ClientCode = QStringLiteral("SLIV");
    // Two handlers are registered for the same window name, one for each of the two showings
    // below, used in the order they are registered.
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmReceiptsInfo"), [](QDialog &dialog) {
        ui::MessageScript messages;
        // The first click is refused because txtPWDID is empty. It brings one exclamation box with
        // this text, answered OK, and the dialog stays shown with Accept still false.
        messages.Expect(QStringLiteral("Please enter OSCA/PWD ID.")).Answer(ui::vbOK);
        Button(dialog, "cmdAccept")->click();
        EXPECT_EQ(messages.Prompts().size(), 1);
        EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbExclamation);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(frmReceiptsInfo::Instance().Accept);
        // The ID with blanks counts as entered, so the second click accepts. The blanks are kept,
        // as checked after Show returns.
        QTest::keyClicks(Box(dialog, "txtPWDID"), QStringLiteral(" 1234 "));
        Button(dialog, "cmdAccept")->click();
    });
    // A "PW" receipt under SLIV needs no ID, so accepting with the box untouched succeeds. PWDID
    // then comes out empty rather than keeping " 1234 ".
    modals.On(QStringLiteral("frmReceiptsInfo"), [](QDialog &dialog) { Button(dialog, "cmdAccept")->click(); });

    // Discount "20" needs the ID even for SLIV, which is what makes the first handler see the
    // refusal.
    ShowFor(QStringLiteral("OR5A"), QStringLiteral("20"), QString());
    EXPECT_TRUE(frmReceiptsInfo::Instance().Accept);
    // Texts are taken as typed.
    EXPECT_EQ(frmReceiptsInfo::Instance().PWDID, QStringLiteral(" 1234 "));
    ShowFor(QStringLiteral("OR6A"), QStringLiteral("PW"), QString());
    EXPECT_TRUE(frmReceiptsInfo::Instance().Accept);
    EXPECT_EQ(frmReceiptsInfo::Instance().PWDID, QString());
}

TEST_F(ReceiptsInfo, ACompanyPayorsTINAndBusinessStyleArePrefilledAndTheAddressLookedUp)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmReceiptsInfo"), [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Receipts Info"));
        // The dialog offers no title-bar close button, so it is left only through its own buttons
        // or Escape.
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("lblRefNum"))->text(), QStringLiteral("OR7A"));
        EXPECT_EQ(Box(dialog, "txtTIN")->text(), QStringLiteral("123-456-789-000"));
        EXPECT_EQ(Box(dialog, "txtBusiness")->text(), QStringLiteral("ACME MANUFACTURING"));
        // The prefilled business style is overwritten to show that the typed text, not the
        // account's, is what Accept stores.
        Box(dialog, "txtBusiness")->setText(QStringLiteral("ACME MFG. CORP."));
        Box(dialog, "txtContactInfo")->setText(QStringLiteral("0917 555 0101"));
        Box(dialog, "txtTerms")->setText(QStringLiteral("30 days"));
        Box(dialog, "txtDueDate")->setText(QStringLiteral("end of month"));
        Button(dialog, "cmdAccept")->click();
    });
    // No discount type, so no ID is asked for. TIN and business style come from account C001, and
    // the address is built from H1's master row.
    ShowFor(QStringLiteral("OR7A"), QString(), QStringLiteral("H1"), QStringLiteral("C001"));

    const frmReceiptsInfo &info = frmReceiptsInfo::Instance();
    EXPECT_TRUE(info.Accept);
    // Comparing all seven fields as one list shows every mismatch in a single failure message.
    EXPECT_EQ(
        QStringList({info.TIN, info.Business, info.PWDID, info.Address, info.ContactInfo, info.Terms, info.DueDate}),
        QStringList({QStringLiteral("123-456-789-000"), QStringLiteral("ACME MFG. CORP."), QString(),
                     QStringLiteral("12 Mabini St., SAMPLE CITY, METRO"), QStringLiteral("0917 555 0101"),
                     QStringLiteral("30 days"), QStringLiteral("end of month")}));
}

TEST_F(ReceiptsInfo, AnAddressIsWholeOrEmpty)
{
    EXPECT_EQ(PatientAddress(QStringLiteral("H1")), QStringLiteral("12 Mabini St., SAMPLE CITY, METRO"));
    // A zip code without an address row gives no partial address.
    EXPECT_EQ(PatientAddress(QStringLiteral("H2")), QString());
    // A walk-in payor has no hospital number.
    EXPECT_EQ(PatientAddress(QString()), QString());
    // A hospital number containing an apostrophe yields an empty address rather than an error or a
    // match.
    EXPECT_EQ(PatientAddress(QStringLiteral("H'1")), QString());
}

TEST_F(ReceiptsInfo, TheSeniorAgeTestCountsWholeYears)
{
    // H3 turns 60 tomorrow and H4 turns 60 today. Both are built from the current date, so the
    // pair tests the birthday boundary on any day the test runs.
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, BirthDate) VALUES ('H3', '") +
         QDate::currentDate().addYears(-60).addDays(1).toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral("')"));
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, BirthDate) VALUES ('H4', '") +
         QDate::currentDate().addYears(-60).toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral("')"));
    // H1, born 03/14/1950, is well past 60. H2 (no birth date) and an unknown number both count as
    // not senior.
    EXPECT_TRUE(IsSeniorAge(QStringLiteral("H1")));
    EXPECT_FALSE(IsSeniorAge(QStringLiteral("H2"))); // no birth date
    EXPECT_FALSE(IsSeniorAge(QStringLiteral("H3"))); // 60 tomorrow
    EXPECT_TRUE(IsSeniorAge(QStringLiteral("H4")));  // 60 today
    EXPECT_FALSE(IsSeniorAge(QStringLiteral("NONE")));
}

TEST_F(ReceiptsInfo, ANextReceiptStartsEmptyAndNeverGetsTheLastCompany)
{
    ui::ModalScript modals;
    // First showing: a senior receipt on account C001. An ID is typed, and the TIN already
    // prefilled from C001 is accepted.
    modals.On(QStringLiteral("frmReceiptsInfo"), [](QDialog &dialog) {
        QTest::keyClicks(Box(dialog, "txtPWDID"), QStringLiteral("SC-1"));
        Button(dialog, "cmdAccept")->click();
    });
    // The sequence-mode save sets no account number: nothing of the company before is prefilled.
    modals.On(QStringLiteral("frmReceiptsInfo"), [](QDialog &dialog) {
        for (const char *name : {"txtTIN", "txtBusiness", "txtPWDID", "txtContactInfo", "txtTerms", "txtDueDate"})
            EXPECT_EQ(Box(dialog, name)->text(), QString()) << name;
        Button(dialog, "cmdCancel")->click();
    });
    // An account without a TIN leaves the boxes empty.
    modals.On(QStringLiteral("frmReceiptsInfo"), [](QDialog &dialog) {
        EXPECT_EQ(Box(dialog, "txtTIN")->text(), QString());
        QTest::keyClick(Box(dialog, "txtTIN"), Qt::Key_Escape);
    });

    ShowFor(QStringLiteral("OR8A"), QStringLiteral("SC"), QStringLiteral("H1"), QStringLiteral("C001"));
    ASSERT_TRUE(frmReceiptsInfo::Instance().Accept);
    // An accept clears AccountNum, so a later ShowFor without an account cannot prefill from C001.
    EXPECT_EQ(frmReceiptsInfo::Instance().AccountNum, QString());
    ShowFor(QStringLiteral("OR9A"), QString(), QString());
    // Cancel: Accept false, and the answers of the receipt before stay.
    EXPECT_FALSE(frmReceiptsInfo::Instance().Accept);
    // Cancel stores nothing, so the public fields still hold the last accepted receipt's values:
    // C001's TIN and "SC-1".
    EXPECT_EQ(frmReceiptsInfo::Instance().TIN, QStringLiteral("123-456-789-000"));
    EXPECT_EQ(frmReceiptsInfo::Instance().PWDID, QStringLiteral("SC-1"));
    ShowFor(QStringLiteral("OR10A"), QString(), QString(), QStringLiteral("C003"));
    EXPECT_FALSE(frmReceiptsInfo::Instance().Accept);
}

TEST_F(ReceiptsInfo, EnterMovesOnInTheFirstThreeBoxesOnly)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmReceiptsInfo"), [](QDialog &dialog) {
        Box(dialog, "txtTIN")->setFocus();
        // Return moves focus from TIN to business, then to the ID, then to contact info. In
        // contact info focus stays put and the dialog is not closed, so Return does not act as the
        // accept button there.
        QTest::keyClick(Box(dialog, "txtTIN"), Qt::Key_Return);
        EXPECT_TRUE(Box(dialog, "txtBusiness")->hasFocus());
        QTest::keyClick(Box(dialog, "txtBusiness"), Qt::Key_Return);
        EXPECT_TRUE(Box(dialog, "txtPWDID")->hasFocus());
        QTest::keyClick(Box(dialog, "txtPWDID"), Qt::Key_Return);
        EXPECT_TRUE(Box(dialog, "txtContactInfo")->hasFocus());
        QTest::keyClick(Box(dialog, "txtContactInfo"), Qt::Key_Return);
        EXPECT_TRUE(Box(dialog, "txtContactInfo")->hasFocus());
        EXPECT_TRUE(dialog.isVisible());
        Button(dialog, "cmdCancel")->click();
    });
    ShowFor(QStringLiteral("OR11A"), QString(), QString());
}

} // namespace
