#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>

#include <functional>

// The doctors' fee reports by period: the parameter lists their windows hand to the report runner, and the one
// road from a template to the viewer that the windows share.

// What a doctors' fee window derives from its controls at View, all text.
struct DoctorsReportChoice
{
    QString StartDate; // "MM/dd/yyyy"
    QString EndDate;   // "MM/dd/yyyy"
    QString Encoder;   // the encoder's code, empty for all encoders
    QString Doctor;    // the doctor's code, empty for all doctors
    QString TaxFlag;   // "W" with tax, "O" without
};

// The lists, each built afresh. The dates go to the report as "mm/dd/yyyy" texts (month, day, year).
// Doctor's copy: start, end, encoder, hospital name and address, the current user's name in upper case.
QVariantList DoctorsCopyValues(const DoctorsReportChoice &choice);
// Payments per doctor: start, end, encoder, hospital name and address, the current user's name as stored, the
// tax flag, the doctor.
QVariantList PerDoctorsValues(const DoctorsReportChoice &choice);
// Per OR: start, end, encoder, hospital name and address, the tax flag.
QVariantList PerORValues(const DoctorsReportChoice &choice);
// The sub-reports of the payments per doctor: the first six values of PerDoctorsValues, two empty texts, the tax
// flag and, when withDoctor, the doctor.
QVariantList PerDoctorsSubreportValues(const DoctorsReportChoice &choice, bool withDoctor);

// One report to run: the template's file name under the report folder (with its leading backslash), its list,
// its sub-reports' lists in the order they are given, and how the viewer shows it.
struct DoctorsReportRun
{
    QString Template;
    QVariantList Values;
    QList<QPair<QString, QVariantList>> Subreports;
    bool ShowGroupTree = false;
    QString Caption;
};

// Opens the report through the runner ("Billing", ReportFolder + Template), gives the sub-reports their lists,
// calls unload (the window closes before the report shows) and shows the report in a viewer of the main window.
// A template that is missing or cannot be opened, or a failed query, is shown in a message with its text
// (critical icon) after unload, and nothing is shown. Gives true when the report was shown.
bool RunDoctorsReport(const DoctorsReportRun &run, const std::function<void()> &unload);
