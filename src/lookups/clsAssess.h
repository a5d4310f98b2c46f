#pragma once

#include <QString>

// The picker of a patient's pending cash assessments and of a patient's professional-fee charges, through the
// search dialog frmAssess. It counts the candidates first and says so when there are none.
class clsAssess
{
public:
    // Out: the chosen assessment or charge number; emptied when either picker starts.
    QString ResultCode;
    // In: the name text that the count and the list filter by.
    QString PatientName;
    // Out: the chosen professional fee's revenue code; set only by ShowPFForm.
    QString RevenueCode;
    // In: the account number that the professional-fee queries are limited to.
    QString AccountNum;

    // The pending assessments for PatientName (billing..spCash_SearchAssess): "No more pending assessments."
    // when there are none; otherwise the dialog "Assessment Entries". True when one was chosen.
    bool ShowForm();
    // The professional-fee charges for PatientName and AccountNum (billing..spCash_SearchProfCharges): "No
    // professional fees found." when there are none; otherwise the dialog "List of Professional Fees". True
    // when one was chosen, with its RevenueCode.
    bool ShowPFForm();

    static QString NoPendingAssessmentsMessage();
    static QString NoProfessionalFeesMessage();
};
