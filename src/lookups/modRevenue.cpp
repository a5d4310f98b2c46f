/*
 * Tells whether a revenue code is one of the listed ancillary departments.
 */
#include "lookups/modRevenue.h"

#include <QStringList>

bool IsAncillaryRevenue(const QString &revenueCode)
{
    // Built once, on the first call, and then shared by every later call.
    static const QStringList ancillary = {
        QStringLiteral("XR"), QStringLiteral("LB"), QStringLiteral("US"), QStringLiteral("CT"), QStringLiteral("AU"),
        QStringLiteral("PT"), QStringLiteral("NU"), QStringLiteral("PA"), QStringLiteral("HS"),
    };
    return ancillary.contains(revenueCode, Qt::CaseSensitive);
}
