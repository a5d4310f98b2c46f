#include "platform/db/sqlite/SqlTokenizer.h"

#include "platform/db/DbError.h"

namespace db::standin {

namespace {

bool IsWordStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('#');
}

bool IsWordPart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('#') || c == QLatin1Char('$') ||
           c == QLatin1Char('@');
}

DbError Unterminated(const QString &text, int at)
{
    return DbError(DbError::ErrorsInCommand, QStringLiteral("Norvane.Standin"),
                   QStringLiteral("Unclosed quotation mark after the character string '%1'.")
                       .arg(text.mid(at, 40)));
}

// Finds the end of a delimited token starting at i (the opening delimiter); returns the position after it.
int DelimitedEnd(const QString &text, int i, QChar close)
{
    const int n = int(text.size());
    int j = i + 1;
    while (j < n) {
        if (text.at(j) == close) {
            if (j + 1 < n && text.at(j + 1) == close) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    throw Unterminated(text, i);
}

} // namespace

namespace {

// Reads the tokens of a text one at a time.
class Lexer
{
public:
    explicit Lexer(const QString &text) : m_text(text), m_n(int(text.size())) {}

    // The next token; false at the end of the text.
    bool Next(SqlToken &out)
    {
        const QString &text = m_text;
        const int n = m_n;
        int &i = m_i;
        bool space = false;
        while (i < n) {
            const QChar c = text.at(i);
            if (c.isSpace()) {
                space = true;
                ++i;
                continue;
            }
            if (c == QLatin1Char('-') && i + 1 < n && text.at(i + 1) == QLatin1Char('-')) {
                while (i < n && text.at(i) != QLatin1Char('\n'))
                    ++i;
                space = true;
                continue;
            }
            if (c == QLatin1Char('/') && i + 1 < n && text.at(i + 1) == QLatin1Char('*')) {
                const int end = int(text.indexOf(QLatin1String("*/"), i + 2));
                i = end < 0 ? n : end + 2;
                space = true;
                continue;
            }
            break;
        }
        if (i >= n)
            return false;
        const QChar c = text.at(i);
        SqlToken token;
        token.start = i;
        token.spaceBefore = space;
        if ((c == QLatin1Char('N') || c == QLatin1Char('n')) && i + 1 < n && text.at(i + 1) == QLatin1Char('\'')) {
            token.kind = SqlToken::String;
            token.national = true;
            i = DelimitedEnd(text, i + 1, QLatin1Char('\''));
        } else if (c == QLatin1Char('\'')) {
            token.kind = SqlToken::String;
            i = DelimitedEnd(text, i, QLatin1Char('\''));
        } else if (c == QLatin1Char('[')) {
            token.kind = SqlToken::Name;
            i = DelimitedEnd(text, i, QLatin1Char(']'));
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`')) {
            token.kind = SqlToken::Name;
            i = DelimitedEnd(text, i, c);
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && text.at(i + 1).isDigit())) {
            token.kind = SqlToken::Number;
            if (c == QLatin1Char('0') && i + 1 < n && (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X'))) {
                i += 2;
                while (i < n && text.at(i).isLetterOrNumber())
                    ++i;
            } else {
                while (i < n && text.at(i).isDigit())
                    ++i;
                if (i < n && text.at(i) == QLatin1Char('.')) {
                    ++i;
                    while (i < n && text.at(i).isDigit())
                        ++i;
                }
                if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
                    int j = i + 1;
                    if (j < n && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-')))
                        ++j;
                    if (j < n && text.at(j).isDigit()) {
                        i = j;
                        while (i < n && text.at(i).isDigit())
                            ++i;
                    }
                }
            }
        } else if (IsWordStart(c)) {
            token.kind = SqlToken::Word;
            while (i < n && IsWordPart(text.at(i)))
                ++i;
        } else if (c == QLatin1Char('@')) {
            token.kind = SqlToken::Variable;
            ++i;
            while (i < n && IsWordPart(text.at(i)))
                ++i;
        } else if (c == QLatin1Char('?') && i + 1 < n && (text.at(i + 1) == QLatin1Char('S') || text.at(i + 1) == QLatin1Char('N'))) {
            token.kind = SqlToken::Param;
            token.paramKind = text.at(i + 1);
            i += 2;
        } else {
            ++i;
            switch (c.unicode()) {
            case ',': token.kind = SqlToken::Comma; break;
            case '.': token.kind = SqlToken::Dot; break;
            case '(': token.kind = SqlToken::LeftParen; break;
            case ')': token.kind = SqlToken::RightParen; break;
            case ';': token.kind = SqlToken::Semicolon; break;
            case '<':
                token.kind = SqlToken::Operator;
                if (i < n && (text.at(i) == QLatin1Char('>') || text.at(i) == QLatin1Char('=')))
                    ++i;
                break;
            case '>':
            case '!':
                token.kind = SqlToken::Operator;
                if (i < n && (text.at(i) == QLatin1Char('=') || text.at(i) == QLatin1Char('<') || text.at(i) == QLatin1Char('>')))
                    ++i;
                break;
            case '|':
                token.kind = SqlToken::Operator;
                if (i < n && text.at(i) == QLatin1Char('|'))
                    ++i;
                break;
            case '=': case '+': case '-': case '*': case '/': case '%': case '&': case '^': case '~':
                token.kind = SqlToken::Operator;
                break;
            default:
                token.kind = SqlToken::Other;
                break;
            }
        }
        token.length = i - token.start;
        if (token.kind == SqlToken::Param)
            token.param = m_params++;
        out = token;
        return true;
    }

private:
    const QString &m_text;
    const int m_n;
    int m_i = 0;
    int m_params = 0;
};

} // namespace

std::vector<SqlToken> Tokenize(const QString &text)
{
    std::vector<SqlToken> tokens;
    tokens.reserve(size_t(text.size() / 4 + 4));
    Lexer lexer(text);
    SqlToken token;
    while (lexer.Next(token))
        tokens.push_back(token);
    return tokens;
}

QString TokenValue(const QString &source, const SqlToken &token)
{
    QStringView text = token.Text(source);
    if (token.kind == SqlToken::String) {
        if (token.national)
            text = text.mid(1);
        QString value = text.mid(1, text.size() - 2).toString();
        value.replace(QLatin1String("''"), QLatin1String("'"));
        return value;
    }
    if (token.kind == SqlToken::Name) {
        const QChar close = text.front() == QLatin1Char('[') ? QLatin1Char(']') : text.front();
        QString value = text.mid(1, text.size() - 2).toString();
        value.replace(QString(2, close), QString(close));
        return value;
    }
    return text.toString();
}

namespace {

bool IsTypeWord(QStringView word)
{
    static const char *const types[] = {"varchar", "char", "nvarchar", "nchar", "decimal", "numeric",
                                        "varbinary", "binary", "float", "datetime2", "time", "money"};
    for (const char *type : types)
        if (word.compare(QLatin1String(type), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QVariant NumberValue(QStringView text)
{
    bool ok = false;
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('E'))) {
        const qlonglong value = text.toLongLong(&ok);
        if (ok)
            return value;
    }
    const double value = text.toDouble(&ok);
    return ok ? QVariant(value) : QVariant(text.toString());
}

} // namespace

QString ShapeOf(const QString &text, std::vector<QVariant> *literals)
{
    Lexer lexer(text);
    QString shape;
    shape.reserve(text.size() + 8);
    struct Paren { bool type = false; bool top = false; };
    std::vector<Paren> parens;
    bool statementStart = true;
    bool ddl = false;
    int orderByDepth = -1;
    int caseDepth = 0;
    SqlToken tokens[2];      // the token in hand and the one after it
    SqlToken previousToken;
    const SqlToken *previous = nullptr;
    bool haveNext = lexer.Next(tokens[1]);
    while (haveNext) {
        const SqlToken token = tokens[1];
        haveNext = lexer.Next(tokens[1]);
        const SqlToken *following = haveNext ? &tokens[1] : nullptr;
        const QStringView tokenText = token.Text(text);
        const int depth = int(parens.size());
        bool keep = true;
        if (token.kind == SqlToken::Word) {
            if (statementStart && (token.IsWord(text, QLatin1String("CREATE")) || token.IsWord(text, QLatin1String("ALTER")) ||
                                   token.IsWord(text, QLatin1String("DROP"))))
                ddl = true;
            if (token.IsWord(text, QLatin1String("CASE")))
                ++caseDepth;
            else if (token.IsWord(text, QLatin1String("END"))) {
                if (caseDepth > 0)
                    --caseDepth;
                else
                    ddl = false;
            } else if (token.IsWord(text, QLatin1String("BY")) && previous &&
                       (previous->IsWord(text, QLatin1String("ORDER")) || previous->IsWord(text, QLatin1String("GROUP"))))
                orderByDepth = depth;
            else if (token.IsWord(text, QLatin1String("HAVING")) || token.IsWord(text, QLatin1String("UNION")))
                orderByDepth = -1;
            statementStart = token.IsWord(text, QLatin1String("BEGIN")) || token.IsWord(text, QLatin1String("ELSE"));
        } else if (token.kind == SqlToken::Semicolon) {
            statementStart = true;
            ddl = false;
            orderByDepth = -1;
        } else if (token.kind == SqlToken::LeftParen) {
            Paren paren;
            paren.type = previous && previous->kind == SqlToken::Word && IsTypeWord(previous->Text(text));
            paren.top = previous && previous->IsWord(text, QLatin1String("TOP"));
            parens.push_back(paren);
            statementStart = false;
        } else if (token.kind == SqlToken::RightParen) {
            if (!parens.empty())
                parens.pop_back();
            if (orderByDepth > int(parens.size()))
                orderByDepth = -1;
            // A closing parenthesis of IF [NOT] EXISTS (...) is followed by the statement it guards.
            statementStart = false;
        } else {
            statementStart = false;
        }

        if (token.kind == SqlToken::String && !ddl && !(previous && previous->IsWord(text, QLatin1String("AS"))) &&
            !(previous && previous->IsWord(text, QLatin1String("DEFAULT"))))
            keep = false;
        if (token.kind == SqlToken::Number && !ddl) {
            const bool afterTop = previous && previous->IsWord(text, QLatin1String("TOP"));
            const bool inSpecialParen = !parens.empty() && (parens.back().type || parens.back().top);
            const bool orderPosition = orderByDepth == depth && previous &&
                                       (previous->kind == SqlToken::Comma || previous->IsWord(text, QLatin1String("BY")));
            const bool afterDefault = previous && previous->IsWord(text, QLatin1String("DEFAULT"));
            const bool hex = tokenText.size() > 1 && (tokenText.at(1) == QLatin1Char('x') || tokenText.at(1) == QLatin1Char('X'));
            keep = afterTop || inSpecialParen || orderPosition || afterDefault || hex;
        }
        // A statement that closes an IF's condition starts after the ')': keep the flag for the next word.
        if (token.kind == SqlToken::RightParen && following && following->kind == SqlToken::Word) {
            const SqlToken &next = *following;
            if (next.IsWord(text, QLatin1String("ALTER")) || next.IsWord(text, QLatin1String("CREATE")) ||
                next.IsWord(text, QLatin1String("DROP")))
                statementStart = true;
        }

        if (!shape.isEmpty())
            shape += QLatin1Char(' ');
        if (keep) {
            shape += tokenText;
        } else if (token.kind == SqlToken::String) {
            shape += QLatin1String("?S");
            literals->push_back(TokenValue(text, token));
        } else {
            shape += QLatin1String("?N");
            literals->push_back(NumberValue(tokenText));
        }
        previousToken = token;
        previous = &previousToken;
    }
    return shape;
}

QString QuoteSqliteName(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString QuoteSqliteString(const QString &value)
{
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace db::standin
