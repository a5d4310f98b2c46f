#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace reports {

class Expression;

// The special fields a formula can name.
enum class SpecialField {
    PageNumber,
    TotalPageCount,
    PrintDate,
    PrintTime,
    ReportTitle,
    ReportComments,
    RecordNumber,
};

enum class SummaryKind { Sum, Count };

// What an expression reads while it is evaluated; the renderer supplies it for the band being printed.
class ExpressionContext
{
public:
    virtual ~ExpressionContext() = default;
    virtual QVariant Field(const QString &name) const = 0;     // a column of the current row
    virtual QVariant Parameter(const QString &name) const = 0; // a parameter field's value
    virtual QVariant Formula(const QString &name) const = 0;   // a formula of the report
    virtual QVariant Special(SpecialField field) const = 0;
    // The sum or count of the argument over the rows the band summarises (its group's rows in a group header
    // or footer, the report's rows elsewhere).
    virtual QVariant Summary(SummaryKind kind, const Expression &argument) const = 0;
};

// A formula of a template (the "formulas-lite" of the template format, see reports/README.md):
//   literals        "text" or 'text' (a doubled quote stands for itself), 12.5, True, False
//   references      {Column} a column of the report's data (also {Table.Column}), {?Parameter}, {@Formula}
//   special fields  PageNumber, TotalPageCount, PrintDate, PrintTime, ReportTitle, ReportComments, RecordNumber
//   functions       Sum(x), Count(x), ToText(x), ToText(x, "pattern"), Trim(x), IIf(condition, a, b)
//   operators       & (joins texts), + - * / (numbers; + joins when either side is a text), unary -,
//                   = <> < <= > >= (give True or False), parentheses
// Names of special fields and functions are case-blind. A null value counts as 0 in arithmetic and as the
// empty text when joined.
class Expression
{
public:
    Expression();
    // Throws ReportError naming the position of a syntax error.
    static Expression Parse(const QString &source);

    bool IsEmpty() const { return !m_root; }
    // The same for every copy of one parsed formula (or part of one); lets a caller cache results.
    const void *Identity() const { return m_root.get(); }
    QString Source() const { return m_source; }
    // Throws ReportError (division by zero, an unknown field) or what the context throws.
    QVariant Evaluate(const ExpressionContext &context) const;

    // The parameter and formula names it refers to, as written, so that a template can be checked on opening.
    QStringList ParameterReferences() const;
    QStringList FormulaReferences() const;

    // A part of a parsed formula (the argument of a summary); source is the whole formula, for messages.
    struct Node;
    Expression(std::shared_ptr<const Node> root, QString source);

private:
    std::shared_ptr<const Node> m_root;
    QString m_source;
};

} // namespace reports
