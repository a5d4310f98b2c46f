/*
 * Parses a formula's text into a tree of shared, immutable nodes by recursive descent, then
 * evaluates that tree against an ExpressionContext. The Parser walks the source once with a single
 * position. Each precedence level calls the next tighter one: comparison, then &, then + and -,
 * then * and /, then unary minus, then a primary value. Parse rejects blank text and builds the
 * tree. Evaluate walks it, asking the context for references, special fields and summaries, and
 * working out operators and the other functions itself. Collect walks the same tree to list the
 * parameter and formula names it uses.
 */
#include "platform/reports/Expression.h"

#include "platform/reports/ReportError.h"
#include "platform/reports/ValueText.h"

#include <QList>

namespace reports {

// Nodes are held through shared pointers to const, so a parsed tree never changes and a subtree
// can back another Expression, such as a summary's argument, without copying.
struct Expression::Node
{
    enum class Kind { Literal, Field, Parameter, Formula, Special, Call, Unary, Binary };
    Kind kind = Kind::Literal;
    QVariant value; // Literal
    QString name;   // Field, Parameter, Formula, Call (lower-case), Binary operator
    SpecialField special = SpecialField::PageNumber;
    QList<std::shared_ptr<const Node>> args; // Call, Unary, Binary
};

namespace {

using NodePtr = std::shared_ptr<const Expression::Node>;
using Kind = Expression::Node::Kind;

// Turns a node built by value into the shared, const form that the tree links hold.
NodePtr Make(Expression::Node node)
{
    return std::make_shared<const Expression::Node>(std::move(node));
}

class Parser
{
public:
    explicit Parser(const QString &source)
        : m_s(source)
    {}

    // After the top-level comparison, any text other than spaces is an error: "1 2" reads 1, then
    // fails with unexpected "2".
    NodePtr ParseAll()
    {
        NodePtr root = Comparison();
        Skip();
        if (m_pos < m_s.size())
            Fail(QStringLiteral("unexpected \"%1\"").arg(m_s.mid(m_pos, 10)));
        return root;
    }

private:
    // The reported position is m_pos plus one, so the first character is position 1; the whole
    // source is quoted in the message.
    [[noreturn]] void Fail(const QString &what) const
    {
        throw ReportError(QStringLiteral("Formula error at position %1 of \"%2\": %3.").arg(m_pos + 1).arg(m_s, what));
    }

    void Skip()
    {
        while (m_pos < m_s.size() && m_s.at(m_pos).isSpace())
            ++m_pos;
    }

    // Matching is a plain prefix test after skipping spaces, so "<" would also match the start of
    // "<=", which is why callers try longer tokens first.
    bool Take(const QString &token)
    {
        Skip();
        if (m_s.mid(m_pos, token.size()) != token)
            return false;
        m_pos += token.size();
        return true;
    }

    NodePtr Binary(const QString &op, NodePtr a, NodePtr b)
    {
        Expression::Node n;
        n.kind = Kind::Binary;
        n.name = op;
        n.args = {std::move(a), std::move(b)};
        return Make(std::move(n));
    }

    // Two-character operators are tried before one-character ones, so "<=" is not read as "<"
    // followed by a stray "=". There is no loop: "1<2<3" reads 1<2 and then fails on the leftover
    // "<3".
    NodePtr Comparison()
    {
        NodePtr left = Concatenation();
        static const QStringList ops = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="),
                                        QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral(">")};
        for (const QString &op : ops) {
            if (Take(op))
                return Binary(op, left, Concatenation());
        }
        return left;
    }

    NodePtr Concatenation()
    {
        NodePtr left = Additive();
        // Repeated joins group from the left: "a"&"b"&"c" becomes ("a"&"b")&"c".
        while (Take(QStringLiteral("&")))
            left = Binary(QStringLiteral("&"), left, Additive());
        return left;
    }

    NodePtr Additive()
    {
        NodePtr left = Multiplicative();
        // Groups from the left, so 10-3-2 is (10-3)-2, giving 5.
        for (;;) {
            if (Take(QStringLiteral("+")))
                left = Binary(QStringLiteral("+"), left, Multiplicative());
            else if (Take(QStringLiteral("-")))
                left = Binary(QStringLiteral("-"), left, Multiplicative());
            else
                return left;
        }
    }

    NodePtr Multiplicative()
    {
        NodePtr left = Unary();
        for (;;) {
            if (Take(QStringLiteral("*")))
                left = Binary(QStringLiteral("*"), left, Unary());
            else if (Take(QStringLiteral("/")))
                left = Binary(QStringLiteral("/"), left, Unary());
            else
                return left;
        }
    }

    NodePtr Unary()
    {
        // Recursion allows "--2", which is -(-2). Unary minus binds tighter than * and /, so -2*3
        // is (-2)*3.
        if (Take(QStringLiteral("-"))) {
            Expression::Node n;
            n.kind = Kind::Unary;
            n.name = QStringLiteral("-");
            n.args = {Unary()};
            return Make(std::move(n));
        }
        return Primary();
    }

    NodePtr Primary()
    {
        Skip();
        // Reached when an operator has nothing after it, as in "1+".
        if (m_pos >= m_s.size())
            Fail(QStringLiteral("a value is missing"));
        const QChar c = m_s.at(m_pos);
        // A parenthesised part starts again at the comparison level, so "(1<2)=True" is allowed.
        if (c == QLatin1Char('(')) {
            ++m_pos;
            NodePtr inner = Comparison();
            if (!Take(QStringLiteral(")")))
                Fail(QStringLiteral("\")\" is missing"));
            return inner;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\''))
            return StringLiteral(c);
        if (c.isDigit() || c == QLatin1Char('.'))
            return NumberLiteral();
        if (c == QLatin1Char('{'))
            return Reference();
        if (c.isLetter() || c == QLatin1Char('_'))
            return Word();
        Fail(QStringLiteral("unexpected \"%1\"").arg(c));
    }

    // Either quote character opens a text, and only the same character closes it. A doubled quote
    // stands for one quote: 'it''s' gives it's. The other quote character is kept as an ordinary
    // character.
    NodePtr StringLiteral(QChar quote)
    {
        ++m_pos;
        QString text;
        for (;;) {
            if (m_pos >= m_s.size())
                Fail(QStringLiteral("a text is not closed"));
            const QChar c = m_s.at(m_pos++);
            if (c == quote) {
                if (m_pos < m_s.size() && m_s.at(m_pos) == quote) {
                    text += quote;
                    ++m_pos;
                    continue;
                }
                break;
            }
            text += c;
        }
        Expression::Node n;
        n.value = text;
        return Make(std::move(n));
    }

    NodePtr NumberLiteral()
    {
        const int start = m_pos;
        while (m_pos < m_s.size() && (m_s.at(m_pos).isDigit() || m_s.at(m_pos) == QLatin1Char('.')))
            ++m_pos;
        bool ok = false;
        const double number = m_s.mid(start, m_pos - start).toDouble(&ok);
        if (!ok)
            Fail(QStringLiteral("\"%1\" is not a number").arg(m_s.mid(start, m_pos - start)));
        Expression::Node n;
        n.value = number;
        return Make(std::move(n));
    }

    // Reads up to the first "}" with no nesting, then trims the text between the braces. A leading
    // ? marks a parameter and a leading @ marks a formula: "{ ?Rate }" becomes Parameter "Rate".
    // Any other text, dots included, is a field name kept as written.
    NodePtr Reference()
    {
        const int close = m_s.indexOf(QLatin1Char('}'), m_pos);
        if (close < 0)
            Fail(QStringLiteral("\"}\" is missing"));
        QString name = m_s.mid(m_pos + 1, close - m_pos - 1).trimmed();
        Expression::Node n;
        n.kind = Kind::Field;
        if (name.startsWith(QLatin1Char('?'))) {
            n.kind = Kind::Parameter;
            name = name.mid(1).trimmed();
        } else if (name.startsWith(QLatin1Char('@'))) {
            n.kind = Kind::Formula;
            name = name.mid(1).trimmed();
        }
        if (name.isEmpty())
            Fail(QStringLiteral("a name is missing between \"{\" and \"}\""));
        n.name = name;
        m_pos = close + 1;
        return Make(std::move(n));
    }

    // The word is matched case-blind in this order: special fields, then True/False, then
    // functions. Anything else is an error.
    NodePtr Word()
    {
        const int start = m_pos;
        while (m_pos < m_s.size() && (m_s.at(m_pos).isLetterOrNumber() || m_s.at(m_pos) == QLatin1Char('_')))
            ++m_pos;
        const QString word = m_s.mid(start, m_pos - start);
        const QString lower = word.toLower();

        static const struct
        {
            const char *name;
            SpecialField field;
        } specials[] = {
            {"pagenumber", SpecialField::PageNumber},     {"totalpagecount", SpecialField::TotalPageCount},
            {"printdate", SpecialField::PrintDate},       {"printtime", SpecialField::PrintTime},
            {"reporttitle", SpecialField::ReportTitle},   {"reportcomments", SpecialField::ReportComments},
            {"recordnumber", SpecialField::RecordNumber},
        };
        for (const auto &s : specials) {
            if (lower == QLatin1String(s.name)) {
                Expression::Node n;
                n.kind = Kind::Special;
                n.special = s.field;
                return Make(std::move(n));
            }
        }
        if (lower == QLatin1String("true") || lower == QLatin1String("false")) {
            Expression::Node n;
            n.value = lower == QLatin1String("true");
            return Make(std::move(n));
        }

        static const struct
        {
            const char *name;
            int minArgs;
            int maxArgs;
        } functions[] = {{"sum", 1, 1}, {"count", 1, 1}, {"totext", 1, 2}, {"trim", 1, 1}, {"iif", 3, 3}};
        for (const auto &f : functions) {
            if (lower != QLatin1String(f.name))
                continue;
            // Take skips spaces, so "Sum (x)" is allowed.
            if (!Take(QStringLiteral("(")))
                Fail(QStringLiteral("\"(\" is missing after %1").arg(word));
            Expression::Node n;
            n.kind = Kind::Call;
            n.name = lower;
            // An empty list such as "Sum()" gives zero arguments; the count check below then
            // refuses it.
            if (!Take(QStringLiteral(")"))) {
                do
                    n.args.append(Comparison());
                while (Take(QStringLiteral(",")));
                if (!Take(QStringLiteral(")")))
                    Fail(QStringLiteral("\")\" is missing"));
            }
            // Messages use the word as written: "ToText(1,2,3)" fails with "ToText takes 1 or 2
            // value(s)".
            if (n.args.size() < f.minArgs || n.args.size() > f.maxArgs)
                Fail(QStringLiteral("%1 takes %2 value(s)")
                         .arg(word)
                         .arg(f.minArgs == f.maxArgs ? QString::number(f.minArgs)
                                                     : QStringLiteral("%1 or %2").arg(f.minArgs).arg(f.maxArgs)));
            return Make(std::move(n));
        }
        // Moves the position back to the start of the unknown word, so the error points at the
        // word and not past it.
        m_pos = start;
        Fail(QStringLiteral("\"%1\" is neither a special field nor a function").arg(word));
    }

    const QString &m_s;
    int m_pos = 0;
};

// Only a QString counts as text; other types, such as dates, are not text here even though they
// display as text.
bool IsText(const QVariant &v)
{
    return v.metaType().id() == QMetaType::QString;
}

double NumberOf(const QVariant &v)
{
    if (v.isNull())
        return 0.0;
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    return v.toDouble();
}

QString TextOf(const QVariant &v)
{
    return DisplayText(v);
}

// Walks the tree depth-first and keeps duplicates: "{?A}+{?A}" lists A twice.
void Collect(const NodePtr &node, Kind kind, QStringList &out)
{
    if (!node)
        return;
    if (node->kind == kind)
        out.append(node->name);
    for (const NodePtr &arg : node->args)
        Collect(arg, kind, out);
}

} // namespace

namespace {

QVariant Eval(const NodePtr &node, const ExpressionContext &context, const QString &source);

// Both sides are evaluated before the operator is looked at, so an error in either side is raised
// for every operator. "1"+"2" joins to "12", while "1"-"2" reads both as numbers and gives -1.
QVariant EvalBinary(const Expression::Node &n, const ExpressionContext &context, const QString &source)
{
    const QVariant a = Eval(n.args.at(0), context, source);
    const QVariant b = Eval(n.args.at(1), context, source);
    const QString &op = n.name;
    if (op == QLatin1String("&"))
        return QString(TextOf(a) + TextOf(b));
    if (op == QLatin1String("+") && (IsText(a) || IsText(b)))
        return QString(TextOf(a) + TextOf(b));
    if (op == QLatin1String("+"))
        return NumberOf(a) + NumberOf(b);
    if (op == QLatin1String("-"))
        return NumberOf(a) - NumberOf(b);
    if (op == QLatin1String("*"))
        return NumberOf(a) * NumberOf(b);
    if (op == QLatin1String("/")) {
        // The divisor goes through NumberOf, so a null or False divisor also counts as zero and
        // raises the error.
        if (NumberOf(b) == 0.0)
            throw ReportError(QStringLiteral("Division by zero in formula \"%1\".").arg(source));
        return NumberOf(a) / NumberOf(b);
    }
    // Only the six comparisons remain here, so the last return stands for ">=".
    const int order = CompareValues(a, b);
    if (op == QLatin1String("="))
        return order == 0;
    if (op == QLatin1String("<>"))
        return order != 0;
    if (op == QLatin1String("<"))
        return order < 0;
    if (op == QLatin1String("<="))
        return order <= 0;
    if (op == QLatin1String(">"))
        return order > 0;
    return order >= 0;
}

} // namespace

Expression::Expression() = default;

// Used by Parse and by Eval, which wraps a Sum or Count argument around an existing node. Identity
// is therefore the same node pointer on every evaluation.
Expression::Expression(std::shared_ptr<const Node> root, QString source)
    : m_root(std::move(root))
    , m_source(std::move(source))
{}

// Blank text is refused here with its own message; otherwise the parser would report a missing
// value at the end.
Expression Expression::Parse(const QString &source)
{
    if (source.trimmed().isEmpty())
        throw ReportError(QStringLiteral("A formula is empty."));
    // The parser keeps a reference to source, which stays alive for the whole call.
    Parser parser(source);
    return Expression(parser.ParseAll(), source);
}

namespace {

// Every kind except Call returns inside the switch, so only function calls reach the code after
// it.
QVariant Eval(const NodePtr &node, const ExpressionContext &context, const QString &source)
{
    const Expression::Node &n = *node;
    switch (n.kind) {
    case Kind::Literal: return n.value;
    case Kind::Field: return context.Field(n.name);
    case Kind::Parameter: return context.Parameter(n.name);
    case Kind::Formula: return context.Formula(n.name);
    case Kind::Special: return context.Special(n.special);
    case Kind::Unary: return -NumberOf(Eval(n.args.at(0), context, source));
    case Kind::Binary: return EvalBinary(n, context, source);
    case Kind::Call: break;
    }
    // Sum and Count do not evaluate their argument here. The context receives it as an Expression
    // over the same node with the whole source, and chooses the rows to apply it to.
    if (n.name == QLatin1String("sum") || n.name == QLatin1String("count")) {
        return context.Summary(n.name == QLatin1String("sum") ? SummaryKind::Sum : SummaryKind::Count,
                               Expression(n.args.at(0), source));
    }
    // Only the chosen branch is evaluated. The condition goes through NumberOf, so True (-1) or
    // any non-zero number picks the first branch. Null, False, 0 or non-numeric text picks the
    // second.
    if (n.name == QLatin1String("iif"))
        return NumberOf(Eval(n.args.at(0), context, source)) != 0.0 ? Eval(n.args.at(1), context, source)
                                                                    : Eval(n.args.at(2), context, source);
    // Only Trim and ToText are left, and both evaluate their first argument.
    const QVariant v = Eval(n.args.at(0), context, source);
    if (n.name == QLatin1String("trim"))
        return TextOf(v).trimmed();
    // totext
    if (n.args.size() == 2)
        return FormatValue(v, TextOf(Eval(n.args.at(1), context, source)));
    return DisplayText(v);
}

} // namespace

// A default-constructed Expression has no tree and gives a null value.
QVariant Expression::Evaluate(const ExpressionContext &context) const
{
    if (!m_root)
        return {};
    return Eval(m_root, context, m_source);
}

// Names come in tree order, as written and with duplicates.
QStringList Expression::ParameterReferences() const
{
    QStringList names;
    Collect(m_root, Kind::Parameter, names);
    return names;
}

QStringList Expression::FormulaReferences() const
{
    QStringList names;
    Collect(m_root, Kind::Formula, names);
    return names;
}

} // namespace reports
