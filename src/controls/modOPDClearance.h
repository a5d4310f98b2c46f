#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

// The out-patients of the clearance slip, and the way the slip reaches the report runner.

// The out-patients found by a search text (a name or a hospital number), from
// "Billing..spCash_OPDClearancePatient '<text>'" on the shared connection: one list of texts per patient, in
// the procedure's column order (hospital number, name, admission date). The text enters the command through the
// quoting routine. A database error reaches the caller.
QList<QStringList> LoadOPDClearancePatients(const QString &searchText);

// The report runner as the clearance slip uses it: open a template with its values, then show it (group tree,
// caption, direct print, modal). The printing subsystem comes after this one, so the program's entry fills
// these in; unset, the slip does nothing. OpenReport reports its own failure and then gives false, and the
// slip is not shown.
struct ClearanceSlipRunner
{
    std::function<bool(const QString &database, const QString &path, const QVariantList &values)> OpenReport;
    std::function<void(bool showGroupTree, const QString &caption, bool directPrint, bool modal)> ShowReport;
};
ClearanceSlipRunner &OPDClearanceSlipRunner();

// The slip's five values: the patient's two texts (grid columns 2 and 3), "OPD", the cashier's name and the
// hospital's address.
QVariantList OPDClearanceSlipValues(const QString &column2, const QString &column3);
