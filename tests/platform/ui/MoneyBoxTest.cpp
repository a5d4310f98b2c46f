#include "platform/ui/MoneyBox.h"
#include "platform/ui/Grid.h"
#include "platform/ui/MessageScript.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "common/QStringPrinter.h"

using namespace ui;

namespace {

// A window with a money box, a grid whose Debit column takes money, and Save.
class MoneyWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(txtWTax);
        layout->addWidget(grdEntry);
        layout->addWidget(cmdSave);
        MarkMoneyBox(txtWTax, "Invalid entry for W/holding Tax.");
        grdEntry->SetRows(3);
        grdEntry->SetCols(4);
        grdEntry->SetFixedRows(1);
        MoneyColumn(grdEntry, kDebit, "Amount entered is not a valid number.", "Debit");
        window.show();
        QApplication::setActiveWindow(&window);
        cmdSave->setFocus();
    }

    static constexpr int kDebit = 2;
    QWidget window;
    QLineEdit *txtWTax = new QLineEdit;
    Grid *grdEntry = new Grid;
    QPushButton *cmdSave = new QPushButton("&Save");
};

// A cell of a money column holding what no money box takes stops the save under the column's words, the cell made
// the current one and the grid given the focus; a box comes first, and other columns, the header and a grid that
// cannot be typed in are not looked at.
TEST_F(MoneyWindow, TheSaveCheckRefusesACellOfAMoneyColumnAsItRefusesABox)
{
    grdEntry->SetTextMatrix(0, kDebit, "1e5");     // the header
    grdEntry->SetTextMatrix(1, kDebit + 1, "1e5"); // a column that takes no money
    grdEntry->SetTextMatrix(1, kDebit, "250.00");
    EXPECT_TRUE(MoneyBoxesPass(&window));

    for (const char *typed : {"1e5", "400.004", "1234567890123456"}) {
        SCOPED_TRACE(typed);
        grdEntry->SetTextMatrix(2, kDebit, QLatin1String(typed));
        cmdSave->setFocus();
        {
            MessageScript messages;
            messages.Expect("Amount entered is not a valid number.");
            EXPECT_FALSE(MoneyBoxesPass(&window));
            EXPECT_EQ(messages.Prompts().value(0).title, "Debit");
            EXPECT_EQ(messages.Prompts().value(0).icon, vbExclamation);
        }
        EXPECT_EQ(QApplication::focusWidget(), grdEntry);
        EXPECT_EQ(grdEntry->Row(), 2);
        EXPECT_EQ(grdEntry->Col(), kDebit);
    }

    txtWTax->setText("400.004");
    {
        MessageScript messages;
        messages.Expect("Invalid entry for W/holding Tax.");
        EXPECT_FALSE(MoneyBoxesPass(&window));
    }
    EXPECT_EQ(QApplication::focusWidget(), txtWTax);
    txtWTax->clear();

    grdEntry->setEnabled(false);
    EXPECT_TRUE(MoneyBoxesPass(&window));
    EXPECT_EQ(MoneyColumnMessage(grdEntry, kDebit), "Amount entered is not a valid number.");
    EXPECT_EQ(MoneyColumnMessage(grdEntry, kDebit + 1), "");
}

} // namespace
