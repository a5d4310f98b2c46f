/*
 * Looks up revenue codes and, through the shared clsPondrel object held by WorkstationState, lets
 * the cashier pick an examination, an other-section item or a doctor. SearchExams maps the
 * upper-cased revenue code to a search kind through ExamKinds and runs SearchListing. It then
 * reads the code, description and class rate from the record that ExamRecord selects.
 * ValidateExams wraps SearchExams with one retry on a no-current-record error. LoadRevenueInfo
 * reads the revenue master on the current user's connection, separately from the picker.
 */
#include "lookups/clsRevenue.h"

#include "hospital/clsPondrel.h"
#include "lookups/modLookup.h"
#include "main/Module1.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Format.h"
#include "platform/ui/Failures.h"

namespace {

// The search kinds of the examinations, in the order the revenue code is compared with them.
struct ExamKind
{
    const char *revenueCode;
    int kind;
};
// Matching is exact after upper-casing. So "hs" finds kind 17, but " HS" with a leading space
// falls to the other-section kind 21.
constexpr ExamKind ExamKinds[] = {
    {"HS", 17}, {"LB", 18}, {"PT", 23}, {"US", 27}, {"XR", 29}, {"CT", 14}, {"NU", 20}, {"PA", 25}, {"AU", 12},
};
constexpr int OtherSectionKind = 21;
constexpr int DoctorKind = 1;

// The record a kind fills, with its description.
struct FoundExam
{
    const clsPondrel::RatedData &record;
    QString description;
};

// Each kind must pair its record with that record's own description field. Any kind not listed,
// including 21, reads the other-revenue record.
FoundExam ExamRecord(const clsPondrel &lookup, int kind)
{
    switch (kind) {
    case 17: return {lookup.HSExamRecord(), lookup.HSExamRecord().hsexam};
    case 18: return {lookup.LABExamRecord(), lookup.LABExamRecord().LABEXAM};
    case 23: return {lookup.PTExamRecord(), lookup.PTExamRecord().PTExam};
    case 27: return {lookup.UltraSoundRecord(), lookup.UltraSoundRecord().ultraExam};
    case 29: return {lookup.XRayExamRecord(), lookup.XRayExamRecord().XRayExam};
    case 14: return {lookup.CTExamRecord(), lookup.CTExamRecord().CTExam};
    case 20: return {lookup.NuclearExamRecord(), lookup.NuclearExamRecord().NuclearExam};
    case 25: return {lookup.RTSExamRecord(), lookup.RTSExamRecord().RTSExam};
    case 12: return {lookup.AudioExamRecord(), lookup.AudioExamRecord().AudExam};
    default: return {lookup.OtherRevenueRecord(), lookup.OtherRevenueRecord().OtherRevenue};
    }
}

clsPondrel &CodeLookup()
{
    // Throws error 91 when the workstation holds no code-lookup object, so every picker path fails
    // before SearchListing runs.
    const std::shared_ptr<clsPondrel> &lookup = WorkstationState::Instance().CodeLookup;
    if (!lookup)
        throw db::DbError(91, QStringLiteral("Norvane.Lookups"),
                          QStringLiteral("Object variable or With block variable not set"));
    return *lookup;
}

// The rate to two decimals, as "#####.00" writes it and the number reads back.
double TwoDecimals(double rate)
{
    return ToDouble(text::Format(rate, QStringLiteral("#####.00")));
}

// The record's rate for the room class; false for a class other than "A" to "E".
bool RateOfClass(const clsPondrel::RatedData &record, const QString &roomClass, double *rate)
{
    // The class must match exactly, so "a" or "A " returns false and the caller keeps its previous
    // rate.
    if (roomClass == QLatin1String("A"))
        *rate = record.RateA;
    else if (roomClass == QLatin1String("B"))
        *rate = record.RateB;
    else if (roomClass == QLatin1String("C"))
        *rate = record.RateC;
    else if (roomClass == QLatin1String("D"))
        *rate = record.RateD;
    else if (roomClass == QLatin1String("E"))
        *rate = record.RateE;
    else
        return false;
    return true;
}

} // namespace

double clsRevenue::Rate() const
{
    return TwoDecimals(m_rate);
}

bool clsRevenue::LoadRevenueInfo(const QString &RevenueID)
{
    db::Recordset rows = CurrentUserLookupConnection().OpenRecordset(
        QStringLiteral("Select * from Build_File..tbCoRevenueCode where RevenueID = ") + db::SqlQuote(RevenueID));
    // On a miss the three fields are cleared, unlike the picker results, which keep their old
    // values.
    const bool found = rows.RecordCount() > 0;
    if (found) {
        rows.MoveFirst();
        m_withItems = rows.Text(QStringLiteral("RWith"));
        m_drcr = rows.Text(QStringLiteral("DRCR"));
        m_locationID = rows.Text(QStringLiteral("LocationID"));
    } else {
        m_withItems.clear();
        m_drcr.clear();
        m_locationID.clear();
    }
    rows.Close();
    return found;
}

bool clsRevenue::ValidateDoctor(const QString &strCriteria)
{
    clsPondrel &lookup = CodeLookup();
    lookup.SearchMode = true;
    if (!lookup.SearchListing(DoctorKind, strCriteria))
        return false;
    const clsPondrel::DoctorData &doctor = lookup.DoctorRecord();
    m_code = doctor.ResultCode;
    m_exam = QStringLiteral("DR. ") + doctor.LastName + QStringLiteral(", ") + doctor.FirstName;
    m_canEdit = true;
    return true;
}

bool clsRevenue::ValidateExams(const QString &strRevenueID, QString &strCriteria, const QString &strRoomClassID)
{
    // Cleared once before any attempt, so a search that finds nothing returns false through
    // SearchExams' return of m_found.
    m_found = false;
    bool retried = false;
    // The loop runs at most twice; the retried flag keeps a second no-current-record error from
    // looping again.
    for (;;) {
        try {
            return SearchExams(strRevenueID, strCriteria, strRoomClassID);
        } catch (const db::DbError &error) {
            // A look-up that ran out of rows is tried once more from an empty search text.
            if (error.Number == db::DbError::NoCurrentRecord && !retried) {
                // strCriteria is taken by reference, so the caller sees its search text emptied
                // after a retry.
                strCriteria.clear();
                retried = true;
                continue;
            }
            ui::ShowFailure(error);
            return false;
        }
    }
}

bool clsRevenue::SearchExams(const QString &strRevenueID, const QString &strCriteria, const QString &strRoomClassID)
{
    clsPondrel &lookup = CodeLookup();
    lookup.SearchMode = true;

    const QString revenue = strRevenueID.toUpper();
    // Starts as the other-section kind; only a match in ExamKinds replaces it.
    int kind = OtherSectionKind;
    for (const ExamKind &exam : ExamKinds) {
        if (revenue == QLatin1String(exam.revenueCode)) {
            kind = exam.kind;
            break;
        }
    }
    // Only other-section searches set OtherSectionID, and they pass the revenue code as given, not
    // upper-cased.
    if (kind == OtherSectionKind)
        lookup.OtherSectionID = strRevenueID;

    if (!lookup.SearchListing(kind, strCriteria))
        return m_found;
    m_found = true;

    const FoundExam found = ExamRecord(lookup, kind);
    m_code = found.record.ResultCode;
    m_exam = found.description;
    double rate = 0;
    // The rate is set only for classes A to E. For any other class, m_rate keeps the previous
    // search's value, and that old value then decides CanEdit on the next line.
    if (RateOfClass(found.record, strRoomClassID, &rate))
        m_rate = TwoDecimals(rate);
    // Other-section items are always editable. An examination is editable only when the stored
    // rate is exactly 0, for example a class-C record whose RateC is 0.
    m_canEdit = kind == OtherSectionKind ? true : m_rate == 0;
    return true;
}
