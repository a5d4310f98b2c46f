/*
 * Turns procedure and function source into ProcedureDefinition values, and keeps a process-wide
 * table of procedures whose bodies are C++ callbacks. ParseProcedure collects the "-- parameters:"
 * comment header at the top of the source and passes it to ParseParameterList. It then splits the
 * whole source with SplitStatements. Both work on Tokenize's token stream rather than raw
 * characters. RegisterProcedure and RegisteredProcedure share one mutex-guarded hash keyed by the
 * upper-cased database and name, so lookups ignore case and a later registration under the same
 * key replaces the earlier one.
 */
#include "platform/db/sqlite/StandinProcedure.h"

#include "platform/db/sqlite/SqlTokenizer.h"
#include "platform/db/sqlite/StandinErrorSource.h"

#include <QHash>
#include <QMutex>

namespace db::standin {

namespace {

// Every header fault becomes ErrorsInCommand with the text "what: message", e.g. "parameters: @X
// has no type".
DbError HeaderError(const QString &what, const QString &message)
{
    return DbError(DbError::ErrorsInCommand, ErrorSource(), what + QStringLiteral(": ") + message);
}

// Builds the value written after "=". A string token gives its literal value through TokenValue.
// The word NULL or a missing token gives a null QVariant. Any other text is tried as a 64-bit
// integer, then as a double, and otherwise kept as text. Examples: "-5" gives qlonglong -5, "1.5"
// gives 1.5, and "ABC" stays "ABC".
QVariant DefaultValue(const QString &text, const SqlToken *token, const QString &source)
{
    if (!token)
        return QVariant();
    if (token->kind == SqlToken::String)
        return TokenValue(source, *token);
    if (token->IsWord(source, QLatin1String("NULL")))
        return QVariant();
    bool ok = false;
    const qlonglong integer = text.toLongLong(&ok);
    if (ok)
        return integer;
    const double number = text.toDouble(&ok);
    if (ok)
        return number;
    return text;
}

} // namespace

const ProcedureParameter *ProcedureDefinition::Parameter(const QString &name) const
{
    // Matches with or without the "@" and ignoring case, so "@AcctNo" and "acctno" find the same
    // parameter; the first match wins, and null means no such parameter.
    const QString bare = name.startsWith(QLatin1Char('@')) ? name.mid(1) : name;
    for (const ProcedureParameter &parameter : parameters)
        if (parameter.name.compare(bare, Qt::CaseInsensitive) == 0)
            return &parameter;
    return nullptr;
}

// Stray commas are skipped, so an empty text gives an empty list and "@A int,,@B int" still reads
// as two parameters. Any item that does not begin with a variable token rejects the whole list,
// quoting up to 30 characters from that point.
QList<ProcedureParameter> ParseParameterList(const QString &text)
{
    QList<ProcedureParameter> parameters;
    const std::vector<SqlToken> tokens = Tokenize(text);
    size_t i = 0;
    while (i < tokens.size()) {
        if (tokens[i].kind == SqlToken::Comma) {
            ++i;
            continue;
        }
        if (tokens[i].kind != SqlToken::Variable)
            throw HeaderError(QStringLiteral("parameters"),
                              QStringLiteral("expected a parameter name at \"%1\"").arg(text.mid(tokens[i].start, 30)));
        ProcedureParameter parameter;
        parameter.name = tokens[i].Text(text).mid(1).toString();
        // key is the lower-case form kept for case-blind matching.
        parameter.key = parameter.name.toLower();
        ++i;
        // The type: words and a parenthesised list, up to "=", OUTPUT or the next ",".
        const int typeStart = i < tokens.size() ? tokens[i].start : int(text.size());
        int typeEnd = typeStart;
        // depth keeps the comma in "decimal(10,2)" from ending the type; only a top-level comma,
        // "=", OUTPUT or OUT stop it. typeEnd follows the last token's end, so trailing blanks are
        // not part of the type.
        int depth = 0;
        while (i < tokens.size()) {
            const SqlToken &token = tokens[i];
            if (depth == 0 && (token.kind == SqlToken::Comma ||
                               (token.kind == SqlToken::Operator && token.Text(text) == QLatin1String("=")) ||
                               token.IsWord(text, QLatin1String("OUTPUT")) || token.IsWord(text, QLatin1String("OUT"))))
                break;
            if (token.kind == SqlToken::LeftParen)
                ++depth;
            else if (token.kind == SqlToken::RightParen)
                --depth;
            typeEnd = token.start + token.length;
            ++i;
        }
        parameter.type = ParseTypeSpec(QStringView(text).mid(typeStart, typeEnd - typeStart));
        if (parameter.type.declared.isEmpty())
            throw HeaderError(QStringLiteral("parameters"), QStringLiteral("@%1 has no type").arg(parameter.name));
        if (i < tokens.size() && tokens[i].kind == SqlToken::Operator && tokens[i].Text(text) == QLatin1String("=")) {
            ++i;
            parameter.hasDefault = true;
            QString value;
            const SqlToken *valueToken = nullptr;
            // A negative default arrives as an operator "-" followed by a number token. The two
            // are joined, so "= -1" yields the text "-1". Exactly one token after the sign is
            // taken as the value.
            if (i < tokens.size() && tokens[i].kind == SqlToken::Operator &&
                tokens[i].Text(text) == QLatin1String("-")) {
                value = QStringLiteral("-");
                ++i;
            }
            if (i < tokens.size()) {
                valueToken = &tokens[i];
                value += tokens[i].Text(text);
                ++i;
            }
            parameter.defaultValue = DefaultValue(value, valueToken, text);
        }
        // OUTPUT is read only after the type and any default, as in "@R int = 0 OUTPUT".
        if (i < tokens.size() &&
            (tokens[i].IsWord(text, QLatin1String("OUTPUT")) || tokens[i].IsWord(text, QLatin1String("OUT")))) {
            parameter.output = true;
            ++i;
        }
        parameters.append(parameter);
    }
    return parameters;
}

// A statement ends only at a semicolon token outside parentheses. Each statement is the text from
// its first token to its last, so ";;" adds nothing and text after the final ";" still becomes a
// statement. The depth > 0 guard keeps a stray ")" from making depth negative.
QStringList SplitStatements(const QString &script)
{
    QStringList statements;
    const std::vector<SqlToken> tokens = Tokenize(script);
    int start = -1;
    int end = 0;
    int depth = 0;
    for (const SqlToken &token : tokens) {
        if (token.kind == SqlToken::Semicolon && depth == 0) {
            if (start >= 0)
                statements.append(script.mid(start, end - start));
            start = -1;
            continue;
        }
        if (token.kind == SqlToken::LeftParen)
            ++depth;
        else if (token.kind == SqlToken::RightParen && depth > 0)
            --depth;
        if (start < 0)
            start = token.start;
        end = token.start + token.length;
    }
    if (start >= 0)
        statements.append(script.mid(start, end - start));
    return statements;
}

ProcedureDefinition ParseProcedure(const QString &database, const QString &name, bool isFunction, const QString &source)
{
    ProcedureDefinition definition;
    definition.database = database;
    definition.name = name;
    definition.isFunction = isFunction;
    // The header is read only from the leading run of "--" lines. Blank lines before it are
    // skipped. A blank line inside the parameter list ends the scan, and so does any non-comment
    // line.
    const QStringList lines = source.split(QLatin1Char('\n'));
    QString parameterText;
    bool inParameters = false;
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (!trimmed.startsWith(QLatin1String("--"))) {
            if (trimmed.isEmpty() && !inParameters)
                continue;
            break;
        }
        const QString comment = trimmed.mid(2).trimmed();
        // Only the first "parameters:" line, matched ignoring case, opens the list. Later comment
        // lines starting with "@" or "," continue it, and any other comment closes it.
        if (!inParameters && parameterText.isEmpty() &&
            comment.startsWith(QLatin1String("parameters:"), Qt::CaseInsensitive)) {
            // qstrlen gives the prefix's length, so only the text after "parameters:" is kept.
            parameterText = comment.mid(int(qstrlen("parameters:")));
            inParameters = true;
        } else if (inParameters && (comment.startsWith(QLatin1Char('@')) || comment.startsWith(QLatin1Char(',')))) {
            parameterText += QLatin1Char(' ') + comment;
        } else {
            inParameters = false;
        }
    }
    // Errors from either step are rethrown naming the procedure as "database..name" in front of
    // the original description.
    try {
        definition.parameters = ParseParameterList(parameterText);
        definition.statements = SplitStatements(source);
    } catch (const DbError &error) {
        throw HeaderError(database + QStringLiteral("..") + name, error.Description);
    }
    // A function's body must split into exactly one statement: "SELECT @A + 1;" passes, while two
    // statements throw.
    if (isFunction && definition.statements.size() != 1)
        throw HeaderError(database + QStringLiteral("..") + name,
                          QStringLiteral("a function's body is one SELECT of one value"));
    return definition;
}

namespace {

// Holds the C++-bodied procedures; the mutex guards the hash. Entries are shared pointers to
// const, so a caller's copy stays valid after the entry is replaced.
struct Registry
{
    QMutex mutex;
    QHash<QString, std::shared_ptr<const ProcedureDefinition>> procedures;
};

Registry &TheRegistry()
{
    // A function-local static is built once, on first use, and C++11 makes that initialisation
    // thread-safe.
    static Registry registry;
    return registry;
}

QString Key(const QString &database, const QString &name)
{
    // For example, "billing" and "GetX" give "BILLING.GETX".
    return database.toUpper() + QLatin1Char('.') + name.toUpper();
}

} // namespace

void RegisterProcedure(const QString &database, const QString &name, const QString &parameters, ProcedureBody body)
{
    // The parameter text is parsed before locking, so a bad header throws and nothing is stored.
    // The database is kept upper-cased and the name as given. insert replaces any entry already
    // under the same key.
    auto definition = std::make_shared<ProcedureDefinition>();
    definition->database = database.toUpper();
    definition->name = name;
    definition->parameters = ParseParameterList(parameters);
    definition->native = std::move(body);
    Registry &registry = TheRegistry();
    QMutexLocker lock(&registry.mutex);
    registry.procedures.insert(Key(database, name), std::move(definition));
}

std::shared_ptr<const ProcedureDefinition> RegisteredProcedure(const QString &database, const QString &name)
{
    Registry &registry = TheRegistry();
    QMutexLocker lock(&registry.mutex);
    // value() returns an empty pointer when nothing is registered under the key.
    return registry.procedures.value(Key(database, name));
}

} // namespace db::standin
