/*
 * Builds the positional parameter lists for the doctors' fee reports from one DoctorsReportChoice,
 * and runs one report from template to viewer. Every list starts with the same five values from
 * FirstFive, and each report function appends its own tail. RunDoctorsReport opens the report and
 * shows it in two separate ui::Attempt steps, and the window is closed before either can show a
 * message.
 */
#include "printing/modDoctorsReports.h"

#include "hospital/clsCurrentUser.h"
#include "main/WorkstationState.h"
#include "platform/text/Format.h"
#include "platform/ui/LastResort.h"
#include "printing/modReportRunner.h"
#include <QScopeGuard>

namespace {

// The reports take their dates as "mm/dd/yyyy": month, day and year of the window's "MM/dd/yyyy" text.
QString ReportDate(const QString &date)
{
    return text::Format(date, QStringLiteral("mm/dd/yyyy"));
}

QVariantList FirstFive(const DoctorsReportChoice &choice)
{
    const WorkstationState &ws = WorkstationState::Instance();
    return {ReportDate(choice.StartDate), ReportDate(choice.EndDate), choice.Encoder, ws.SiteSettings.HospitalName,
            ws.SiteSettings.HospitalAddress};
}

QString UserName()
{
    const WorkstationState &ws = WorkstationState::Instance();
    // With no user logged in, the name is empty rather than a failure.
    return ws.CurrentUser ? ws.CurrentUser->EmployeeName() : QString();
}

} // namespace

QVariantList DoctorsCopyValues(const DoctorsReportChoice &choice)
{
    // Only this list upper-cases the name; the per-doctor lists pass it as stored.
    return FirstFive(choice) << UserName().toUpper();
}

QVariantList PerDoctorsValues(const DoctorsReportChoice &choice)
{
    return FirstFive(choice) << UserName() << choice.TaxFlag << choice.Doctor;
}

QVariantList PerORValues(const DoctorsReportChoice &choice)
{
    return FirstFive(choice) << choice.TaxFlag;
}

QVariantList PerDoctorsSubreportValues(const DoctorsReportChoice &choice, bool withDoctor)
{
    // The two empty texts fill positions seven and eight. The tax flag is therefore ninth and the
    // doctor, when added, tenth.
    QVariantList values = FirstFive(choice) << UserName() << QString() << QString() << choice.TaxFlag;
    if (withDoctor)
        values << choice.Doctor;
    return values;
}

bool RunDoctorsReport(const DoctorsReportRun &run, const std::function<void()> &unload)
{
    const QString path = WorkstationState::Instance().ReportFolder + run.Template;
    const bool opened = ui::Attempt([&] {
        // The window goes first, also when the report fails: its failure is shown once the window is gone.
        const auto unloadFirst = qScopeGuard(unload);
        OpenReport(QStringLiteral("Billing"), path, run.Values);
        // Sub-report lists are handed over only after OpenReport succeeds, in the order the run
        // lists them.
        for (const auto &[name, values] : run.Subreports)
            SetSubreportParameters(name, values);
    });
    // The && short-circuits: when the open fails, ShowReport is never tried and the result is
    // false.
    return opened && ui::Attempt([&] { ShowReport(run.ShowGroupTree, run.Caption, false, false); });
}
