#pragma once

#include "platform/reports/Report.h"

#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <functional>
#include <memory>

// The report runner: the common road from a report template to a shown, printed or exported report. At any
// moment at most one report is current (WorkstationState's CurrentReport, empty when none is open): an opening
// sets it, a direct print, printing copies and the closing of a viewer window release it; callers that use it
// between opening and showing read it there.
//
// Calling order: OpenReport (or OpenReportWithParameters), then any number of SetSubreportParameters, then
// ShowReport or PrintReportCopies. The runner catches no errors: an error of the engine (reports::ReportError:
// a template missing or unreadable, a value a parameter cannot take, an export refused) or of the database
// (db::DbError) stops the operation where it occurs and reaches the caller; CurrentReport then holds what was
// opened before the error.
//
// The report's tables read their data through the workstation's connections: against the stand-in the shared
// connection (DBConnection); against the hospital's server a connection opened on the current user's server
// log-on for the table's database.

// Opens the template at strReportPath as CurrentReport, gives it the hospital's name and address as its two
// descriptive texts, moves every table to the database strDatabase (its location from the first dot on kept:
// BILLING.dbo.tbX becomes Billing.dbo.tbX) with the current user's server log-on, and gives parameter i the
// element i of values, for as many elements and fields as both have (date and date-and-time fields get the
// element converted to a date). For the clients WUNOL and GANP it then offers "Do you wish to export the
// report?" and on Yes exports the report to the Excel file "Cashier Report MMddyyyy.xls" in the current
// folder (LastExportFile of the workstation). Last, "Open Report: " + the path + ";" goes to the cashier's
// audit line under CollectorID.
void OpenReport(const QString &strDatabase, const QString &strReportPath, const QVariantList &values);

// The same without the export offer and without the audit remark (the receipt printer's road).
void OpenReportWithParameters(const QString &strDatabase, const QString &strReportPath, const QVariantList &values);

// Opens the named sub-report of CurrentReport, moves its tables to "Billing" with the current user's server
// log-on (whatever database the main report went to) and gives its parameters the values by position, without
// any date conversion. A report without a current report or without that sub-report is a ReportError.
void SetSubreportParameters(const QString &strSubreportName, const QVariantList &values);

// Direct print: prints CurrentReport once without a dialog and releases it; no window opens. Otherwise a new
// viewer window shows it: the modal frmReportViewervbModal when blnModal (the call returns when the user has
// closed it), else a child frmReportViewer of the main window (the call returns at once; several may be open).
void ShowReport(bool blnShowGroupTree, const QString &strCaption, bool blnDirectPrint, bool blnModal);

// Prints CurrentReport intCopies times without a dialog, then releases it (also for 0 copies, which print
// nothing). The first argument is accepted for the callers' sake and changes nothing.
void PrintReportCopies(bool blnPrint, qint16 intCopies);

// Moves a table of a report that the caller opened itself to "BILLING" (its location from the first dot on
// kept) and logs it on with the current user's server log-on.
void LogOnReportTable(reports::Table &table);

// Where the runner and the viewers send a report to print: by default the report's own PrintOut on the
// workstation's default printer (the printer menu selects no printer). A test puts a recorder here; an empty
// function restores the default.
using ReportPrintFunction = std::function<void(reports::Report &report, int copies)>;
void SetReportPrintFunction(ReportPrintFunction print);
// The function set last (empty for the default), for a recorder that passes each report on to it.
ReportPrintFunction CurrentReportPrintFunction();
void PrintReportOut(reports::Report &report, int copies);

// Watches the reports the runner shows in a viewer window (those it prints go to the print function): called with
// the report as the viewer will show it, just before the viewer opens. Nothing watches by default; a test puts a
// recorder here, and an empty function removes it.
using ReportShownFunction = std::function<void(const reports::Report &report)>;
void SetReportShownFunction(ReportShownFunction watch);
// The function set last (empty when nothing watches), for a recorder that passes each report on to it.
ReportShownFunction CurrentReportShownFunction();

// Points the report engine at the workstation's connections (see above). The runner does this itself at each
// opening and log-on; a window that reads a report it opened itself may call it first.
void UseWorkstationReportConnections();
