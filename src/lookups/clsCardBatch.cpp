/*
 * Resolves a typed batch code through LookupByProtocol, with frmSearchBatch as the dialog, and
 * copies the returned row's batch and report date. A Chosen callback records the code picked in
 * the dialog, so it can be written back into the caller's argument.
 */
#include "lookups/clsCardBatch.h"

#include "lookups/frmSearchBatch.h"
#include "lookups/modLookup.h"
#include "platform/db/SqlQuote.h"

QString clsCardBatch::BuildLookupQuery(int mode, const QString &batch)
{
    switch (mode) {
    case 0:
        return QStringLiteral(
            "select ReportDate [Description], Batch [Code] from BILLING..tbCashCardBatch order by ReportDate desc");
    case 1: return QStringLiteral("select * from BILLING..tbCashCardBatch where Batch = ") + db::SqlQuote(batch);
    case 2:
        // The list and the count cover every batch: the typed text filters nothing.
        return QStringLiteral("select Count(*) [RecCount] from BILLING..tbCashCardBatch");
    default: return QString();
    }
}

bool clsCardBatch::Validate(QString &Batch)
{
    QString chosen;
    bool wasChosen = false;
    LookupTexts texts{
        [](const QString &code) { return BuildLookupQuery(1, code); },
        [](const QString &text) { return BuildLookupQuery(2, text); },
        QStringLiteral("Credit Card Report Batch"),
        BuildLookupQuery(0, QString()),
    };
    texts.Dialog = &frmSearchBatch::Instance();
    texts.Chosen = [&](const QString &code) {
        chosen = code;
        wasChosen = true;
    };
    std::optional<db::Recordset> row = LookupByProtocol(texts, Batch);
    // This write-back comes before the row check, so a dialog choice reaches the caller even when
    // no row is returned.
    if (wasChosen)
        Batch = chosen;
    if (!row)
        return false;
    this->Batch = row->Text(QStringLiteral("Batch"));
    const QVariant date = row->Value(QStringLiteral("ReportDate"));
    // A non-null value is read as a date-time, and only its date part is kept.
    ReportDate = date.isNull() ? QDate() : date.toDateTime().date();
    row->Close();
    return true;
}
