// The posted-OR line picker of the credit memos and the patient list by hospital number.

#include "LookupsTest.h"

#include "lookups/frmPostedOR.h"
#include "lookups/frmSearchByHospitalNo.h"
#include "main/Module1.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/support/OutsideGridReads.h"

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fixture for the posted-OR picker: AddReceipt and AddLine seed the billing tables through Insert,
// and Pick shows the picker with a scripted user. Each test seeds rows first, then reads the
// picker's public fields once Pick returns.
class PostedOR : public LookupsTest
{
protected:
    // Status defaults to an empty text. A test passes "C" to get a receipt whose lines the picker
    // will not list.
    void AddReceipt(const QString &refNum, const QString &status = QString())
    {
        Insert(QStringLiteral("BILLING..tbCashORMaster"),
               {{QStringLiteral("RefNum"), refNum},
                {QStringLiteral("TransDate"), QStringLiteral("01/07/2024 09:40:00")},
                {QStringLiteral("UserID"), QStringLiteral("CASHIER1")},
                {QStringLiteral("PaymentType"), QStringLiteral("C")},
                {QStringLiteral("Status"), status}});
    }
    // Every line carries a fixed discount of 10, so NetAmount is the amount minus 10: an amount of
    // 100 gives 90. The charge slip is stored with a blank on each side so the picker's trimming
    // shows. The exam name is "MEDICINE " followed by the item.
    void AddLine(int id, const QString &refNum, const QString &item, double amount, int quantity = 1)
    {
        Insert(QStringLiteral("BILLING..tbCashTrans"),
               {{QStringLiteral("TransID"), id},
                {QStringLiteral("RefNum"), refNum},
                {QStringLiteral("RevenueID"), QStringLiteral("PH")},
                {QStringLiteral("ItemID"), item},
                {QStringLiteral("ExamName"), QString(QStringLiteral("MEDICINE ") + item)},
                {QStringLiteral("Quantity"), quantity},
                {QStringLiteral("Amount"), amount},
                {QStringLiteral("DiscountAmount"), 10},
                {QStringLiteral("NetAmount"), amount - 10},
                {QStringLiteral("IDNum"), QStringLiteral("5001B")},
                {QStringLiteral("Hospnum"), QStringLiteral("H0004")},
                {QStringLiteral("AccountCode"), QStringLiteral("4101")},
                {QStringLiteral("UserID"), QStringLiteral("CASHIER1")},
                {QStringLiteral("ChargeSlip"), QStringLiteral(" CS01 ")}});
    }

    // Shows the picker for an OR; the script acts as the user while it is open.
    static void Pick(frmPostedOR &picker, const QString &orNum, const std::function<void(frmPostedOR &)> &user)
    {
        // The OR number must be set before Show, since the picker passes it to the detail
        // procedure, as the traces below check.
        picker.ORNum = orNum;
        ui::ModalScript modals;
        // The handler runs while the modal picker is open. The cast holds because the handler is
        // registered for the frmPostedOR form name. Each script in this file closes the picker
        // itself, by Select, a double-click or Close.
        modals.On(QStringLiteral("frmPostedOR"), [&user](QDialog &shown) { user(static_cast<frmPostedOR &>(shown)); });
        // When Show returns, the picker's fields hold what the scripted user chose or cleared.
        picker.Show();
    }
    // The lines grid is found by its object name.
    static ui::Grid &Lines(QWidget &picker) { return *picker.findChild<ui::Grid *>(QStringLiteral("flexORDetails")); }
    // Buttons are found by object name and clicked as a user would.
    static void Click(QWidget &window, const char *name)
    {
        window.findChild<QPushButton *>(QString::fromLatin1(name))->click();
    }
};

TEST_F(PostedOR, ListsTheLinesWithTheirTotalAndHandsBackTheTypedLine)
{
    AddReceipt(QStringLiteral("OR1"));
    AddLine(1, QStringLiteral("OR1"), QStringLiteral("AMOX"), 100, 2);
    AddLine(2, QStringLiteral("OR1"), QStringLiteral("PARA"), 250.5);
    AddLine(3, QStringLiteral("OR1"), QStringLiteral("IBU"), 1000);
    frmPostedOR picker;
    // Drops the seeding statements so the trace holds only the picker's own query.
    ClearTrace();
    Pick(picker, QStringLiteral("OR1"), [](frmPostedOR &p) {
        ui::Grid &grid = Lines(p);
        // Four rows are the header row plus the three lines, and the first line is current.
        EXPECT_EQ(grid.Rows(), 4);
        EXPECT_EQ(grid.Cols(), 31);
        EXPECT_EQ(grid.Row(), 1);
        // The headers as the format string gives them, each with its trailing blank.
        EXPECT_EQ(grid.TextMatrix(0, 25), QStringLiteral("AccountNum "));
        EXPECT_EQ(grid.TextMatrix(0, 27), QStringLiteral("Cash Type "));
        EXPECT_EQ(grid.TextMatrix(0, 30), QStringLiteral("Status"));
        EXPECT_EQ(grid.TextMatrix(1, 4), QStringLiteral("AMOX"));
        EXPECT_EQ(grid.ColWidth(5), 4000);
        // Column 26, the posted line's key, is hidden with a width of zero.
        EXPECT_EQ(grid.ColWidth(26), 0);
        EXPECT_EQ(grid.ColWidth(12), 500);
        // The total sums the Amount column only: 100 + 250.50 + 1000 = 1,350.50. The quantity of 2
        // on the first line is not multiplied in, and the discounts of 10 are not taken off, which
        // would give 1,320.50. The label ends with a blank; TotalCharges does not.
        EXPECT_EQ(LabelText(p, "lblTotal"), QStringLiteral("1,350.50 "));
        EXPECT_EQ(p.TotalCharges(), QStringLiteral("1,350.50"));
        Click(p, "cmdSelect");
    });
    // There is one call to the detail procedure, with the OR number quoted and an empty second
    // argument.
    EXPECT_EQ(Trace(), QStringList{QStringLiteral("Billing..spCash_ORDetailCredit 'OR1', ''")});
    EXPECT_EQ(picker.ItemID, QStringLiteral("AMOX"));
    EXPECT_EQ(picker.ChargeSlip, QStringLiteral("CS01")) << "trimmed";
    EXPECT_EQ(picker.Quantity, 2);
    EXPECT_EQ(picker.Amount, 100.0);
    EXPECT_EQ(picker.Discount, 10.0);
    EXPECT_EQ(picker.NetAmt, 90.0);
    EXPECT_EQ(picker.AcctNum, QStringLiteral("4101")) << "column 25";
    // The key is the TransID that AddLine gave the first line.
    EXPECT_EQ(picker.CashIDNum, QStringLiteral("1")) << "column 26: the posted item's key";
    EXPECT_EQ(picker.CashType, QStringLiteral("C")) << "column 27";
    EXPECT_EQ(picker.UserID, QStringLiteral("CASHIER1"));

    // A double-click on a line hands it back at once; Close empties the line but keeps the OR.
    Pick(picker, QStringLiteral("OR1"), [](frmPostedOR &p) {
        // Row 3 is the third line, IBU; the double-click sends an index on that row.
        Lines(p).SetRow(3);
        Q_EMIT Lines(p).doubleClicked(Lines(p).model()->index(3, 4));
    });
    EXPECT_EQ(picker.ItemID, QStringLiteral("IBU"));
    // Close clears the line fields of the same picker but leaves ORNum as set.
    Pick(picker, QStringLiteral("OR1"), [](frmPostedOR &p) { Click(p, "cmdCancel"); });
    EXPECT_EQ(picker.ItemID, QString());
    EXPECT_EQ(picker.Amount, 0.0);
    EXPECT_EQ(picker.ORNum, QStringLiteral("OR1"));
}

// The blank grid of a receipt without lines has four columns: its total, Select, a double-click and Close read no
// cell it does not have.
TEST_F(PostedOR, RefusesAReceiptWithoutCreditableLinesAndQuotesTheORNumber)
{
    AddReceipt(QStringLiteral("OR2"), QStringLiteral("C")); // cancelled: nothing creditable
    AddLine(1, QStringLiteral("OR2"), QStringLiteral("AMOX"), 100);
    frmPostedOR picker;
    // A value left from before, to show that Close empties ItemID even when no line was chosen.
    picker.ItemID = QStringLiteral("EARLIER");
    // Collects reports of reads outside the grid's cells; none are expected by the end.
    OutsideGridReads outside;
    Pick(picker, QStringLiteral("OR2"), [](frmPostedOR &p) {
        // The cancelled receipt's line is not listed, leaving only the header and one blank row.
        EXPECT_EQ(Lines(p).Rows(), 2);
        EXPECT_EQ(LabelText(p, "lblTotal"), QStringLiteral("0.00 "));
        ui::MessageScript messages;
        // The refusal text must match exactly. Answering OK leaves the picker open.
        messages
            .Expect(QStringLiteral(
                "Can't Process credit advise for the selected item. Total OR Amount is already equal to 0."))
            .Answer(ui::vbOK);
        Click(p, "cmdSelect");
        EXPECT_EQ(messages.Prompts().value(0).title, QStringLiteral("MESSAGE"));
        EXPECT_EQ(messages.Prompts().value(0).icon, int(ui::vbCritical));
        EXPECT_TRUE(p.isVisible());
        // A double-click on the blank line does nothing.
        Q_EMIT Lines(p).doubleClicked(Lines(p).model()->index(1, 1));
        EXPECT_TRUE(p.isVisible());
        Click(p, "cmdCancel");
    });
    EXPECT_EQ(picker.ItemID, QString());
    EXPECT_EQ(outside.Messages(), QStringList());

    ClearTrace();
    // The apostrophe is doubled inside the quoted OR number of the procedure call.
    Pick(picker, QStringLiteral("O'R"), [](frmPostedOR &p) { Click(p, "cmdCancel"); });
    EXPECT_EQ(Trace(), QStringList{QStringLiteral("Billing..spCash_ORDetailCredit 'O''R', ''")});
}

TEST_F(PostedOR, TheCurrentCellIsHighlightedWhileTheGridHasTheFocus)
{
    AddReceipt(QStringLiteral("OR1"));
    AddLine(1, QStringLiteral("OR1"), QStringLiteral("AMOX"), 100);
    frmPostedOR picker;
    Pick(picker, QStringLiteral("OR1"), [](frmPostedOR &p) {
        ui::Grid &grid = Lines(p);
        // Qt delivers focus changes to a window's widgets only while it is the active window, so
        // the picker is made active before focus moves.
        QApplication::setActiveWindow(&p);
        // The grid is first in the window: the focus reaches it from another control of the window.
        p.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->setFocus();
        grid.setFocus();
        // The highlight colour is the application palette's tooltip background.
        const QColor info = QApplication::palette().color(QPalette::ToolTipBase);
        EXPECT_EQ(grid.Model()->CellBackColor(grid.Row(), grid.Col()), info);
        // Entering another cell moves the highlight with it.
        const int left = grid.Col();
        grid.SetCol(left + 1);
        EXPECT_EQ(grid.Model()->CellBackColor(grid.Row(), left + 1), info);
        EXPECT_NE(grid.Model()->CellBackColor(grid.Row(), left), info);
        p.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->setFocus();
        // Leaving the grid drops the highlight from the current cell.
        EXPECT_NE(grid.Model()->CellBackColor(grid.Row(), grid.Col()), info);
        Click(p, "cmdCancel");
    });
}

TEST_F(PostedOR, PatientListShowsTheGivenRowsAndOnlyItsCloseBoxClosesIt)
{
    // With no rows given, the list shows only the header and one blank row.
    frmSearchByHospitalNo empty;
    empty.Show();
    auto *grid = empty.findChild<ui::Grid *>(QStringLiteral("grdDispWindow"));
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(0, 5), QStringLiteral("Adm. Date"));
    EXPECT_EQ(grid->TextMatrix(1, 0), QString());
    EXPECT_EQ(empty.findChild<QLabel *>(QStringLiteral("lblHospital"))->text(),
              QStringLiteral("NORVANE TEST HOSPITAL"));

    frmSearchByHospitalNo list;
    // Three patients: a hospital number longer than the column shows, a null middle name and a
    // null admission date.
    db::Recordset rows = WorkstationState::Instance().DBConnection->OpenRecordset(QStringLiteral(
        "SELECT 'H000000000123' AS Hospnum, 'SANTOS' AS LastName, 'MARIA' AS FirstName, NULL AS MiddleName, '1001' AS "
        "IDNum, "
        "'01/06/2024' AS AdmDate UNION ALL SELECT 'H0004', 'MENDOZA', 'JOSE', 'RAMOS', '5001B', '01/07/2024' "
        "UNION ALL SELECT 'H0005', 'VILLANUEVA', 'ROSA', 'AQUINO', '5002B', NULL"));
    // ReadPatientRows reads every row and closes the row set.
    list.SetPatientRows(ReadPatientRows(rows));
    EXPECT_FALSE(rows.IsOpen()) << "the row set is released once read";
    list.Show();
    grid = list.findChild<ui::Grid *>(QStringLiteral("grdDispWindow"));
    // The header plus three patients, with the first patient current.
    ASSERT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->Row(), 1);
    QStringList first;
    for (int col = 0; col < 6; ++col)
        first << grid->TextMatrix(1, col);
    // The 13-character hospital number is cut to its first 10 characters, and the null middle name
    // shows as empty.
    EXPECT_EQ(first, (QStringList{QStringLiteral("H000000000"), QStringLiteral("SANTOS"), QStringLiteral("MARIA"),
                                  QString(), QStringLiteral("1001"), QStringLiteral("01/06/2024")}));
    // The third patient's null admission date shows as empty.
    EXPECT_EQ(grid->TextMatrix(3, 5), QString());
    EXPECT_EQ(grid->ColWidth(1), 2000);

    // Select, Cancel and Esc do nothing.
    QApplication::setActiveWindow(&list);
    // Neither button nor Esc hides the window, while close() succeeds.
    list.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click();
    list.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    QTest::keyClick(&list, Qt::Key_Escape);
    EXPECT_TRUE(list.isVisible());
    EXPECT_TRUE(list.close());

    // The patients are released once listed: the next load lists none.
    list.Form_Load();
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 1), QString());
}

TEST_F(PostedOR, PatientRowsGiveTheAdmissionDateOfADateColumnWithoutItsTime)
{
    Insert(QStringLiteral("PATIENT_DATA..tbPatient"),
           {{QStringLiteral("IDNum"), QStringLiteral("5003B")},
            {QStringLiteral("HospNum"), QStringLiteral("H0006")},
            {QStringLiteral("AdmDate"), QStringLiteral("01/08/2024 14:30:00")}});
    // This is the same reader the list uses. The date column carries a time part, which
    // ReadPatientRows drops.
    db::Recordset rows = WorkstationState::Instance().DBConnection->OpenRecordset(
        QStringLiteral("SELECT HospNum AS Hospnum, NULL AS LastName, NULL AS FirstName, NULL AS MiddleName, IDNum, "
                       "AdmDate FROM PATIENT_DATA..tbPatient WHERE IDNum = '5003B'"));
    const QList<PatientListRow> patients = ReadPatientRows(rows);
    ASSERT_EQ(patients.size(), 1);
    EXPECT_EQ(patients[0].Hospnum, QStringLiteral("H0006"));
    EXPECT_EQ(patients[0].LastName, QString());
    EXPECT_EQ(patients[0].AdmDate, QStringLiteral("01/08/2024"));
}

} // namespace
