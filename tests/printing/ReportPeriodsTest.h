/*
 * Sets up a printing workstation for the report dialog tests and gives them helpers that work on
 * dialogs through object names. SetUp first runs the PrintingTest setup, then writes log-in values
 * into the WorkstationState singleton and adds shift and employee rows through Insert. Tests can
 * change the client code or add rows before calling the code under test. Run shows a dialog while
 * a script acts as the user. Find, Click and the encoder helpers then reach controls by object
 * name, so those names must match the dialogs' own.
 */
#pragma once

#include "PrintingTest.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/ModalScript.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

// The printing workstation with the report dialogs' surroundings: the log-in's collector name, collection date,
// shift and server date, three shifts (the third across midnight), and employees on file as collectors (C001,
// the cashier, in department 47; S002 in "00") and one who is not (N003, department 12).
class ReportPeriodsTest : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        // Stops if the base setup failed, so no state is written on top of it.
        if (HasFatalFailure())
            return;
        WorkstationState &ws = WorkstationState::Instance();
        ws.ReceiptSeries.CollectorName = QStringLiteral("Log-in Collector");
        ws.ReceiptSeries.CollectionDate = QDate(2024, 3, 15);
        // The log-in's shift "2" is the second entry, index 1, in the shift list.
        ws.ReceiptSeries.CurrentShift = QStringLiteral("2");
        ws.ServerDate = QStringLiteral("3/31/2024 11:59:00 PM");
        AddShift(QStringLiteral("1"), 6, 14, QStringLiteral("AM Shift"));
        AddShift(QStringLiteral("2"), 14, 22, QStringLiteral("PM Shift"));
        // An end hour of 6 after a begin hour of 22 makes this shift run past midnight, which the
        // KPV splitting depends on.
        AddShift(QStringLiteral("3"), 22, 6, QStringLiteral("Night Shift"));
        // S002 in department "00" counts as a collector and N003 in department 12 does not; the
        // collector tests rely on both rows.
        AddEmployee(QStringLiteral("S002"), QStringLiteral("00"), QStringLiteral("SANTOS"), QStringLiteral("PEDRO"));
        AddEmployee(QStringLiteral("N003"), QStringLiteral("12"), QStringLiteral("NERI"), QStringLiteral("LINA"));
    }

    // Writes one row to BILLING..tbCashShift with whole-hour begin and end values; tests call it
    // after SetUp to add shifts after the three set up here.
    void AddShift(const QString &num, int begin, int end, const QString &sched)
    {
        Insert(QStringLiteral("BILLING..tbCashShift"), {{QStringLiteral("ShiftNum"), num},
                                                        {QStringLiteral("BeginHour"), begin},
                                                        {QStringLiteral("EndHour"), end},
                                                        {QStringLiteral("ShiftSched"), sched}});
    }

    // The id fills both EmployeeID and UserID, and the middle name is left empty.
    void AddEmployee(const QString &id, const QString &dept, const QString &last, const QString &first)
    {
        Insert(QStringLiteral("PASSWORD..tbPasswordMain"), {{QStringLiteral("EmployeeID"), id},
                                                            {QStringLiteral("UserID"), id},
                                                            {QStringLiteral("LastName"), last},
                                                            {QStringLiteral("FirstName"), first},
                                                            {QStringLiteral("MiddleName"), QString()},
                                                            {QStringLiteral("departmentid"), dept}});
    }

    // Tests call this to pick client-specific behaviour; it only changes the singleton's setting.
    static void SetClient(const QString &client) { WorkstationState::Instance().SiteSettings.ClientCode = client; }

    // Shows the dialog through its own Show, the script acting as the user while it is open.
    template <typename Dialog>
    static void Run(Dialog &dialog, const std::function<void(Dialog &)> &user)
    {
        // The script is registered before Show so it is in place when the dialog's modal loop
        // starts. It matches on objectName, and the cast is valid because the shown dialog is this
        // same object.
        ui::ModalScript modals;
        modals.On(dialog.objectName(), [&user](QDialog &shown) { user(static_cast<Dialog &>(shown)); });
        dialog.Show();
    }

    // A missing control records a non-fatal failure naming it, and null is still returned to the
    // caller.
    template <typename Control = QWidget>
    static Control *Find(QWidget &window, const QString &name)
    {
        auto *control = window.findChild<Control *>(name);
        EXPECT_NE(control, nullptr) << qPrintable(name);
        return control;
    }
    // Accepts any QAbstractButton, so the same helper presses push buttons, check boxes and radio
    // buttons.
    static void Click(QWidget &window, const char *name)
    {
        Find<QAbstractButton>(window, QString::fromLatin1(name))->click();
    }
    static void View(QWidget &window) { Click(window, "cmdView"); }
    static void Cancel(QWidget &window) { Click(window, "cmdCancel"); }
    // Closes the window itself, like the title-bar box, rather than pressing cmdCancel.
    static void CloseBox(QDialog &window) { window.close(); }

    // Types a code into the encoder box and leaves it as Tab does; true when the focus moved on.
    static bool LeaveEncoderBox(QWidget &window, const QString &code)
    {
        auto *box = Find<QLineEdit>(window, QStringLiteral("txtCollectorID"));
        // Focus is placed in the box first so the Tab leaves from it. If the dialog refuses the
        // code and keeps focus there, the helper returns false.
        box->setFocus();
        box->setText(code);
        ui::SendTab();
        return QApplication::focusWidget() != box;
    }
    static QString EncoderName(QWidget &window)
    {
        return Find<QLineEdit>(window, QStringLiteral("txtCollectorName"))->text();
    }

    // Reads the combo's item texts in their order, for comparing a whole list at once.
    static QStringList Entries(QComboBox *list)
    {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        return entries;
    }
};
