// The posting of a typed-in item line in the four windows: its slip, withholding-tax and discount rows in
// order, the print lines and the tax's print-buffer row, the item value, the account kind and the rollback.

#include "ItemsTest.h"

#include "entry/items/modManualItemPosting.h"
#include "main/WorkstationState.h"
#include "platform/db/DbError.h"
#include "platform/db/TestSeam.h"

#include <QLineEdit>

#include <iostream>

namespace {

const QString kReceipt = QStringLiteral("OR0000302");

class ManualItemPosting : public ItemsTest
{
protected:
    // A typed consultation line of 100 with a discount of 20 from the discount office ("DI") and a withholding
    // tax of 12.5.
    void TypedLine(const Cells &more = {})
    {
        SetLine(1, {{L::SlipMark, ""},
                    {L::Reference, "MAN-1"},
                    {L::TransCode, "CONS"},
                    {L::Description, "CONSULTATION"},
                    {L::NetAmount, "80.00"},
                    {L::GrossAmount, "100.00"},
                    {L::DiscCode, "SC"},
                    {L::DiscAmount, "20.00"},
                    {L::AccountCode, "4201"},
                    {L::ItemID, "C01"},
                    {L::DrCr, "D"},
                    {L::GroupCode, "A"},
                    {L::SourceID, "DI"},
                    {L::MSS, "SC-SENIOR CITIZEN"},
                    {L::DoctorWithTax, "N"},
                    {L::DoctorOtherFlag, "N"},
                    {L::WTax, "12.5"}});
        SetLine(1, more);
    }

    QStringList Post(qint16 row = 1)
    {
        return Commands([&] { PostManualItemLine(Window(), row, kReceipt); });
    }
};

TEST_F(ManualItemPosting, Dump)
{
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode, EntryWindowKind::Manual,
                                 EntryWindowKind::Temporary}) {
        Site().ActivateShowCompanyWT = 1;
        Open(kind);
        Window().txtCheckNum->setText("CHK-1");
        Entry().CurrentDrCr = "D";
        TypedLine();
        for (const QString &c : Post())
            std::cout << c.toStdString() << "\n";
        for (const QString &c : Rows("SELECT userid, LineNum, AccountCode, Description, Quantity, Amount, ChargeSlip "
                                     "FROM BILLING..tbCashDumpOR"))
            std::cout << "BUF " << c.toStdString() << "\n";
        for (const QString &c : PrintedLines())
            std::cout << c.toStdString() << "\n";
        std::cout << "----\n";
    }
}

} // namespace
