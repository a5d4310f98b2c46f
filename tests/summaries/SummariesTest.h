#pragma once

#include "lookups/LookupsTest.h"
#include "main/frmMainCashier.h"
#include "platform/reports/ConnectionProvider.h"
#include "platform/reports/Report.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QApplication>
#include <QStringList>

// The look-up tests' workstation (CASHIER1 logged in, every command traced) with the demo client's templates, the
// log-in's collection date 7 January 2024, the hospital's name and address, the reports reading the test's
// hospital, and receipts of that date by two collectors: printed and manual, cash, cheque and card, one cancelled.
class SummariesTest : public LookupsTest
{
protected:
    void SetUp() override
    {
        LookupsTest::SetUp();
        if (HasFatalFailure())
            return;
        WorkstationState &ws = WorkstationState::Instance();
        ws.ReportFolder = QStringLiteral(NORVANE_REPORTS_FOLDER) + QStringLiteral("\\Reports_DEMO");
        ws.ReceiptSeries.CollectionDate = QDate(2024, 1, 7);
        ws.SiteSettings.ClientCode = QStringLiteral("DEMO");
        ws.SiteSettings.HospitalAddress = QStringLiteral("SAMPLE CITY");
        ws.ServerDate = QStringLiteral("1/7/2024 8:00:00 AM");
        reports::SetConnectionProvider([this](const reports::LogOnInfo &) { return Db(); });
        Exec("INSERT INTO PASSWORD..tbPasswordMaster (EmployeeID, LastName, FirstName, MiddleName) VALUES ('CASHIER2', "
             "'LIM', 'ANA', 'GO')");
        AddReceipt("OR0000001", "CASHIER1", "1", 1000, 1000, 0, 0);
        AddReceipt("OR0000002", "CASHIER1", "1", 2500, 0, 2500, 0);
        AddReceipt("OR0000003", "CASHIER1", "2", 3000, 1000, 0, 2000);
        AddReceipt("OR0000004", "CASHIER1", "2", 400, 400, 0, 0, "C");
        AddReceipt("OR0000005", "CASHIER2", "1", 700, 700, 0, 0);
        AddReceipt("OR0000006M", "CASHIER1", "1", 250, 250, 0, 0, "", 1);
        ClearTrace();
    }

    void TearDown() override
    {
        reports::SetConnectionProvider(nullptr);
        LookupsTest::TearDown();
    }

    // A receipt of the collection date 01/07/2024, stored as the receipt saves store it.
    void AddReceipt(const char *refNum, const char *user, const char *shift, double amount, double cash, double check,
                    double card, const char *status = "", int kind = 0)
    {
        Exec(QStringLiteral("INSERT INTO BILLING..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, "
                            "CheckAmount, CardAmount, UserID, IDNum, PaymentFrom, PaymentFor, Status, Shift, "
                            "ReceiptKind) VALUES ('%1', '01/07/2024 10:00:00', '01/07/2024', %2, %3, %4, %5, '%6', "
                            "'CASH', 'PAYOR %1', 'LABORATORY', '%7', '%8', %9)")
                 .arg(QString::fromLatin1(refNum))
                 .arg(amount)
                 .arg(cash)
                 .arg(check)
                 .arg(card)
                 .arg(QString::fromLatin1(user), QString::fromLatin1(status), QString::fromLatin1(shift))
                 .arg(kind));
    }

    // The texts of every page of the report, sub-reports included.
    static QStringList RenderedTexts(const reports::Report &report)
    {
        QStringList texts;
        for (const reports::Page &page : report.Render().Pages) {
            for (const reports::PageItem &item : page.Items)
                texts << item.Text;
        }
        return texts;
    }

    // The parameter values of a report, by position.
    static QVariantList Values(const reports::Report &report)
    {
        QVariantList values;
        for (const reports::ParameterField &field : report.ParameterFields())
            values << field.CurrentValue();
        return values;
    }

    static void Activate(QWidget &window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        window.activateWindow();
    }
};
