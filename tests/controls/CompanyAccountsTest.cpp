// The company viewer and a patient's account choice: the searches they send, the lists they show, SELECT.

#include "ControlsTest.h"
#include "controls/ctlGrid.h"
#include "controls/frmCompanyViewing.h"
#include "controls/frmMultipleAccount.h"
#include "controls/frmPatientsAccount.h"
#include "controls/modCompanyAccounts.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/ShowModal.h"

#include <functional>

#include <QAbstractItemView>
#include <QTest>

namespace {

// The fixture builds on ControlsTest, which supplies Insert, Db, Activate and the traced database
// calls read with TraceStartingWith.
class CompanyAccounts : public ControlsTest
{
protected:
    // Adds one company row with its account number, name and class.
    void AddCompany(const QString &account, const QString &name, const QString &cls)
    {
        Insert(QStringLiteral("BUILD_FILE..tbCoCompany"), {{QStringLiteral("AccountNum"), account},
                                                           {QStringLiteral("Company"), name},
                                                           {QStringLiteral("Class"), cls}});
    }
    // Links an ID number to an account; calling it again with the same ID gives that patient
    // several accounts.
    void AddAccount(const QString &idNum, const QString &account)
    {
        Insert(QStringLiteral("BILLING..tbDelkMultipleCompany"),
               {{QStringLiteral("IDNum"), idNum}, {QStringLiteral("AccountNum"), account}});
    }

    // The data rows of a grid, each as its cells from column 1 joined by "|".
    static QStringList Rows(ui::Grid *grid)
    {
        QStringList rows;
        // Starting at row 1 and column 1 skips the header row and the row-header column; an
        // all-empty three-column row therefore reads "||".
        for (int row = 1; row < grid->Rows(); ++row) {
            QStringList cells;
            for (int col = 1; col < grid->Cols(); ++col)
                cells << grid->TextMatrix(row, col);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // The cells of a window's grid control: the grid part inside it.
    static ui::Grid *GridOf(QWidget &window, const char *name)
    {
        auto *control = window.findChild<ctlGrid *>(QString::fromLatin1(name));
        // Yields null when the named control is absent, so callers that dereference the result
        // rely on the control existing.
        return control ? control->findChild<ui::Grid *>(QStringLiteral("grdGrid")) : nullptr;
    }

    // Enter and a click on a data cell open no editor: every data column is locked.
    static void ExpectReadOnly(QWidget &window, const char *name)
    {
        auto *control = window.findChild<ctlGrid *>(QString::fromLatin1(name));
        ui::Grid *grid = GridOf(window, name);
        auto *editor = control->findChild<QLineEdit *>(QStringLiteral("txtEntry"));
        // Three ways of opening the editor are tried in turn: Enter, a click on data cell (1,1),
        // and typing a letter; the editor stays hidden after each.
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_FALSE(editor->isVisible()) << name;
        const QRect cell = grid->visualRect(grid->model()->index(1, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_FALSE(editor->isVisible()) << name;
        QTest::keyClick(grid, Qt::Key_A);
        EXPECT_FALSE(editor->isVisible()) << name;
    }

    // Runs the patient's account choice for an ID number; the handler acts on the open dialog.
    QString ChooseAccount(frmPatientsAccount &dialog, const QString &idNum,
                          const std::function<void(frmPatientsAccount &)> &act)
    {
        // The ID number is set before ShowModal so the dialog's load sees it; act runs while the
        // dialog is open, and AccountNum is read only after it has closed.
        dialog.SetAdmissionNum(idNum);
        ui::ModalScript modals;
        modals.On<frmPatientsAccount>(act);
        ui::ShowModal(&dialog);
        return dialog.AccountNum();
    }
};

TEST_F(CompanyAccounts, OpeningTheViewerListsTheCompaniesOnceWithAnEmptyName)
{
    AddCompany(QStringLiteral("C002"), QStringLiteral("BLUE SHIELD"), QStringLiteral("Q"));
    AddCompany(QStringLiteral("C001"), QStringLiteral("ACME CORP."), QStringLiteral("C"));
    frmCompanyViewing window;

    // Building the window sends exactly one company search, with an empty quoted name.
    EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..Cash_ViewCompany")),
              QStringList{QStringLiteral("Billing..Cash_ViewCompany ''")});
    ui::Grid *grid = GridOf(window, "grdCompany");
    ASSERT_NE(grid, nullptr);
    // C002 was added first, yet the rows come back ordered by account number.
    EXPECT_EQ(Rows(grid), (QStringList{QStringLiteral("C001|ACME CORP.|C"), QStringLiteral("C002|BLUE SHIELD|Q")}));
    EXPECT_EQ(
        (QStringList{grid->TextMatrix(0, 0), grid->TextMatrix(0, 1), grid->TextMatrix(0, 2), grid->TextMatrix(0, 3)}),
        (QStringList{QString(), QStringLiteral("ACCOUNT #"), QStringLiteral("ACCOUNT NAME"), QStringLiteral("CLASS")}));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Company Viewing"));
    // Read-only: no editor ever opens on a cell.
    Activate(window);
    ExpectReadOnly(window, "grdCompany");
}

TEST_F(CompanyAccounts, EachSearchReplacesTheList)
{
    AddCompany(QStringLiteral("C001"), QStringLiteral("ACME CORP."), QStringLiteral("C"));
    AddCompany(QStringLiteral("C002"), QStringLiteral("ACME FOODS"), QStringLiteral("C"));
    AddCompany(QStringLiteral("C003"), QStringLiteral("BLUE SHIELD"), QStringLiteral("Q"));
    frmCompanyViewing window;
    Activate(window);
    auto *search = window.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
    ui::Grid *grid = GridOf(window, "grdCompany");
    ASSERT_EQ(Rows(grid).size(), 3);

    // Fewer companies: only the new rows.
    search->setFocus();
    // A lowercase search finds the uppercase name, and Enter in the search box runs the same
    // search as cmdSearch.
    search->setText(QStringLiteral("blue"));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(Rows(grid), QStringList{QStringLiteral("C003|BLUE SHIELD|Q")});

    // None: one empty row, the current one.
    search->setText(QStringLiteral("ZZZ"));
    window.findChild<QPushButton *>(QStringLiteral("cmdSearch"))->click();
    EXPECT_EQ(Rows(grid), QStringList{QStringLiteral("||")});
    // With no matches, the grid keeps a single blank row and that row is current.
    EXPECT_EQ(grid->Row(), 1);

    // A name holding an apostrophe is sent quoted and finds nothing rather than breaking the call.
    search->setText(QStringLiteral("O'Brien"));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..Cash_ViewCompany")).last(),
              QStringLiteral("Billing..Cash_ViewCompany 'O''Brien'"));
    EXPECT_EQ(Rows(grid), QStringList{QStringLiteral("||")});
}

TEST_F(CompanyAccounts, AnEmptyNameListsAtMostFiveHundredCompanies)
{
    // Companies C0000 to C0500 are added, 501 in all; an empty name is capped at 500 rows, while
    // "COMPANY 04" matches only COMPANY 0400 to 0499, exactly 100 rows.
    for (int i = 0; i < 501; ++i)
        AddCompany(QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')),
                   QStringLiteral("COMPANY %1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("C"));
    EXPECT_EQ(ViewCompany(Db(), QString()).size(), 500);
    EXPECT_EQ(ViewCompany(Db(), QStringLiteral("COMPANY 04")).size(), 100);
}

TEST_F(CompanyAccounts, SelectHandsBackTheAccountOfTheCurrentRow)
{
    AddCompany(QStringLiteral("C001"), QStringLiteral("ACME CORP."), QStringLiteral("C"));
    AddCompany(QStringLiteral("C002"), QStringLiteral("BLUE SHIELD"), QStringLiteral("Q"));
    // H0001 is linked to the patient but never added as a company.
    AddAccount(QStringLiteral("1001"), QStringLiteral("C002"));
    AddAccount(QStringLiteral("1001"), QStringLiteral("H0001"));
    AddAccount(QStringLiteral("1001"), QStringLiteral("C001"));

    frmPatientsAccount dialog;
    QStringList listed;
    const QString first = ChooseAccount(dialog, QStringLiteral("1001"), [&listed](frmPatientsAccount &open) {
        listed = Rows(GridOf(open, "grdCompanyAccount"));
        open.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click();
    });
    // The unmatched account H0001 is listed first with the name INDIVIDUAL, followed by the
    // companies in account order.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("H0001|INDIVIDUAL"), QStringLiteral("C001|ACME CORP."),
                                   QStringLiteral("C002|BLUE SHIELD")}));
    EXPECT_EQ(first, QStringLiteral("H0001")); // row 1 without a click
    // The account load is sent once, with the ID number quoted.
    EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..Cashier_LoadPatientMultipleAccount")),
              QStringList{QStringLiteral("Billing..Cashier_LoadPatientMultipleAccount '1001'")});

    frmPatientsAccount another;
    const QString third = ChooseAccount(another, QStringLiteral("1001"), [](frmPatientsAccount &open) {
        ExpectReadOnly(open, "grdCompanyAccount");
        ui::Grid *grid = GridOf(open, "grdCompanyAccount");
        // Grid row 3 holds the third listed account, C002.
        grid->setCurrentIndex(grid->model()->index(3, 1)); // as a click on the row
        open.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click();
    });
    EXPECT_EQ(third, QStringLiteral("C002"));
}

TEST_F(CompanyAccounts, OnlySelectHandsAnAccountBack)
{
    AddAccount(QStringLiteral("1001"), QStringLiteral("C001"));
    frmPatientsAccount dialog;
    dialog.SetAccountNum(QStringLiteral("C009")); // a previous patient's choice

    // An empty list: SELECT gives the empty account.
    EXPECT_EQ(ChooseAccount(dialog, QStringLiteral("9999"),
                            [](frmPatientsAccount &open) {
                                // An ID number with no linked accounts still lists one blank
                                // two-column row; SELECT on it yields an empty account.
                                EXPECT_EQ(Rows(GridOf(open, "grdCompanyAccount")), QStringList{QStringLiteral("|")});
                                open.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click();
                            }),
              QString());

    // Closed without SELECT: nothing, never the account of an earlier showing.
    frmPatientsAccount closed;
    closed.SetAccountNum(QStringLiteral("C009"));
    // Rejecting without SELECT yields empty even though C009 was set beforehand; the quoted ID is
    // sent with each apostrophe doubled rather than ending the quoted value.
    EXPECT_EQ(ChooseAccount(closed, QStringLiteral("1001' OR '1'='1"), [](frmPatientsAccount &open) { open.reject(); }),
              QString());
    EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..Cashier_LoadPatientMultipleAccount")).last(),
              QStringLiteral("Billing..Cashier_LoadPatientMultipleAccount '1001'' OR ''1''=''1'"));
}

TEST(MultipleAccount, KeepsItsPropertiesAndLaysOutItsBalanceGrid)
{
    // This window needs no database fixture; its properties are plain stored values read back
    // through their getters.
    frmMultipleAccount window;
    window.SetIDNum(QStringLiteral("1001"));
    window.SetAccountNum(QStringLiteral("C001"));
    window.SetAccountName(QStringLiteral("ACME"));
    window.SetAmount(text::Currency(1234.5));
    EXPECT_EQ(window.IDNum() + window.AccountNum() + window.AccountName(), QStringLiteral("1001C001ACME"));
    EXPECT_EQ(window.Amount(), text::Currency(1234.5));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Form1"));
    auto *grid = window.findChild<ui::Grid *>(QStringLiteral("grdAccount"));
    ASSERT_NE(grid, nullptr);
    // With two fixed columns, both column 0 (width 0) and the account-number column stay fixed;
    // the headers start at column 1.
    EXPECT_EQ(grid->FixedCols(), 2);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ((QStringList{grid->TextMatrix(0, 1), grid->TextMatrix(0, 2), grid->TextMatrix(0, 3)}),
              (QStringList{QStringLiteral("Acct. #"), QStringLiteral("Company Name"), QStringLiteral("Balance")}));
    EXPECT_EQ((QList<int>{grid->ColWidth(0), grid->ColWidth(1), grid->ColWidth(2), grid->ColWidth(3)}),
              (QList<int>{0, 1500, 3000, 2000}));
}

} // namespace
