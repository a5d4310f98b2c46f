#pragma once

#include <QString>

// True when the revenue code is exactly one of the nine ancillary departments whose examinations the code
// look-up component lists on their own: "XR", "LB", "US", "CT", "AU", "PT", "NU", "PA", "HS" (case-sensitive,
// not trimmed).
bool IsAncillaryRevenue(const QString &revenueCode);
