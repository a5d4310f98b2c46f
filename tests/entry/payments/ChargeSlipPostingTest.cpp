// Charge-slip payments: the print lines of a slip's items and discount, the discount rows, the payment totals
// and the paid mark.

#include "PaymentsTest.h"

#include "entry/payments/modChargeSlipPosting.h"

#include <QLineEdit>

namespace {

class ChargeSlipPosting : public PaymentsTest
{};

TEST_F(ChargeSlipPosting, Smoke)
{
    Header header;
    header.Payor = QStringLiteral("O'NEIL, ANA");
    Open(EntryWindowKind::Standard, header);
    SetLine(1, {{L::SlipMark, "*"},
                {L::Reference, "CS-1"},
                {L::Description, "LABORATORY"},
                {L::GrossAmount, "1000"},
                {L::DiscCode, "SC"},
                {L::DiscAmount, "80"},
                {L::AccountCode, "4101"},
                {L::IDNum, "1001"},
                {L::SourceID, "DI"},
                {L::MSS, "SC-SENIOR CITIZEN"},
                {L::WTax, "0"},
                {L::FromCharge, "Y"}});
    SetItems({
        {{I::SlipRef, "CS-1"},
         {I::RevenueID, "LB"},
         {I::ItemID, "CBC"},
         {I::Description, " BLOOD 'CBC' "},
         {I::Quantity, "1"},
         {I::GrossAmount, "250"},
         {I::LGRP, "A"}},
        {{I::SlipRef, "CS-1"},
         {I::RevenueID, "LB"},
         {I::ItemID, "FBS"},
         {I::Description, "FBS"},
         {I::Quantity, "0"},
         {I::GrossAmount, "150"},
         {I::LGRP, "A"}},
        {{I::SlipRef, "CS-1"},
         {I::RevenueID, "MD"},
         {I::ItemID, "D002"},
         {I::Description, "READING"},
         {I::Quantity, "1"},
         {I::GrossAmount, "300"},
         {I::LGRP, "F"}},
    });
    const QStringList commands = Commands([&] { PostChargeSlipLine(Window(), 1, QStringLiteral("OR0000201")); });
    for (const QString &c : commands)
        std::cout << c.toStdString() << "\n";
    for (const QString &c : PrintedLines())
        std::cout << c.toStdString() << "\n";
    for (const QString &c : Payments(QStringLiteral("Amount, CollectionDate, Quantity, DebitCard")))
        std::cout << c.toStdString() << "\n";
}

} // namespace
