// The shape of a text: which literals come out as values and which stay in the text because the statement's
// structure needs them.

#include "platform/db/sqlite/SqlTokenizer.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

namespace {

using namespace db::standin;

// Renders each literal as its QMetaType name, a colon and its text, joined by "|". So {QString
// "x", qlonglong 12} becomes "QString:x|qlonglong:12", and an empty vector becomes an empty
// string. Integers show as qlonglong and reals as double, the names the expected strings use.
QString LiteralsText(const std::vector<QVariant> &literals)
{
    QStringList parts;
    for (const QVariant &value : literals)
        parts.append(QString::fromLatin1(value.metaType().name()) + QLatin1Char(':') + value.toString());
    return parts.join(QLatin1Char('|'));
}

// Each case gives a text, the shape expected and the literals expected in order. In the shape,
// tokens are joined by single blanks, whitespace runs and comments are dropped, and each literal
// taken out becomes ?S for a string or ?N for a number. Some numbers stay in the shape: after TOP,
// as column positions right after ORDER BY or GROUP BY, and as sizes inside a type such as
// decimal(18, 2). Aliases after AS, a CREATE or ALTER up to its statement's end and hexadecimal
// numbers also stay, and none of them enters the list.
TEST(SqlTokenizer, ShapeTakesOutTheValuesAndKeepsWhatTheStructureNeeds)
{
    // In "select 1.5, 2e3, .5, 1e, 0x1F" the number stops at "1" in "1e" because no exponent
    // digits follow, so "e" stays as a word. "99999999999999999999" does not fit a qlonglong and
    // comes out as the double 1e+20.
    const struct
    {
        const char *text;
        const char *shape;
        const char *literals; // type:value, "|" between
    } cases[] = {
        {"select * from t where a = 'x' and b=12", "select * from t where a = ?S and b = ?N", "QString:x|qlonglong:12"},
        {"Select N'it''s', 'a''''b', ''", "Select ?S , ?S , ?S", "QString:it's|QString:a''b|QString:"},
        {"select 1.5, 2e3, .5, 1e, 0x1F", "select ?N , ?N , ?N , ?N e , 0x1F",
         "double:1.5|double:2000|double:0.5|qlonglong:1"},
        {"select -5+a>=b<>c!=d||e", "select - ?N + a >= b <> c != d || e", "qlonglong:5"},
        {"SELECT TOP 5 a FROM t", "SELECT TOP 5 a FROM t", ""},
        {"select top (10) a from t where b = 3", "select top ( 10 ) a from t where b = ?N", "qlonglong:3"},
        {"select cast(a as decimal(18, 2)), convert(VarChar(10), b, 101)",
         "select cast ( a as decimal ( 18 , 2 ) ) , convert ( VarChar ( 10 ) , b , ?N )", "qlonglong:101"},
        {"select a, b from t order by 2, 1", "select a , b from t order by 2 , 1", ""},
        {"select a from t order by a + 1", "select a from t order by a + ?N", "qlonglong:1"},
        {"select a from t group by 1 having count(*) > 1 union select 2 order by (1)",
         "select a from t group by 1 having count ( * ) > ?N union select ?N order by ( ?N )",
         "qlonglong:1|qlonglong:2|qlonglong:1"},
        {"select a from (select b from t order by 1) x where c = 2",
         "select a from ( select b from t order by 1 ) x where c = ?N", "qlonglong:2"},
        {"select 'x' as 'alias', b AS 'B', c = 'y'", "select ?S as 'alias' , b AS 'B' , c = ?S", "QString:x|QString:y"},
        {"CREATE TABLE t (a int DEFAULT 0, b varchar(5) DEFAULT 'x'); select 1",
         "CREATE TABLE t ( a int DEFAULT 0 , b varchar ( 5 ) DEFAULT 'x' ) ; select ?N", "qlonglong:1"},
        {"alter table t add c money default 7 drop x", "alter table t add c money default 7 drop x", ""},
        {"create view v as select case when a = 'x' then 1 end as k from t; select 'q'",
         "create view v as select case when a = 'x' then 1 end as k from t ; select ?S", "QString:q"},
        {"IF NOT EXISTS (select * from t where a = 'k') CREATE TABLE x (a varchar(3) DEFAULT 'z')",
         "IF NOT EXISTS ( select * from t where a = ?S ) CREATE TABLE x ( a varchar ( 3 ) DEFAULT 'z' )", "QString:k"},
        {"if 1 = 1 begin drop table t end else begin create table u (a int default 3) end select 4",
         "if ?N = ?N begin drop table t end else begin create table u ( a int default 3 ) end select ?N",
         "qlonglong:1|qlonglong:1|qlonglong:4"},
        {"update t set a = 1 where b = 2 -- note 'x'\n and c = 3 /* 'y' */ and d = [it's]",
         "update t set a = ?N where b = ?N and c = ?N and d = [it's]", "qlonglong:1|qlonglong:2|qlonglong:3"},
        {"select \xc3\x91"
         "ame, #tmp, @v, @@ROWCOUNT, `q` from t where x = N'\xc3\xb1' and y=?S",
         "select \xc3\x91"
         "ame , #tmp , @v , @@ROWCOUNT , `q` from t where x = ?S and y = ?S",
         "QString:\xc3\xb1"},
        {"  select\t\r\n1  ;  ", "select ?N ;", "qlonglong:1"},
        {"select 99999999999999999999", "select ?N", "double:1e+20"},
        {"SELECT\xc2\xa0"
         "1",
         "SELECT ?N", "qlonglong:1"},
    };
    for (const auto &c : cases) {
        std::vector<QVariant> literals;
        // Each case starts from an empty list, so only the literals ShapeOf adds for this text are
        // compared.
        const QString shape = ShapeOf(QString::fromUtf8(c.text), &literals);
        EXPECT_EQ(shape, QString::fromUtf8(c.shape)) << c.text;
        EXPECT_EQ(LiteralsText(literals), QString::fromUtf8(c.literals)) << c.text;
    }
}

// A string, bracketed name or double-quoted name left open must throw db::DbError from both
// ShapeOf and LiteralSkeleton. In "select N'it''" the doubled quote is an escaped quote, so the
// string is still open at the end.
TEST(SqlTokenizer, UnclosedQuotesAreAnError)
{
    for (const char *text : {"select 'abc", "select [abc", "select N'it''", "select \"a"}) {
        std::vector<QVariant> literals;
        EXPECT_THROW(ShapeOf(QString::fromUtf8(text), &literals), db::DbError) << text;
        QString skeleton;
        EXPECT_THROW(LiteralSkeleton(QString::fromUtf8(text), &literals, u"P", &skeleton), db::DbError) << text;
    }
}

// The skeleton finds the literals where the tokenizer does: built again here from the tokens, it must be the
// same, with the same values as the shape's when the shape takes every literal out.
TEST(SqlTokenizer, SkeletonMarksTheLiteralsTheTokenizerFinds)
{
    // The shape leaves this text's literals in place (TOP, ORDER BY, a table's definition) and takes none out.
    const char *literalsKept = "select top 10 x from t order by 1, 2 desc; create table t (a varchar(10) default 'x')";
    // The fifth text ends in an unclosed block comment; unlike an unclosed quote, this is not an
    // error, and the loop expects a skeleton for it.
    const char *texts[] = {
        "select * from build_file..tbcorevenuecode where revenueid = 'R001'",
        "BILLING..spSave N'it''s', n'x', '', 12, -3.25, .5, 1.5e+3, 2E5, 7e, 0x1F, 0XAB",
        "select a.5, tb1.5, x..5, @v1, @@rowcount, #t, $x, ?S, ?N5, ?X'a'",
        "select [it's [x]]], 'y'], \"a''b\", `c'd` from t where a <> 'b' and c != 1 or d || 'e' >= 2",
        "select 1 -- it's 2\n, 3 /* 'x' 4 */ + 5 /* unclosed 'z",
        "select caf\u00e9 = '\u00e9t\u00e9', x\u0663 = \u0663\u0664, 'a'+'b'+\u00a0'c'",
        literalsKept,
        "Nx'a' N'b'N'c'",
    };
    // Builds the expected skeleton straight from Tokenize. It starts with the prefix "P". For each
    // string token and each number token that is not hexadecimal, it adds the text since the
    // previous literal as it stands, then a NUL and 'S' or 'N' in place of the literal. For
    // "select 1 x" that gives "Pselect ", NUL, "N", " x".
    for (const char *utf8 : texts) {
        const QString text = QString::fromUtf8(utf8);
        QString expected = QStringLiteral("P");
        int copied = 0;
        for (const SqlToken &token : Tokenize(text)) {
            const QStringView t = token.Text(text);
            // A number whose second character is x or X, such as 0x1F or 0XAB, is left in the
            // text, as the shape leaves it.
            const bool hex = token.kind == SqlToken::Number && t.size() > 1 && (t[1] == u'x' || t[1] == u'X');
            if (token.kind != SqlToken::String && (token.kind != SqlToken::Number || hex))
                continue;
            // Unlike the shape, the skeleton keeps blanks and comments between literals exactly as
            // written.
            expected += QStringView(text).mid(copied, token.start - copied);
            expected += QChar(u'\0');
            expected += QChar(token.kind == SqlToken::String ? u'S' : u'N');
            copied = token.start + token.length;
        }
        expected += QStringView(text).mid(copied);

        std::vector<QVariant> literals;
        // Starting from unrelated text checks that LiteralSkeleton replaces the skeleton rather
        // than appending to it.
        QString skeleton = QStringLiteral("room of an earlier, longer text");
        EXPECT_TRUE(LiteralSkeleton(text, &literals, u"P", &skeleton)) << utf8;
        EXPECT_EQ(skeleton, expected) << utf8;
        std::vector<QVariant> shapeLiterals;
        ShapeOf(text, &shapeLiterals);
        // Compares pointers, not contents; this holds because the loop walks the same array that
        // stores literalsKept.
        if (utf8 == literalsKept) {
            // The shape keeps every literal of this text, so its list is empty even though the
            // skeleton still marks them.
            EXPECT_TRUE(shapeLiterals.empty()) << utf8;
        } else {
            EXPECT_EQ(LiteralsText(literals), LiteralsText(shapeLiterals)) << utf8;
        }
    }
    // A NUL of the text where the skeleton copies it could pass for a literal's mark; one inside a literal cannot.
    const struct
    {
        QString text;
        bool hasSkeleton;
    } nuls[] = {
        {QStringLiteral("select 'a', ") + QChar(0) + QStringLiteral("S"), false},
        {QStringLiteral("select 1 -- ") + QChar(0) + QStringLiteral("N"), false},
        {QStringLiteral("select 1 /* ") + QChar(0) + QStringLiteral("N */"), false},
        {QStringLiteral("select [a") + QChar(0) + QStringLiteral("S]"), false},
        {QStringLiteral("select 'a") + QChar(0) + QStringLiteral("S'"), true},
    };
    // A NUL outside a literal makes LiteralSkeleton return false without throwing: after a
    // literal, in a line or block comment, or inside brackets. A NUL inside a string literal is
    // replaced with the literal by the mark, so that text still gets a skeleton.
    for (const auto &nul : nuls) {
        std::vector<QVariant> literals;
        QString skeleton;
        EXPECT_EQ(LiteralSkeleton(nul.text, &literals, u"P", &skeleton), nul.hasSkeleton) << nul.text.toStdString();
    }
}

} // namespace
