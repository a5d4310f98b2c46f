/*
 * Shared fixture for the payor tests. SetUp fills the database with three patients, two
 * admissions, one out-patient visit, two bill rows for 1001 and two companies, then installs a
 * discount procedure and the hospital lookups. It then registers the payor entry and plugs in the
 * scripted slices. Each scripted slice logs its forward calls in calls and answers from public
 * flags, so a test sets a flag before acting and reads the log afterwards. TearDown resets
 * EntryHooks before the base teardown.
 */
#include "PayorTest.h"

#include "entry/payor/PayorEntry.h"
#include "entry/payor/modPaymentCode.h"
#include "fixtures/EntryWindowFixture.h"
#include "platform/db/sqlite/StandinBackend.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

void ScriptedLineLookups::LoadPatientOtherInfo(frmReceiptEntry &window, const QString &idNumber)
{
    // Each log line is the method name, a blank and the ID, because tests compare the log as exact
    // strings such as "LoadAdmissionDates 1002".
    calls << QStringLiteral("LoadPatientOtherInfo ") + idNumber;
    window.Engine().PatientHospnum = QStringLiteral("H-") + idNumber;
    // acceptAccount decides what the code under test finds in PatientAccountAccepted after this
    // call.
    window.Engine().PatientAccountAccepted = acceptAccount;
}

bool ScriptedLineLookups::LoadAdmissionDates(frmReceiptEntry &, const QString &idNumber)
{
    calls << QStringLiteral("LoadAdmissionDates ") + idNumber;
    return billed;
}

bool ScriptedLineLookups::HasAssessmentToday(frmReceiptEntry &, const QString &idNumber)
{
    calls << QStringLiteral("HasAssessmentToday ") + idNumber;
    return assessmentToday;
}

bool ScriptedLineLookups::LookupChargeSlip(frmReceiptEntry &window)
{
    calls << QStringLiteral("LookupChargeSlip ") + window.txtChargeSlip->text();
    return lookupChargeSlip;
}

QString ScriptedSave::GetNextFreeORNumber(EntryWindowKind kind, entry::ReceiptType)
{
    // A number of the window's own series, so that leaving the number box accepts it.
    if (kind == EntryWindowKind::Temporary)
        return QStringLiteral("PR") + nextNumber.mid(2);
    return nextNumber;
}

bool ScriptedSlips::LoadSlipOrAssessment(frmReceiptEntry &window, QString &number, const QString &mode)
{
    calls << QStringLiteral("LoadSlipOrAssessment ") + number + QStringLiteral(" ") + mode;
    // A failed load, or one with emptiesReference off, leaves PayorNameReference as it was.
    if (answer && emptiesReference)
        window.Engine().PayorNameReference.clear();
    return answer;
}

void ScriptedSlips::SelectVatReceiptForSlip(frmReceiptEntry &, const QString &chargeSlip)
{
    calls << QStringLiteral("SelectVatReceiptForSlip ") + chargeSlip;
}

void ScriptedTotals::LoadDiscountTypes(frmReceiptEntry &)
{
    ++discountLoads;
}

void PayorTest::SetUp()
{
    WorkstationTest::SetUp();
    Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H1', 'SANTOS', "
         "'MARIA', 'LOPEZ')");
    Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H2', 'SANTOS', "
         "'PEDRO', NULL)");
    Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H3', 'REYES', 'JUAN', "
         "'CRUZ')");
    Exec("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, RoomID, AdmDate, DcrDate, BillingDate) "
         "VALUES ('1001', 'H1', '201', '01/05/2024 14:30:00', NULL, NULL)");
    // 1002 is the only admission with discharge and billing dates, which the slip particulars and
    // the billed-account tests rely on.
    Exec("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, RoomID, AdmDate, DcrDate, BillingDate) "
         "VALUES ('1002', 'H2', 'ICU', '12/28/2023 08:05:00', '01/04/2024 10:00:00', '01/04/2024')");
    Exec("INSERT INTO PATIENT_DATA..tbOutpatient (IDNum, HospNum, AdmDate) VALUES ('5001B', 'H3', '01/06/2024')");
    // These two rows sum to 2,250.50, the bill many tests expect for 1001; 1002 and 5001B have no
    // rows and count as 0.
    Exec("INSERT INTO BILLING..tbBillDailyBill (IDNum, RevenueID, Amount) VALUES ('1001', 'LB', 1500)");
    Exec("INSERT INTO BILLING..tbBillDailyBill (IDNum, RevenueID, Amount) VALUES ('1001', 'MD', 750.5)");
    Exec("INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company, Class, HouseStreet) "
         "VALUES ('C001', 'ACME MANUFACTURING CORP.', 'C', '12 Industrial Road')");
    Exec("INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company, Class, HouseStreet) "
         "VALUES ('C002', 'BLUE SHIELD HEALTH PLAN', 'Q', '8 Insurance Plaza')");

    // The discount types that Load lists: one, so that the list is filled.
    db::standin::InstallProcedure(*Db(), QStringLiteral("BILLING"), QStringLiteral("Cashier_LoadDiscount"), false,
                                  QStringLiteral("SELECT 'SC' AS RevenueID, 'SENIOR CITIZEN' AS ItemName"));

    InstallHospitalLookups();

    EntryHooks::Reset();
    EntryHooks &hooks = EntryHooks::Instance();
    RegisterPayorEntry(hooks);
    // The setters run after RegisterPayorEntry, so the scripted slices are the ones the payor code
    // calls.
    hooks.SetLineLookups(lineLookups);
    hooks.SetSave(save);
    hooks.SetSlips(slips);
    hooks.SetTotals(totals);
}

void PayorTest::TearDown()
{
    // Resetting the hooks drops the shared slices so they do not outlive this test.
    EntryHooks::Reset();
    WorkstationTest::TearDown();
}

std::unique_ptr<frmReceiptEntry> PayorTest::Open(EntryWindowKind kind)
{
    return OpenEntryWindow(kind);
}

void PayorTest::Choose(frmReceiptEntry &window, const QString &paymentCode)
{
    const int index = window.cboPaymentCode->findText(paymentCode);
    // A missing entry fails the test and returns from Choose before any index is set.
    ASSERT_GE(index, 0) << qPrintable(paymentCode);
    // setCurrentIndex with the index already current emits no change signal, so the Click handler
    // is called directly to run the payment code's handling again.
    if (window.cboPaymentCode->currentIndex() == index)
        payor::cboPaymentCode_Click(window); // choosing the entry again runs its handling again
    else
        window.cboPaymentCode->setCurrentIndex(index);
}

void PayorTest::Leave(QWidget *box)
{
    // The box must hold the focus first, so that the Tab moves it out and the box's Validate runs.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
}
