#pragma once

#include <QString>

class frmReceiptEntry;
struct ReceiptSeriesRecord;
struct SiteSettingsRecord;
enum class EntryWindowKind;

// The receipt-number box, the receipt-type and total boxes of a receipt-entry window: the number proposed on
// entering an empty box, the rewrite and checks of a typed number, the receipt-type options, the total box's
// check, the applied-TR total and the focus colour of the display boxes.
namespace entry {

// The receipt series of a window's number box: a number is Prefix, the counter written with Format, and Suffix.
// Counter points into the log-in's series, which every window shares.
struct NumberSeries
{
    QString Prefix;
    double *Counter = nullptr;
    QString Format;
    QString Suffix;

    // Prefix, counter and suffix.
    QString Number() const;
};

// Which receipt-type option is chosen in the OR windows.
enum class ReceiptType { NonVat, Vat, Varmina };

// The receipt-type option chosen in the window (NonVat when none is, as in the manual-OR and temporary windows).
ReceiptType ChosenType(const frmReceiptEntry &window);

// The series in force: the manual-OR and PR series of their windows; in the OR windows the VAT series while
// the site keeps separate VAT receipts and Vat is chosen, the second series while Varmina is chosen, else the
// plain OR series.
NumberSeries SeriesInForce(EntryWindowKind kind, const SiteSettingsRecord &site, ReceiptSeriesRecord &series,
                           ReceiptType type);

// A typed number rewritten into the form of its series: the text before the prefix dropped, the prefix put in
// front when missing, the suffix's length cut from the end; a middle part of digits sets the counter and gives
// the series' number, any other middle part stands as it is. Valid is false when the text is shorter than the
// prefix and the suffix together: nothing is cut and the counter keeps its value.
struct NumberRewrite
{
    bool Valid = true;
    QString Text;
};
NumberRewrite RewriteReceiptNumber(const QString &working, NumberSeries &series);

// A typed receipt number looked up among the issued receipts: Free when it is not on file; Used after saying
// "<number> was already used."; Failed after saying the database's error.
enum class NumberLookup { Free, Used, Failed };
NumberLookup CheckReceiptNumberFree(const QString &number);

// The window's handlers.
void txtRefNum_GotFocus(frmReceiptEntry &window);
void txtRefNum_Validate(frmReceiptEntry &window, bool &cancel);
void ReceiptType_Click(frmReceiptEntry &window);
void txtTotalAmount_Validate(frmReceiptEntry &window, bool &cancel);
void txtTRAmount_Change(frmReceiptEntry &window);

// Attaches the handlers above and the display boxes' focus colours to the window.
void InstallReceiptNumberHandlers(frmReceiptEntry &window);

} // namespace entry
