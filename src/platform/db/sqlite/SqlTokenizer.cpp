/*
 * Tokenizes SQL text into positioned tokens and turns a text into its shape: the text with string
 * literals and most number literals replaced by ?S and ?N, and their values collected in order.
 * Lexer::Next is the scanner. It skips spaces and comments, records whether any came before a
 * token, and numbers the ?S and ?N markers it meets. ShapeOf walks its tokens with one token of
 * lookahead, tracking statement starts, DDL, CASE nesting, ORDER BY depth and parentheses to
 * decide which literals stay. LiteralSkeleton repeats the lexer's boundaries without building
 * tokens and marks every string and non-hex number with a NUL and a kind letter.
 */
#include "platform/db/sqlite/SqlTokenizer.h"

#include "platform/db/DbError.h"
#include "platform/db/sqlite/StandinErrorSource.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace db::standin {

namespace {

// Character classes of the ASCII range; other characters ask QChar.
enum : unsigned char { Space = 1, WordStart = 2, WordPart = 4, Digit = 8 };

// The table is built at compile time, and a character can carry several bits. 'a' is WordStart and
// WordPart, '5' is WordPart and Digit, and '$' and '@' are only WordPart, so a word may contain
// them but not begin with them.
constexpr std::array<unsigned char, 128> AsciiClasses()
{
    std::array<unsigned char, 128> classes{};
    for (int c = 0; c < 128; ++c) {
        unsigned char k = 0;
        // Space covers ' ' and the controls 0x09 to 0x0d: tab, line feed, vertical tab, form feed
        // and carriage return.
        if (c == ' ' || (c >= 0x09 && c <= 0x0d))
            k |= Space;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (letter || c == '_' || c == '#')
            k |= WordStart;
        if (letter || digit || c == '_' || c == '#' || c == '$' || c == '@')
            k |= WordPart;
        if (digit)
            k |= Digit;
        classes[size_t(c)] = k;
    }
    return classes;
}

constexpr std::array<unsigned char, 128> Classes = AsciiClasses();

inline bool IsSpace(char16_t c)
{
    // ASCII goes through the table, and anything from 128 up asks QChar, so non-ASCII letters
    // start and continue words.
    return c < 128 ? (Classes[c] & Space) != 0 : QChar(c).isSpace();
}

inline bool IsWordStart(char16_t c)
{
    return c < 128 ? (Classes[c] & WordStart) != 0 : QChar(c).isLetter();
}

inline bool IsWordPart(char16_t c)
{
    return c < 128 ? (Classes[c] & WordPart) != 0 : QChar(c).isLetterOrNumber();
}

inline bool IsDigit(char16_t c)
{
    return c < 128 ? (Classes[c] & Digit) != 0 : QChar(c).isDigit();
}

// This is WordPart without its four punctuation members. NumberEnd uses it so that 0x1F takes
// every letter and digit but stops at _, #, $ or @.
inline bool IsLetterOrNumber(char16_t c)
{
    return c < 128 ? (Classes[c] & WordPart) != 0 && c != '_' && c != '#' && c != '$' && c != '@'
                   : QChar(c).isLetterOrNumber();
}

DbError Unterminated(const QString &text, int at)
{
    // The message quotes up to 40 characters of the text, starting at the opening delimiter.
    return DbError(DbError::ErrorsInCommand, ErrorSource(),
                   QStringLiteral("Unclosed quotation mark after the character string '%1'.").arg(text.mid(at, 40)));
}

// The end of a delimited token starting at i (the opening delimiter): the position after it.
int DelimitedEnd(const QString &text, const char16_t *s, int n, int i, char16_t close)
{
    // j starts past the opener, and a doubled closer belongs to the content, so 'a''b' ends after
    // its fourth quote.
    int j = i + 1;
    while (j < n) {
        if (s[j] == close) {
            if (j + 1 < n && s[j + 1] == close) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    // Unlike an unclosed comment, an unclosed literal or name throws a DbError.
    throw Unterminated(text, i);
}

// The end of a number starting at i: 12, 12.50, .5, 1e3, 0x1F.
int NumberEnd(const char16_t *s, int n, int i)
{
    // After 0x every letter or digit is taken, so 0x1F ends at the first character that is
    // neither.
    if (s[i] == '0' && i + 1 < n && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        i += 2;
        while (i < n && IsLetterOrNumber(s[i]))
            ++i;
        return i;
    }
    while (i < n && IsDigit(s[i]))
        ++i;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && IsDigit(s[i]))
            ++i;
    }
    // An exponent counts only when a digit follows the e and its optional sign; in 1e+x the number
    // ends before the e and is just 1.
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        int j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < n && IsDigit(s[j])) {
            i = j;
            while (i < n && IsDigit(s[i]))
                ++i;
        }
    }
    return i;
}

} // namespace

namespace {

// Reads the tokens of a text one at a time.
class Lexer
{
public:
    explicit Lexer(const QString &text)
        : m_text(text)
        , m_s(reinterpret_cast<const char16_t *>(text.constData()))
        , m_n(int(text.size()))
    {}

    // The next token; false at the end of the text.
    bool Next(SqlToken &out)
    {
        // The scan works on locals and stores the position back in m_i only once a token, or the
        // end, is found.
        const char16_t *s = m_s;
        const int n = m_n;
        int i = m_i;
        bool space = false;
        // Spaces and comments are skipped together. space records that at least one was passed, so
        // a token can tell whether it touched the token before it.
        while (i < n) {
            const char16_t c = s[i];
            if (IsSpace(c)) {
                space = true;
                ++i;
                continue;
            }
            if (c == '-' && i + 1 < n && s[i + 1] == '-') {
                while (i < n && s[i] != '\n')
                    ++i;
                space = true;
                continue;
            }
            if (c == '/' && i + 1 < n && s[i + 1] == '*') {
                const int end = int(m_text.indexOf(QLatin1String("*/"), i + 2));
                i = end < 0 ? n : end + 2;
                space = true;
                continue;
            }
            break;
        }
        if (i >= n) {
            // m_i stays at n, so further calls keep returning false.
            m_i = i;
            return false;
        }
        const char16_t c = s[i];
        SqlToken token;
        token.start = i;
        token.spaceBefore = space;
        // An N or n directly before a quote makes a national string. The delimiter scan starts at
        // the quote, while start keeps the N in the token.
        if ((c == 'N' || c == 'n') && i + 1 < n && s[i + 1] == '\'') {
            token.kind = SqlToken::String;
            token.national = true;
            i = DelimitedEnd(i + 1, '\'');
        } else if (c == '\'') {
            token.kind = SqlToken::String;
            i = DelimitedEnd(i, '\'');
        } else if (c == '[') {
            token.kind = SqlToken::Name;
            i = DelimitedEnd(i, ']');
        } else if (c == '"' || c == '`') {
            token.kind = SqlToken::Name;
            i = DelimitedEnd(i, c);
        } else if (IsDigit(c) || (c == '.' && i + 1 < n && IsDigit(s[i + 1]))) {
            token.kind = SqlToken::Number;
            i = NumberEnd(s, n, i);
        } else if (IsWordStart(c)) {
            token.kind = SqlToken::Word;
            while (i < n && IsWordPart(s[i]))
                ++i;
        } else if (c == '@') {
            token.kind = SqlToken::Variable;
            ++i;
            while (i < n && IsWordPart(s[i]))
                ++i;
        } else if (c == '?' && i + 1 < n && (s[i + 1] == 'S' || s[i + 1] == 'N')) {
            token.kind = SqlToken::Param;
            token.paramKind = QChar(s[i + 1]);
            i += 2;
        } else {
            ++i;
            switch (c) {
            case ',': token.kind = SqlToken::Comma; break;
            case '.': token.kind = SqlToken::Dot; break;
            case '(': token.kind = SqlToken::LeftParen; break;
            case ')': token.kind = SqlToken::RightParen; break;
            case ';': token.kind = SqlToken::Semicolon; break;
            // '<' joins a following '>' or '='; '>' and '!' join a following '=', '<' or '>'; '|'
            // joins a second '|'. Anything longer is split into several Operator tokens.
            case '<':
                token.kind = SqlToken::Operator;
                if (i < n && (s[i] == '>' || s[i] == '='))
                    ++i;
                break;
            case '>':
            case '!':
                token.kind = SqlToken::Operator;
                if (i < n && (s[i] == '=' || s[i] == '<' || s[i] == '>'))
                    ++i;
                break;
            case '|':
                token.kind = SqlToken::Operator;
                if (i < n && s[i] == '|')
                    ++i;
                break;
            case '=':
            case '+':
            case '-':
            case '*':
            case '/':
            case '%':
            case '&':
            case '^':
            case '~': token.kind = SqlToken::Operator; break;
            // Any other character becomes a one-character Other token.
            default: token.kind = SqlToken::Other; break;
            }
        }
        token.length = i - token.start;
        if (token.kind == SqlToken::Param)
            token.param = m_params++;
        m_i = i;
        out = token;
        return true;
    }

private:
    int DelimitedEnd(int i, char16_t close) const { return standin::DelimitedEnd(m_text, m_s, m_n, i, close); }

    // The text is held by reference, and m_s points into its data, so the text must outlive the
    // Lexer and stay unchanged.
    const QString &m_text;
    const char16_t *const m_s;
    const int m_n;
    int m_i = 0;
    int m_params = 0;
};

} // namespace

std::vector<SqlToken> Tokenize(const QString &text)
{
    std::vector<SqlToken> tokens;
    // The reservation guesses one token per four characters.
    tokens.reserve(size_t(text.size() / 4 + 4));
    Lexer lexer(text);
    SqlToken token;
    while (lexer.Next(token))
        tokens.push_back(token);
    return tokens;
}

// Unquotes a String or Name token: N'it''s' gives it's, [a]]b] gives a]b, and "x""y" gives x"y.
// Any other token gives its text as written.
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

// The words the shape of a text depends on.
enum class Keyword : unsigned char {
    None,
    Create,
    Alter,
    Drop,
    Case,
    End,
    By,
    Order,
    Group,
    Having,
    Union,
    Begin,
    Else,
    Top,
    As,
    Default,
    TypeWord, // a type whose parentheses hold sizes: varchar(10), decimal(18, 2)
};

struct KeywordEntry
{
    const char *word; // lower case
    int length;
    Keyword keyword;
};

// Entries must stay in order of length, as KeywordOf's firstOfLength index relies on, and each
// length must be the character count of its word.
constexpr KeywordEntry Keywords[] = {
    {"as", 2, Keyword::As},
    {"by", 2, Keyword::By},
    {"end", 3, Keyword::End},
    {"top", 3, Keyword::Top},
    {"drop", 4, Keyword::Drop},
    {"case", 4, Keyword::Case},
    {"else", 4, Keyword::Else},
    {"char", 4, Keyword::TypeWord},
    {"time", 4, Keyword::TypeWord},
    {"alter", 5, Keyword::Alter},
    {"order", 5, Keyword::Order},
    {"group", 5, Keyword::Group},
    {"union", 5, Keyword::Union},
    {"begin", 5, Keyword::Begin},
    {"nchar", 5, Keyword::TypeWord},
    {"float", 5, Keyword::TypeWord},
    {"money", 5, Keyword::TypeWord},
    {"create", 6, Keyword::Create},
    {"having", 6, Keyword::Having},
    {"binary", 6, Keyword::TypeWord},
    {"default", 7, Keyword::Default},
    {"varchar", 7, Keyword::TypeWord},
    {"decimal", 7, Keyword::TypeWord},
    {"numeric", 7, Keyword::TypeWord},
    {"nvarchar", 8, Keyword::TypeWord},
    {"varbinary", 9, Keyword::TypeWord},
    {"datetime2", 9, Keyword::TypeWord},
};

// This is the length of varbinary and datetime2, and it also sizes KeywordOf's buffer.
constexpr int LongestKeyword = 9;

// The keyword a Word token is, compared without regard to case.
Keyword KeywordOf(const char16_t *word, int length)
{
    // A word shorter than 2 characters or longer than LongestKeyword can match no entry.
    if (length < 2 || length > LongestKeyword)
        return Keyword::None;
    char lower[LongestKeyword];
    for (int k = 0; k < length; ++k) {
        const char16_t c = word[k];
        if (c >= 128) {
            // Case folding beyond ASCII (the Kelvin sign is a k): Qt's comparison decides.
            const QStringView view(word, length);
            for (const KeywordEntry &entry : Keywords)
                if (entry.length == length && view.compare(QLatin1String(entry.word), Qt::CaseInsensitive) == 0)
                    return entry.keyword;
            return Keyword::None;
        }
        // ASCII upper case is folded to lower case by hand.
        lower[k] = char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    // Keywords is in order of length: the first entry of each length.
    static const std::array<int, LongestKeyword + 2> firstOfLength = [] {
        std::array<int, LongestKeyword + 2> first{};
        int entry = 0;
        // size runs to LongestKeyword + 1, so the range for the longest length has an end. The
        // table is built once, on first use.
        for (int size = 0; size <= LongestKeyword + 1; ++size) {
            while (entry < int(std::size(Keywords)) && Keywords[entry].length < size)
                ++entry;
            first[size_t(size)] = entry;
        }
        return first;
    }();
    // firstOfLength[L] is the index of the first entry of length L or more, so the entries of
    // length L run up to firstOfLength[L + 1]. For length 4 that is indices 4 to 8, from drop to
    // time.
    for (int k = firstOfLength[size_t(length)]; k < firstOfLength[size_t(length) + 1]; ++k)
        if (Keywords[k].word[0] == lower[0] && std::memcmp(Keywords[k].word, lower, size_t(length)) == 0)
            return Keywords[k].keyword;
    return Keyword::None;
}

QVariant NumberValue(QStringView text)
{
    // Text without '.', 'e' or 'E' becomes a qlonglong. Text too large for that, or with a
    // fraction or exponent, becomes a double, and anything neither parse accepts stays a string.
    bool ok = false;
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('E'))) {
        const qlonglong value = text.toLongLong(&ok);
        if (ok)
            return value;
    }
    const double value = text.toDouble(&ok);
    return ok ? QVariant(value) : QVariant(text.toString());
}

// The value of a string literal token: without its quotes (and N), doubled quotes made single.
QString StringValue(const char16_t *token, int length, bool national)
{
    // begin skips the quote, and the N when there is one; size also drops the closing quote. For
    // N'ab', begin is at a and size is 2.
    const char16_t *begin = token + (national ? 2 : 1);
    const int size = int(token + length - 1 - begin);
    const char16_t *end = begin + size;
    const char16_t *quote = std::find(begin, end, u'\'');
    // With no quote inside, the content is copied as it is.
    if (quote == end)
        return QString(reinterpret_cast<const QChar *>(begin), size);
    // Otherwise each doubled quote is written once. The buffer is sized for the case with no
    // doubles and truncated to what was written.
    QString value(size, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(value.data());
    char16_t *const first = out;
    for (const char16_t *p = begin; p < end; ++p) {
        *out++ = *p;
        if (*p == '\'' && p + 1 < end && p[1] == '\'')
            ++p;
    }
    value.truncate(out - first);
    return value;
}

} // namespace

QString ShapeOf(const QString &text, std::vector<QVariant> *literals)
{
    return ShapeOf(text, literals, QStringView());
}

QString ShapeOf(const QString &text, std::vector<QVariant> *literals, QStringView prefix)
{
    const char16_t *const source = reinterpret_cast<const char16_t *>(text.constData());
    Lexer lexer(text);
    literals->reserve(literals->size() + 4);
    // Each token gives at most its own length, a blank and one more character ("5" becomes "?N").
    QString shape(prefix.size() + 3 * text.size() + 2, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(shape.data());
    // An empty view may carry no storage at all: memcpy is not to be handed its null pointer.
    if (!prefix.isEmpty())
        std::memcpy(out, prefix.utf16(), size_t(prefix.size()) * sizeof(char16_t));
    out += prefix.size();
    // shapeStart marks where the tokens begin, so no blank is written before the first token, even
    // after a prefix.
    char16_t *const shapeStart = out;
    auto append = [&](const char16_t *chars, int length) {
        std::memcpy(out, chars, size_t(length) * sizeof(char16_t));
        out += length;
    };
    // Each open parenthesis records whether it follows a type word (sizes) or TOP; numbers
    // directly inside such parentheses are kept.
    struct Paren
    {
        bool type = false;
        bool top = false;
    };
    std::vector<Paren> parens;
    // statementStart means the next word begins a statement, where CREATE, ALTER or DROP turns ddl
    // on. While ddl is on, every literal is kept as written, until a ';' or an END outside any
    // CASE.
    bool statementStart = true;
    bool ddl = false;
    // orderByDepth is the parenthesis depth of the current ORDER BY or GROUP BY, or -1 when there
    // is none. At that depth, numbers after BY or a comma are column positions and are kept.
    int orderByDepth = -1;
    int caseDepth = 0;
    SqlToken tokens[2]; // the token in hand and the one after it
    SqlToken::Kind previousKind = SqlToken::Other;
    Keyword previousWord = Keyword::None;
    bool havePrevious = false;
    // The first token is read ahead. Each pass takes tokens[1] as the current token and reads the
    // next one into it.
    bool haveNext = lexer.Next(tokens[1]);
    while (haveNext) {
        const SqlToken token = tokens[1];
        haveNext = lexer.Next(tokens[1]);
        const char16_t *const tokenText = source + token.start;
        const int depth = int(parens.size());
        const Keyword word = token.kind == SqlToken::Word ? KeywordOf(tokenText, token.length) : Keyword::None;
        const Keyword previous = havePrevious ? previousWord : Keyword::None;
        bool keep = true;
        if (token.kind == SqlToken::Word) {
            if (statementStart && (word == Keyword::Create || word == Keyword::Alter || word == Keyword::Drop))
                ddl = true;
            if (word == Keyword::Case)
                ++caseDepth;
            else if (word == Keyword::End) {
                // An END outside any CASE closes a block and ends DDL; an END of a CASE only
                // lowers caseDepth.
                if (caseDepth > 0)
                    --caseDepth;
                else
                    ddl = false;
            } else if (word == Keyword::By && (previous == Keyword::Order || previous == Keyword::Group))
                orderByDepth = depth;
            else if (word == Keyword::Having || word == Keyword::Union)
                orderByDepth = -1;
            // Only BEGIN or ELSE leave the next word at a statement start; every other word clears
            // the flag.
            statementStart = word == Keyword::Begin || word == Keyword::Else;
        } else if (token.kind == SqlToken::Semicolon) {
            statementStart = true;
            ddl = false;
            orderByDepth = -1;
        } else if (token.kind == SqlToken::LeftParen) {
            Paren paren;
            // previous is the keyword of the token before, so varchar( and TOP( mark this
            // parenthesis.
            paren.type = previous == Keyword::TypeWord;
            paren.top = previous == Keyword::Top;
            parens.push_back(paren);
            statementStart = false;
        } else if (token.kind == SqlToken::RightParen) {
            if (!parens.empty())
                parens.pop_back();
            // Closing the parenthesis that held the ORDER BY ends it.
            if (orderByDepth > int(parens.size()))
                orderByDepth = -1;
            // A closing parenthesis of IF [NOT] EXISTS (...) is followed by the statement it guards.
            statementStart = false;
        } else {
            statementStart = false;
        }

        // Outside DDL, strings are replaced unless they follow AS or DEFAULT, so WHERE a = 'x'
        // becomes WHERE a = ?S.
        if (token.kind == SqlToken::String && !ddl && previous != Keyword::As && previous != Keyword::Default)
            keep = false;
        // In SELECT TOP 10 a FROM t WHERE b = 5 ORDER BY 2, the 10 and the 2 stay and the 5
        // becomes ?N. Numbers in varchar(10), after DEFAULT, and in hex also stay.
        if (token.kind == SqlToken::Number && !ddl) {
            const bool afterTop = previous == Keyword::Top;
            const bool inSpecialParen = !parens.empty() && (parens.back().type || parens.back().top);
            const bool orderPosition =
                orderByDepth == depth && havePrevious && (previousKind == SqlToken::Comma || previous == Keyword::By);
            const bool afterDefault = previous == Keyword::Default;
            const bool hex = token.length > 1 && (tokenText[1] == 'x' || tokenText[1] == 'X');
            keep = afterTop || inSpecialParen || orderPosition || afterDefault || hex;
        }
        // A statement that closes an IF's condition starts after the ')': keep the flag for the next word.
        if (token.kind == SqlToken::RightParen && haveNext && tokens[1].kind == SqlToken::Word) {
            const Keyword next = KeywordOf(source + tokens[1].start, tokens[1].length);
            if (next == Keyword::Alter || next == Keyword::Create || next == Keyword::Drop)
                statementStart = true;
        }

        // Tokens are joined by one blank each, whatever spacing the text had.
        if (out != shapeStart)
            *out++ = u' ';
        if (keep) {
            append(tokenText, token.length);
        } else if (token.kind == SqlToken::String) {
            append(u"?S", 2);
            literals->push_back(StringValue(tokenText, token.length, token.national));
        } else {
            append(u"?N", 2);
            literals->push_back(NumberValue(QStringView(tokenText, token.length)));
        }
        // These values describe this token for the next pass; havePrevious is false only for the
        // first token.
        previousKind = token.kind;
        previousWord = word;
        havePrevious = true;
    }
    shape.truncate(out - reinterpret_cast<char16_t *>(shape.data()));
    return shape;
}

// Returns false when the text has a NUL character outside its literals. Otherwise skeleton holds
// the prefix and then the text with each string and non-hex number replaced by a NUL and S or N,
// and literals gains their values in order. Spacing and comments are kept as written, unlike in
// ShapeOf.
bool LiteralSkeleton(const QString &text, std::vector<QVariant> *literals, QStringView prefix, QString *skeleton)
{
    const char16_t *const s = reinterpret_cast<const char16_t *>(text.constData());
    const int n = int(text.size());
    // A literal is written as a NUL and its kind, so a text with a NUL of its own outside its literals has no
    // skeleton: the scan looks for one wherever it copies the text as it is.
    auto hasNul = [&](int from, int to) { return QStringView(s + from, to - from).contains(QChar(0)); };
    literals->reserve(literals->size() + 8);
    // Each replaced literal is at least one character long and becomes two, so 2n + 1 after the
    // prefix bounds the output.
    skeleton->resize(prefix.size() + 2 * n + 1);
    char16_t *const first = reinterpret_cast<char16_t *>(skeleton->data());
    char16_t *out = first;
    // An empty view may carry no storage at all: memcpy is not to be handed its null pointer.
    if (!prefix.isEmpty())
        std::memcpy(out, prefix.utf16(), size_t(prefix.size()) * sizeof(char16_t));
    out += prefix.size();
    int copied = 0; // the text up to here is in the skeleton
    // literal copies the text since the previous literal, writes the two-character marker and
    // moves copied past the literal.
    auto literal = [&](int start, int end, char16_t kind) {
        std::memcpy(out, s + copied, size_t(start - copied) * sizeof(char16_t));
        out += start - copied;
        *out++ = u'\0';
        *out++ = kind;
        copied = end;
    };
    // The tokens' boundaries as Lexer::Next finds them, without making the tokens. An operator is passed one
    // character at a time: the characters that make longer operators start no literal and no name.
    int i = 0;
    while (i < n) {
        const char16_t c = s[i];
        if (IsSpace(c)) {
            ++i;
        } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            const int start = i;
            while (i < n && s[i] != '\n')
                ++i;
            if (hasNul(start, i))
                return false;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const int end = int(text.indexOf(QLatin1String("*/"), i + 2));
            const int start = i;
            i = end < 0 ? n : end + 2;
            if (hasNul(start, i))
                return false;
        } else if (c == '\'' || ((c == 'N' || c == 'n') && i + 1 < n && s[i + 1] == '\'')) {
            const bool national = c != '\'';
            const int start = i;
            // An unclosed string throws from DelimitedEnd, as it does in Lexer::Next.
            i = DelimitedEnd(text, s, n, national ? i + 1 : i, '\'');
            literals->push_back(StringValue(s + start, i - start, national));
            literal(start, i, u'S');
        } else if (c == '[' || c == '"' || c == '`') {
            const int start = i;
            i = DelimitedEnd(text, s, n, i, c == '[' ? u']' : c);
            if (hasNul(start, i))
                return false;
        } else if (IsDigit(c) || (c == '.' && i + 1 < n && IsDigit(s[i + 1]))) {
            const int start = i;
            i = NumberEnd(s, n, i);
            if (i - start > 1 && (s[start + 1] == 'x' || s[start + 1] == 'X'))
                continue; // a hex number stays in the shape
            literals->push_back(NumberValue(QStringView(s + start, i - start)));
            literal(start, i, u'N');
        } else if (IsWordStart(c) || c == '@') {
            // Words and variables are skipped whole, so a digit inside one, as in t1 or @p2,
            // starts no number.
            ++i;
            while (i < n && IsWordPart(s[i]))
                ++i;
        } else if (c == '?' && i + 1 < n && (s[i + 1] == 'S' || s[i + 1] == 'N')) {
            // ?S and ?N markers already in the text are copied as they are.
            i += 2;
        } else if (c == 0) {
            // A NUL in the text that is copied as it is rules out a skeleton.
            return false;
        } else {
            ++i;
        }
    }
    // The rest of the text after the last literal is copied as it is.
    std::memcpy(out, s + copied, size_t(n - copied) * sizeof(char16_t));
    out += n - copied;
    skeleton->truncate(out - first);
    return true;
}

QString QuoteSqliteName(const QString &name)
{
    // Each double quote is doubled and the whole name is wrapped in double quotes: a"b gives
    // "a""b".
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString QuoteSqliteString(const QString &value)
{
    // Each single quote is doubled and the whole value is wrapped in single quotes: it's gives
    // 'it''s'.
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace db::standin
