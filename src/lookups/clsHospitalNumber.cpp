/*
 * Runs the out-patient look-up through LookupByProtocol, with one procedure call as both the exact
 * and the count text. It then copies HospNo and Patient Name from the chosen row.
 */
#include "lookups/clsHospitalNumber.h"

#include "lookups/modLookup.h"
#include "platform/db/SqlQuote.h"

bool clsHospitalNumber::Validate(const QString &strCode)
{
    // The same call serves both steps, so the procedure's rows decide the exact match and the
    // count alike.
    const auto search = [](const QString &text) -> QString {
        return QStringLiteral("billing..spCash_SearchHospitalNumber ") + db::SqlQuote(text);
    };
    const LookupTexts texts{
        search,
        search,
        QStringLiteral("Out-Patients"),
        QStringLiteral("billing..spCash_SearchHospitalNumber '##'"),
        LookupShape::SearchThenDialog,
    };
    std::optional<db::Recordset> row = LookupByProtocol(texts, strCode);
    if (!row)
        return false;
    m_code = row->Text(QStringLiteral("HospNo"));
    m_hospNo = m_code;
    m_patientName = row->Text(QStringLiteral("Patient Name"));
    row->Close();
    return true;
}
