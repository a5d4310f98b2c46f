#pragma once

#include "platform/db/Connection.h"

#include <QString>

// The hospital system's code look-up component (PondrelForm.clsPondrel): doctors, companies, the examinations
// of the ancillary departments and the items of other sections.
//
// Set up once: MTS_Server, CompanyName, SearchMode = true, Initialize_Classes, Connection. Then SearchListing
// with a kind and a criteria text answers whether a record of that kind was found or chosen; after a true
// answer the kind's record holds it (after a false one every record keeps what it held).
//
// With SearchMode true the criteria are searched: a code equal to them, or a single code or name beginning
// with them, is taken at once; otherwise the pick list opens pre-searched with them. With SearchMode false the
// criteria are looked up silently as a code, and only an equal code is found.
//
// Where the records come from:
//   kind 1    doctors                   BUILD_FILE..tbCoDoctor
//   kind 3    companies                 BUILD_FILE..tbCoCompany
//   kind 12.. examinations and items    BILLING..tbBillExamListing, the rows of one revenue code: AU 12, CT 14,
//             HS 17, LB 18, NU 20, PT 23, PA 25, US 27, XR 29, and for kind 21 the revenue code in OtherSectionID
class clsPondrel
{
public:
    struct DoctorData
    {
        QString ResultCode;
        QString LastName;
        QString FirstName;
    };

    struct CompanyData
    {
        QString ResultCode; // the company's account number
        QString CompanyName;
        QString Class;
        QString HouseStreet;
    };

    // The rates of an examination or item for the room classes A to E.
    struct RatedData
    {
        QString ResultCode;
        double RateA = 0;
        double RateB = 0;
        double RateC = 0;
        double RateD = 0;
        double RateE = 0;
    };
    struct AudioExamData : RatedData
    {
        QString AudExam;
    };
    struct CTExamData : RatedData
    {
        QString CTExam;
    };
    struct HSExamData : RatedData
    {
        QString hsexam;
    };
    struct LABExamData : RatedData
    {
        QString LABEXAM;
    };
    struct NuclearExamData : RatedData
    {
        QString NuclearExam;
    };
    struct OtherRevenueData : RatedData
    {
        QString OtherRevenue;
    };
    struct PTExamData : RatedData
    {
        QString PTExam;
    };
    struct RTSExamData : RatedData
    {
        QString RTSExam;
    };
    struct UltraSoundData : RatedData
    {
        QString ultraExam;
    };
    struct XRayExamData : RatedData
    {
        QString XRayExam;
    };

    // Set-up.
    QString MTS_Server;
    QString CompanyName;
    bool SearchMode = false;
    db::ConnectionPtr Connection;
    // Empties every record.
    void Initialize_Classes();

    // The revenue code whose items kind 21 lists.
    QString OtherSectionID;

    // True when a record of the kind was found or chosen for the criteria; false for a kind not listed above.
    // A database error reaches the caller as db::DbError.
    bool SearchListing(int kind, const QString &criteria);
    bool SearchListing(const QString &criteria, int kind) { return SearchListing(kind, criteria); }

    const DoctorData &DoctorRecord() const { return m_doctor; }
    const CompanyData &CompanyRecord() const { return m_company; }
    const AudioExamData &AudioExamRecord() const { return m_audio; }
    const CTExamData &CTExamRecord() const { return m_ct; }
    const HSExamData &HSExamRecord() const { return m_hs; }
    const LABExamData &LABExamRecord() const { return m_lab; }
    const NuclearExamData &NuclearExamRecord() const { return m_nuclear; }
    const OtherRevenueData &OtherRevenueRecord() const { return m_otherRevenue; }
    const PTExamData &PTExamRecord() const { return m_pt; }
    const RTSExamData &RTSExamRecord() const { return m_rts; }
    const UltraSoundData &UltraSoundRecord() const { return m_ultraSound; }
    const XRayExamData &XRayExamRecord() const { return m_xray; }

private:
    DoctorData m_doctor;
    CompanyData m_company;
    AudioExamData m_audio;
    CTExamData m_ct;
    HSExamData m_hs;
    LABExamData m_lab;
    NuclearExamData m_nuclear;
    OtherRevenueData m_otherRevenue;
    PTExamData m_pt;
    RTSExamData m_rts;
    UltraSoundData m_ultraSound;
    XRayExamData m_xray;
};
