/*
 * Seeds a look-up test workstation with debit-card holders and their movements. Each movement is
 * one row of the deposit table, and its signed amount adds to the card's balance, so payments are
 * stored as negative amounts. The trace is cleared after seeding, so each test sees only the
 * commands it causes itself.
 */
#pragma once

#include "lookups/LookupsTest.h"

// The look-up tests' workstation (CASHIER1 logged in, every command traced) with two debit-card holders:
// SANTOS (card "6001", deposits 100 and 50.25 and a payment of 30: balance 120.25) and DELA CRUZ (card "77'01",
// no movements), and a patient without a card.
class DebitCardTest : public LookupsTest
{
protected:
    void SetUp() override
    {
        LookupsTest::SetUp();
        if (HasFatalFailure())
            return;
        Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, CardNumber) VALUES "
             "('H1', 'SANTOS', 'MARIA', 'LOPEZ', '6001'), ('H2', 'DELA CRUZ', 'JUAN', NULL, '77''01'), "
             "('H3', 'GARCIA', 'ANA', 'PEREZ', NULL)");
        AddMovement(QDateTime(QDate(2024, 1, 5), QTime(9, 0)), "DE", "6001", "OR001", 100, "CASHIER1");
        AddMovement(QDateTime(QDate(2024, 1, 6), QTime(10, 0)), "DE", "6001", "OR002", 50.25, "E7");
        AddMovement(QDateTime(QDate(2024, 1, 7), QTime(11, 0)), "PY", "6001", "OR003", -30, "CASHIER1");
        ClearTrace();
    }

    // The kind goes into RevenueID ("DE" for a deposit, "PY" for a payment). The card number is
    // read as UTF-8 and the other texts as Latin-1.
    void AddMovement(const QDateTime &when, const char *kind, const char *card, const char *refNum, double amount,
                     const char *user)
    {
        Insert(QStringLiteral("BILLING..tbCashDebitDeposit"), {{QStringLiteral("TransDate"), when},
                                                               {QStringLiteral("RevenueID"), QString::fromLatin1(kind)},
                                                               {QStringLiteral("CardNum"), QString::fromUtf8(card)},
                                                               {QStringLiteral("RefNum"), QString::fromLatin1(refNum)},
                                                               {QStringLiteral("Amount"), amount},
                                                               {QStringLiteral("UserID"), QString::fromLatin1(user)}});
    }

    // Counts every card's movements, including the seeded ones, so it gives three right after
    // SetUp.
    int MovementCount() { return Scalar(QStringLiteral("SELECT count(*) FROM BILLING..tbCashDebitDeposit")).toInt(); }
};
