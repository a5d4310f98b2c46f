#pragma once

#include "platform/db/Connection.h"

#include <QList>
#include <QString>

// The company lists of the company viewer and of a patient's account choice. Both run on the connection given
// (the windows pass the current user's) and give the rows in the order the database returns them.

// One company account as the lists show it; Class is empty in a patient's list.
struct CompanyAccountRow
{
    QString AccountNum;
    QString Company;
    QString Class;
};

// "Billing..Cash_ViewCompany '<name>'": the name as typed, through the quoting routine.
QString BuildViewCompanyCommand(const QString &companyName);
// The companies for a name: the first 500 for an empty one. A database error reaches the caller.
QList<CompanyAccountRow> ViewCompany(const db::ConnectionPtr &connection, const QString &companyName);

// "Billing..Cashier_LoadPatientMultipleAccount '<ID number>'", through the quoting routine.
QString BuildLoadPatientMultipleAccountCommand(const QString &admissionNum);
// A patient's company accounts ("INDIVIDUAL" names the patient's own). A database error reaches the caller.
QList<CompanyAccountRow> LoadPatientMultipleAccount(const db::ConnectionPtr &connection, const QString &admissionNum);
