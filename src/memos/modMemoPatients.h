#pragma once

#include "hospital/clsSivarro.h"

#include <QString>

// The patient pickers of the memo, refund and deposit windows: one road for in-patients and out-patients, the
// criterion being what the ID box holds. A window keeps what it needs of the person picked (the ID number, the
// name as "Last, First Middle").
enum class PatientKind {
    Inpatient,
    Outpatient,
};

struct PickedPatient
{
    clsSivarro::PatientData Data;
    QString Name; // "Last, First Middle"
};

// True when a person of the kind was found or chosen through the workstation's patient listing; false when
// nothing was chosen or no listing is set up. A database error reaches the caller as db::DbError.
bool SelectPatient(const QString &criterion, PatientKind kind, PickedPatient &picked);

// "Last, First Middle", as the memo windows show a patient's name.
QString PatientDisplayName(const clsSivarro::PatientData &patient);
// "Last, First", as the deposit-request and refund-transfer windows show it.
QString PatientShortName(const clsSivarro::PatientData &patient);
