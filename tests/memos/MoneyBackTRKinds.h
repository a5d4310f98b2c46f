#pragma once

// A walk-in's temporary receipt of 400.00 for the cash assessment AS0000101, and an OR for AS0000103 of 1,800.00
// that applies it through the "TR #" panel (1,400.00 more in cash).

#include "entry/save/ReceiptKinds.h"

namespace moneyback {

// The temporary receipt the next OR entered applies ("TR #" panel).
inline QString g_applied;

// The temporary receipt listed in the "TR #" panel, the panel then left empty.
inline void ApplyTR(frmReceiptEntry &window)
{
    for (const QString &typed : {g_applied, QString()})
        receiptkinds::Type(window.txtSearch, typed);
    EXPECT_EQ(window.Engine().grdTR.TextMatrix(0, AppliedTRCol::RefNum), g_applied);
}

inline const receiptkinds::ReceiptKind kTR{
    "a walk-in's cash assessment on a temporary receipt",
    receiptkinds::Kind::Temporary,
    "DEMO",
    0,
    0,
    [](frmReceiptEntry &w) { receiptkinds::LoadedSlip(w, QStringLiteral("AS0000101")); },
    "400.00",
    "",
    "",
    "400.00 0.00 400.00"};
inline const receiptkinds::ReceiptKind kOR{"a cash assessment paid with the temporary receipt",
                                           receiptkinds::Kind::Standard,
                                           "DEMO",
                                           0,
                                           0,
                                           [](frmReceiptEntry &w) {
                                               receiptkinds::LoadedSlip(w, QStringLiteral("AS0000103"));
                                               ApplyTR(w);
                                           },
                                           "1,800.00",
                                           "",
                                           "",
                                           "1800.00 0.00 1800.00"};

} // namespace moneyback
