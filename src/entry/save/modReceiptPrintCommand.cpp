/*
 * Builds and runs the spCash_ReceiptPrint call for a receipt's grid lines. Lines with zero gross
 * are skipped. The net of every other line goes to professional fees when its transaction code is
 * FP, or to hospital otherwise, and the first ten such lines supply the printed descriptions and
 * amounts. The arguments are positional: user code, reference, the two texts, the admission line,
 * the three totals, ten descriptions, ten amounts, bank, cheque number and user name.
 * ExecuteReceiptPrint runs the built command and throws the connection's first error.
 */
#include "entry/save/modReceiptPrintCommand.h"

#include "entry/window/ReceiptToSave.h"
#include "hospital/clsCurrentUser.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Currency.h"
#include "platform/text/Format.h"

#include <QStringList>

namespace {

namespace L = ReceiptLineCol;
using text::Currency;

// The procedure takes exactly this many description and amount slots.
constexpr int kPrintedLines = 10;

QString Amount(Currency value)
{
    return text::Format(value, QStringLiteral("0.00"));
}

// "N/A" is what the boxes hold when the receipt has no cheque.
QString UnlessNotApplicable(const QString &value)
{
    return value == QLatin1String("N/A") ? QString() : value;
}

} // namespace

QString BuildReceiptPrintCommand(const ReceiptToSave &receipt, const WorkstationState &workstation,
                                 const QString &firstText, const QString &secondText)
{
    const GridCells &lines = receipt.Lines;
    Currency hospital, professionalFees;
    QStringList descriptions, amounts;
    for (int row = 1; row < lines.Rows(); ++row) {
        // A zero gross excludes the line entirely, even when its net cell holds an amount.
        if (text::ToDouble(lines.TextMatrix(row, L::GrossAmount)) == 0)
            continue;
        const Currency net(text::ToDouble(lines.TextMatrix(row, L::NetAmount)));
        if (lines.TextMatrix(row, L::TransCode) == QLatin1String("FP"))
            professionalFees += net;
        else
            hospital += net;
        // Lines past the tenth still count toward the totals but get no printed row.
        if (descriptions.size() < kPrintedLines) {
            descriptions.append(db::SqlQuote(lines.TextMatrix(row, L::Description)));
            amounts.append(Amount(net));
        }
    }
    // Padding with empty descriptions and zero amounts keeps the argument count fixed when there
    // are fewer than ten lines.
    while (descriptions.size() < kPrintedLines) {
        descriptions.append(db::SqlQuote(QString()));
        amounts.append(Amount(Currency()));
    }
    const auto &user = workstation.CurrentUser;
    const QString separator = QStringLiteral(", ");
    QStringList values{db::SqlQuote(user ? user->EmployeeCode() : QString()),
                       db::SqlQuote(receipt.RefNum),
                       db::SqlQuote(firstText),
                       db::SqlQuote(secondText),
                       db::SqlQuote(QStringLiteral("ACCOUNT RE: ADMISSION #") + receipt.IDNum),
                       Amount(hospital + professionalFees),
                       Amount(hospital),
                       Amount(professionalFees)};
    // All descriptions come before all amounts, matching the procedure's parameter order.
    values << descriptions << amounts;
    values << db::SqlQuote(UnlessNotApplicable(receipt.DraweeBank))
           << db::SqlQuote(UnlessNotApplicable(receipt.CheckNum))
           << db::SqlQuote(user ? user->EmployeeName() : QString());
    return QStringLiteral("spCash_ReceiptPrint ") + values.join(separator);
}

void ExecuteReceiptPrint(const ReceiptToSave &receipt, const WorkstationState &workstation, const QString &firstText,
                         const QString &secondText)
{
    db::Connection &connection = db::RequireConnection(workstation.DBConnection);
    connection.Execute(BuildReceiptPrintCommand(receipt, workstation, firstText, secondText));
    // Errors are checked after Execute, and only the first is thrown.
    if (!connection.Errors().isEmpty())
        throw connection.Errors().first();
}
