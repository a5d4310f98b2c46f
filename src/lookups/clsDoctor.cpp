/*
 * Builds and runs the doctor look-up texts on Build_File..tbCoDoctor. Validate passes the ID,
 * count and list texts to LookupByProtocol and copies DoctorID, DoctorName and DoctorCode from the
 * row it returns. Search runs the DoctorCode query itself on LookupConnection. Every text that
 * returns rows starts from DoctorColumns, so each path yields the same three columns.
 */
#include "lookups/clsDoctor.h"

#include "lookups/modLookup.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"

namespace {

// Each name part goes through isnull. A doctor with no middle name therefore reads "LAST, FIRST "
// with a trailing space, and a null first name still leaves the ", " in place.
const QString DoctorColumns =
    QStringLiteral("select isnull(LastName,'') + ', ' + isnull(FirstName,'') + ' ' + isnull(Middlename,'') as "
                   "DoctorName, isnull(DoctorID,'') as DoctorID, isnull(DoctorCode,'') as DoctorCode");

} // namespace

QString clsDoctor::BuildLookupQuery(int mode, const QString &text)
{
    switch (mode) {
    case 0:
        // Only LastName is matched, so a typed first name lists nothing.
        return DoctorColumns + QStringLiteral(" ") +
               QStringLiteral(" from Build_File..tbCoDoctor where LastName like '") + db::SqlEscape(text) +
               QStringLiteral("%' order by Department");
    case 1:
        // The name is built here as in the list, so that the row found by its ID has a DoctorName too.
        return DoctorColumns + QStringLiteral(" from Build_File..tbCoDoctor where DoctorID = ") + db::SqlQuote(text);
    case 2:
        // Uses the same LastName condition as the list, so for a given text the count and the
        // dialog's rows agree.
        return QStringLiteral("select Count(*) RecCount from Build_File..tbCoDoctor where LastName like '") +
               db::SqlEscape(text) + QStringLiteral("%'");
    case 3:
        return DoctorColumns + QStringLiteral(" from Build_File..tbCoDoctor where DoctorCode = ") + db::SqlQuote(text) +
               QStringLiteral(" and isnull(doctorcode,'') <> ''");
    default: return QString();
    }
}

bool clsDoctor::Validate(const QString &criteria)
{
    const LookupTexts texts{
        [](const QString &text) { return BuildLookupQuery(1, text); },
        [](const QString &text) { return BuildLookupQuery(2, text); },
        QStringLiteral("DOCTORS"),
        BuildLookupQuery(0, QStringLiteral("##")),
    };
    std::optional<db::Recordset> row = LookupByProtocol(texts, criteria);
    if (!row)
        return false;
    // Code takes DoctorID here, not DoctorCode, which goes to its own field.
    Code = row->Text(QStringLiteral("DoctorID"));
    Description = row->Text(QStringLiteral("DoctorName"));
    DoctorCode = row->Text(QStringLiteral("DoctorCode"));
    row->Close();
    return true;
}

void clsDoctor::Search(const QString &doctorCode)
{
    db::Recordset rows = LookupConnection().OpenRecordset(BuildLookupQuery(3, doctorCode));
    // Found is rewritten on every call. A miss clears an earlier hit, while Code, Description and
    // DoctorCode keep the earlier doctor.
    Found = rows.RecordCount() > 0;
    if (Found) {
        rows.MoveFirst();
        Code = rows.Text(QStringLiteral("DoctorID"));
        Description = rows.Text(QStringLiteral("DoctorName"));
        DoctorCode = rows.Text(QStringLiteral("DoctorCode"));
    }
    rows.Close();
}
