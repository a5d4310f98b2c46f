#pragma once

#include "common/Find.h"
#include "fixtures/SqlTrace.h"
#include "fixtures/WorkstationTest.h"
#include "hospital/clsPondrel.h"
#include "main/WorkstationState.h"
#include "platform/ui/Grid.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

// The workstation of WorkstationTest as the start-up leaves it: employee CASHIER1 logged in, the code look-up
// component set up, the hospital named "NORVANE TEST HOSPITAL". Every command text sent from the end of SetUp
// on is kept (Trace).
class LookupsTest : public WorkstationTest
{
protected:
    void SetUp() override
    {
        WorkstationTest::SetUp();
        LogIn(QStringLiteral("CASHIER1"), QStringLiteral("cashier1"));
        if (HasFatalFailure())
            return;

        WorkstationState &ws = WorkstationState::Instance();
        ws.CollectorID = QStringLiteral("CASHIER1");
        ws.SiteSettings.HospitalName = QStringLiteral("NORVANE TEST HOSPITAL");
        auto lookup = std::make_shared<clsPondrel>();
        lookup->CompanyName = ws.SiteSettings.HospitalName;
        lookup->SearchMode = true;
        lookup->Initialize_Classes();
        lookup->Connection = ws.DBConnection;
        ws.CodeLookup = lookup;

        ASSERT_TRUE(m_trace.Start());
    }

    void TearDown() override
    {
        SqlTrace::Stop();
        WorkstationTest::TearDown();
    }

    // Forgets the command texts sent so far.
    void ClearTrace() const { m_trace.Clear(); }

    // The command texts sent since SetUp (or the last ClearTrace), in order.
    QStringList Trace() const { return m_trace.Lines(); }

    // The trace's texts that begin with the prefix (case-blind).
    QStringList TraceStartingWith(const QString &prefix) const
    {
        QStringList found;
        for (const QString &line : Trace()) {
            if (line.startsWith(prefix, Qt::CaseInsensitive))
                found << line;
        }
        return found;
    }

    // The controls of a search dialog.
    static QLineEdit *SearchBox(QDialog &dialog) { return Find<QLineEdit>(dialog, QStringLiteral("txtSearchStr")); }
    static ui::Grid *List(QDialog &dialog) { return Find<ui::Grid>(dialog, QStringLiteral("grdDispWindow")); }
    static QPushButton *SelectButton(QDialog &dialog) { return Find<QPushButton>(dialog, QStringLiteral("cmdSelect")); }
    static QPushButton *CancelButton(QDialog &dialog) { return Find<QPushButton>(dialog, QStringLiteral("cmdCancel")); }
    static QString LabelText(QDialog &dialog, const char *name) { return Find<QLabel>(dialog, name)->text(); }

private:
    SqlTrace m_trace;
};
