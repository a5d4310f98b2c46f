// The look-ups of receipt entry: each class's way to its dialog, with its exact command texts, the properties
// of the record found, and what a failure leaves.

#include "LookupsTest.h"
#include "lookups/clsCard.h"
#include "lookups/clsCashier.h"
#include "lookups/clsDepositType.h"
#include "lookups/clsHospitalNumber.h"
#include "lookups/clsMultipleCompany.h"
#include "lookups/clsOR.h"
#include "lookups/clsOtherCharges.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QTest>
#include <QTreeWidget>

namespace {

// Fixture for the receipt-entry look-ups. SetUp seeds three employees: one with a middle name, one
// with a null middle name and one whose last name holds an apostrophe. It then clears the trace so
// each test's trace starts with the look-up's own commands.
class ReceiptLookups : public LookupsTest
{
protected:
    void SetUp() override
    {
        LookupsTest::SetUp();
        // The middle name is a QVariant so that an empty QVariant inserts a null.
        for (const auto &[id, last, first, middle] :
             {std::tuple{"E01", "NAVARRO", "LUIS", QVariant(QStringLiteral("DIAZ"))},
              std::tuple{"E02", "NAVAL", "ANA", QVariant()}, std::tuple{"E03", "O'HARA", "KATE", QVariant()}}) {
            Insert(QStringLiteral("PASSWORD..tbPasswordMaster"),
                   {{QStringLiteral("EmployeeID"), QString::fromLatin1(id)},
                    {QStringLiteral("LastName"), QString::fromLatin1(last)},
                    {QStringLiteral("FirstName"), QString::fromLatin1(first)},
                    {QStringLiteral("MiddleName"), middle}});
        }
        ClearTrace();
    }

    // A dialog step that checks the caption and the codes listed in the grid's code column, then chooses one.
    static ui::ModalScript::Handler ChooseInGrid(const QString &caption, const QStringList &codes, const QString &code,
                                                 int codeColumn = 2)
    {
        // The handler captures by value because it runs later, when the search dialog is shown.
        return [=](QDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), caption);
            ui::Grid *grid = List(dialog);
            QStringList listed;
            // Row 0 is the header, so the listed codes come from rows 1 to Rows() - 1.
            for (int row = 1; row < grid->Rows(); ++row)
                listed << grid->TextMatrix(row, codeColumn);
            EXPECT_EQ(listed, codes);
            // The grid row is the code's position plus one for the header: choosing E01 from {E02,
            // E01} sets row 2.
            grid->SetRow(int(listed.indexOf(code)) + 1);
            SelectButton(dialog)->click();
        };
    }

    // Closes the dialog with Cancel, so the look-up gets no choice.
    static void Cancel(QDialog &dialog) { CancelButton(dialog)->click(); }
};

// The cashier's select text before its where clause; the traces below append the clause. Each name
// part passes through isnull, so a null middle name leaves "Last, First " with its trailing blank.
const QString Employees = QStringLiteral(
    "select isnull(LastName,'') + ', ' + isnull(FirstName,'') + ' ' + isnull(Middlename,'') as UserName, "
    "isnull(EmployeeID,'') as EmployeeID from Password..tbPasswordMaster");

// An ID equal to an EmployeeID is taken from one query, with no dialog.
TEST_F(ReceiptLookups, CashierAnExactIDIsTakenWithoutTheDialog)
{
    clsCashier cashier;
    EXPECT_TRUE(cashier.Validate(QStringLiteral("E01")));
    EXPECT_EQ(cashier.Code, QStringLiteral("E01"));
    EXPECT_EQ(cashier.Description, QStringLiteral("NAVARRO, LUIS DIAZ"));
    EXPECT_EQ(Trace(), QStringList({Employees + QStringLiteral(" where EmployeeID = 'E01'")}));

    // A null middle name is an empty part.
    EXPECT_TRUE(cashier.Validate(QStringLiteral("E02")));
    EXPECT_EQ(cashier.Description, QStringLiteral("NAVAL, ANA "));
}

TEST_F(ReceiptLookups, CashierANameOpensTheDialogEvenForOneMatchAndCancelKeepsTheRecord)
{
    clsCashier cashier;
    {
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmSearch"),
                  ChooseInGrid(QStringLiteral("EMPLOYEES"), {QStringLiteral("E02"), QStringLiteral("E01")},
                               QStringLiteral("E01")));
        // Text that is no ID is taken as the start of a last name. The commands run in order: the
        // failed exact-ID query, a count of last names starting with the text, the list ordered by
        // last name, then a re-read of the chosen ID. Ordering by last name puts NAVAL (E02)
        // before NAVARRO (E01).
        EXPECT_TRUE(cashier.Validate(QStringLiteral("nav")));
    }
    EXPECT_EQ(cashier.Description, QStringLiteral("NAVARRO, LUIS DIAZ"));
    EXPECT_EQ(Trace(),
              QStringList({
                  Employees + QStringLiteral(" where EmployeeID = 'nav'"),
                  QStringLiteral("select Count(*) RecCount from Password..tbPasswordMaster where LastName like 'nav%'"),
                  Employees + QStringLiteral(" where LastName like 'nav%' order by LastName"),
                  Employees + QStringLiteral(" where EmployeeID = 'E01'"),
              }));

    // An apostrophe is looked up as typed: one match, and the dialog still opens.
    {
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmSearch"),
                  ChooseInGrid(QStringLiteral("EMPLOYEES"), {QStringLiteral("E03")}, QStringLiteral("E03")));
        // Only O'HARA matches, yet the dialog still opens.
        EXPECT_TRUE(cashier.Validate(QStringLiteral("O'H")));
    }
    EXPECT_EQ(cashier.Description, QStringLiteral("O'HARA, KATE "));
    // The count query doubles the apostrophe within its like pattern.
    EXPECT_TRUE(TraceStartingWith(QStringLiteral("select Count(*)")).last().endsWith(QStringLiteral("like 'O''H%'")));

    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearch"), Cancel);
    // Cancel makes Validate return false and leaves the record of the last choice, E03.
    EXPECT_FALSE(cashier.Validate(QStringLiteral("NAV")));
    EXPECT_EQ(cashier.Code, QStringLiteral("E03"));
}

// Search opens no dialog and shows no message; it only sets Found and, on a hit, the record.
TEST_F(ReceiptLookups, CashierSearchIsSilent)
{
    clsCashier cashier;
    cashier.Search(QStringLiteral("E03"));
    EXPECT_TRUE(cashier.Found);
    EXPECT_EQ(cashier.Description, QStringLiteral("O'HARA, KATE "));
    // NAV is no exact ID, so Search fails and keeps the previous record.
    cashier.Search(QStringLiteral("NAV"));
    EXPECT_FALSE(cashier.Found);
    EXPECT_EQ(cashier.Code, QStringLiteral("E03"));
}

// Each look-up class, given text that matches nothing, shows the same exclamation message under
// the program title. It then returns false and leaves its properties as they were.
TEST_F(ReceiptLookups, NoMatchSaysItemDoesNotExistAndKeepsTheProperties)
{
    // The card V1 is seeded to show that an ID typed is matched against card names, not CardID, so
    // V1 finds nothing.
    Insert(QStringLiteral("BUILD_FILE..tbCoCard"),
           {{QStringLiteral("CardID"), QStringLiteral("V1")}, {QStringLiteral("Card"), QStringLiteral("VISA")}});
    clsCashier cashier;
    cashier.Code = QStringLiteral("kept");
    clsDepositType deposit;
    clsHospitalNumber patient;
    clsOtherCharges charges;
    clsCard card;
    clsOR receipt;
    receipt.ORNum = QStringLiteral("kept");
    // The lambdas capture by reference, so each case validates the objects declared above.
    const std::pair<const char *, std::function<bool()>> cases[] = {
        {"cashier", [&] { return cashier.Validate(QStringLiteral("ZZ")); }},
        {"deposit type", [&] { return deposit.Validate(QStringLiteral("ZZ")); }},
        {"out-patient", [&] { return patient.Validate(QStringLiteral("ZZ")); }},
        {"other charge", [&] { return charges.Validate(QStringLiteral("ZZ")); }},
        // A card ID typed is compared with the card names.
        {"card", [&] { return card.Validate(QStringLiteral("V1")); }},
        {"doctors' fee receipt", [&] { return receipt.Validate(QStringLiteral("OR9'")); }},
    };
    for (const auto &[name, validate] : cases) {
        // SCOPED_TRACE adds the case name to any failure reported in this pass of the loop.
        SCOPED_TRACE(name);
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Item does not exists.")).Answer(ui::vbOK);
        EXPECT_FALSE(validate());
        EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbExclamation);
        EXPECT_EQ(messages.Prompts().at(0).title, ui::ProgramTitle());
    }
    EXPECT_EQ(cashier.Code, QStringLiteral("kept"));
    EXPECT_EQ(card.Code(), QString());
    EXPECT_EQ(receipt.ORNum, QStringLiteral("kept"));
    // The receipt look-up tries mode 1 and then mode 2 of its procedure, with the apostrophe
    // doubled each time.
    EXPECT_EQ(TraceStartingWith(QStringLiteral("sp_Search_OR")),
              QStringList({QStringLiteral("sp_Search_OR '1','OR9'''"), QStringLiteral("sp_Search_OR '2','OR9'''")}));
}

TEST_F(ReceiptLookups, DepositTypesTheEmptyTextListsThemAllAndARepeatedCodeIsNoExactHit)
{
    for (const auto &[code, description] :
         {std::pair{"AD", "ADMISSION DEPOSIT"}, std::pair{"X1", "OPERATING ROOM DEPOSIT"},
          std::pair{"X1", "PACKAGE DEPOSIT"}, std::pair{"", "UNCODED DEPOSIT"}, std::pair{"", "SECOND UNCODED"}}) {
        // The code X1 is held by two rows, and two rows have an empty code.
        Insert(QStringLiteral("BUILD_FILE..tbCoDepositType"),
               {{QStringLiteral("Code"), QString::fromLatin1(code)},
                {QStringLiteral("Description"), QString::fromLatin1(description)}});
    }
    ClearTrace();
    clsDepositType deposit;
    {
        // The receipt-entry windows pass the empty text: the empty code is no single row here, and every
        // description matches the empty beginning.
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmSearch"),
                  ChooseInGrid(QStringLiteral("DEPOSIT TYPE"),
                               {QStringLiteral("AD"), QStringLiteral("X1"), QStringLiteral("X1"), QStringLiteral(""),
                                QStringLiteral("")},
                               QStringLiteral("AD")));
        // With the empty text, Code = '' matches two rows, so there is no single exact hit. The
        // count and list then use like '%'. Ordering by description gives ADMISSION, OPERATING
        // ROOM, PACKAGE, SECOND UNCODED, UNCODED, so the code column reads AD, X1, X1, empty,
        // empty.
        EXPECT_TRUE(deposit.Validate(QString()));
    }
    EXPECT_EQ(deposit.Description, QStringLiteral("ADMISSION DEPOSIT"));
    EXPECT_EQ(
        Trace(),
        QStringList({
            QStringLiteral("select * from Build_File..tbCoDepositType where Code = ''"),
            QStringLiteral("select Count(*) as RecCount from Build_File..tbCoDepositType where Description like '%'"),
            QStringLiteral("select isnull(Description,'') as Description, isnull(Code,'') as Code  from "
                           "Build_File..tbCoDepositType where Description like '%' order by Description"),
            QStringLiteral("select * from Build_File..tbCoDepositType where Code = 'AD'"),
        }));

    // "X1" is held by two rows: no exact hit, so the descriptions are counted, and "X1" begins none of them.
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Item does not exists.")).Answer(ui::vbOK);
    // The exact query finds two X1 rows, and no description starts with X1, so nothing is listed
    // and the message shows.
    EXPECT_FALSE(deposit.Validate(QStringLiteral("X1")));

    // Search needs a code: the uncoded deposit types are never found.
    deposit.Search(QString());
    EXPECT_FALSE(deposit.Found);
    deposit.Search(QStringLiteral("AD"));
    EXPECT_TRUE(deposit.Found);
    // Search's query excludes empty codes through isnull(Code,'') <> '', which is why the empty
    // text finds nothing.
    EXPECT_EQ(TraceStartingWith(QStringLiteral("select isnull")).last(),
              QStringLiteral("select isnull(Description,'') as Description, isnull(Code,'') as Code from "
                             "Build_File..tbCoDepositType where Code = 'AD' and isnull(Code,'') <> ''"));
}

TEST_F(ReceiptLookups, OutPatientsOneHitStillOpensTheDialog)
{
    // Only H0004 gets an out-patient registration; H0009 exists in the patient master alone.
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES "
                        "('H0004', 'MENDOZA', 'JOSE', 'RAMOS')"));
    Exec(QStringLiteral(
        "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES ('H0009', 'SY', 'AL')"));
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutpatient (IDNum, HospNum) VALUES ('5001B', 'H0004')"));
    ClearTrace();

    clsHospitalNumber patient;
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearch"),
              ChooseInGrid(QStringLiteral("Out-Patients"), {QStringLiteral("H0004")}, QStringLiteral("H0004")));
    // The same procedure runs three times with the typed number, and the dialog opens though only
    // one row matches.
    EXPECT_TRUE(patient.Validate(QStringLiteral("H0004")));
    EXPECT_EQ(patient.Code(), QStringLiteral("H0004"));
    EXPECT_EQ(patient.HospNo(), QStringLiteral("H0004"));
    EXPECT_EQ(patient.PatientName(), QStringLiteral("MENDOZA, JOSE RAMOS"));
    EXPECT_EQ(Trace(), QStringList({QStringLiteral("billing..spCash_SearchHospitalNumber 'H0004'"),
                                    QStringLiteral("billing..spCash_SearchHospitalNumber 'H0004'"),
                                    QStringLiteral("billing..spCash_SearchHospitalNumber 'H0004'")}));

    // An in-patient only (no out-patient registration) is not found.
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Item does not exists.")).Answer(ui::vbOK);
    // SY is not found, so the message shows and the previous patient H0004 stays.
    EXPECT_FALSE(patient.Validate(QStringLiteral("SY")));
    EXPECT_EQ(patient.Code(), QStringLiteral("H0004"));
}

TEST_F(ReceiptLookups, OtherChargesExactThenTheListOfEveryCharge)
{
    // AMB and MC are in group O. LB is in group A, and the list of charges leaves it out.
    for (const auto &[id, name, group] :
         {std::tuple{"AMB", "AMBULANCE SERVICE", "O"}, std::tuple{"MC", "MEDICAL CERTIFICATE", "O"},
          std::tuple{"LB", "LABORATORY", "A"}}) {
        Insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"),
               {{QStringLiteral("RevenueID"), QString::fromLatin1(id)},
                {QStringLiteral("ItemName"), QString::fromLatin1(name)},
                {QStringLiteral("DRCR"), QStringLiteral("C")},
                {QStringLiteral("GroupCode"), QString::fromLatin1(group)},
                {QStringLiteral("RWith"), QStringLiteral("N")}});
    }
    ClearTrace();
    clsOtherCharges charges;
    // An exact revenue ID is found with mode 1 of the procedure alone.
    EXPECT_TRUE(charges.Validate(QStringLiteral("MC")));
    // AccountCode reads the seeded DRCR value "C", and WithItems reads the RWith value "N".
    EXPECT_EQ(QStringList({charges.RevenueID(), charges.Revenue(), charges.WithItems(), charges.AccountCode(),
                           charges.GroupCode()}),
              QStringList({QStringLiteral("MC"), QStringLiteral("MEDICAL CERTIFICATE"), QStringLiteral("N"),
                           QStringLiteral("C"), QStringLiteral("O")}));
    EXPECT_EQ(Trace(), QStringList({QStringLiteral("billing..spCash_SearchRevenueOtherCharges '1','MC'")}));

    ClearTrace();
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearch"),
              ChooseInGrid(QStringLiteral("Other Charges"), {QStringLiteral("AMB"), QStringLiteral("MC")},
                           QStringLiteral("AMB")));
    // The empty text runs modes 1, 2 and 0, then mode 1 again with the chosen ID to read the
    // record.
    EXPECT_TRUE(charges.Validate(QString()));
    EXPECT_EQ(charges.Revenue(), QStringLiteral("AMBULANCE SERVICE"));
    EXPECT_EQ(Trace(), QStringList({QStringLiteral("billing..spCash_SearchRevenueOtherCharges '1',''"),
                                    QStringLiteral("billing..spCash_SearchRevenueOtherCharges '2',''"),
                                    QStringLiteral("billing..spCash_SearchRevenueOtherCharges '0',''"),
                                    QStringLiteral("billing..spCash_SearchRevenueOtherCharges '1','AMB'")}));
}

TEST_F(ReceiptLookups, CardsTheDialogListsTheTypedTextAndTypingChangesNothing)
{
    for (const auto &[id, card] :
         {std::pair{"BDO", "BDO MASTERCARD"}, std::pair{"BPI", "BPI VISA"}, std::pair{"V1", "VISA"}})
        Insert(QStringLiteral("BUILD_FILE..tbCoCard"), {{QStringLiteral("CardID"), QString::fromLatin1(id)},
                                                        {QStringLiteral("Card"), QString::fromLatin1(card)}});
    ClearTrace();
    // (The trace drops the blank that ends the text.)
    const QString byName = QStringLiteral("Select Card, CardID from Build_File..tbCoCard where Card like 'b' + '%'");

    // Cards are looked up by the start of the card name, and the dialog's list stays as first
    // loaded.
    clsCard card;
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearch"), [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("CREDIT CARD"));
        // Typing V in the search box runs no new query: the trace holds only the three name
        // queries, and the list still shows BDO and BPI.
        QTest::keyClicks(SearchBox(dialog), QStringLiteral("V"));
        ui::Grid *grid = List(dialog);
        ASSERT_EQ(grid->Rows(), 3);
        EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("BDO"));
        EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("BPI"));
        // Row 2 is BPI, the second card whose name begins with b.
        grid->SetRow(2);
        SelectButton(dialog)->click();
    });
    EXPECT_TRUE(card.Validate(QStringLiteral("b")));
    EXPECT_EQ(card.Code(), QStringLiteral("BPI"));
    EXPECT_EQ(card.CardName(), QStringLiteral("BPI VISA"));
    // The chosen card is re-read by its CardID.
    EXPECT_EQ(Trace(),
              QStringList({byName, byName, byName,
                           QStringLiteral("Select Card, CardID from Build_File..tbCoCard where CardID = 'BPI'")}));
}

TEST_F(ReceiptLookups, MultipleCompanyOpensTheDialogAtOnceAndAnAccountWithoutACompanyIsPersonal)
{
    // Account holder 1001 has two accounts: C001, which has a company row, and H0001, which has
    // none.
    Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company) VALUES ('C001', 'ACME CORP.')"));
    Exec(QStringLiteral("INSERT INTO BILLING..tbDelkMultipleCompany (IDNum, AccountNum) VALUES ('1001', 'C001')"));
    Exec(QStringLiteral("INSERT INTO BILLING..tbDelkMultipleCompany (IDNum, AccountNum) VALUES ('1001', 'H0001')"));
    ClearTrace();

    // Builds a dialog step that checks the empty search box and expects both accounts. It then
    // makes current the item whose column 1 equals the given code.
    const auto choose = [](const QString &code) {
        return [code](QDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Companies"));
            EXPECT_EQ(SearchBox(dialog)->text(), QString());
            auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("lvwDispWindow"));
            ASSERT_EQ(list->topLevelItemCount(), 2);
            // If no item matches, the current item stays as it was before Select.
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                if (list->topLevelItem(i)->text(1) == code)
                    list->setCurrentItem(list->topLevelItem(i));
            }
            SelectButton(dialog)->click();
        };
    };
    clsMultipleCompany company;
    ui::ModalScript modals;
    // Three steps for one form name are taken one per showing, in the order registered. The three
    // Validate calls below therefore get C001, H0001 and Cancel.
    modals.On(QStringLiteral("frmSearchCompany"), choose(QStringLiteral("C001")));
    modals.On(QStringLiteral("frmSearchCompany"), choose(QStringLiteral("H0001")));
    modals.On(QStringLiteral("frmSearchCompany"), Cancel);

    EXPECT_TRUE(company.Validate(QStringLiteral("1001")));
    EXPECT_EQ(company.Company, QStringLiteral("ACME CORP."));
    EXPECT_EQ(company.AccountNum, QStringLiteral("C001"));
    // The dialog opens after one procedure call, and the chosen account's company name is read
    // from the company table.
    EXPECT_EQ(Trace(),
              QStringList({QStringLiteral("billing..spCash_SearchMultipleCompany '1001'"),
                           QStringLiteral("select * from BUILD_FILE..tbCoCompany where AccountNum = 'C001'")}));

    EXPECT_TRUE(company.Validate(QStringLiteral("1001")));
    // H0001 has no company row, so the company reads PERSONAL.
    EXPECT_EQ(company.Company, QStringLiteral("PERSONAL"));
    EXPECT_EQ(company.AccountNum, QStringLiteral("H0001"));

    // Cancel returns false and keeps the account of the last choice.
    EXPECT_FALSE(company.Validate(QStringLiteral("1001")));
    EXPECT_EQ(company.AccountNum, QStringLiteral("H0001"));
}

class DoctorsFeeReceipts : public ReceiptLookups
{
protected:
    // Seeds two doctors and two receipts. OR903C holds lines of both doctors: the first with
    // withholding tax 300, the second with an empty one. OR905C holds one line of D001 with a null
    // amount and a null tax.
    void SetUp() override
    {
        ReceiptLookups::SetUp();
        Exec(QStringLiteral(
            "INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D001', 'AQUINO', 'ROBERTO')"));
        Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D003', "
                            "'CASTILLO', 'MIGUEL')"));
        AddReceipt(QStringLiteral("OR903C"), QStringLiteral("1001"));
        AddReceipt(QStringLiteral("OR905C"), QStringLiteral("1002"));
        AddLine(1, QStringLiteral("OR903C"), QStringLiteral("D001"), 3000, QStringLiteral("300"));
        AddLine(2, QStringLiteral("OR903C"), QStringLiteral("D003"), 5000, QString());
        AddLine(3, QStringLiteral("OR905C"), QStringLiteral("D001"), QVariant(), QVariant());
        ClearTrace();
    }

    // The IDNum given here comes back as the receipt's IDNum property. TransDate is read back as
    // DateIssue in month/day/year form with a 12-hour time.
    void AddReceipt(const QString &refNum, const QString &idNum)
    {
        Insert(QStringLiteral("BILLING..tbCashORMaster"),
               {{QStringLiteral("RefNum"), refNum},
                {QStringLiteral("TransDate"), QDateTime(QDate(2024, 1, 7), QTime(15, 20))},
                {QStringLiteral("IDNum"), idNum}});
    }

    // Amount and WTax are QVariants so a test can insert nulls.
    void AddLine(int id, const QString &refNum, const QString &doctor, const QVariant &amount, const QVariant &wtax)
    {
        Insert(QStringLiteral("BILLING..tbCashTrans"), {{QStringLiteral("TransID"), id},
                                                        {QStringLiteral("RefNum"), refNum},
                                                        {QStringLiteral("RevenueID"), QStringLiteral("MD")},
                                                        {QStringLiteral("ItemID"), doctor},
                                                        {QStringLiteral("Amount"), amount},
                                                        {QStringLiteral("WTax"), wtax}});
    }

    // Joins the receipt's properties with | so one comparison checks them all; WTaxYN shows as
    // wtax or -.
    static QString Properties(const clsOR &receipt)
    {
        return QStringList({receipt.ORNum, receipt.Doctor, receipt.IDNum, QString::number(receipt.Amount),
                            receipt.DoctorID, receipt.DateIssue,
                            receipt.WTaxYN ? QStringLiteral("wtax") : QStringLiteral("-")})
            .join(QLatin1Char('|'));
    }
};

TEST_F(DoctorsFeeReceipts, OneReceiptIsTakenWithoutTheDialogAndANullAmountReadsZero)
{
    clsOR receipt;
    // The receipt has one line, so mode 1 finds it and no dialog opens.
    EXPECT_TRUE(receipt.Validate(QStringLiteral("OR905C")));
    // The doctor reads DR. followed by last name, comma and first name. The null amount reads 0,
    // and the null tax leaves the flag off.
    EXPECT_EQ(Properties(receipt), QStringLiteral("OR905C|DR. AQUINO, ROBERTO|1002|0|D001|1/7/2024 3:20:00 PM|-"));
    EXPECT_EQ(Trace(), QStringList({QStringLiteral("sp_Search_OR '1','OR905C'")}));

    // A failed Search keeps the previous ORNum.
    receipt.Search(QStringLiteral("OR000"));
    EXPECT_FALSE(receipt.Found);
    EXPECT_EQ(receipt.ORNum, QStringLiteral("OR905C"));
}

TEST_F(DoctorsFeeReceipts, AReceiptOfTwoDoctorsIsCountedAndChosenInTheVoucherDialog)
{
    clsOR receipt;
    ui::ModalScript modals;
    // The voucher dialog has an empty title and shows the count 2, one per doctor line.
    modals.On(QStringLiteral("frmSearchVoucher"), [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QString());
        EXPECT_EQ(LabelText(dialog, "lblTotal"), QStringLiteral("2"));
        List(dialog)->SetRow(1);
        SelectButton(dialog)->click();
    });
    // Row 1 is D001's line, with amount 3000 and tax 300, which sets WTaxYN.
    EXPECT_TRUE(receipt.Validate(QStringLiteral("OR903C")));
    EXPECT_EQ(Properties(receipt),
              QStringLiteral("OR903C|DR. AQUINO, ROBERTO|1001|3000|D001|1/7/2024 3:20:00 PM|wtax"));
    EXPECT_EQ(Trace(),
              QStringList({QStringLiteral("sp_Search_OR '1','OR903C'"), QStringLiteral("sp_Search_OR '2','OR903C'"),
                           QStringLiteral("sp_Search_OR '0','OR903C'"),
                           // The dialog gives the receipt number; its first row is the record.
                           QStringLiteral("sp_Search_OR '1','OR903C'")}));

    // Searching OR905C clears WTaxYN, since its line has a null tax.
    receipt.Search(QStringLiteral("OR905C"));
    EXPECT_TRUE(receipt.Found);
    EXPECT_FALSE(receipt.WTaxYN);
}

TEST_F(DoctorsFeeReceipts, AChosenReceiptThatIsGoneSaysItemDoesNotExist)
{
    clsOR receipt;
    receipt.ORNum = QStringLiteral("kept");
    ui::ModalScript modals;
    // While the dialog for OR90 is open, OR905C is cancelled, so the re-read of the chosen row by
    // mode 1 finds nothing and the message shows.
    modals.On(QStringLiteral("frmSearchVoucher"), [this](QDialog &dialog) {
        Exec(QStringLiteral("UPDATE BILLING..tbCashORMaster SET Status = 'C' WHERE RefNum = 'OR905C'"));
        // Row 3 is the line of OR905C, as the last trace shows.
        List(dialog)->SetRow(3);
        SelectButton(dialog)->click();
    });
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Item does not exists.")).Answer(ui::vbOK);
    EXPECT_FALSE(receipt.Validate(QStringLiteral("OR90")));
    // The failed re-read leaves ORNum as it was.
    EXPECT_EQ(receipt.ORNum, QStringLiteral("kept"));
    EXPECT_EQ(Trace().last(), QStringLiteral("sp_Search_OR '1','OR905C'"));
}

} // namespace
