#pragma once

#include <QDate>
#include <QString>

namespace db {
class Recordset;
}

// The credit-card report's batch look-up in BILLING..tbCashCardBatch: Validate takes the typed batch code
// exactly; otherwise, with batches on file, the cashier chooses in frmSearchBatch ("Credit Card Report Batch"),
// which lists every batch, newest report date first, whatever was typed; with none on file it says "Item does
// not exists.". A failed or cancelled look-up leaves the properties as they were.
class clsCardBatch
{
public:
    // True when a batch was found or chosen. After a choice in the dialog, Batch (the caller's variable) holds
    // the chosen batch code; otherwise it is left as it was.
    bool Validate(QString &Batch);

    QDate ReportDate; // the row's; a null ReportDate gives a null date
    QString Batch;    // the row's; empty when null

private:
    // 0 the dialog's list, 1 the exact look-up, 2 the count of every batch; any other mode the empty text.
    static QString BuildLookupQuery(int mode, const QString &batch);
};
