/*
 * Picks a patient through the workstation's shared lookup object and builds the name strings the
 * windows show. SelectPatient writes picked only on success; when no lookup is set up, or the
 * listing returns false, picked is left unchanged.
 */
#include "memos/modMemoPatients.h"

#include "main/WorkstationState.h"

#include <memory>

bool SelectPatient(const QString &criterion, PatientKind kind, PickedPatient &picked)
{
    const std::shared_ptr<clsSivarro> lookup = WorkstationState::Instance().PatientLookup;
    const int listing = kind == PatientKind::Inpatient ? 104 : 105;
    if (!lookup || !lookup->PatientListing(criterion, listing))
        return false;
    picked.Data = kind == PatientKind::Inpatient ? lookup->Inpatient() : lookup->Outpatient();
    picked.Name = PatientDisplayName(picked.Data);
    return true;
}

QString PatientDisplayName(const clsSivarro::PatientData &patient)
{
    return patient.LastName + QStringLiteral(", ") + patient.FirstName + QLatin1Char(' ') + patient.MiddleName;
}

QString PatientShortName(const clsSivarro::PatientData &patient)
{
    return patient.LastName + QStringLiteral(", ") + patient.FirstName;
}
