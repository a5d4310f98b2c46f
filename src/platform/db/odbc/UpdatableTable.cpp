/*
 * Decides whether a T-SQL text selects from exactly one table, and names that table. Tokenize
 * splits the text into words, bracketed or double-quoted names, string literals and one-character
 * symbols, and drops comments. FromSelect scans the tokens at parenthesis depth 0 for the outer
 * FROM, reads the dotted name after it with ReadName, then rejects anything that brings in a
 * second table, a set operation or a further statement. FromName runs the same tokenizer and
 * ReadName on a bare name and accepts it only when nothing follows.
 */
#include "platform/db/odbc/UpdatableTable.h"

#include <QList>

namespace db::odbc {

namespace {

struct Token
{
    enum Kind { Word, QuotedName, String, Symbol } kind;
    QString text;  // as written
    QString value; // a name without its brackets or quotes
};

// @, # and $ count as word characters, so a variable or a temporary table name such as #tmp is one
// Word token.
bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('@') || c == QLatin1Char('#') ||
           c == QLatin1Char('$');
}

// The tokens of a T-SQL text, comments dropped. An unterminated literal or name ends the text.
QList<Token> Tokenize(const QString &sql)
{
    QList<Token> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Reads a literal or quoted name from i (its opening character) to its closing character, a doubled
    // closing character standing for one.
    auto quoted = [&](QChar close) {
        const qsizetype start = i;
        QString value;
        // The opening character is skipped. value gathers the content with each doubled closer
        // taken once: 'it''s' gives it's.
        ++i;
        while (i < n) {
            if (sql.at(i) == close) {
                if (i + 1 < n && sql.at(i + 1) == close) {
                    value += close;
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            value += sql.at(i++);
        }
        return std::pair(sql.mid(start, i - start), value);
    };
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            // A -- comment runs up to the newline, which the space branch then passes over.
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char('\'')) {
            auto [text, value] = quoted(QLatin1Char('\''));
            tokens.append({Token::String, text, value});
        } else if (c == QLatin1Char('[')) {
            auto [text, value] = quoted(QLatin1Char(']'));
            tokens.append({Token::QuotedName, text, value});
        } else if (c == QLatin1Char('"')) {
            auto [text, value] = quoted(QLatin1Char('"'));
            tokens.append({Token::QuotedName, text, value});
        } else if (IsWordChar(c)) {
            const qsizetype start = i;
            while (i < n && IsWordChar(sql.at(i)))
                ++i;
            // N'...' is a Unicode literal.
            if (i - start == 1 && (c == QLatin1Char('N') || c == QLatin1Char('n')) && i < n &&
                sql.at(i) == QLatin1Char('\'')) {
                auto [text, value] = quoted(QLatin1Char('\''));
                // c + text keeps the N in the token's written form, while value holds only the
                // literal's content.
                tokens.append({Token::String, c + text, value});
            } else {
                const QString word = sql.mid(start, i - start);
                tokens.append({Token::Word, word, word});
            }
        } else {
            // Every other character, including '.', '(', ',' and ';', becomes a one-character
            // Symbol.
            tokens.append({Token::Symbol, QString(c), QString(c)});
            ++i;
        }
    }
    return tokens;
}

bool IsKeyword(const Token &token, const char *keyword)
{
    // Only Word tokens match, so a quoted [FROM] is never taken as the keyword.
    return token.kind == Token::Word && token.text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

template <typename... Keywords>
bool IsAnyKeyword(const Token &token, Keywords... keywords)
{
    return (IsKeyword(token, keywords) || ...);
}

bool IsSymbol(const Token &token, char symbol)
{
    return token.kind == Token::Symbol && token.text == QLatin1Char(symbol);
}

bool IsName(const Token &token)
{
    return token.kind == Token::QuotedName || token.kind == Token::Word;
}

// Reads a name of up to four dotted parts from tokens[i]; i ends past it.
std::optional<UpdatableTable> ReadName(const QList<Token> &tokens, qsizetype &i)
{
    // Parts and dots alternate, and consecutive dots give empty parts. For BILLING..tbX the parts
    // are BILLING, an empty part and tbX, and name joins the tokens' written text with no spacing.
    // A second name with no dot between stops the read, which leaves an alias after the table.
    UpdatableTable table;
    QString part;
    bool expectName = true;
    while (i < tokens.size()) {
        const Token &token = tokens.at(i);
        if (IsSymbol(token, '.')) {
            table.name += token.text;
            table.parts.append(part);
            part.clear();
            expectName = true;
        } else if (expectName && IsName(token)) {
            table.name += token.text;
            part = token.value;
            expectName = false;
        } else {
            break;
        }
        ++i;
    }
    table.parts.append(part);
    // expectName is still true when the name ended on a dot or when no name token came at all.
    if (expectName || table.parts.size() > 4)
        return std::nullopt;
    return table;
}

} // namespace

std::optional<UpdatableTable> UpdatableTable::FromSelect(const QString &sql)
{
    const QList<Token> tokens = Tokenize(sql);
    if (tokens.isEmpty() || !IsKeyword(tokens.first(), "SELECT"))
        return std::nullopt;

    // The FROM of the outer query: parentheses hold sub-queries.
    qsizetype i = 1;
    // depth tracks parentheses, so a FROM inside a sub-query in the select list is passed over.
    // The scan stops at the first FROM, ';', set operator or INTO found at depth 0.
    int depth = 0;
    for (; i < tokens.size(); ++i) {
        const Token &token = tokens.at(i);
        if (IsSymbol(token, '('))
            ++depth;
        else if (IsSymbol(token, ')'))
            --depth;
        else if (depth == 0 && (IsKeyword(token, "FROM") || IsSymbol(token, ';') ||
                                IsAnyKeyword(token, "UNION", "EXCEPT", "INTERSECT", "INTO")))
            break;
    }
    // Only a FROM may end the scan. SELECT ... INTO, a SELECT without FROM, or a set operation
    // before any FROM gives none.
    if (i >= tokens.size() || !IsKeyword(tokens.at(i), "FROM"))
        return std::nullopt;
    ++i;
    std::optional<UpdatableTable> table = ReadName(tokens, i);
    if (!table)
        return std::nullopt;
    // A name followed at once by "(" is a table-valued function, unless the parentheses hold an old-style
    // lock hint: "FROM tbX (NOLOCK)".
    if (i + 1 < tokens.size() && IsSymbol(tokens.at(i), '(') &&
        !IsAnyKeyword(tokens.at(i + 1), "NOLOCK", "ROWLOCK", "UPDLOCK", "HOLDLOCK", "READPAST", "TABLOCK", "TABLOCKX",
                      "XLOCK", "PAGLOCK", "NOWAIT", "READUNCOMMITTED", "READCOMMITTED", "REPEATABLEREAD",
                      "SERIALIZABLE", "INDEX"))
        return std::nullopt;

    // What follows must bring in no other table (before the WHERE, ORDER BY, ...), no set operation and no
    // further statement.
    bool pastTables = false;
    // This scan runs to the end. At depth 0, a comma or join word before WHERE, ORDER, GROUP,
    // HAVING, OPTION or FOR means another table, so "FROM tbA a, tbB b" gives none. After those
    // words, commas separate columns and are allowed.
    depth = 0;
    for (; i < tokens.size(); ++i) {
        const Token &token = tokens.at(i);
        if (IsSymbol(token, '(')) {
            ++depth;
        } else if (IsSymbol(token, ')')) {
            --depth;
        } else if (depth == 0) {
            if (IsAnyKeyword(token, "UNION", "EXCEPT", "INTERSECT"))
                return std::nullopt;
            if (IsSymbol(token, ';'))
                return i + 1 == tokens.size() ? table : std::nullopt;
            if (IsAnyKeyword(token, "WHERE", "ORDER", "GROUP", "HAVING", "OPTION", "FOR"))
                pastTables = true;
            else if (!pastTables && (IsSymbol(token, ',') || IsAnyKeyword(token, "JOIN", "INNER", "LEFT", "RIGHT",
                                                                          "FULL", "CROSS", "OUTER", "APPLY")))
                return std::nullopt;
        }
    }
    return table;
}

std::optional<UpdatableTable> UpdatableTable::FromName(const QString &name)
{
    const QList<Token> tokens = Tokenize(name);
    qsizetype i = 0;
    std::optional<UpdatableTable> table = ReadName(tokens, i);
    // Any token left after the name, such as an alias, rejects the name. An empty text gives none
    // too, because ReadName finds no part in it.
    if (i != tokens.size())
        return std::nullopt;
    return table;
}

} // namespace db::odbc
