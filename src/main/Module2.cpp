/*
 * Reads a doctor's default withholding rate for the professional-fee dialog, turning any failure
 * into empty text.
 */
#include "main/Module2.h"

#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Format.h"

#include <exception>

QString GetDoctorDefaultWithheld(const QString &doctorCode)
{
    try {
        db::Recordset rs = SharedConnection().OpenRecordset(
            QStringLiteral("billing..spCash_GetDoctorsDefaultWithheld ") + db::SqlQuote(doctorCode));
        // No row, or a null Withheld, gives empty text. Only failures thrown as std::exception are
        // caught.
        if (rs.RecordCount() <= 0 || rs.IsNull(QStringLiteral("Withheld")))
            return {};
        return text::Format(rs.Text(QStringLiteral("Withheld")), QStringLiteral("###"));
    } catch (const std::exception &) {
        // The rate is a default the dialog offers; a failed look-up offers none.
        return {};
    }
}
