// The hidden Deposit Entry item: it runs the accounting placeholder in a transaction on the shared connection,
// and the error it raises afterwards is reported once the transaction is rolled back.

#include "fixtures/WorkstationTest.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "platform/ui/MessageScript.h"

#include <QAction>

namespace {

class DepositEntry : public WorkstationTest
{};

TEST_F(DepositEntry, ReportsItsErrorAfterRollingBackWhatTheProcedureWrote)
{
    // A placeholder that writes a row and returns 7, so that the rollback shows.
    Exec(QStringLiteral("UPDATE ACCOUNTING..norvane_procedures SET Source = '-- parameters:' + char(10) + "
                        "'INSERT INTO BILLING.tbCashShift (ShiftNum) VALUES (''9'');' + char(10) + 'RETURN 7;' "
                        "WHERE Name = 'sp_dummy'"));
    frmMainCashier window;
    ui::MessageScript messages;
    // The cashier reads what failed in plain words; the procedure's own error is the box's detail.
    messages.Expect(QStringLiteral("The hospital's database could not do what was asked."));
    QAction *item = window.Item(QStringLiteral("mnuRemit"));
    EXPECT_FALSE(item->isEnabled()); // no user reaches it: the test enables it
    item->setEnabled(true);
    item->trigger();
    EXPECT_EQ(messages.Prompts().size(), 1) << "no \"OK\" after the error";
    EXPECT_EQ(messages.Prompts()[0].icon, ui::vbCritical);
    EXPECT_TRUE(messages.Prompts()[0].detail.startsWith(
        QStringLiteral("Application-defined or object-defined error (return value 7).")));
    EXPECT_FALSE(WorkstationState::Instance().DBConnection->InTransaction());
    EXPECT_TRUE(Query(QStringLiteral("SELECT ShiftNum FROM BILLING..tbCashShift WHERE ShiftNum = '9'")).EOF_());
}

} // namespace
