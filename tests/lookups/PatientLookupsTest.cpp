// The patient picker and the patient record of regular patients, and the card-batch look-up: their command
// texts, their dialogs and what a failure leaves.

#include "LookupsTest.h"
#include "fixtures/FailEachText.h"
#include "lookups/clsCardBatch.h"
#include "lookups/clsRegularPatientSearch.h"
#include "lookups/frmPatientList.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QTreeWidget>

namespace {

// ---- Card batches -----------------------------------------------------------------------------------------

const QString BatchExact = QStringLiteral("select * from BILLING..tbCashCardBatch where Batch = ");
// The count has no WHERE clause, so it counts every batch whatever was typed.
const QString BatchCount = QStringLiteral("select Count(*) [RecCount] from BILLING..tbCashCardBatch");
// Newest report date first: with the dates below the list reads CB3, CB2, CB1.
const QString BatchList = QStringLiteral(
    "select ReportDate [Description], Batch [Code] from BILLING..tbCashCardBatch order by ReportDate desc");

class CardBatchLookup : public LookupsTest
{
protected:
    // Takes QVariant so a test can insert a null batch or report date.
    void AddBatch(const QVariant &batch, const QVariant &reportDate)
    {
        Insert(QStringLiteral("BILLING..tbCashCardBatch"),
               {{QStringLiteral("Batch"), batch}, {QStringLiteral("ReportDate"), reportDate}});
    }

    // CB3 is inserted before CB2, so the newest-first order seen in the dialog must come from the
    // ORDER BY, not from insertion order.
    void AddBatches()
    {
        AddBatch(QStringLiteral("CB1"), QDate(2024, 1, 4));
        AddBatch(QStringLiteral("CB3"), QDate(2024, 1, 6));
        AddBatch(QStringLiteral("CB2"), QDate(2024, 1, 5));
        ClearTrace();
    }

    static QTreeWidget *Items(QDialog &dialog)
    {
        // Looked up with findChild directly, so this gives null if the dialog has no such tree.
        return dialog.findChild<QTreeWidget *>(QStringLiteral("lvwDispWindow"));
    }

    // Checks the dialog's caption and that it lists every batch, newest first, then chooses one (or cancels).
    static ui::ModalScript::Handler Choose(const QString &batch)
    {
        return [batch](QDialog &dialog) {
            // The batch dialog shows its caption in the lblTitle label, which is checked instead
            // of the window title.
            EXPECT_EQ(LabelText(dialog, "lblTitle"), QStringLiteral("Credit Card Report Batch"));
            QTreeWidget *items = Items(dialog);
            QStringList listed;
            for (int i = 0; i < items->topLevelItemCount(); ++i)
                listed << items->topLevelItem(i)->text(1);
            EXPECT_EQ(listed, QStringList({QStringLiteral("CB3"), QStringLiteral("CB2"), QStringLiteral("CB1")}));
            // An empty batch makes the handler cancel instead of choosing.
            if (batch.isEmpty()) {
                CancelButton(dialog)->click();
                return;
            }
            // The chosen batch's index in the listed codes is also its top-level item index.
            items->setCurrentItem(items->topLevelItem(int(listed.indexOf(batch))));
            SelectButton(dialog)->click();
        };
    }
};

TEST_F(CardBatchLookup, AnExactCodeIsTakenWithoutTheDialog)
{
    AddBatches();
    clsCardBatch lookup;
    // Typed in lower case; the exact query sends 'cb2' and the row comes back as CB2.
    QString typed = QStringLiteral("cb2");
    EXPECT_TRUE(lookup.Validate(typed));
    EXPECT_EQ(lookup.Batch, QStringLiteral("CB2"));
    EXPECT_EQ(lookup.ReportDate, QDate(2024, 1, 5));
    // The caller's text stays as typed: nothing was chosen.
    EXPECT_EQ(typed, QStringLiteral("cb2"));
    // A single exact query: one hit means no count and no dialog.
    EXPECT_EQ(Trace(), QStringList({BatchExact + QStringLiteral("'cb2'")}));
}

TEST_F(CardBatchLookup, AnUnknownOrEmptyCodeCountsEveryBatchAndTheChoiceGoesBackToTheCaller)
{
    AddBatches();
    clsCardBatch lookup;
    // The apostrophe must be doubled in the exact query, as 'O''X'.
    QString typed = QStringLiteral("O'X");
    {
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmSearchBatch"), Choose(QStringLiteral("CB1")));
        EXPECT_TRUE(lookup.Validate(typed));
    }
    // The string passed in is overwritten with the chosen batch.
    EXPECT_EQ(typed, QStringLiteral("CB1"));
    EXPECT_EQ(lookup.Batch, QStringLiteral("CB1"));
    EXPECT_EQ(lookup.ReportDate, QDate(2024, 1, 4));
    // The typed text is quoted; the list and the count filter nothing.
    EXPECT_EQ(Trace(), QStringList({BatchExact + QStringLiteral("'O''X'"), BatchCount, BatchList,
                                    BatchExact + QStringLiteral("'CB1'")}));

    // The "..." button's empty code opens the same whole list; Cancel leaves everything as it was.
    QString empty;
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearchBatch"), Choose(QString()));
    // The empty code still runs the whole list; Cancel gives false.
    EXPECT_FALSE(lookup.Validate(empty));
    EXPECT_EQ(empty, QString());
    EXPECT_EQ(lookup.Batch, QStringLiteral("CB1"));
    EXPECT_EQ(lookup.ReportDate, QDate(2024, 1, 4));
}

TEST_F(CardBatchLookup, TwoRowsOfOneCodeOpenTheDialog)
{
    AddBatches();
    // A second CB2 row, dated 3 January, makes the exact query return two rows.
    AddBatch(QStringLiteral("CB2"), QDate(2024, 1, 3));
    // Drops the insert texts so Trace holds only what Validate sends.
    ClearTrace();
    clsCardBatch lookup;
    QString typed = QStringLiteral("CB2");
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmSearchBatch"), [](QDialog &dialog) {
        QTreeWidget *items = Items(dialog);
        // Four items: the list is not narrowed to CB2 but holds every batch.
        ASSERT_EQ(items->topLevelItemCount(), 4);
        // Item 0 is the newest batch, CB3.
        items->setCurrentItem(items->topLevelItem(0));
        SelectButton(dialog)->click();
    });
    EXPECT_TRUE(lookup.Validate(typed));
    EXPECT_EQ(typed, QStringLiteral("CB3"));
    EXPECT_EQ(lookup.Batch, QStringLiteral("CB3"));
    // Exactly one dialog opened, the batch search.
    EXPECT_EQ(modals.Shown(), QStringList({QStringLiteral("frmSearchBatch")}));
}

TEST_F(CardBatchLookup, NoBatchOnFileSaysItemDoesNotExist)
{
    clsCardBatch lookup;
    QString typed = QStringLiteral("CB1");
    ui::MessageScript messages;
    // The table is empty: the exact query misses, the count gives zero, and the message follows
    // without a list query.
    messages.Expect(QStringLiteral("Item does not exists."));
    EXPECT_FALSE(lookup.Validate(typed));
    EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbExclamation);
    EXPECT_EQ(messages.Prompts().at(0).title, ui::ProgramTitle());
    // No list query follows a zero count.
    EXPECT_EQ(Trace(), QStringList({BatchExact + QStringLiteral("'CB1'"), BatchCount}));
}

TEST_F(CardBatchLookup, ANullReportDateGivesAnEmptyDateAndANullBatchAnEmptyCode)
{
    AddBatch(QStringLiteral("CB9"), QVariant());
    clsCardBatch lookup;
    // Preset to a real date so the test shows that a null ReportDate overwrites it with an invalid
    // QDate.
    lookup.ReportDate = QDate(2020, 1, 1);
    QString typed = QStringLiteral("CB9");
    EXPECT_TRUE(lookup.Validate(typed));
    EXPECT_EQ(lookup.ReportDate, QDate());
}

// ---- Patient picker ---------------------------------------------------------------------------------------

const QString PatientsQuery = QStringLiteral("BILLING..spGlobal_RegularPatients '#1','#2','#3'");

// Three patients: SANTOS admitted to room 201, SANTIAGO with a discharged out-patient visit,
// O'BRIEN with an open out-patient visit; civil statuses "2", null and empty.
class RegularPatients : public LookupsTest
{
protected:
    void SetUp() override
    {
        LookupsTest::SetUp();
        if (HasFatalFailure())
            return;
        AddPatient(QStringLiteral("H1"), QStringLiteral("SANTOS"), QStringLiteral("MARIA"), QStringLiteral("2"));
        AddPatient(QStringLiteral("H2"), QStringLiteral("SANTIAGO"), QStringLiteral("PEDRO"), QVariant());
        // An empty string, unlike SANTIAGO's null, is the second form of a missing civil status.
        AddPatient(QStringLiteral("H3"), QStringLiteral("O'BRIEN"), QStringLiteral("KATE"), QString());
        // Santos in the ward, Santiago's out-patient visit discharged, O'Brien an out-patient.
        Insert(QStringLiteral("PATIENT_DATA..tbPatient"), {{QStringLiteral("IDNum"), QStringLiteral("1001")},
                                                           {QStringLiteral("HospNum"), QStringLiteral("H1")},
                                                           {QStringLiteral("RoomID"), QStringLiteral("201")},
                                                           {QStringLiteral("AdmDate"), QDate(2024, 1, 5)}});
        // The discharge date marks SANTIAGO's visit as no longer current, which the "Current Only"
        // box filters on.
        Insert(QStringLiteral("PATIENT_DATA..tbOutpatient"), {{QStringLiteral("IDNum"), QStringLiteral("5001B")},
                                                              {QStringLiteral("HospNum"), QStringLiteral("H2")},
                                                              {QStringLiteral("AdmDate"), QDate(2024, 1, 2)},
                                                              {QStringLiteral("DcrDate"), QDate(2024, 1, 3)}});
        Insert(QStringLiteral("PATIENT_DATA..tbOutpatient"), {{QStringLiteral("IDNum"), QStringLiteral("5002B")},
                                                              {QStringLiteral("HospNum"), QStringLiteral("H3")},
                                                              {QStringLiteral("AdmDate"), QDate(2024, 1, 6)}});
        // ZipCode 1000 matches every patient's zip, so Town and Province come from this row.
        Insert(QStringLiteral("BUILD_FILE..tbcoAddress"), {{QStringLiteral("ZipCode"), QStringLiteral("1000")},
                                                           {QStringLiteral("Town"), QStringLiteral("SAMPLE CITY")},
                                                           {QStringLiteral("Province"), QStringLiteral("METRO")}});
        ClearTrace();
    }

    // All but the number, names and civil status are the same for each patient; Barangay is null
    // to test its empty text.
    void AddPatient(const QString &hospNum, const QString &last, const QString &first, const QVariant &civilStatus)
    {
        Insert(QStringLiteral("PATIENT_DATA..tbMaster"), {{QStringLiteral("HospNum"), hospNum},
                                                          {QStringLiteral("LastName"), last},
                                                          {QStringLiteral("FirstName"), first},
                                                          {QStringLiteral("MiddleName"), QStringLiteral("M")},
                                                          {QStringLiteral("Sex"), QStringLiteral("F")},
                                                          {QStringLiteral("BirthDate"), QDate(1980, 3, 14)},
                                                          {QStringLiteral("HouseStreet"), QStringLiteral("12 Mabini")},
                                                          {QStringLiteral("Barangay"), QVariant()},
                                                          {QStringLiteral("ZipCode"), QStringLiteral("1000")},
                                                          {QStringLiteral("CivilStatus"), civilStatus}});
    }

    // Fills the picker's query with the current flag, the search type and the criteria, so
    // Call("1", "0", "SAN") gives "...'1','0','SAN'"; the record look-up's own text differs,
    // having a space before its third argument.
    static QString Call(const char *current, const char *type, const QString &criteria)
    {
        return QStringLiteral("BILLING..spGlobal_RegularPatients '%1','%2','%3'")
            .arg(QString::fromLatin1(current), QString::fromLatin1(type), criteria);
    }

    // A double-click as the window system delivers it: press, release, then the second press that becomes the
    // double-click, so the first press makes the cell current as the cashier's would.
    static void DoubleClick(ui::Grid *table, int row, int col)
    {
        // The event is sent to the window's handle, so the cell's point must be in window
        // coordinates.
        QWidget *window = table->window();
        // visualRect is in viewport coordinates; mapping through the viewport to the window lands
        // on the cell's centre.
        const QPoint point =
            table->viewport()->mapTo(window, table->visualRect(table->model()->index(row, col)).center());
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, point);
    }

    static ui::Grid *Table(QDialog &dialog) { return Find<ui::Grid>(dialog, QStringLiteral("grdTable")); }
    static QLineEdit *Box(QDialog &dialog) { return Find<QLineEdit>(dialog, QStringLiteral("txtSearch")); }

    // The list of patients with its "Current Only" box, opening on the search text given.
    static void Prepare(frmPatientList &picker, const QString &record)
    {
        picker.SetListCaption(QStringLiteral("Patients"));
        picker.SetCurrentCaption(QStringLiteral("Current Only"));
        // The '#1', '#2' and '#3' marks are filled with the current flag, the search type and the
        // search text, as the Call texts show.
        picker.SetPatientQuery(PatientsQuery);
        picker.SetPatientRecord(record);
    }
};

TEST_F(RegularPatients, TheListRefreshesOnlyAtOpeningOnEnterAndOnTheCheckBox)
{
    frmPatientList picker;
    // Leading and trailing spaces are trimmed at opening; the case is left as given, since "san"
    // is sent in lower case.
    Prepare(picker, QStringLiteral("  san "));

    ui::ModalScript modals;
    modals.On(QStringLiteral("frmPatientList"), [this](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Patients"));
        // The list caption is padded with four spaces in the label.
        EXPECT_EQ(LabelText(dialog, "lblLabel(0)"), QStringLiteral("Patients    "));
        auto *check = Find<QCheckBox>(dialog, QStringLiteral("chkCurrent"));
        EXPECT_EQ(check->text(), QStringLiteral("Current Only"));
        auto *type = Find<QComboBox>(dialog, QStringLiteral("cmbSearch"));
        EXPECT_EQ(type->currentText(), QStringLiteral("Last Name"));
        ui::Grid *table = Table(dialog);
        QLineEdit *box = Box(dialog);
        QPushButton *select = SelectButton(dialog);

        // Opening: the text trimmed, current registrations only, by last name; the grid's six columns.
        EXPECT_EQ(Trace(), QStringList({Call("1", "0", QStringLiteral("san"))}));
        EXPECT_EQ(table->Cols(), 6);
        // Two rows are the header and SANTOS: SANTIAGO also starts with "SAN", but his only visit
        // is discharged and current patients are asked for.
        EXPECT_EQ(table->Rows(), 2);
        EXPECT_EQ(table->FixedCols(), 1);
        const int widths[] = {200, 1000, 2000, 2000, 2000, 1500};
        for (int col = 0; col < 6; ++col)
            EXPECT_EQ(table->ColWidth(col), widths[col]) << col;
        EXPECT_EQ(table->TextMatrix(1, 1), QStringLiteral("1001"));
        // Column 2 shows "LAST, FIRST MIDDLE", from SANTOS, MARIA and M.
        EXPECT_EQ(table->TextMatrix(1, 2), QStringLiteral("SANTOS, MARIA M"));
        EXPECT_EQ(table->TextMatrix(1, 5), QStringLiteral("201"));
        EXPECT_TRUE(select->isEnabled());

        // One action in the open list, the single query it must send (empty for none), and whether
        // Select must then be enabled.
        struct Step
        {
            const char
                *action; // "type": keys then Enter; "keys": keys only; "check": click the box; "type1": search type 1
            QString keys;
            QString sent; // the query sent, or empty when none
            bool selectOn;
        };
        // Worked through: "o'b" finds O'BRIEN's open visit; "zz" finds nobody; the box then asks
        // for all registrations ('0'), still nobody; search type 1 waits; "5001b" finds SANTIAGO's
        // visit by number.
        const Step steps[] = {
            // Typing alone does not search; the letters go in upper case.
            {"keys", QStringLiteral("x"), QString(), true},
            // An apostrophe is doubled inside the quotes the query holds.
            {"type", QStringLiteral("o'b"), Call("1", "0", QStringLiteral("O''B")), true},
            {"type", QStringLiteral("zz"), Call("1", "0", QStringLiteral("ZZ")), false},
            // The box's click refreshes at once.
            {"check", QString(), Call("0", "0", QStringLiteral("ZZ")), false},
            // A new search type waits for the next refresh.
            {"type1", QString(), QString(), false},
            {"type", QStringLiteral("5001b"), Call("0", "1", QStringLiteral("5001B")), true},
        };
        for (const Step &step : steps) {
            // Cleared at each step so Trace holds only what that step sent.
            ClearTrace();
            const QString action = QString::fromLatin1(step.action);
            if (action == QStringLiteral("type") || action == QStringLiteral("keys")) {
                box->clear();
                QTest::keyClicks(box, step.keys);
                if (action == QStringLiteral("type"))
                    QTest::keyClick(box, Qt::Key_Return);
                else
                    EXPECT_EQ(box->text(), step.keys.toUpper());
            } else if (action == QStringLiteral("check")) {
                check->click();
            } else {
                // Index 1 is the second search type, sent as '1' in the next query.
                type->setCurrentIndex(1);
            }
            EXPECT_EQ(Trace(), step.sent.isEmpty() ? QStringList() : QStringList({step.sent})) << step.action;
            EXPECT_EQ(select->isEnabled(), step.selectOn) << step.action;
            // Only after an empty refresh: Select is off, and neither key nor mouse on the grid
            // may close the dialog.
            if (action == QStringLiteral("type") && !step.selectOn) {
                // Enter or a double-click in the grid after an empty refresh selects nothing.
                table->setFocus();
                QTest::keyClick(table, Qt::Key_Return);
                DoubleClick(table, 1, 1);
                EXPECT_TRUE(dialog.isVisible());
                // The grid still reports two rows after a refresh that found nobody.
                EXPECT_EQ(table->Rows(), 2);
                box->setFocus();
            }
        }
        // Down makes row 1 current and goes to the grid; Enter there selects.
        box->setFocus();
        // Down from the search box moves both the current row and the focus into the grid.
        QTest::keyClick(box, Qt::Key_Down);
        EXPECT_EQ(table->Row(), 1);
        EXPECT_TRUE(table->hasFocus());
        // Enter in the grid selects row 1, the 5001B visit left by the last search, and closes the
        // dialog.
        QTest::keyClick(table, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    // Show runs the dialog modally; the handler above drives it until it closes.
    picker.Show();
    EXPECT_TRUE(picker.Valid());
    // The result is the chosen row's number, the last search's 5001B.
    EXPECT_EQ(picker.ResultCode(), QStringLiteral("5001B"));
    // The record set by Prepare reads back empty after the choice.
    EXPECT_EQ(picker.PatientRecord(), QString());
    EXPECT_FALSE(picker.EnableAddPatient());

    // A new opening resets the outcome; Escape closes with Valid false.
    ui::ModalScript again;
    // Escape in the search box closes the list without a choice.
    again.On(QStringLiteral("frmPatientList"), [](QDialog &dialog) { QTest::keyClick(Box(dialog), Qt::Key_Escape); });
    picker.Show();
    EXPECT_FALSE(picker.Valid());
    // The result from the first opening is cleared by the new one.
    EXPECT_EQ(picker.ResultCode(), QString());
}

// A search typed in the open list, failed: shown, and the list stays open with what it listed.
TEST_F(RegularPatients, AFailedSearchInTheOpenListIsShownAndKeepsTheList)
{
    frmPatientList picker;
    Prepare(picker, QStringLiteral("san"));
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmPatientList"), [](QDialog &dialog) {
        QLineEdit *box = Box(dialog);
        QStringList listed;
        // The lambda runs once per FailEachTextInTurn run; each time the first row must still show
        // SANTOS and the grid must have its updates back on.
        const auto runs = FailEachTextInTurn([&] {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            listed << Table(dialog)->TextMatrix(1, 2);
            EXPECT_TRUE(Table(dialog)->updatesEnabled());
        });
        // Each failure the runs reported must have been shown.
        ExpectEachFailureShown(runs);
        for (const QString &name : std::as_const(listed))
            EXPECT_EQ(name, QStringLiteral("SANTOS, MARIA M"));
        EXPECT_TRUE(dialog.isVisible());
        // Close is clicked only after every run, showing the list stayed open through the
        // failures.
        Find<QPushButton>(dialog, QStringLiteral("cmdClose"))->click();
    });
    picker.Show();
}

TEST_F(RegularPatients, OnePatientIsFoundWithoutThePickerAndAnEmptyCivilStatusIsOne)
{
    clsRegularPatientSearch patient;
    EXPECT_TRUE(patient.ValidatePatient(QStringLiteral("5002B"), false));
    // One row for 5002B, so the patient is taken without the picker; the first argument is empty
    // and the type is '1'.
    EXPECT_EQ(Trace(), QStringList({QStringLiteral("BILLING..spGlobal_RegularPatients '','1', '5002B'")}));
    EXPECT_EQ(patient.HospitalNumber, QStringLiteral("H3"));
    EXPECT_EQ(patient.LastName, QStringLiteral("O'BRIEN"));
    EXPECT_EQ(patient.FirstName, QStringLiteral("KATE"));
    EXPECT_EQ(patient.MiddleName, QStringLiteral("M"));
    EXPECT_EQ(patient.Sex, QStringLiteral("F"));
    // The birth date comes back as text with no leading zeros, 3/14/1980.
    EXPECT_EQ(patient.BirthDate, QStringLiteral("3/14/1980"));
    // Age depends on today's date, so only its presence is checked.
    EXPECT_FALSE(patient.Age.isEmpty());
    EXPECT_EQ(patient.HouseStreet, QStringLiteral("12 Mabini"));
    EXPECT_EQ(patient.Barangay, QString());
    EXPECT_EQ(patient.Town, QStringLiteral("SAMPLE CITY"));
    EXPECT_EQ(patient.Province, QStringLiteral("METRO"));
    // O'BRIEN's empty civil status reads as "1".
    EXPECT_EQ(patient.CivilStatus, QStringLiteral("1"));

    // A null civil status is "1" as well; a recorded one is kept.
    EXPECT_TRUE(patient.ValidatePatient(QStringLiteral("5001B"), false));
    EXPECT_EQ(patient.CivilStatus, QStringLiteral("1"));
    EXPECT_TRUE(patient.ValidatePatient(QStringLiteral("1001"), false));
    EXPECT_EQ(patient.CivilStatus, QStringLiteral("2"));
}

TEST_F(RegularPatients, TwoRowsGiveFalseWithoutTheListAndOpenThePickerWithIt)
{
    // One admission number in the ward and at the out-patient desk: two rows.
    Insert(QStringLiteral("PATIENT_DATA..tbOutpatient"),
           {{QStringLiteral("IDNum"), QStringLiteral("1001")}, {QStringLiteral("HospNum"), QStringLiteral("H2")}});
    clsRegularPatientSearch patient;
    // Loads O'BRIEN first, so the failures below can show his properties are kept.
    EXPECT_TRUE(patient.ValidatePatient(QStringLiteral("5002B"), false));
    ClearTrace();

    // With the second argument false, two rows give false and no list opens.
    EXPECT_FALSE(patient.ValidatePatient(QStringLiteral("1001"), false));
    EXPECT_EQ(patient.LastName, QStringLiteral("O'BRIEN"));

    {
        ui::ModalScript modals;
        // Opened from the record look-up, the list has its own caption, hides the "Current Only"
        // box, and starts from the typed number.
        modals.On(QStringLiteral("frmPatientList"), [](QDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Regular Patients"));
            EXPECT_FALSE(Find<QCheckBox>(dialog, QStringLiteral("chkCurrent"))->isVisible());
            EXPECT_EQ(Box(dialog)->text(), QStringLiteral("1001"));
            Find<QPushButton>(dialog, QStringLiteral("cmdClose"))->click();
        });
        // Closing the list without a choice gives false and keeps the properties.
        EXPECT_FALSE(patient.ValidatePatient(QStringLiteral("1001"), true));
        EXPECT_EQ(patient.LastName, QStringLiteral("O'BRIEN"));
    }
    ClearTrace();

    ui::ModalScript modals;
    modals.On(QStringLiteral("frmPatientList"), [](QDialog &dialog) {
        // The hidden box still asks for current registrations; "Last Name" is the search type.
        Box(dialog)->clear();
        QTest::keyClick(Box(dialog), Qt::Key_Return);
        ui::Grid *table = Table(dialog);
        // Four rows are the header and the three current registrations: SANTOS's admission,
        // SANTIAGO's new 1001 visit and O'BRIEN's 5002B.
        ASSERT_EQ(table->Rows(), 4);
        // The cashier double-clicks O'Brien's row, which is not the current one: that row is chosen.
        int obrien = 1;
        while (obrien < table->Rows() && table->TextMatrix(obrien, 1) != QStringLiteral("5002B"))
            ++obrien;
        ASSERT_LT(obrien, table->Rows());
        // If O'BRIEN's row is already current, another row is made current so the double-click has
        // to move the choice itself.
        if (obrien == table->Row())
            table->SetRow(obrien == 1 ? 2 : 1);
        DoubleClick(table, obrien, 3);
    });
    EXPECT_TRUE(patient.ValidatePatient(QStringLiteral("1001"), true));
    // In order: the two-row exact search, the list opening on '1001' by last name, the empty
    // refresh, then the record look-up of the chosen 5002B.
    EXPECT_EQ(Trace(), QStringList({QStringLiteral("BILLING..spGlobal_RegularPatients '','1', '1001'"),
                                    QStringLiteral("BILLING..spGlobal_RegularPatients '1','0','1001'"),
                                    QStringLiteral("BILLING..spGlobal_RegularPatients '1','0',''"),
                                    QStringLiteral("BILLING..spGlobal_RegularPatients '0','1', '5002B'")}));
    EXPECT_EQ(patient.LastName, QStringLiteral("O'BRIEN"));
    // The record loaded is O'BRIEN's, from the double-clicked row.
    EXPECT_EQ(patient.HospitalNumber, QStringLiteral("H3"));
}

TEST_F(RegularPatients, APickedVisitThatIsGoneFindsNobody)
{
    clsRegularPatientSearch patient;
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmPatientList"), [this](QDialog &dialog) {
        Box(dialog)->clear();
        QTest::keyClicks(Box(dialog), QStringLiteral("o'"));
        QTest::keyClick(Box(dialog), Qt::Key_Return);
        // The visit is deleted after the list shows it and before Select, so the look-up of the
        // picked number finds nothing.
        Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbOutpatient WHERE IDNum = '5002B'"));
        SelectButton(dialog)->click();
    });
    // "9999" matches nobody, and the true second argument lets the picker open.
    EXPECT_FALSE(patient.ValidatePatient(QStringLiteral("9999"), true));
    // The fresh object never held a patient, so its hospital number stays empty.
    EXPECT_EQ(patient.HospitalNumber, QString());
}

} // namespace
