#pragma once

#include "common/Find.h"
#include "hospital/clsSivarro.h"
#include "lookups/LookupsTest.h"

#include <QApplication>
#include <QWidget>

// The look-up tests' workstation (CASHIER1 logged in, the code look-up set up, every command traced) with the
// patient listing set up too, the log-in's shift and collection date, and the rows the petty cash window and
// the card build file find: an in-patient still admitted, an out-patient, an employee, two doctors, revenue
// codes with items and their rates, and three cards.
class CardsTest : public LookupsTest
{
protected:
    void SetUp() override
    {
        LookupsTest::SetUp();
        if (HasFatalFailure())
            return;
        WorkstationState &ws = WorkstationState::Instance();
        auto listing = std::make_shared<clsSivarro>();
        listing->Initialize_Classes();
        listing->InitConnection = ws.DBConnection;
        ws.PatientLookup = listing;
        ws.ReceiptSeries.CurrentShift = QStringLiteral("2");
        ws.ReceiptSeries.CollectionDate = QDate(2024, 1, 7);

        Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H1', 'SANTOS', "
             "'MARIA', 'LOPEZ')");
        Exec("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, RoomID, AdmDate, DcrDate, BillingDate) "
             "VALUES ('1001', 'H1', '201', '01/05/2024 14:30:00', NULL, NULL)");
        Exec("INSERT INTO PATIENT_DATA..tbOutpatient (IDNum, HospNum, AdmDate) VALUES ('5001B', 'H1', '01/06/2024')");
        Exec("INSERT INTO PASSWORD..tbPasswordMaster (EmployeeID, LastName, FirstName, MiddleName) VALUES ('E7', "
             "'LIM', 'ANA', 'GO')");
        Exec("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D001', 'AQUINO', 'RAMON')");
        Exec("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode) VALUES ('LB', "
             "'LABORATORY', 'C', 'A')");
        Exec("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode) VALUES ('PC', 'PETTY CASH "
             "FUND', 'D', 'O')");
        Exec("INSERT INTO BILLING..tbBillExamListing (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, "
             "RateE) "
             "VALUES ('LB', 'CBC', 'COMPLETE BLOOD COUNT', 150, 160, 170, 180, 190)");
        Exec("INSERT INTO BILLING..tbBillExamListing (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, "
             "RateE) "
             "VALUES ('LB', 'FBS', 'FASTING BLOOD SUGAR', 99.5, 100, 110, 120, 130)");
        ClearTrace();
    }

    // Shows a window and makes it the active one, so that focus moves in it.
    static void Activate(QWidget &window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        window.activateWindow();
    }
};
