/*
 * Drives the frmPF professional-fees dialog against a workstation database fixture. SetUp stores
 * two doctors' default withholding rates, fills the dialog's patient fields and a query of three
 * fee lines, and seeds WorkstationState's PFLines with one line marked "OLD". Run shows the dialog
 * and runs a test's handler from a ModalScript hook while it is open, then clicks Cancel if the
 * handler left it showing. Checks on Valid and PFLines follow once Show returns. MessageScript
 * objects are told which message texts to expect, and their Prompts record each box's title and
 * icon for later checks.
 */
#include "controls/frmPF.h"
#include "controls/XPButton.h"
#include "controls/ctlGrid.h"
#include "fixtures/WorkstationTest.h"
#include "main/WorkstationState.h"
#include "platform/ui/Grid.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

using text::Currency;

// Three fees: Dr. Reyes (default rate 10), Dr. Santos (none) and Dr. Cruz (15).
class ProfessionalFees : public WorkstationTest
{
protected:
    void SetUp() override
    {
        WorkstationTest::SetUp();
        // Only D001 and D003 get a rate row, so D002's rate cell loads empty.
        Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, Withheld) VALUES ('D001', 10)"));
        Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, Withheld) VALUES ('D003', 15)"));
        dialog.IDNum = QStringLiteral("IPD-0001");
        dialog.AccountNum = QStringLiteral("ACC-77");
        dialog.PatientName = QStringLiteral("DELA CRUZ, JUAN");
        // Three fee lines summing to 1,750, the amount the Accept checks compare against.
        dialog.Query = QStringLiteral(
            "SELECT 'PF' AS DeptCode, 'D001' AS ItemCode, 'DR. REYES' AS Description, 1000 AS GrossAmount "
            "UNION ALL SELECT 'PF', 'D002', 'DR. SANTOS', 500 "
            "UNION ALL SELECT 'PF', 'D003', 'DR. CRUZ', 250");
        // A marked line, so the Cancel and Escape tests can see that PFLines was left as it was.
        PFLine old;
        old.DeptCode = QStringLiteral("OLD");
        WorkstationState::Instance().PFLines = {old};
    }

    // Shows the dialog; the handler works in it while it is open.
    void Run(const std::function<void()> &handler)
    {
        ui::ModalScript modals;
        // The hook fires once the dialog named frmPF is showing. grid is looked up there, so every
        // helper that uses it works only inside a handler.
        modals.On(QStringLiteral("frmPF"), [&](QDialog &) {
            grid = dialog.findChild<ctlGrid *>(QStringLiteral("grdEntry"));
            handler();
            // Closes a dialog the handler left open, so Show returns and the test can go on.
            if (dialog.isVisible())
                dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
        });
        dialog.Show();
    }

    QLineEdit *Editor() const { return grid->findChild<QLineEdit *>(QStringLiteral("txtEntry")); }
    QString Total() const { return dialog.findChild<QLineEdit *>(QStringLiteral("txtTotal"))->text(); }
    void Accept() { dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click(); }

    // Types into a cell and commits it with Tab, as the cashier does.
    void Type(qint16 row, qint16 col, const QString &text)
    {
        grid->SetRow(row);
        grid->SetCol(col);
        grid->ShowEntry(QString());
        // Selects the loaded text so the typed text replaces it instead of being inserted into it.
        Editor()->selectAll();
        QTest::keyClicks(Editor(), text);
        QTest::keyClick(Editor(), Qt::Key_Tab);
        // An editor still visible with text after the Tab means the commit was refused silently,
        // as the grid's first one is, so Tab is pressed once more.
        if (Editor()->isVisible() && !Editor()->text().isEmpty())
            QTest::keyClick(Editor(), Qt::Key_Tab); // the grid refuses its first commit once
    }

    frmPF dialog;
    ctlGrid *grid = nullptr;
};

TEST_F(ProfessionalFees, LoadsTheFeesWithTheDoctorsDefaultRates)
{
    Run([&] {
        EXPECT_FALSE(dialog.Valid);
        EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("txtIDNum"))->text(), QStringLiteral("IPD-0001"));
        EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("txtAccountNum"))->text(), QStringLiteral("ACC-77"));
        EXPECT_EQ(grid->Rows(), 4);
        // Columns 1 to 7 hold department, item, description, amount formatted with grouping, tax
        // withheld ("Y" by default), the doctor's rate and an empty last cell. Column 1 has zero
        // width.
        const QStringList row1{grid->GetText(1, 1), grid->GetText(1, 2), grid->GetText(1, 3), grid->GetText(1, 4),
                               grid->GetText(1, 5), grid->GetText(1, 6), grid->GetText(1, 7)};
        EXPECT_EQ(row1, (QStringList{"PF", "D001", "DR. REYES", "1,000.00", "Y", "10", ""}));
        EXPECT_EQ(grid->GetText(2, 6), QString()) << "a doctor without a default rate";
        EXPECT_EQ(grid->GetText(3, 6), QStringLiteral("15"));
        EXPECT_EQ(grid->GetText(0, 5), QStringLiteral("Tax W/Held?"));
        EXPECT_EQ(grid->GetColWidth(1), 0);
        // 1,000 + 500 + 250 = 1,750.00.
        EXPECT_EQ(Total(), QStringLiteral("1,750.00"));
        EXPECT_TRUE(dialog.findChild<QLineEdit *>(QStringLiteral("txtAccountNum"))->hasFocus());
    });
}

TEST_F(ProfessionalFees, AnEmptyQueryLoadsNothing)
{
    dialog.Query.clear();
    Run([&] {
        // With no query the grid keeps its header row and one empty row, and the total is 0.00.
        EXPECT_EQ(grid->Rows(), 2);
        EXPECT_EQ(grid->GetText(1, 1), QString());
        EXPECT_EQ(Total(), QStringLiteral("0.00"));
    });
}

TEST_F(ProfessionalFees, AcceptTakesTheFeesUpToTheActualPF)
{
    ui::MessageScript messages;
    messages.Expect(QStringLiteral(
        "The total amount is greater than the actual PF.\r\nPlease verify your entry before proceeding!"));
    Run([&] {
        // 1,000 + 900 + 250 = 2,150, above the 1,750 loaded, so the Accept shows the expected
        // critical message and the dialog stays open.
        Type(2, 4, QStringLiteral("900"));
        EXPECT_EQ(Total(), QStringLiteral("2,150.00"));
        Accept();
        EXPECT_TRUE(dialog.isVisible()) << "refused";
        // 1,000 + 200 + 250 = 1,450 passes. Row 1's withholding is typed as "n" and row 3's amount
        // set to 0.
        Type(2, 4, QStringLiteral("200"));
        EXPECT_EQ(Total(), QStringLiteral("1,450.00"));
        Type(1, 5, QStringLiteral("n"));
        Type(3, 4, QStringLiteral("0"));
        Accept();
    });
    EXPECT_EQ(messages.Prompts().at(0).title, QStringLiteral("Important!"));
    EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbCritical);
    ASSERT_TRUE(dialog.Valid);
    const QList<PFLine> &lines = WorkstationState::Instance().PFLines;
    ASSERT_EQ(lines.size(), 2) << "the fee set to 0 is left out";
    EXPECT_EQ(lines[0].ItemCode, QStringLiteral("D001"));
    EXPECT_EQ(lines[0].TaxWithheld, QStringLiteral("N")) << "typed in lower case";
    EXPECT_EQ(lines[0].TaxRate, QStringLiteral("10"));
    EXPECT_EQ(lines[0].Amount, Currency(1000));
    EXPECT_EQ(lines[1].ItemCode, QStringLiteral("D002"));
    EXPECT_EQ(lines[1].Description, QStringLiteral("DR. SANTOS"));
    EXPECT_EQ(lines[1].Amount, Currency(200));
    EXPECT_EQ(lines[1].TaxWithheld, QStringLiteral("Y"));
}

TEST_F(ProfessionalFees, SoundAcceptChecks)
{
    ui::MessageScript messages;
    messages.Expect(QStringLiteral(
        "The total amount is greater than the actual PF.\r\nPlease verify your entry before proceeding!"));
    messages.Expect(QStringLiteral("Withholding tax must not be greater than 100!"));
    Run([&] {
        // 1,600 + 250 taken: above 1,750 although the shown total (1,350) is not.
        Type(1, 4, QStringLiteral("1600"));
        Type(2, 4, QStringLiteral("-500"));
        EXPECT_EQ(Total(), QStringLiteral("1,350.00"));
        Accept();
        EXPECT_TRUE(dialog.isVisible());
        // With row 1 back at 1,000, the amounts no longer trip the total check. The rate is then
        // written straight into the cell, so only Accept's rate check sees 150.
        Type(1, 4, QStringLiteral("1000"));
        grid->SetText(3, 6, QStringLiteral("150"));
        Accept();
        EXPECT_TRUE(dialog.isVisible()) << "a taken rate above 100";
    });
    EXPECT_EQ(messages.Prompts().at(1).icon, ui::vbCritical);
    // The dialog ends by the handler's Cancel, so Valid stays false and PFLines keeps the seeded
    // line.
    EXPECT_FALSE(dialog.Valid);
    EXPECT_EQ(WorkstationState::Instance().PFLines.at(0).DeptCode, QStringLiteral("OLD")) << "Cancel keeps the lines";
}

TEST_F(ProfessionalFees, AnAcceptWithoutAFeeGivesNoLines)
{
    Run([&] {
        // Every amount set to zero: Accept succeeds but leaves no lines.
        for (qint16 row = 1; row <= 3; ++row)
            grid->SetText(row, 4, QStringLiteral("0.00"));
        Accept();
    });
    EXPECT_TRUE(dialog.Valid);
    EXPECT_TRUE(WorkstationState::Instance().PFLines.isEmpty());
}

TEST_F(ProfessionalFees, LeavingTheGridChecksTheTypedRate)
{
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Withholding tax must not be greater than 100!"));
    messages.Expect(QStringLiteral("Invalid entry for withholding tax."));
    Run([&] {
        auto *cmdAccept = dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"));
        grid->SetRow(2);
        grid->SetCol(6);
        grid->ShowEntry(QString());
        // Three tries to leave: 150 gives the critical message and keeps focus in the grid. An
        // empty entry gives the exclamation message and also keeps it. 12 lets focus go to Accept
        // but does not write the cell.
        QTest::keyClicks(Editor(), QStringLiteral("150"));
        cmdAccept->setFocus();
        EXPECT_TRUE(grid->isAncestorOf(QApplication::focusWidget()));
        Editor()->clear();
        cmdAccept->setFocus();
        EXPECT_TRUE(grid->isAncestorOf(QApplication::focusWidget()));
        Editor()->setText(QStringLiteral("12"));
        cmdAccept->setFocus();
        EXPECT_TRUE(cmdAccept->hasFocus());
        EXPECT_EQ(grid->GetText(2, 6), QString()) << "the typed rate is not written by leaving";
    });
    EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbCritical);
    EXPECT_EQ(messages.Prompts().at(1).icon, ui::vbExclamation);
}

// A fee, a withheld tax or a rate that money cannot hold is refused in its cell with the cell's words for a value
// that is not valid; nothing is thrown and the cell keeps what it held.
TEST_F(ProfessionalFees, CellsRefuseAmountsMoneyCannotHold)
{
    Run([&] {
        const struct
        {
            qint16 col;
            const char *message;
        } cells[] = {{4, "Amount entered is not a valid number."},
                     {7, "Amount entered is not a valid number."},
                     {6, "Invalid entry for withholding tax."}};
        for (const auto &cell : cells) {
            // The amount and withheld-tax cells take only digits, a point and signs: what is left of the others.
            const bool numbersOnly = cell.col != 6;
            const QStringList typed =
                numbersOnly ? QStringList{QStringLiteral("1000000000000000"), QStringLiteral("-1000000000000000")}
                            : QStringList{QStringLiteral("1000000000000000"), QStringLiteral("1e20"),
                                          QStringLiteral("-1e20"), QStringLiteral("1,000,000,000,000.00")};
            for (const QString &text : typed) {
                SCOPED_TRACE(testing::Message() << "column " << cell.col << " " << text.toStdString());
                // Read before typing, so the cell's text after the refusal can be compared with
                // it.
                const QString before = grid->GetText(1, cell.col);
                // A fresh script for each entry expects the cell's message once. An empty Prompts
                // after the first Tab means only the grid's silent first refusal happened.
                ui::MessageScript messages;
                messages.Expect(QLatin1String(cell.message));
                grid->SetRow(1);
                grid->SetCol(cell.col);
                grid->ShowEntry(QString());
                Editor()->selectAll();
                QTest::keyClicks(Editor(), text);
                QTest::keyClick(Editor(), Qt::Key_Tab);
                if (messages.Prompts().isEmpty())
                    QTest::keyClick(Editor(), Qt::Key_Tab); // the grid refuses its first commit once
                EXPECT_EQ(grid->GetText(1, cell.col), before);
                // The refused entry must leave the total at the loaded 1,750.00.
                EXPECT_EQ(Total(), QStringLiteral("1,750.00"));
            }
        }
    });
}

TEST_F(ProfessionalFees, EnterPastTheLastFeeLeadsToAccept)
{
    Run([&] {
        // Row 3, column 7 is the last cell, so the second Return appends row 4 and opens its
        // amount column.
        grid->SetRow(3);
        grid->SetCol(7);
        grid->ShowEntry(QString());
        QTest::keyClick(Editor(), Qt::Key_Return); // the grid's first commit, refused
        QTest::keyClick(Editor(), Qt::Key_Return);
        EXPECT_EQ(grid->Rows(), 5);
        EXPECT_EQ(grid->Row(), 4);
        EXPECT_EQ(grid->Col(), 4) << "the locked columns 1 to 3 are skipped";
        EXPECT_TRUE(Editor()->hasFocus());
        QTest::keyClicks(Editor(), QStringLiteral("50"));
        // Return from the new row's amount moves focus to the Accept button instead of adding yet
        // another row.
        QTest::keyClick(Editor(), Qt::Key_Return);
        EXPECT_TRUE(dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->hasFocus());
        EXPECT_EQ(Total(), QStringLiteral("1,750.00")) << "an empty row's amount is no fee";
    });
}

TEST_F(ProfessionalFees, EscapeLeavesTheLinesAsTheyWere)
{
    Run([&] {
        // Escape closes the dialog after a fee was typed. Valid stays false and PFLines still
        // holds only the seeded line.
        Type(1, 4, QStringLiteral("10"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_FALSE(dialog.Valid);
    EXPECT_EQ(WorkstationState::Instance().PFLines.size(), 1);
}

} // namespace

namespace {

// Renders the dialog and the button's looks to PNG files for a person to look at: into the folder named by
// NORVANE_RENDER_DIR when it is set, else into a temporary folder that goes with the test.
TEST_F(ProfessionalFees, RendersForReview)
{
    QTemporaryDir temporary;
    // The environment variable, when set, keeps the images after the test. Otherwise they go into
    // the temporary folder, which is removed with it.
    const QString folder =
        qEnvironmentVariableIsSet("NORVANE_RENDER_DIR") ? qEnvironmentVariable("NORVANE_RENDER_DIR") : temporary.path();
    Run([&] {
        // Changes a fee and opens the editor on row 1's withholding cell, so the image shows a
        // changed total and an open editor.
        Type(2, 4, QStringLiteral("400"));
        grid->SetRow(1);
        grid->SetCol(5);
        grid->ShowEntry(QString());
        EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/frmPF.png")));
    });

    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    // Captions with ampersands, a short key name and a caption too long for the fixed 90 by 36
    // size, so the image shows how each is drawn.
    const char *captions[] = {"&Save", "F2", "Save && Print", "Disabled", "A caption too long for one line"};
    QList<XPButton *> buttons;
    for (const char *caption : captions) {
        auto *button = new XPButton;
        button->SetCaption(QString::fromLatin1(caption));
        button->setFixedSize(90, 36);
        layout->addWidget(button);
        buttons.append(button);
    }
    // The fourth button, captioned "Disabled", is drawn disabled.
    buttons[3]->SetEnabled(false);
    window.show();
    QApplication::setActiveWindow(&window);
    // Blue text and keyboard focus on the "F2" button, so its focused look appears in the grab.
    buttons[1]->SetForeColor(QColor(0, 0, 255));
    buttons[1]->setFocus();
    buttons[2]->Redraw(0);
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/XPButton.png")));
    // The first button's image, scaled up four times, is saved for a closer look at its pixels.
    QImage pressed = buttons[0]->Image();
    EXPECT_TRUE(pressed.scaled(pressed.size() * 4).save(folder + QStringLiteral("/XPButton-normal-x4.png")));
}

} // namespace
