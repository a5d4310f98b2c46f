/*
 * Looks up one record of a numbered kind and copies it into that kind's member record.
 * SearchListing maps the kind to a ListingDefinition and to a filler. It runs the lookup on
 * Connection, which returns a row as a map keyed by each field's second name, and the filler reads
 * the row back from that map. The exam kinds share one table filtered by revenue code and one
 * filler template; they differ only in which description member gets the text. Member records are
 * written only after a lookup returns a row.
 */
#include "hospital/clsPondrel.h"

#include "hospital/modListing.h"
#include "platform/db/SqlQuote.h"

#include <functional>

namespace {

// Each field triple is the column expression, the name the row map uses, then the column heading.
// The doctor ID is named ResultCode so the filler reads it under the same key as every other
// kind's code.
ListingDefinition DoctorListing()
{
    ListingDefinition listing;
    listing.Caption = QStringLiteral("Doctors");
    listing.Fields = {{QStringLiteral("DoctorID"), QStringLiteral("ResultCode"), QStringLiteral("Code")},
                      {QStringLiteral("LastName"), QStringLiteral("LastName"), QStringLiteral("Last Name")},
                      {QStringLiteral("FirstName"), QStringLiteral("FirstName"), QStringLiteral("First Name")},
                      {QStringLiteral("MiddleName"), QStringLiteral("MiddleName"), QStringLiteral("Middle Name")}};
    listing.From = QStringLiteral("BUILD_FILE..tbCoDoctor");
    listing.CodeExpression = QStringLiteral("DoctorID");
    listing.SearchExpressions = {QStringLiteral("DoctorID"), QStringLiteral("LastName"), QStringLiteral("FirstName")};
    listing.OrderBy = QStringLiteral("LastName, FirstName");
    return listing;
}

ListingDefinition CompanyListing()
{
    ListingDefinition listing;
    listing.Caption = QStringLiteral("Companies");
    // The account number plays the code's part here: it is named ResultCode in the row and is the
    // listing's CodeExpression.
    listing.Fields = {{QStringLiteral("AccountNum"), QStringLiteral("ResultCode"), QStringLiteral("Account No.")},
                      {QStringLiteral("Company"), QStringLiteral("CompanyName"), QStringLiteral("Company")},
                      {QStringLiteral("Class"), QStringLiteral("Class"), QStringLiteral("Class")},
                      {QStringLiteral("HouseStreet"), QStringLiteral("HouseStreet"), QStringLiteral("Address")}};
    listing.From = QStringLiteral("BUILD_FILE..tbCoCompany");
    listing.CodeExpression = QStringLiteral("AccountNum");
    listing.SearchExpressions = {QStringLiteral("AccountNum"), QStringLiteral("Company")};
    listing.OrderBy = QStringLiteral("Company");
    return listing;
}

// The examinations or items of one revenue code.
ListingDefinition ItemListing(const QString &caption, const QString &revenueCode)
{
    ListingDefinition listing;
    listing.Caption = caption;
    listing.Fields = {{QStringLiteral("ItemID"), QStringLiteral("ResultCode"), QStringLiteral("Code")},
                      {QStringLiteral("Description"), QStringLiteral("Description"), QStringLiteral("Description")},
                      {QStringLiteral("RateA"), QStringLiteral("RateA"), QStringLiteral("Rate A")},
                      {QStringLiteral("RateB"), QStringLiteral("RateB"), QStringLiteral("Rate B")},
                      {QStringLiteral("RateC"), QStringLiteral("RateC"), QStringLiteral("Rate C")},
                      {QStringLiteral("RateD"), QStringLiteral("RateD"), QStringLiteral("Rate D")},
                      {QStringLiteral("RateE"), QStringLiteral("RateE"), QStringLiteral("Rate E")}};
    listing.From = QStringLiteral("BILLING..tbBillExamListing");
    // The revenue code goes through db::SqlQuote so it enters the filter as a quoted SQL literal;
    // kind 29, for example, compares RevenueID with the quoted XR.
    listing.Filter = QStringLiteral("RevenueID = ") + db::SqlQuote(revenueCode);
    listing.CodeExpression = QStringLiteral("ItemID");
    listing.SearchExpressions = {QStringLiteral("ItemID"), QStringLiteral("Description")};
    listing.OrderBy = QStringLiteral("Description");
    return listing;
}

// Copies the parts every rated record shares: the code read under ResultCode and the five
// room-class rates read as numbers under RateA to RateE.
void FillRates(clsPondrel::RatedData &data, const QVariantMap &record)
{
    data.ResultCode = RecordText(record, QStringLiteral("ResultCode"));
    data.RateA = RecordNumber(record, QStringLiteral("RateA"));
    data.RateB = RecordNumber(record, QStringLiteral("RateB"));
    data.RateC = RecordNumber(record, QStringLiteral("RateC"));
    data.RateD = RecordNumber(record, QStringLiteral("RateD"));
    data.RateE = RecordNumber(record, QStringLiteral("RateE"));
}

// Fills one examination record: its rates and its description member.
template <typename Data>
std::function<void(const QVariantMap &)> ExamFiller(Data &data, QString Data::*description)
{
    // The lambda holds data by reference, so it must run while the target record lives;
    // SearchListing passes members of this and calls the filler before returning. The
    // pointer-to-member picks the description field: &CTExamData::CTExam sends the Description
    // column to m_ct.CTExam, while FillRates fills the shared rate fields.
    return [&data, description](const QVariantMap &record) {
        FillRates(data, record);
        data.*description = RecordText(record, QStringLiteral("Description"));
    };
}

} // namespace

// Resets every record to its default state: empty texts and zero rates.
void clsPondrel::Initialize_Classes()
{
    m_doctor = {};
    m_company = {};
    m_audio = {};
    m_ct = {};
    m_hs = {};
    m_lab = {};
    m_nuclear = {};
    m_otherRevenue = {};
    m_pt = {};
    m_rts = {};
    m_ultraSound = {};
    m_xray = {};
}

bool clsPondrel::SearchListing(int kind, const QString &criteria)
{
    // The kind chooses both the listing and the filler before anything touches the database, so a
    // kind without a case returns false at once, even with no connection.
    ListingDefinition listing;
    std::function<void(const QVariantMap &)> fill;
    switch (kind) {
    case 1:
        listing = DoctorListing();
        fill = [this](const QVariantMap &record) {
            m_doctor.ResultCode = RecordText(record, QStringLiteral("ResultCode"));
            m_doctor.LastName = RecordText(record, QStringLiteral("LastName"));
            m_doctor.FirstName = RecordText(record, QStringLiteral("FirstName"));
        };
        break;
    case 3:
        listing = CompanyListing();
        fill = [this](const QVariantMap &record) {
            m_company.ResultCode = RecordText(record, QStringLiteral("ResultCode"));
            m_company.CompanyName = RecordText(record, QStringLiteral("CompanyName"));
            m_company.Class = RecordText(record, QStringLiteral("Class"));
            m_company.HouseStreet = RecordText(record, QStringLiteral("HouseStreet"));
        };
        break;
    case 12:
        listing = ItemListing(QStringLiteral("Audiometry Examinations"), QStringLiteral("AU"));
        fill = ExamFiller(m_audio, &AudioExamData::AudExam);
        break;
    case 14:
        listing = ItemListing(QStringLiteral("CT Scan Examinations"), QStringLiteral("CT"));
        fill = ExamFiller(m_ct, &CTExamData::CTExam);
        break;
    case 17:
        listing = ItemListing(QStringLiteral("Heart Station Examinations"), QStringLiteral("HS"));
        fill = ExamFiller(m_hs, &HSExamData::hsexam);
        break;
    case 18:
        listing = ItemListing(QStringLiteral("Laboratory Examinations"), QStringLiteral("LB"));
        fill = ExamFiller(m_lab, &LABExamData::LABEXAM);
        break;
    case 20:
        listing = ItemListing(QStringLiteral("Nuclear Medicine Examinations"), QStringLiteral("NU"));
        fill = ExamFiller(m_nuclear, &NuclearExamData::NuclearExam);
        break;
    case 21:
        // Kind 21 reads OtherSectionID when the search runs, so it must be set before the call;
        // every other exam kind uses a fixed revenue code.
        listing = ItemListing(QStringLiteral("Other Section Items"), OtherSectionID);
        fill = ExamFiller(m_otherRevenue, &OtherRevenueData::OtherRevenue);
        break;
    case 23:
        listing = ItemListing(QStringLiteral("Physical Therapy Examinations"), QStringLiteral("PT"));
        fill = ExamFiller(m_pt, &PTExamData::PTExam);
        break;
    case 25:
        listing = ItemListing(QStringLiteral("Radiotherapy Examinations"), QStringLiteral("PA"));
        fill = ExamFiller(m_rts, &RTSExamData::RTSExam);
        break;
    case 27:
        listing = ItemListing(QStringLiteral("Ultrasound Examinations"), QStringLiteral("US"));
        fill = ExamFiller(m_ultraSound, &UltraSoundData::ultraExam);
        break;
    case 29:
        listing = ItemListing(QStringLiteral("X-Ray Examinations"), QStringLiteral("XR"));
        fill = ExamFiller(m_xray, &XRayExamData::XRayExam);
        break;
    default: return false;
    }
    // A missing connection answers false and leaves every record as it was.
    if (!Connection)
        return false;

    std::optional<QVariantMap> record;
    // SearchMode picks the lookup: FindListingRecord with the criteria when it is true,
    // FindListingCode otherwise. An empty optional from either one means no row.
    if (SearchMode) {
        record = FindListingRecord(Connection, listing, criteria);
    } else {
        record = FindListingCode(Connection, listing, criteria);
    }
    if (!record)
        return false;
    // The filler writes only here, after a row exists, so a false answer keeps every record
    // unchanged. A fill overwrites only the fields it names.
    fill(*record);
    return true;
}
