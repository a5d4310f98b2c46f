#pragma once

#include "maintenance/TRPostingTest.h"

#include <tuple>

// The workstation of TRPostingTest (cashier C001, collection date 12/13/2026) with receipts to look up and
// refund: OR0094001, a walk-in's ("CASH") receipt of today for an assessment AS-94 of two pharmacy items (A941,
// MED1, two at 60.00, and A942, MED2, 40.00), issued by C001; OR0094002 of the day before, and OR0094003 of
// today issued by another cashier, both for O'BRIEN; and the card transactions CC000701 (two lines, one of a
// stocked item) and CC000702, cancelled.
class InquiryTest : public TRPostingTest
{
protected:
    void SetUp() override
    {
        TRPostingTest::SetUp();
        if (HasFatalFailure())
            return;
        receipts::Receipt walkIn;
        walkIn.Number = QStringLiteral("OR0094001");
        walkIn.IDNum = QStringLiteral("CASH");
        walkIn.Payor = QStringLiteral("SANTOS, MARIA");
        walkIn.Employee = QString::fromLatin1(Cashier);
        walkIn.Lines = {
            receipts::AssessmentLine(*this, QStringLiteral("AS-94"),
                                     {{QStringLiteral("PH"), QStringLiteral("MED1"), 2, 60, QStringLiteral("A941")},
                                      {QStringLiteral("PH"), QStringLiteral("MED2"), 1, 40, QStringLiteral("A942")}})};
        receipts::Save(*this, walkIn);
        for (const auto &[number, date, employee] :
             {std::tuple{"OR0094002", "12/12/2026", "C001"}, std::tuple{"OR0094003", "12/13/2026", "C002"}}) {
            receipts::Receipt other;
            other.Number = QString::fromLatin1(number);
            other.CollectionDate = QString::fromLatin1(date);
            other.Payor = QStringLiteral("O'BRIEN, ANN");
            other.Employee = QString::fromLatin1(employee);
            receipts::Save(*this, other);
        }
        // The receipt save writes a payor's apostrophe as a grave accent; a payor may hold one all the same.
        Exec(QStringLiteral("update BILLING..tbCashORMaster set PaymentFrom = 'O''BRIEN, ANN' where PaymentFrom like "
                            "'O%BRIEN%'"));

        Insert(QStringLiteral("BILLING..tbCashCardTransaction"),
               {{"TransNum", "CC000701"},
                {"TransDate", QDateTime(QDate(2026, 12, 13), QTime(11, 15))},
                {"PaymentFrom", "VILLANUEVA, ROSA"},
                {"Card", "VISA"},
                {"Amount", 650},
                {"IDNum", "5002B"},
                {"UserID", "C001"},
                {"Status", ""}});
        Insert(QStringLiteral("BILLING..tbCashCardTransaction"),
               {{"TransNum", "CC000702"}, {"PaymentFrom", "DELA PAZ, PEDRO"}, {"Status", "C"}});
        Insert(QStringLiteral("BILLING..tbCashCardTransactionDetail"), {{"LineID", 1},
                                                                        {"TransNum", "CC000701"},
                                                                        {"RevenueID", "LB"},
                                                                        {"ItemID", "CBC"},
                                                                        {"Description", "COMPLETE BLOOD COUNT"},
                                                                        {"Quantity", 1},
                                                                        {"Amount", 250},
                                                                        {"LocationID", ""}});
        Insert(QStringLiteral("BILLING..tbCashCardTransactionDetail"), {{"LineID", 2},
                                                                        {"TransNum", "CC000701"},
                                                                        {"RevenueID", "PH"},
                                                                        {"ItemID", "MED1"},
                                                                        {"Description", "PARACETAMOL 500MG"},
                                                                        {"Quantity", 20},
                                                                        {"Amount", 1400},
                                                                        {"LocationID", "PHA"}});
    }

    // The cashier's audit line so far.
    QString AuditLine()
    {
        return Scalar(QStringLiteral("select Remarks from BILLING..tbBilling_UserLogin where EmployeeID = 'C001'"));
    }
};
