#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <vector>

namespace db::standin {

// One token of a T-SQL (or SQLite) text.
struct SqlToken
{
    enum Kind {
        Word,     // a bare name or keyword: SELECT, tbCashORMaster, isnull
        Name,     // a delimited name: [Receipt No], "x", `x`; value holds it without delimiters
        String,   // a string literal 'it''s' or N'...'; value holds it unescaped
        Number,   // 12, 12.50, .5, 1e3, 0x1F
        Variable, // @Name, @@ROWCOUNT
        Param,    // ? followed by S or N: a literal taken out of a text (see ShapeOf); index in param
        Operator, // = <> != < > <= >= + - * / % & | ^ ~ ||
        Comma,
        Dot,
        LeftParen,
        RightParen,
        Semicolon,
        Other,
    };

    Kind kind = Other;
    int start = 0; // position in the text
    int length = 0;
    bool spaceBefore = false;
    bool national = false; // N'...'
    QChar paramKind;       // 'S' or 'N' for a Param
    int param = -1;        // ordinal of a Param in its text

    QStringView Text(const QString &source) const { return QStringView(source).mid(start, length); }
    bool IsWord(const QString &source, QLatin1String word) const
    {
        return kind == Word && length == word.size() && Text(source).compare(word, Qt::CaseInsensitive) == 0;
    }
};

// Splits a text into tokens; comments and blanks are dropped (spaceBefore remembers them). An unterminated
// string or delimited name throws DbError.
std::vector<SqlToken> Tokenize(const QString &text);

// The value of a String or Name token, without delimiters and with doubled delimiters made single.
QString TokenValue(const QString &source, const SqlToken &token);

// The shape of a text: the text with its literal values taken out, so that texts that differ only in their
// values share one translation and one prepared statement. String literals become "?S" and most number
// literals "?N"; the values go to *literals in order (QString, qlonglong or double). Literals that the
// statement's structure needs stay in the shape: numbers after TOP, in a type's parentheses (varchar(10)),
// positions in ORDER BY and GROUP BY, literals in CREATE, ALTER and DROP statements and after DEFAULT, and a
// string used as an alias after AS. Blanks are normalised.
QString ShapeOf(const QString &text, std::vector<QVariant> *literals);
// The same written after prefix, as a cache key whose shape is what follows the prefix.
QString ShapeOf(const QString &text, std::vector<QVariant> *literals, QStringView prefix);

// The text after prefix with each string literal and each decimal number written as a marker of its kind, the
// values going to *literals in order as ShapeOf gives them. Two texts with one skeleton differ only in the
// values of those literals, so when ShapeOf takes every one of them out, both have one shape and their
// literals are these. Written into *skeleton (whose room is reused); false for a text that has no skeleton.
bool LiteralSkeleton(const QString &text, std::vector<QVariant> *literals, QStringView prefix, QString *skeleton);

// A T-SQL name or literal as SQLite text.
QString QuoteSqliteName(const QString &name);
QString QuoteSqliteString(const QString &value);

} // namespace db::standin
