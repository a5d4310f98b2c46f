// The search dialogs: the list of their query with the search text in place of "##", typing in upper case,
// the ways to choose and to cancel, and the results that outlive the window.

#include "lookups/frmSearch.h"
#include "LookupsTest.h"
#include "common/Find.h"
#include "lookups/frmSearchCompany.h"
#include "lookups/modSearchList.h"
#include "platform/db/DbError.h"
#include "platform/ui/ModalScript.h"

#include <QTest>
#include <QTreeWidget>

namespace {

// Fixture that seeds four doctors, one with an apostrophe in the last name, then clears the trace.
class SearchDialog : public LookupsTest
{
protected:
    void SetUp() override
    {
        LookupsTest::SetUp();
        AddDoctor(QStringLiteral("D001"), QStringLiteral("AQUINO"), QStringLiteral("ROBERTO"));
        AddDoctor(QStringLiteral("D002"), QStringLiteral("AVILA"), QStringLiteral("CARMEN"));
        AddDoctor(QStringLiteral("D003"), QStringLiteral("BAUTISTA"), QStringLiteral("LIZA"));
        AddDoctor(QStringLiteral("D004"), QStringLiteral("O'BRIEN"), QStringLiteral("SEAN"));
        ClearTrace();
    }

    void AddDoctor(const QString &id, const QString &last, const QString &first)
    {
        Insert(QStringLiteral("BUILD_FILE..tbCoDoctor"), {{QStringLiteral("DoctorID"), id},
                                                          {QStringLiteral("LastName"), last},
                                                          {QStringLiteral("FirstName"), first}});
    }

    // Shows the shared dialog on the doctors, starting from the criteria.
    static void ShowDoctors(const QString &criteria)
    {
        // frmSearch is one shared instance, so each test sets the caption, the criteria and the
        // query before Show. Show returns after the scripted handler has closed the dialog.
        frmSearch &search = frmSearch::Instance();
        search.SearchCaption = QStringLiteral("DOCTORS");
        search.Criteria = criteria;
        search.Query = DoctorsQuery();
        search.Show();
    }

    static QString DoctorsQuery()
    {
        // "##" is the placeholder replaced by the criteria, so "A" gives like 'A%'.
        return QStringLiteral("select LastName + ', ' + FirstName as DoctorName, DoctorID from Build_File..tbCoDoctor "
                              "where LastName like '##%' order by LastName");
    }

    // Collects column 1 from row 1 onward, because row 0 is the header holding the field names.
    static QStringList Descriptions(QDialog &dialog)
    {
        QStringList texts;
        ui::Grid *grid = List(dialog);
        for (int row = 1; row < grid->Rows(); ++row)
            texts << grid->TextMatrix(row, 1);
        return texts;
    }
};

TEST_F(SearchDialog, ListsTheQueryForTheCriteriaAndSelectGivesTheSecondColumn)
{
    ui::ModalScript modals;
    // The handler is registered before Show and runs while the dialog is open.
    modals.On(QStringLiteral("frmSearch"), [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("DOCTORS"));
        EXPECT_EQ(LabelText(dialog, "lblTitle"), QStringLiteral("DOCTORS"));
        EXPECT_EQ(LabelText(dialog, "lblSTitle"), QStringLiteral("DOCTORS"));
        EXPECT_EQ(LabelText(dialog, "lblHospital"), QStringLiteral("NORVANE TEST HOSPITAL"));
        ui::Grid *grid = List(dialog);
        EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("DoctorName"));
        EXPECT_EQ(grid->TextMatrix(0, 2), QStringLiteral("DoctorID"));
        EXPECT_EQ(Descriptions(dialog),
                  QStringList({QStringLiteral("AQUINO, ROBERTO"), QStringLiteral("AVILA, CARMEN")}));
        // The first data row starts as current, and its description fills the search box.
        EXPECT_EQ(grid->Row(), 1);
        EXPECT_EQ(grid->ColWidth(1), 4150);
        // The current row's description is in the search box.
        EXPECT_EQ(SearchBox(dialog)->text(), QStringLiteral("AQUINO, ROBERTO"));
        EXPECT_TRUE(SelectButton(dialog)->isEnabled());
        // Moving to row 2 and pressing Select gives D002, the second column of that row.
        grid->SetRow(2);
        SelectButton(dialog)->click();
    });

    ShowDoctors(QStringLiteral("A"));

    EXPECT_FALSE(frmSearch::Instance().isVisible());
    EXPECT_TRUE(frmSearch::Instance().Valid());
    EXPECT_EQ(frmSearch::Instance().ResultCode(), QStringLiteral("D002"));
    // The query ran once, with the criteria in place of "##".
    EXPECT_EQ(Trace(),
              QStringList({QStringLiteral("select LastName + ', ' + FirstName as DoctorName, DoctorID from "
                                          "Build_File..tbCoDoctor where LastName like 'A%' order by LastName")}));
}

TEST_F(SearchDialog, TypingTurnsLettersToUpperCaseAndListsAgainAtEveryCharacter)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearch"), [this](QDialog &dialog) {
        QLineEdit *box = SearchBox(dialog);
        // Selecting everything first means the typed keys replace the starting text.
        box->selectAll();
        ClearTrace();
        QTest::keyClicks(box, QStringLiteral("av"));
        EXPECT_EQ(box->text(), QStringLiteral("AV"));
        EXPECT_EQ(Descriptions(dialog), QStringList({QStringLiteral("AVILA, CARMEN")}));
        // Two keys give two listings, the last one with the upper-cased 'AV%'.
        EXPECT_EQ(Trace().size(), 2);
        EXPECT_TRUE(Trace().last().contains(QStringLiteral("like 'AV%'")));
        // Backspace lists again too.
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(Descriptions(dialog),
                  QStringList({QStringLiteral("AQUINO, ROBERTO"), QStringLiteral("AVILA, CARMEN")}));
        CancelButton(dialog)->click();
    });

    ShowDoctors(QString());

    // Criteria holds the box's text at closing, "A" after the backspace, even though the dialog
    // was cancelled.
    EXPECT_EQ(frmSearch::Instance().Criteria, QStringLiteral("A"));
}

TEST_F(SearchDialog, AnApostropheTypedIsSearchedForAsTyped)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearch"), [](QDialog &dialog) {
        QLineEdit *box = SearchBox(dialog);
        box->selectAll();
        // The apostrophe reaches the query doubled, so 'O''B%' finds the one matching doctor.
        QTest::keyClicks(box, QStringLiteral("o'b"));
        EXPECT_EQ(box->text(), QStringLiteral("O'B"));
        EXPECT_EQ(Descriptions(dialog), QStringList({QStringLiteral("O'BRIEN, SEAN")}));
        QTest::keyClick(box, Qt::Key_Return);
    });

    ShowDoctors(QStringLiteral("O'"));

    EXPECT_TRUE(frmSearch::Instance().Valid());
    EXPECT_EQ(frmSearch::Instance().ResultCode(), QStringLiteral("D004"));
    // The first listing, for the starting "O'" criteria, already shows the doubled apostrophe.
    EXPECT_TRUE(TraceStartingWith(QStringLiteral("select")).first().contains(QStringLiteral("like 'O''%'")));
}

TEST_F(SearchDialog, MovingInTheListShowsTheDescriptionWithoutListingAgain)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearch"), [this](QDialog &dialog) {
        ClearTrace();
        // Down in the search box moves the focus into the list.
        QTest::keyClick(SearchBox(dialog), Qt::Key_Down);
        ui::Grid *grid = List(dialog);
        EXPECT_TRUE(grid->hasFocus());
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Down);
        // Two more Down keys from row 1 reach row 3. The box follows with that row's description,
        // and no query runs.
        EXPECT_EQ(grid->Row(), 3);
        EXPECT_EQ(SearchBox(dialog)->text(), QStringLiteral("BAUTISTA, LIZA"));
        EXPECT_TRUE(Trace().isEmpty());
        QTest::keyClick(grid, Qt::Key_Return);
    });

    ShowDoctors(QString());

    EXPECT_TRUE(frmSearch::Instance().Valid());
    EXPECT_EQ(frmSearch::Instance().ResultCode(), QStringLiteral("D003"));
}

// Each way of choosing, on the list of every doctor.
TEST_F(SearchDialog, EnterInTheBoxDoubleClickAndSelectOnTheHeaderRowChoose)
{
    // Each case drives one way of choosing on the full list of four doctors.
    struct Case
    {
        const char *name;
        std::function<void(QDialog &)> choose;
        QString expected;
    };
    const Case cases[] = {
        {"Enter in the search box takes the top visible row",
         [](QDialog &dialog) {
             // Enter in the box takes the top visible row even though row 3 is current, giving
             // D001.
             List(dialog)->SetRow(3);
             QTest::keyClick(SearchBox(dialog), Qt::Key_Return);
         },
         QStringLiteral("D001")},
        {"a double-click takes the current row",
         [](QDialog &dialog) {
             ui::Grid *grid = List(dialog);
             grid->SetRow(2);
             const QRect cell = grid->visualRect(grid->Model()->index(2, 1));
             // The single click makes the cell current before the double-click chooses it.
             QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
             QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
         },
         QStringLiteral("D002")},
        {"Select while the header row is current takes row 1",
         [](QDialog &dialog) {
             // Row 0 is the header, and Select then falls back to row 1.
             List(dialog)->SetRow(0);
             SelectButton(dialog)->click();
         },
         QStringLiteral("D001")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmSearch"), c.choose);
        ShowDoctors(QString());
        EXPECT_TRUE(frmSearch::Instance().Valid());
        EXPECT_EQ(frmSearch::Instance().ResultCode(), c.expected);
    }
}

TEST_F(SearchDialog, CancelEscAndTheCloseBoxGiveNoChoiceAndKeepTheLastCode)
{
    {
        ui::ModalScript modals;
        // "B" lists only the third doctor, so Select sets the result to D003, which the later
        // cancels must keep.
        modals.On(QStringLiteral("frmSearch"), [](QDialog &dialog) { SelectButton(dialog)->click(); });
        ShowDoctors(QStringLiteral("B"));
    }
    ASSERT_EQ(frmSearch::Instance().ResultCode(), QStringLiteral("D003"));

    const std::function<void(QDialog &)> cancels[] = {
        [](QDialog &dialog) { CancelButton(dialog)->click(); },
        [](QDialog &dialog) { QTest::keyClick(SearchBox(dialog), Qt::Key_Escape); },
        [](QDialog &dialog) { dialog.close(); },
    };
    for (const auto &cancel : cancels) {
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmSearch"), cancel);
        ShowDoctors(QStringLiteral("A"));
        EXPECT_FALSE(frmSearch::Instance().isVisible());
        // Each cancel leaves Valid false, while ResultCode still holds the earlier choice.
        EXPECT_FALSE(frmSearch::Instance().Valid());
        EXPECT_EQ(frmSearch::Instance().ResultCode(), QStringLiteral("D003"));
    }
}

TEST_F(SearchDialog, AnEmptyListDisablesSelectAndNothingCanBeChosen)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearch"), [](QDialog &dialog) {
        EXPECT_FALSE(SelectButton(dialog)->isEnabled());
        // Only the header row remains for "ZZZ".
        EXPECT_EQ(List(dialog)->Rows(), 1);
        QTest::keyClick(SearchBox(dialog), Qt::Key_Return);
        // The clicks land at (5,5) in the header area. None of Enter, the click or the
        // double-click closes the dialog.
        QTest::mouseClick(List(dialog)->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseDClick(List(dialog)->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(dialog.isVisible());
        // Typing a text that finds rows enables Select again.
        SearchBox(dialog)->setFocus();
        SearchBox(dialog)->selectAll();
        // The typed "b" replaces ZZZ, and the upper-cased "B" finds one doctor.
        QTest::keyClicks(SearchBox(dialog), QStringLiteral("b"));
        EXPECT_TRUE(SelectButton(dialog)->isEnabled());
        CancelButton(dialog)->click();
    });

    ShowDoctors(QStringLiteral("ZZZ"));

    EXPECT_FALSE(frmSearch::Instance().Valid());
}

TEST_F(SearchDialog, AFailingListReachesTheCaller)
{
    frmSearch &search = frmSearch::Instance();
    search.SearchCaption = QStringLiteral("BROKEN");
    search.Criteria = QString();
    search.Query = QStringLiteral("select Name, Code from Build_File..tbNoSuchTable where Name like '##%'");

    // A query on a missing table throws DbError out of Show, and the dialog is not left showing.
    EXPECT_THROW(search.Show(), db::DbError);
    EXPECT_FALSE(search.isVisible());
}

TEST(SearchListText, ReplacesEveryPlaceholderExactlyWithApostrophesDoubled)
{
    // Every "##" is replaced and the apostrophes are doubled. A lone "#" is left as it is.
    EXPECT_EQ(SearchListText(QStringLiteral("x '##' y '##%' #"), QStringLiteral("O'NEIL")),
              QStringLiteral("x 'O''NEIL' y 'O''NEIL%' #"));
    // An empty criteria gives an empty quoted string.
    EXPECT_EQ(SearchListText(QStringLiteral("billing..spCash_SearchAccountCodes '0','##'"), QString()),
              QStringLiteral("billing..spCash_SearchAccountCodes '0',''"));
    EXPECT_EQ(SearchListText(QStringLiteral("no placeholder"), QStringLiteral("ABC")),
              QStringLiteral("no placeholder"));
}

// The company dialog lists its rows in a tree widget rather than the grid.
class SearchCompanyDialog : public LookupsTest
{
protected:
    void SetUp() override
    {
        LookupsTest::SetUp();
        for (const auto &[code, company] : {std::pair{"C001", "ACME CORP."}, std::pair{"C002", "BLUE SHIELD"}})
            Insert(QStringLiteral("BUILD_FILE..tbCoCompany"),
                   {{QStringLiteral("AccountNum"), QString::fromLatin1(code)},
                    {QStringLiteral("Company"), QString::fromLatin1(company)}});
    }

    static void ShowCompanies()
    {
        frmSearchCompany &search = frmSearchCompany::Instance();
        search.SearchCaption = QStringLiteral("Companies");
        search.Criteria = QString();
        // The query has no "##", so typing runs the same list again.
        search.Query =
            QStringLiteral("select Company, AccountNum as Code from BUILD_FILE..tbCoCompany order by Company");
        search.Show();
    }

    static QTreeWidget *Items(QDialog &dialog) { return Find<QTreeWidget>(dialog, QStringLiteral("lvwDispWindow")); }
};

TEST_F(SearchCompanyDialog, SelectGivesTheSelectedItemsCodeAndDoesNothingWithoutOne)
{
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearchCompany"), [](QDialog &dialog) {
        QTreeWidget *items = Items(dialog);
        ASSERT_EQ(items->topLevelItemCount(), 2);
        EXPECT_EQ(items->topLevelItem(1)->text(0), QStringLiteral("BLUE SHIELD"));
        EXPECT_EQ(items->topLevelItem(1)->text(1), QStringLiteral("C002"));
        // Typing runs the list again; a list text without "##" gives the same list.
        QTest::keyClicks(SearchBox(dialog), QStringLiteral("x"));
        EXPECT_EQ(SearchBox(dialog)->text(), QStringLiteral("X"));
        EXPECT_EQ(items->topLevelItemCount(), 2);
        // With nothing selected, Select does nothing and the dialog stays open.
        items->clearSelection();
        SelectButton(dialog)->click();
        EXPECT_TRUE(dialog.isVisible());
        items->topLevelItem(1)->setSelected(true);
        SelectButton(dialog)->click();
    });

    ShowCompanies();

    EXPECT_TRUE(frmSearchCompany::Instance().Valid());
    EXPECT_EQ(frmSearchCompany::Instance().ResultCode(), QStringLiteral("C002"));
}

TEST_F(SearchCompanyDialog, EnterInTheSearchBoxChoosesTheFirstItemAndEscCancels)
{
    {
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmSearchCompany"),
                  [](QDialog &dialog) { QTest::keyClick(SearchBox(dialog), Qt::Key_Return); });
        ShowCompanies();
    }
    EXPECT_TRUE(frmSearchCompany::Instance().Valid());
    EXPECT_EQ(frmSearchCompany::Instance().ResultCode(), QStringLiteral("C001"));

    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearchCompany"),
              [](QDialog &dialog) { QTest::keyClick(SearchBox(dialog), Qt::Key_Escape); });
    // Escape cancels, leaving Valid false.
    ShowCompanies();
    EXPECT_FALSE(frmSearchCompany::Instance().Valid());
}

} // namespace
