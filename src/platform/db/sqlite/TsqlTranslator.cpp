/*
 * Turns a T-SQL batch into a list of SQLite batch items. The text is tokenized into Tok records,
 * and a Parser walks that flat list one statement at a time. The Parser handles USE, IF [NOT]
 * EXISTS, BEGIN ... END blocks, DDL and procedure calls itself. SELECT, INSERT, UPDATE, DELETE and
 * TRUNCATE go to an Emitter after their tokens are grouped into a parenthesis tree. The Emitter
 * first records tables and aliases, then rewrites each tree level into typed units and folds
 * arithmetic chains into calls chosen by the operands' value classes. The database set by USE
 * lives in the Parser and seeds every later Emitter, so name resolution follows USE in text order.
 */
#include "platform/db/sqlite/TsqlTranslator.h"

#include "platform/db/DbError.h"
#include "platform/db/sqlite/SqlTokenizer.h"
#include "platform/db/sqlite/StandinErrorSource.h"
#include "platform/db/sqlite/StandinFunctions.h"
#include "platform/db/sqlite/StandinSchema.h"
#include "platform/db/sqlite/StandinValues.h"

#include <QHash>
#include <QSet>

namespace db::standin {

namespace {

// Appended to text-valued operands so SQLite compares them under the collation named by
// CollationName instead of its default binary comparison.
const QString CollateClause = QStringLiteral(" COLLATE ") + QLatin1String(CollationName);

// Builds an ErrorsInCommand error with a server-style message; callers throw the result, so one
// unsupported construct aborts the whole translation.
DbError Unsupported(const QString &message)
{
    return DbError(DbError::ErrorsInCommand, ErrorSource(), message);
}

// A token of the shape, with its text.
struct Tok
{
    SqlToken::Kind kind = SqlToken::Other;
    QString text;
    QString value; // String and Name: without delimiters
    // Index of the parameter for Param tokens, -1 otherwise; Units emits it 1-based as ?N.
    int param = -1;
    // Units gives an 'S' parameter the text collation and the Text class; any other kind counts as
    // a number.
    QChar paramKind;

    // Matches only Word tokens, so a bracketed [SELECT] (a Name token) never counts as a keyword.
    bool Is(QLatin1String word) const { return kind == SqlToken::Word && text.compare(word, Qt::CaseInsensitive) == 0; }
    // Exact, case-sensitive match on the operator text.
    bool IsOp(QLatin1String op) const { return kind == SqlToken::Operator && text == op; }
};

// A token or a parenthesised group of nodes.
struct Node
{
    // For a group, tok is the '(' token itself; kids hold the contents, and the closing ')' is not
    // kept.
    Tok tok;
    bool group = false;
    std::vector<Node> kids;

    // Always false for a group, even though a group's tok holds the '(' token.
    bool Is(QLatin1String word) const { return !group && tok.Is(word); }
    bool IsKind(SqlToken::Kind kind) const { return !group && tok.kind == kind; }
};

// Copies each token's text out of the shape, so later steps work on owned strings; the
// delimiter-free value is filled only for String and Name tokens.
std::vector<Tok> ToToks(const QString &shape)
{
    std::vector<Tok> toks;
    for (const SqlToken &token : Tokenize(shape)) {
        Tok tok;
        tok.kind = token.kind;
        tok.text = token.Text(shape).toString();
        if (token.kind == SqlToken::String || token.kind == SqlToken::Name)
            tok.value = TokenValue(shape, token);
        tok.param = token.param;
        tok.paramKind = token.paramKind;
        toks.push_back(tok);
    }
    return toks;
}

// Recursive descent over parentheses with a shared cursor i. A nested call consumes its own ')'
// and returns, so for "a (b, c) d" the result is [a, group{b, ',', c}, d]. A stray ')' at top
// level or a '(' left open throws.
std::vector<Node> BuildTree(const std::vector<Tok> &toks, size_t &i, bool nested)
{
    std::vector<Node> nodes;
    while (i < toks.size()) {
        const Tok &tok = toks[i];
        // A ')' ends only a nested call; at top level it has no opener.
        if (tok.kind == SqlToken::RightParen) {
            if (!nested)
                throw Unsupported(QStringLiteral("Incorrect syntax near ')'."));
            ++i;
            return nodes;
        }
        // Advance before recursing so the nested call starts after the '('.
        ++i;
        Node node;
        node.tok = tok;
        if (tok.kind == SqlToken::LeftParen) {
            node.group = true;
            node.kids = BuildTree(toks, i, true);
        }
        nodes.push_back(std::move(node));
    }
    // Running out of tokens inside a group means some '(' was never closed.
    if (nested)
        throw Unsupported(QStringLiteral("Incorrect syntax: a '(' is not closed."));
    return nodes;
}

// Parses a whole token list from its start as an unnested level.
std::vector<Node> Tree(const std::vector<Tok> &toks)
{
    size_t i = 0;
    return BuildTree(toks, i, false);
}

// T-SQL's reserved words that the texts use: never a name or an alias.
bool IsKeyword(const QString &word)
{
    // Built once on first use; IsKeyword compares upper-cased words, so any letter case matches.
    static const QSet<QString> keywords = [] {
        QSet<QString> set;
        for (const char *w :
             {"SELECT", "FROM",     "WHERE",    "AND",     "OR",      "NOT",    "AS",         "ON",
              "IN",     "IS",       "LIKE",     "BETWEEN", "THEN",    "ELSE",   "WHEN",       "END",
              "CASE",   "BY",       "ORDER",    "GROUP",   "HAVING",  "UNION",  "ALL",        "DISTINCT",
              "TOP",    "JOIN",     "LEFT",     "RIGHT",   "INNER",   "OUTER",  "FULL",       "CROSS",
              "INTO",   "VALUES",   "SET",      "UPDATE",  "DELETE",  "INSERT", "NULL",       "EXISTS",
              "ASC",    "DESC",     "WITH",     "ESCAPE",  "COLLATE", "EXCEPT", "INTERSECT",  "OPTION",
              "FOR",    "TABLE",    "ALTER",    "ADD",     "CREATE",  "DROP",   "USE",        "IF",
              "BEGIN",  "EXEC",     "EXECUTE",  "DEFAULT", "PRIMARY", "KEY",    "REFERENCES", "CONSTRAINT",
              "UNIQUE", "CHECK",    "FOREIGN",  "COLUMN",  "OVER",    "WHILE",  "RETURN",     "DECLARE",
              "PRINT",  "TRUNCATE", "HOLDLOCK", "NOLOCK",  "PERCENT"})
            set.insert(QLatin1String(w));
        return set;
    }();
    // Both the parser's name tests and its clause detection depend on this set, so a word missing
    // here is treated as a name.
    return keywords.contains(word.toUpper());
}

// Words SQLite reserves that T-SQL does not: a name spelled so is bracketed.
bool IsSqliteOnlyKeyword(const QString &word)
{
    // Words that are plain names to T-SQL but keywords to SQLite; EmitIdentifier brackets them, so
    // a column called Index is emitted as [Index].
    static const QSet<QString> keywords = [] {
        QSet<QString> set;
        for (const char *w :
             {"LIMIT",     "OFFSET",  "INDEX",   "GLOB",    "REGEXP",    "ABORT",    "RAISE",       "TEMP",
              "TEMPORARY", "VACUUM",  "PRAGMA",  "REINDEX", "INDEXED",   "NOTNULL",  "ISNULL",      "AUTOINCREMENT",
              "CONFLICT",  "REPLACE", "IGNORE",  "FAIL",    "INSTEAD",   "DEFERRED", "IMMEDIATE",   "EXCLUSIVE",
              "ATTACH",    "DETACH",  "ANALYZE", "EXPLAIN", "QUERY",     "PLAN",     "RENAME",      "RETURNING",
              "NOTHING",   "DO",      "FILTER",  "WINDOW",  "GENERATED", "ALWAYS",   "MATERIALIZED"})
            set.insert(QLatin1String(w));
        return set;
    }();
    return keywords.contains(word.toUpper());
}

// Every hint known here is dropped from the output; only the exclusive ones leave a trace, via
// m_lockHint.
bool IsLockHint(const QString &word)
{
    static const QSet<QString> hints = {
        QStringLiteral("NOLOCK"),        QStringLiteral("READUNCOMMITTED"), QStringLiteral("HOLDLOCK"),
        QStringLiteral("TABLOCKX"),      QStringLiteral("TABLOCK"),         QStringLiteral("UPDLOCK"),
        QStringLiteral("XLOCK"),         QStringLiteral("ROWLOCK"),         QStringLiteral("PAGLOCK"),
        QStringLiteral("READPAST"),      QStringLiteral("SERIALIZABLE"),    QStringLiteral("REPEATABLEREAD"),
        QStringLiteral("READCOMMITTED"), QStringLiteral("NOWAIT")};
    return hints.contains(word.toUpper());
}

// The subset of hints that set the statement's lockHint flag; NOLOCK, ROWLOCK, READPAST and the
// like do not.
bool IsExclusiveHint(const QString &word)
{
    const QString upper = word.toUpper();
    return upper == QLatin1String("TABLOCKX") || upper == QLatin1String("XLOCK") || upper == QLatin1String("UPDLOCK") ||
           upper == QLatin1String("HOLDLOCK") || upper == QLatin1String("SERIALIZABLE") ||
           upper == QLatin1String("TABLOCK");
}

// A group holding only lock hints: (NOLOCK), (TABLOCKX, HOLDLOCK).
bool IsHintGroup(const Node &node, bool *exclusive)
{
    // An empty group or one holding anything but hint words and commas is not a hint group, so an
    // INSERT column list such as (a, b) is never taken for hints.
    if (!node.group || node.kids.empty())
        return false;
    for (const Node &kid : node.kids) {
        if (kid.IsKind(SqlToken::Comma))
            continue;
        // Any non-hint kid makes the whole group fail, no matter what came before it.
        if (kid.group || kid.tok.kind != SqlToken::Word || !IsLockHint(kid.tok.text))
            return false;
        // The flag is only ever raised here; the caller must start it at false.
        if (IsExclusiveHint(kid.tok.text))
            *exclusive = true;
    }
    return true;
}

// A bracketed Name is always a name; a bare Word is a name only when it is not a T-SQL keyword, so
// LEFT, JOIN or WHERE never start a table or alias.
bool IsNameNode(const Node &node)
{
    return !node.group &&
           (node.tok.kind == SqlToken::Name || (node.tok.kind == SqlToken::Word && !IsKeyword(node.tok.text)));
}

// A dotted name: Billing..tbX is {Billing, "", tbX}; the parts keep their tokens for emission.
struct QName
{
    std::vector<Tok> parts; // an empty part has kind Other
    size_t end = 0;         // index after the name

    // A bracketed part gives its inner text; a word gives its text as written.
    QString Part(size_t k) const { return parts[k].kind == SqlToken::Name ? parts[k].value : parts[k].text; }
    bool Empty(size_t k) const { return parts[k].kind == SqlToken::Other; }
    QString Last() const { return Part(parts.size() - 1); }
};

// Precondition: nodes[i] is a token, not a group. Each run of k dots adds k-1 empty parts, and
// then a word, a bracketed name or '*' must follow, so "t.*" parses but a trailing dot or "t.(x)"
// throws.
QName ParseName(const std::vector<Node> &nodes, size_t i)
{
    QName name;
    name.parts.push_back(nodes[i].tok);
    ++i;
    while (i < nodes.size() && nodes[i].IsKind(SqlToken::Dot)) {
        size_t dots = 0;
        while (i < nodes.size() && nodes[i].IsKind(SqlToken::Dot)) {
            ++dots;
            ++i;
        }
        // For "a..b" two dots give one empty part between a and b.
        for (size_t k = 1; k < dots; ++k)
            name.parts.push_back(Tok());
        if (i < nodes.size() && !nodes[i].group &&
            (nodes[i].tok.kind == SqlToken::Word || nodes[i].tok.kind == SqlToken::Name ||
             nodes[i].tok.IsOp(QLatin1String("*")))) {
            name.parts.push_back(nodes[i].tok);
            ++i;
        } else {
            throw Unsupported(QStringLiteral("Incorrect syntax near '.'."));
        }
    }
    // The caller resumes scanning at end, the first node after the name.
    name.end = i;
    return name;
}

// A bracketed name is re-bracketed with ']' doubled, so the value x]y becomes [x]]y]; a
// SQLite-only keyword word is bracketed; any other word is kept as written.
QString EmitIdentifier(const Tok &tok)
{
    if (tok.kind == SqlToken::Name) {
        QString value = tok.value;
        value.replace(QLatin1Char(']'), QLatin1String("]]"));
        return QLatin1Char('[') + value + QLatin1Char(']');
    }
    if (tok.kind == SqlToken::Word && IsSqliteOnlyKeyword(tok.text))
        return QLatin1Char('[') + tok.text + QLatin1Char(']');
    return tok.text;
}

// CanonicalDatabaseName gives an empty string for an unknown name, and that becomes the server's
// "does not exist" error.
QString DatabaseOf(const QString &name)
{
    const QString database = CanonicalDatabaseName(name);
    if (database.isEmpty())
        throw Unsupported(
            QStringLiteral("Database '%1' does not exist. Make sure that the name is entered correctly.").arg(name));
    return database;
}

// Case-insensitive match of the default schema name.
bool IsDbo(const QString &part)
{
    return part.compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0;
}

// The database and object of a name in a table's place (qualified as T-SQL reads it).
struct ObjectName
{
    QString database; // empty for a name the stand-in leaves alone (a CTE)
    QString object;
    // Kept as a token so emission can re-apply the original bracketing through EmitIdentifier.
    Tok objectTok;
};

// Reads a name the way T-SQL does. With one part the default database applies. With two parts the
// first is a schema or a database. With three parts the first must be a known database and the
// middle one is ignored. Four or more throw.
ObjectName ResolveObject(const QName &name, const QString &defaultDatabase)
{
    ObjectName result;
    const size_t n = name.parts.size();
    result.objectTok = name.parts[n - 1];
    result.object = name.Last();
    if (n == 1) {
        result.database = defaultDatabase;
    } else if (n == 2) {
        // dbo.t, .t and an unknown first part (another schema) all fall back to the default
        // database; only a first part that is a known database replaces it.
        const QString first = name.Part(0);
        result.database = IsDbo(first) || name.Empty(0)             ? defaultDatabase
                          : !CanonicalDatabaseName(first).isEmpty() ? CanonicalDatabaseName(first)
                                                                    : defaultDatabase;
    } else if (n == 3) {
        // DatabaseOf throws for an unknown first part, so D.dbo.t and D..t both require D to
        // exist.
        result.database = DatabaseOf(name.Part(0));
    } else {
        throw Unsupported(
            QStringLiteral("The object name '%1' contains more than the maximum number of prefixes.").arg(name.Last()));
    }
    return result;
}

// The output piece Fold works on: Operand carries a value class, BinOp is an arithmetic operator
// between two operands, and Raw is anything else, passed through unchanged.
struct Unit
{
    enum Kind { Operand, BinOp, Raw };
    Kind kind = Raw;
    QString text;
    ValueClass type = ValueClass::Unknown;
};

// Translates one statement. The table and alias maps that CollectTables fills are read by
// ColumnSpec, so CollectTables must run before FieldTypes and Level; Statement keeps that order.
class Emitter
{
public:
    Emitter(QString defaultDatabase, const SchemaInfo &schema)
        : m_db(std::move(defaultDatabase))
        , m_schema(schema)
    {}

    // A fresh Emitter is used for each statement, so aliases never carry over from one statement
    // to the next.
    TranslatedStatement Statement(const std::vector<Node> &nodes)
    {
        CollectTables(nodes);
        TranslatedStatement statement;
        statement.fieldTypes = FieldTypes(nodes);
        statement.sql = Level(nodes, nullptr);
        statement.lockHint = m_lockHint;
        // CollectTables also walks subqueries, so a SELECT with a subquery on another table, or a
        // table named twice, gets no singleTable.
        if (!nodes.empty() && nodes.front().Is(QLatin1String("SELECT")) && m_tables.size() == 1)
            statement.singleTable = m_tables.first();
        return statement;
    }

    // Public because Parser-side callers and the Emitter's own recursion both translate nested
    // levels through it.
    QString Level(const std::vector<Node> &nodes, ValueClass *type);

private:
    void CollectTables(const std::vector<Node> &nodes);
    QString Segment(const std::vector<Node> &nodes, ValueClass *type);
    void Units(const std::vector<Node> &nodes, std::vector<Unit> &units);
    QString Fold(const std::vector<Unit> &units, ValueClass *type);
    size_t TableReference(const std::vector<Node> &nodes, size_t i, std::vector<Unit> &units, bool insertTarget);
    Unit Call(const QName &name, const Node &group);
    ValueClass ColumnType(const QName &name) const;
    TypeSpec ColumnSpec(const QName &name) const;
    QHash<QString, FieldType> FieldTypes(const std::vector<Node> &nodes) const;
    TypeSpec ExpressionSpec(const std::vector<Node> &nodes) const;
    std::vector<std::vector<Node>> Arguments(const Node &group) const;
    QString TypeText(const std::vector<Node> &nodes) const;

    QString m_db;
    // Held by reference; the SchemaInfo must outlive the Emitter.
    const SchemaInfo &m_schema;
    QHash<QString, QString> m_aliases; // lower-case alias or table name -> "DB.table"
    // Qualified "DB.table" names in order of appearance, duplicates kept; unqualified column
    // lookup searches all of them.
    QStringList m_tables;
    // Raised by TableReference when any exclusive lock hint is seen, then copied into the
    // statement.
    bool m_lockHint = false;
    QString m_objectArgument; // the argument of OBJECT_ID(...) next to sys.columns
};

// A pre-pass over the whole tree that registers each table name with its alias. A name is taken
// only when expect is armed by FROM, JOIN, INTO, UPDATE, a bare DELETE or a comma inside a FROM
// list, and clause words disarm it.
void Emitter::CollectTables(const std::vector<Node> &nodes)
{
    bool expect = false;
    bool fromList = false;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node &node = nodes[i];
        // Subqueries are scanned too, but a group in table position is a derived table, not a
        // name.
        if (node.group) {
            CollectTables(node.kids);
            expect = false;
            continue;
        }
        if (node.Is(QLatin1String("FROM"))) {
            expect = true;
            fromList = true;
        } else if (node.Is(QLatin1String("JOIN")) || node.Is(QLatin1String("INTO")) ||
                   node.Is(QLatin1String("UPDATE"))) {
            expect = true;
        } else if (node.Is(QLatin1String("DELETE"))) {
            // "DELETE t WHERE ..." names the table right after DELETE, while "DELETE FROM t" waits
            // for the FROM.
            expect = !(i + 1 < nodes.size() && nodes[i + 1].Is(QLatin1String("FROM")));
        } else if (node.Is(QLatin1String("WHERE")) || node.Is(QLatin1String("GROUP")) ||
                   node.Is(QLatin1String("ORDER")) || node.Is(QLatin1String("HAVING")) ||
                   node.Is(QLatin1String("UNION")) || node.Is(QLatin1String("ON")) || node.Is(QLatin1String("SET")) ||
                   node.Is(QLatin1String("SELECT"))) {
            fromList = false;
            expect = false;
        } else if (node.IsKind(SqlToken::Comma) && fromList) {
            expect = true;
        } else if (expect && IsNameNode(node)) {
            // For "FROM D..Orders o" this records "D.Orders" in m_tables and maps both "orders"
            // and "o" to it.
            const QName name = ParseName(nodes, i);
            expect = false;
            i = name.end - 1;
            // Two-part sys names are catalog views, not tables of any database.
            if (name.parts.size() == 2 && name.Part(0).compare(QLatin1String("sys"), Qt::CaseInsensitive) == 0)
                continue;
            const ObjectName object = ResolveObject(name, m_db);
            const QString qualified = object.database + QLatin1Char('.') + object.object;
            m_tables.append(qualified);
            // The bare object name also works as a qualifier, so Orders.Id resolves without an
            // alias.
            m_aliases.insert(object.object.toLower(), qualified);
            // An optional AS, then any non-keyword name, counts as the alias.
            size_t next = name.end;
            if (next < nodes.size() && nodes[next].Is(QLatin1String("AS")))
                ++next;
            if (next < nodes.size() && IsNameNode(nodes[next]))
                m_aliases.insert(
                    (nodes[next].tok.kind == SqlToken::Name ? nodes[next].tok.value : nodes[next].tok.text).toLower(),
                    qualified);
        }
    }
}

// Bit and Money count as numbers; any kind not listed becomes Unknown.
ValueClass ClassOf(const TypeSpec &type)
{
    switch (type.kind) {
    case TypeSpec::Text: return ValueClass::Text;
    case TypeSpec::DateTime: return ValueClass::Date;
    case TypeSpec::Int:
    case TypeSpec::Bit:
    case TypeSpec::Money:
    case TypeSpec::Decimal:
    case TypeSpec::Float: return ValueClass::Number;
    default: return ValueClass::Unknown;
    }
}

// A qualified column looks up its qualifier, lower-cased, in the alias map; an unknown qualifier
// gives the default TypeSpec, which has kind Other.
TypeSpec Emitter::ColumnSpec(const QName &name) const
{
    const QString column = name.Last();
    if (name.parts.size() >= 2) {
        const QString table = m_aliases.value(name.Part(name.parts.size() - 2).toLower());
        return table.isEmpty() ? TypeSpec() : m_schema.ColumnType(table, column);
    }
    // An unqualified column is searched in every collected table. If two tables declare it with
    // different kinds, the result is unknown (Id int in A and Id varchar in B gives Other); with
    // the same kind the last table found wins.
    TypeSpec found;
    for (const QString &table : m_tables) {
        const TypeSpec type = m_schema.ColumnType(table, column);
        if (type.kind == TypeSpec::Other)
            continue;
        if (found.kind != TypeSpec::Other && found.kind != type.kind)
            return TypeSpec();
        found = type;
    }
    return found;
}

ValueClass Emitter::ColumnType(const QName &name) const
{
    return ClassOf(ColumnSpec(name));
}

// The declared type of a select-list expression the server would type by a column: a column, isnull or coalesce
// of one, max or min of one, or a CAST or CONVERT.
TypeSpec Emitter::ExpressionSpec(const std::vector<Node> &nodes) const
{
    // Only expressions that begin with a name can be typed here; literals, parameters and groups
    // give Other.
    if (nodes.empty() || !IsNameNode(nodes.front()))
        return TypeSpec();
    const QName name = ParseName(nodes, 0);
    // The whole expression is one dotted name, so it is a column.
    if (name.end == nodes.size())
        return ColumnSpec(name);
    // Otherwise it must be exactly name(...) with a one-part name; anything longer, such as a(x) +
    // 1, stays untyped.
    if (name.end + 1 != nodes.size() || !nodes[name.end].group || name.parts.size() != 1)
        return TypeSpec();
    const QString function = name.Last().toLower();
    const Node &group = nodes[name.end];
    const std::vector<std::vector<Node>> arguments = Arguments(group);
    if (arguments.empty())
        return TypeSpec();
    // These take the type of their first argument, which is typed recursively, so
    // isnull(max(t.Amount), 0) types as t.Amount.
    if (function == QLatin1String("isnull") || function == QLatin1String("coalesce") ||
        function == QLatin1String("max") || function == QLatin1String("min"))
        return ExpressionSpec(arguments.front());
    // CONVERT's first argument is the type itself.
    if (function == QLatin1String("convert"))
        return ParseTypeSpec(TypeText(arguments.front()));
    // Here the first AS in the group is taken; Call takes the last.
    if (function == QLatin1String("cast")) {
        for (size_t k = 0; k < group.kids.size(); ++k)
            if (group.kids[k].Is(QLatin1String("AS")))
                return ParseTypeSpec(TypeText(std::vector<Node>(group.kids.begin() + long(k) + 1, group.kids.end())));
    }
    return TypeSpec();
}

// Maps each lower-cased output column name of a top-level SELECT to a field type, for the items
// whose declared type ExpressionSpec can find; other statements give an empty map.
QHash<QString, FieldType> Emitter::FieldTypes(const std::vector<Node> &nodes) const
{
    QHash<QString, FieldType> types;
    if (nodes.empty() || !nodes.front().Is(QLatin1String("SELECT")))
        return types;
    // Skips SELECT, then DISTINCT or ALL, then TOP with its count node, which is a number or a
    // group.
    size_t i = 1;
    if (i < nodes.size() && (nodes[i].Is(QLatin1String("DISTINCT")) || nodes[i].Is(QLatin1String("ALL"))))
        ++i;
    if (i + 1 < nodes.size() && nodes[i].Is(QLatin1String("TOP")))
        i += 2;
    std::vector<Node> item;
    // Closes one select-list item. For "t.Amount AS Total" the alias Total is split off and
    // t.Amount is typed; in "t.Amount" the last name follows a dot, so it is not an alias.
    auto finish = [&] {
        if (item.empty())
            return;
        // A trailing alias: [AS] name after an expression.
        QString alias;
        std::vector<Node> expression = item;
        // A trailing name counts as an alias only when it does not follow a dot.
        if (expression.size() >= 2 && IsNameNode(expression.back()) &&
            !expression[expression.size() - 2].IsKind(SqlToken::Dot)) {
            const Tok &tok = expression.back().tok;
            alias = tok.kind == SqlToken::Name ? tok.value : tok.text;
            expression.pop_back();
            if (!expression.empty() && expression.back().Is(QLatin1String("AS")))
                expression.pop_back();
        } else if (expression.size() >= 3 && expression.back().IsKind(SqlToken::String) &&
                   expression[expression.size() - 2].Is(QLatin1String("AS"))) {
            // A string alias ('Total') requires the AS before it.
            alias = expression.back().tok.value;
            expression.resize(expression.size() - 2);
        }
        const TypeSpec type = ExpressionSpec(expression);
        if (type.kind != TypeSpec::Other) {
            // With no alias the key is the last part of the name the expression starts with, so
            // t.Amount is keyed "amount".
            if (alias.isEmpty() && !expression.empty() && IsNameNode(expression.front()))
                alias = ParseName(expression, 0).Last();
            if (!alias.isEmpty())
                types.insert(alias.toLower(), FieldTypeOf(type));
        }
        item.clear();
    };
    // The list ends at the first clause word; commas inside groups are nested nodes and never
    // split an item here.
    for (; i < nodes.size(); ++i) {
        const Node &node = nodes[i];
        if (node.Is(QLatin1String("FROM")) || node.Is(QLatin1String("INTO")) || node.Is(QLatin1String("WHERE")) ||
            node.Is(QLatin1String("UNION")) || node.Is(QLatin1String("ORDER")) || node.Is(QLatin1String("GROUP")))
            break;
        if (node.IsKind(SqlToken::Comma))
            finish();
        else
            item.push_back(node);
    }
    finish();
    return types;
}

// Splits a group's direct kids at commas; nested groups are single nodes, so (a, f(b, c)) gives
// two arguments, [a] and [f, group].
std::vector<std::vector<Node>> Emitter::Arguments(const Node &group) const
{
    std::vector<std::vector<Node>> arguments(1);
    for (const Node &kid : group.kids) {
        if (kid.IsKind(SqlToken::Comma))
            arguments.emplace_back();
        else
            arguments.back().push_back(kid);
    }
    // An empty group "()" has no arguments at all rather than one empty one.
    if (arguments.size() == 1 && arguments.front().empty())
        arguments.clear();
    return arguments;
}

// Rebuilds a type name: words separated by single spaces, with a group's direct kids joined
// without spaces, so "decimal (10, 2)" becomes "decimal(10,2)".
QString Emitter::TypeText(const std::vector<Node> &nodes) const
{
    QString text;
    for (const Node &node : nodes) {
        if (node.group) {
            QStringList inner;
            for (const Node &kid : node.kids)
                inner.append(kid.tok.text);
            text += QLatin1Char('(') + inner.join(QString()) + QLatin1Char(')');
        } else {
            // A space goes before a word that follows something, so "varchar" and "(max)" stay
            // joined but "double precision" keeps its space.
            if (!text.isEmpty() && node.tok.kind == SqlToken::Word)
                text += QLatin1Char(' ');
            text += node.tok.text;
        }
    }
    return text;
}

QString Emitter::Level(const std::vector<Node> &nodes, ValueClass *type)
{
    // The sys.columns test of the start-up migration: "... FROM SYS.columns WHERE name = N'X' AND
    // OBJECT_ID = OBJECT_ID(N'DB..table')": the comparison becomes 1 and the table SQLite's column list.
    std::vector<Node> level = nodes;
    for (size_t i = 0; i + 3 < level.size(); ++i) {
        if (level[i].Is(QLatin1String("OBJECT_ID")) && level[i + 1].tok.IsOp(QLatin1String("=")) &&
            level[i + 2].Is(QLatin1String("OBJECT_ID")) && level[i + 3].group) {
            // The argument is translated as an expression and kept for TableReference, which runs
            // later for the same level; that order is why the rewrite happens before the Segment
            // calls.
            m_objectArgument = Level(level[i + 3].kids, nullptr);
            Node one;
            one.tok.kind = SqlToken::Number;
            one.tok.text = QStringLiteral("1");
            level.erase(level.begin() + long(i), level.begin() + long(i) + 4);
            level.insert(level.begin() + long(i), one);
        }
    }

    // TOP belongs to its SELECT: find the SELECT cores of this level (the branches of a UNION).
    size_t firstSelect = 0;
    while (firstSelect < level.size() && !level[firstSelect].Is(QLatin1String("SELECT")))
        ++firstSelect;
    // No SELECT at this level (UPDATE, DELETE, INSERT ... VALUES, or an expression), so there is
    // nothing to split into branches.
    if (firstSelect == level.size())
        return Segment(level, type);

    // The first branch begins at the first SELECT; each set operator starts a new one and keeps
    // ALL in its joiner.
    std::vector<std::vector<Node>> branches(1);
    std::vector<QString> joiners;
    for (size_t i = firstSelect; i < level.size(); ++i) {
        const Node &node = level[i];
        if (node.Is(QLatin1String("UNION")) || node.Is(QLatin1String("EXCEPT")) ||
            node.Is(QLatin1String("INTERSECT"))) {
            QString joiner = node.tok.text.toUpper();
            if (i + 1 < level.size() && level[i + 1].Is(QLatin1String("ALL"))) {
                joiner += QStringLiteral(" ALL");
                ++i;
            }
            joiners.push_back(joiner);
            branches.emplace_back();
            continue;
        }
        branches.back().push_back(node);
    }
    const bool compound = branches.size() > 1;
    // An ORDER BY after the last branch of a UNION orders the whole.
    std::vector<Node> compoundOrder;
    if (compound) {
        std::vector<Node> &last = branches.back();
        for (size_t i = 0; i + 1 < last.size(); ++i)
            if (last[i].Is(QLatin1String("ORDER")) && last[i + 1].Is(QLatin1String("BY"))) {
                compoundOrder.assign(last.begin() + long(i), last.end());
                last.erase(last.begin() + long(i), last.end());
                break;
            }
    }

    QString text;
    // Text before the first SELECT, such as "INSERT INTO t (a, b)", is emitted once in front of
    // all branches.
    if (firstSelect > 0)
        text = Segment(std::vector<Node>(level.begin(), level.begin() + long(firstSelect)), nullptr) + QLatin1Char(' ');
    for (size_t b = 0; b < branches.size(); ++b) {
        std::vector<Node> branch = branches[b];
        QString limit;
        // SELECT [DISTINCT|ALL] TOP n | TOP (n)
        size_t at = 1;
        if (at < branch.size() && (branch[at].Is(QLatin1String("DISTINCT")) || branch[at].Is(QLatin1String("ALL"))))
            ++at;
        if (at + 1 < branch.size() && branch[at].Is(QLatin1String("TOP"))) {
            const Node &count = branch[at + 1];
            // The TOP count is translated like any other expression, so a parameter inside TOP (?)
            // becomes ?N.
            limit = count.group ? Level(count.kids, nullptr) : Segment({count}, nullptr);
            size_t remove = 2;
            if (at + 2 < branch.size() && branch[at + 2].Is(QLatin1String("PERCENT")))
                throw Unsupported(QStringLiteral("TOP ... PERCENT is not supported by the stand-in."));
            branch.erase(branch.begin() + long(at), branch.begin() + long(at + remove));
        }
        // A value class is reported only for a level that is a single plain SELECT, so a scalar
        // subquery (SELECT max(x) ...) can carry its column's class.
        QString core = Segment(branch, branches.size() == 1 && firstSelect == 0 ? type : nullptr);
        // TOP n becomes LIMIT n. Inside a compound, SQLite allows LIMIT only at the end, so
        // "SELECT TOP 5 a FROM t UNION SELECT b FROM u" becomes "SELECT * FROM (SELECT a FROM t
        // LIMIT 5) UNION SELECT b FROM u".
        if (!limit.isEmpty())
            core = compound ? QString(QStringLiteral("SELECT * FROM (") + core + QStringLiteral(" LIMIT ") + limit +
                                      QLatin1Char(')'))
                            : QString(core + QStringLiteral(" LIMIT ") + limit);
        if (b > 0)
            text += QLatin1Char(' ') + joiners[b - 1] + QLatin1Char(' ');
        text += core;
    }
    if (!compoundOrder.empty())
        text += QLatin1Char(' ') + Segment(compoundOrder, nullptr);
    return text;
}

// One flat level: translate nodes to units, then fold arithmetic and join with spaces.
QString Emitter::Segment(const std::vector<Node> &nodes, ValueClass *type)
{
    std::vector<Unit> units;
    Units(nodes, units);
    return Fold(units, type);
}

// Decides whether an arithmetic sign between two things is binary: the node after it must be able
// to start an operand. In "a - -1" the first '-' is binary and the second stays raw.
bool StartsOperand(const std::vector<Node> &nodes, size_t i)
{
    if (i >= nodes.size())
        return false;
    const Node &node = nodes[i];
    // A group can always be an operand: a parenthesised expression or a subquery.
    if (node.group)
        return true;
    switch (node.tok.kind) {
    case SqlToken::Param:
    case SqlToken::Number:
    case SqlToken::String:
    case SqlToken::Name:
    case SqlToken::Variable: return true;
    // A sign may start an operand as a unary prefix.
    case SqlToken::Operator: return node.tok.text == QLatin1String("-") || node.tok.text == QLatin1String("+");
    case SqlToken::Word:
        if (node.Is(QLatin1String("NULL")) || node.Is(QLatin1String("CASE")))
            return true;
        // LEFT and RIGHT are keywords, but followed by a group they are the string functions.
        if ((node.Is(QLatin1String("LEFT")) || node.Is(QLatin1String("RIGHT"))) && i + 1 < nodes.size() &&
            nodes[i + 1].group)
            return true;
        return !IsKeyword(node.tok.text);
    default: return false;
    }
}

// Emits one table reference from index i and returns the index after it. It emits the table, an
// optional alias and an INSERT column list; lock hints are consumed without output.
size_t Emitter::TableReference(const std::vector<Node> &nodes, size_t i, std::vector<Unit> &units, bool insertTarget)
{
    const Node &node = nodes[i];
    size_t next = i + 1;
    // A derived table is translated as its own level.
    if (node.group) {
        units.push_back({Unit::Raw, QLatin1Char('(') + Level(node.kids, nullptr) + QLatin1Char(')')});
    } else {
        const QName name = ParseName(nodes, i);
        next = name.end;
        if (name.parts.size() == 2 && name.Part(0).compare(QLatin1String("sys"), Qt::CaseInsensitive) == 0 &&
            name.Last().compare(QLatin1String("columns"), Qt::CaseInsensitive) == 0) {
            if (m_objectArgument.isEmpty())
                throw Unsupported(
                    QStringLiteral("The stand-in reads sys.columns only with OBJECT_ID = OBJECT_ID(N'DB..table')."));
            units.push_back(
                {Unit::Raw, QStringLiteral("pragma_table_info(norvane_object_name(%1), norvane_object_db(%1, '%2'))")
                                .arg(m_objectArgument, m_db)});
        } else {
            // Other names become DB.table with the canonical database and the table's original
            // bracketing.
            const ObjectName object = ResolveObject(name, m_db);
            units.push_back({Unit::Raw, object.database + QLatin1Char('.') + EmitIdentifier(object.objectTok)});
        }
    }
    // [AS] alias
    if (next < nodes.size() && nodes[next].Is(QLatin1String("AS"))) {
        units.push_back({Unit::Raw, QStringLiteral("AS")});
        ++next;
    }
    // An INSERT target takes no alias, since its column list or VALUES follows; a name that is
    // followed by a dot is not taken as an alias either.
    if (!insertTarget && next < nodes.size() && IsNameNode(nodes[next]) &&
        !(next + 1 < nodes.size() && nodes[next + 1].IsKind(SqlToken::Dot))) {
        units.push_back({Unit::Raw, EmitIdentifier(nodes[next].tok)});
        ++next;
    }
    // Locking hints: WITH (NOLOCK), WITH (TABLOCKX, HOLDLOCK), or (NOLOCK) alone.
    bool exclusive = false;
    // Hints are skipped whether or not WITH precedes them; only the exclusive flag survives.
    if (next + 1 < nodes.size() && nodes[next].Is(QLatin1String("WITH")) && IsHintGroup(nodes[next + 1], &exclusive))
        next += 2;
    else if (next < nodes.size() && IsHintGroup(nodes[next], &exclusive))
        next += 1;
    if (exclusive)
        m_lockHint = true;
    // INSERT INTO t (columns)
    if (insertTarget && next < nodes.size() && nodes[next].group) {
        // The column list of INSERT INTO t (a, b) is translated as a level inside parentheses.
        units.push_back({Unit::Raw, QLatin1Char('(') + Level(nodes[next].kids, nullptr) + QLatin1Char(')')});
        ++next;
    }
    return next;
}

// Translates name(args) into a unit with a SQLite call text and a value class. The collate flag
// appends the text collation for results compared as text.
Unit Emitter::Call(const QName &name, const Node &group)
{
    const std::vector<std::vector<Node>> arguments = Arguments(group);
    // Each argument is translated as its own level; when types is given, each argument's class is
    // recorded in order.
    auto emitArguments = [&](size_t from, std::vector<ValueClass> *types) {
        QStringList texts;
        for (size_t k = from; k < arguments.size(); ++k) {
            ValueClass type = ValueClass::Unknown;
            texts.append(Level(arguments[k], &type));
            if (types)
                types->push_back(type);
        }
        return texts;
    };
    // A function of the hospital's files: DB.dbo.fn(...), DB..fn(...) or dbo.fn(...).
    const size_t n = name.parts.size();
    // DB.dbo.fn, DB..fn and dbo.fn are user functions: one generic call receives the quoted
    // "DB.fn" as its first argument, then the translated arguments, and its class is unknown.
    if (n == 3 || (n == 2 && IsDbo(name.Part(0)))) {
        const QString database = n == 3 ? DatabaseOf(name.Part(0)) : m_db;
        QStringList texts = emitArguments(0, nullptr);
        texts.prepend(QuoteSqliteString(database + QLatin1Char('.') + name.Last()));
        return {Unit::Operand, QStringLiteral("norvane_fn(") + texts.join(QStringLiteral(", ")) + QLatin1Char(')'),
                ValueClass::Unknown};
    }
    // Any other qualified call, such as x.fn(...), is rejected with the server's error.
    if (n > 1)
        throw Unsupported(QStringLiteral("Cannot find either column \"%1\" or the user-defined function or aggregate "
                                         "\"%2\", or the name is ambiguous.")
                              .arg(name.Part(0), name.Last()));
    const QString function = name.Last().toLower();
    // Builds name(a, b) and adds the collation clause when collate is set.
    auto call = [&](const QString &sqlite, const QStringList &texts, ValueClass type, bool collate) {
        QString text = sqlite + QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')');
        if (collate)
            text += CollateClause;
        return Unit{Unit::Operand, text, type};
    };
    // The class of the first argument whose class is known, for functions that return one of their
    // arguments.
    auto firstKnown = [](const std::vector<ValueClass> &types) {
        for (ValueClass type : types)
            if (type != ValueClass::Unknown)
                return type;
        return ValueClass::Unknown;
    };

    // isnull becomes ifnull. The result is collated unless its class is Number, so Unknown and
    // Date results get the collation too.
    if (function == QLatin1String("isnull") || function == QLatin1String("coalesce")) {
        std::vector<ValueClass> types;
        const QStringList texts = emitArguments(0, &types);
        const ValueClass type = firstKnown(types);
        return call(function == QLatin1String("isnull") ? QStringLiteral("ifnull") : QStringLiteral("coalesce"), texts,
                    type, type != ValueClass::Number);
    }
    // The CURRENT_TIMESTAMP spelling is matched only when it reaches here written as a call.
    if (function == QLatin1String("getdate") || function == QLatin1String("current_timestamp"))
        return call(QStringLiteral("norvane_getdate"), {}, ValueClass::Date, false);
    if (function == QLatin1String("host_name"))
        return call(QStringLiteral("norvane_host_name"), {}, ValueClass::Text, true);
    // Reached from Units for LEFT( and RIGHT(, which are keywords and never take the name path.
    if (function == QLatin1String("left") || function == QLatin1String("right"))
        return call(QStringLiteral("norvane_") + function, emitArguments(0, nullptr), ValueClass::Text, true);
    if (function == QLatin1String("len") || function == QLatin1String("charindex") ||
        function == QLatin1String("isnumeric"))
        return call(QStringLiteral("norvane_") + function, emitArguments(0, nullptr), ValueClass::Number, false);
    if (function == QLatin1String("substring"))
        return call(QStringLiteral("substr"), emitArguments(0, nullptr), ValueClass::Text, true);
    if (function == QLatin1String("upper") || function == QLatin1String("lower") ||
        function == QLatin1String("ltrim") || function == QLatin1String("rtrim") ||
        function == QLatin1String("replace"))
        return call(function, emitArguments(0, nullptr), ValueClass::Text, true);
    // The date part must be a single node. A bare word becomes a quoted string, so DATEADD(day, 1,
    // x) passes 'day' first; anything else is translated as an expression. Only dateadd gives a
    // Date.
    if (function == QLatin1String("dateadd") || function == QLatin1String("datediff") ||
        function == QLatin1String("datepart")) {
        if (arguments.empty() || arguments.front().size() != 1)
            throw Unsupported(QStringLiteral("%1 needs a date part as its first argument.").arg(name.Last()));
        const Node &part = arguments.front().front();
        const QString partText =
            part.tok.kind == SqlToken::Word ? QuoteSqliteString(part.tok.text) : Level(arguments.front(), nullptr);
        QStringList texts = emitArguments(1, nullptr);
        texts.prepend(partText);
        return call(QStringLiteral("norvane_") + function, texts,
                    function == QLatin1String("dateadd") ? ValueClass::Date : ValueClass::Number, false);
    }
    // YEAR(x) becomes a datepart call with 'year' as its part.
    if (function == QLatin1String("year") || function == QLatin1String("month") || function == QLatin1String("day")) {
        QStringList texts = emitArguments(0, nullptr);
        texts.prepend(QuoteSqliteString(function));
        return call(QStringLiteral("norvane_datepart"), texts, ValueClass::Number, false);
    }
    // Both forms pass the type text, quoted, as the first argument, followed by the value, plus
    // CONVERT's style argument when one is present.
    if (function == QLatin1String("convert") || function == QLatin1String("cast")) {
        QString typeText;
        QStringList texts;
        if (function == QLatin1String("convert")) {
            if (arguments.size() < 2)
                throw Unsupported(QStringLiteral("CONVERT needs a type and a value."));
            typeText = TypeText(arguments.front());
            texts = emitArguments(1, nullptr);
        } else {
            // cast(<value> AS <type>): the last AS of the group.
            size_t as = group.kids.size();
            for (size_t k = 0; k < group.kids.size(); ++k)
                if (group.kids[k].Is(QLatin1String("AS")))
                    as = k;
            if (as == group.kids.size())
                throw Unsupported(QStringLiteral("CAST needs AS and a type."));
            texts.append(Level(std::vector<Node>(group.kids.begin(), group.kids.begin() + long(as)), nullptr));
            typeText = TypeText(std::vector<Node>(group.kids.begin() + long(as) + 1, group.kids.end()));
        }
        texts.prepend(QuoteSqliteString(typeText));
        const TypeSpec spec = ParseTypeSpec(typeText);
        // The result class comes from the parsed type: text, date, unknown for Other, and number
        // for every remaining kind.
        const ValueClass type = spec.kind == TypeSpec::Text       ? ValueClass::Text
                                : spec.kind == TypeSpec::DateTime ? ValueClass::Date
                                : spec.kind == TypeSpec::Other    ? ValueClass::Unknown
                                                                  : ValueClass::Number;
        return call(QStringLiteral("norvane_convert"), texts, type, type == ValueClass::Text);
    }
    // Any other function keeps its name as written and passes its arguments through; ceiling
    // becomes ceil.
    std::vector<ValueClass> types;
    const QStringList texts = emitArguments(0, &types);
    ValueClass type = ValueClass::Unknown;
    // max and min take the class of their first typed argument; the numeric aggregates and math
    // functions are Number; anything else is Unknown.
    if (function == QLatin1String("max") || function == QLatin1String("min"))
        type = firstKnown(types);
    else if (function == QLatin1String("sum") || function == QLatin1String("count") ||
             function == QLatin1String("avg") || function == QLatin1String("abs") ||
             function == QLatin1String("round") || function == QLatin1String("floor") ||
             function == QLatin1String("ceiling"))
        type = ValueClass::Number;
    return call(function == QLatin1String("ceiling") ? QStringLiteral("ceil") : name.Last(), texts, type, false);
}

// Converts one tree level into units from left to right. expectTable, fromList and insertTarget
// carry clause context from keywords to the table reference that follows them.
void Emitter::Units(const std::vector<Node> &nodes, std::vector<Unit> &units)
{
    bool expectTable = false;
    bool fromList = false;
    bool insertTarget = false;
    size_t i = 0;
    while (i < nodes.size()) {
        const Node &node = nodes[i];
        // In table position, both a group (a derived table) and a name go through TableReference;
        // for an INSERT target this also emits the column list.
        if (expectTable && (node.group || IsNameNode(node))) {
            i = TableReference(nodes, i, units, insertTarget);
            expectTable = false;
            insertTarget = false;
            continue;
        }
        // Any other group is a parenthesised expression or subquery, and its single-expression
        // class, if any, passes outward.
        if (node.group) {
            ValueClass type = ValueClass::Unknown;
            const QString inner = Level(node.kids, &type);
            units.push_back({Unit::Operand, QLatin1Char('(') + inner + QLatin1Char(')'), type});
            ++i;
            continue;
        }
        const Tok &tok = node.tok;
        switch (tok.kind) {
        // Parameter 0 becomes ?1, since SQLite numbers parameters from 1.
        case SqlToken::Param:
            if (tok.paramKind == QLatin1Char('S'))
                units.push_back({Unit::Operand, QLatin1Char('?') + QString::number(tok.param + 1) + CollateClause,
                                 ValueClass::Text});
            else
                units.push_back({Unit::Operand, QLatin1Char('?') + QString::number(tok.param + 1), ValueClass::Number});
            ++i;
            continue;
        case SqlToken::String:
            // A string right after a raw AS is an alias: AS 'Total' becomes AS [Total]. Elsewhere
            // it is a quoted SQLite string carrying the text collation.
            if (!units.empty() && units.back().kind == Unit::Raw && units.back().text == QLatin1String("AS"))
                units.push_back({Unit::Raw, QLatin1Char('[') +
                                                QString(tok.value).replace(QLatin1Char(']'), QLatin1String("]]")) +
                                                QLatin1Char(']')});
            else
                units.push_back({Unit::Operand, QuoteSqliteString(tok.value) + CollateClause, ValueClass::Text});
            ++i;
            continue;
        case SqlToken::Number:
            units.push_back({Unit::Operand, tok.text, ValueClass::Number});
            ++i;
            continue;
        case SqlToken::Variable:
            throw Unsupported(QStringLiteral("Must declare the scalar variable \"%1\".").arg(tok.text));
        // Inside a FROM list a comma introduces another table.
        case SqlToken::Comma:
            units.push_back({Unit::Raw, QStringLiteral(",")});
            if (fromList)
                expectTable = true;
            ++i;
            continue;
        // Semicolons are dropped; statement boundaries are handled by the Parser.
        case SqlToken::Semicolon: ++i; continue;
        case SqlToken::Operator: {
            const bool arithmetic = tok.text == QLatin1String("+") || tok.text == QLatin1String("-") ||
                                    tok.text == QLatin1String("*") || tok.text == QLatin1String("/") ||
                                    tok.text == QLatin1String("%");
            // Only + - * / % between an operand and an operand start become BinOp; comparisons,
            // unary signs and '*' in SELECT * stay raw.
            if (arithmetic && !units.empty() && units.back().kind == Unit::Operand && StartsOperand(nodes, i + 1))
                units.push_back({Unit::BinOp, tok.text});
            else
                units.push_back({Unit::Raw, tok.text});
            ++i;
            continue;
        }
        case SqlToken::Word:
            // Keywords are emitted upper-cased, except for the cases below that rewrite or consume
            // their neighbours.
            if (IsKeyword(tok.text)) {
                const QString upper = tok.text.toUpper();
                // LEFT( and RIGHT( are calls, not join words.
                if ((upper == QLatin1String("LEFT") || upper == QLatin1String("RIGHT")) && i + 1 < nodes.size() &&
                    nodes[i + 1].group) {
                    QName name;
                    name.parts.push_back(tok);
                    units.push_back(Call(name, nodes[i + 1]));
                    i += 2;
                    continue;
                }
                ++i;
                // NULL is an operand of unknown class, so it can stand inside an arithmetic chain.
                if (upper == QLatin1String("NULL")) {
                    units.push_back({Unit::Operand, upper, ValueClass::Unknown});
                    continue;
                }
                if (upper == QLatin1String("FROM")) {
                    expectTable = true;
                    fromList = true;
                } else if (upper == QLatin1String("JOIN") || upper == QLatin1String("UPDATE")) {
                    expectTable = true;
                } else if (upper == QLatin1String("INTO")) {
                    expectTable = true;
                    insertTarget = true;
                } else if (upper == QLatin1String("DELETE")) {
                    // T-SQL allows DELETE t; SQLite needs DELETE FROM t, so the FROM is supplied
                    // here.
                    units.push_back({Unit::Raw, QStringLiteral("DELETE")});
                    if (!(i < nodes.size() && nodes[i].Is(QLatin1String("FROM")))) {
                        units.push_back({Unit::Raw, QStringLiteral("FROM")});
                        expectTable = true;
                    }
                    continue;
                } else if (upper == QLatin1String("INSERT")) {
                    // INSERT t (...) gets the INTO that SQLite requires.
                    units.push_back({Unit::Raw, QStringLiteral("INSERT")});
                    if (!(i < nodes.size() && nodes[i].Is(QLatin1String("INTO")))) {
                        units.push_back({Unit::Raw, QStringLiteral("INTO")});
                        expectTable = true;
                        insertTarget = true;
                    }
                    continue;
                } else if (upper == QLatin1String("TRUNCATE")) {
                    // TRUNCATE [TABLE] t becomes DELETE FROM t.
                    if (i < nodes.size() && nodes[i].Is(QLatin1String("TABLE")))
                        ++i;
                    units.push_back({Unit::Raw, QStringLiteral("DELETE FROM")});
                    expectTable = true;
                    continue;
                } else if (upper == QLatin1String("WHERE") || upper == QLatin1String("GROUP") ||
                           upper == QLatin1String("ORDER") || upper == QLatin1String("HAVING") ||
                           upper == QLatin1String("ON") || upper == QLatin1String("SET") ||
                           upper == QLatin1String("VALUES") || upper == QLatin1String("SELECT") ||
                           upper == QLatin1String("UNION")) {
                    fromList = false;
                    expectTable = false;
                }
                units.push_back({Unit::Raw, upper});
                continue;
            }
            [[fallthrough]];
        // A non-keyword word or a bracketed name starts a dotted name. If a group follows and the
        // last part is a bare word, it is a function call; a bracketed last part never is.
        case SqlToken::Name: {
            const QName name = ParseName(nodes, i);
            i = name.end;
            if (i < nodes.size() && nodes[i].group && name.parts.back().kind == SqlToken::Word) {
                units.push_back(Call(name, nodes[i]));
                ++i;
                continue;
            }
            QStringList parts;
            size_t n = name.parts.size();
            size_t k = 0;
            // DB..table.column or DB.dbo.table.column: the database, then the table.
            if (n == 4 || (n == 3 && name.Empty(1))) {
                parts.append(DatabaseOf(name.Part(0)));
                k = 2;
            }
            // Empty parts are skipped in every other name, and '*' is kept bare, so t.* stays t.*.
            for (; k < n; ++k)
                if (!name.Empty(k))
                    parts.append(name.parts[k].IsOp(QLatin1String("*")) ? QStringLiteral("*")
                                                                        : EmitIdentifier(name.parts[k]));
            // The operand's class comes from the schema column the name resolves to, or Unknown.
            units.push_back({Unit::Operand, parts.join(QLatin1Char('.')), ColumnType(name)});
            continue;
        }
        default:
            // Other token kinds, such as commas inside expressions, parentheses marks or
            // comparison words, pass through raw.
            units.push_back({Unit::Raw, tok.text});
            ++i;
            continue;
        }
    }
}

// Joins units with spaces and rewrites arithmetic chains into calls. *, / and % bind to the
// current term as they are met; + and - split terms, which are then combined from the left. The
// class is reported only when the level is exactly one operand or one chain.
QString Emitter::Fold(const std::vector<Unit> &units, ValueClass *type)
{
    QStringList out;
    // Counts operands so the class is reported only for a single expression.
    size_t operands = 0;
    ValueClass lastType = ValueClass::Unknown;
    size_t i = 0;
    while (i < units.size()) {
        // A unit that does not start operand-BinOp is emitted as it is.
        if (units[i].kind != Unit::Operand || i + 1 >= units.size() || units[i + 1].kind != Unit::BinOp) {
            if (units[i].kind == Unit::Operand) {
                ++operands;
                lastType = units[i].type;
            } else {
                operands += 2; // not a single expression
            }
            out.append(units[i].text);
            ++i;
            continue;
        }
        // A chain: operand (op operand)*; *, / and % first, then + and - from the left.
        struct Term
        {
            QString text;
            ValueClass type;
        };
        std::vector<Term> terms;
        std::vector<QString> additive;
        Term current{units[i].text, units[i].type};
        ++i;
        // The chain continues only while a BinOp is followed by an operand; a BinOp left over is
        // emitted raw on the next pass.
        while (i + 1 < units.size() && units[i].kind == Unit::BinOp && units[i + 1].kind == Unit::Operand) {
            const QString op = units[i].text;
            const Unit &right = units[i + 1];
            // + and - close the current term; for a + b * c the terms become [a, b*c].
            if (op == QLatin1String("+") || op == QLatin1String("-")) {
                terms.push_back(current);
                additive.push_back(op);
                current = {right.text, right.type};
            } else if (op == QLatin1String("*") || op == QLatin1String("/")) {
                // * and / become custom calls with a Number result, so a * b / c becomes
                // divide(multiply(a, b), c).
                current = {(op == QLatin1String("*") ? QStringLiteral("norvane_multiply(")
                                                     : QStringLiteral("norvane_divide(")) +
                               current.text + QStringLiteral(", ") + right.text + QLatin1Char(')'),
                           ValueClass::Number};
            } else {
                // % stays infix, with a Number result.
                current = {current.text + QLatin1Char(' ') + op + QLatin1Char(' ') + right.text, ValueClass::Number};
            }
            i += 2;
        }
        // The last term is pushed here, so there is always one more term than additive operators.
        terms.push_back(current);
        Term acc = terms.front();
        for (size_t k = 1; k < terms.size(); ++k) {
            const Term &term = terms[k];
            // Subtraction keeps Date when the left side is a date, so date - 1 stays a date;
            // otherwise the result is a number.
            if (additive[k - 1] == QLatin1String("-")) {
                acc = {QStringLiteral("norvane_subtract(") + acc.text + QStringLiteral(", ") + term.text +
                           QLatin1Char(')'),
                       acc.type == ValueClass::Date ? ValueClass::Date : ValueClass::Number};
            } else if (acc.type == ValueClass::Text && term.type == ValueClass::Text) {
                // Text + text is concatenation: ('a' || b) with the collation, and a Text result.
                acc = {QStringLiteral("(") + acc.text + QStringLiteral(" || ") + term.text + QLatin1Char(')') +
                           CollateClause,
                       ValueClass::Text};
            } else if ((acc.type == ValueClass::Number &&
                        (term.type == ValueClass::Number || term.type == ValueClass::Unknown)) ||
                       (term.type == ValueClass::Number && acc.type == ValueClass::Unknown)) {
                // Number + Number, or a number with an unknown side, is numeric addition.
                acc = {QStringLiteral("norvane_add(") + acc.text + QStringLiteral(", ") + term.text + QLatin1Char(')'),
                       ValueClass::Number};
            } else {
                // Mixed or unknown sides still use the add call, collated; the result is Date if
                // either side is a date and Unknown otherwise.
                const ValueClass result =
                    acc.type == ValueClass::Date || term.type == ValueClass::Date   ? ValueClass::Date
                    : acc.type == ValueClass::Text || term.type == ValueClass::Text ? ValueClass::Unknown
                                                                                    : ValueClass::Unknown;
                acc = {QStringLiteral("norvane_add(") + acc.text + QStringLiteral(", ") + term.text + QLatin1Char(')') +
                           CollateClause,
                       result};
            }
        }
        out.append(acc.text);
        ++operands;
        lastType = acc.type;
    }
    // Several operands or any raw unit make the level untyped.
    if (type)
        *type = operands == 1 ? lastType : ValueClass::Unknown;
    return out.join(QLatin1Char(' '));
}

// ---- Batches ------------------------------------------------------------------------------------------------

class Parser
{
public:
    // Holds the whole batch's tokens and a cursor m_i shared by all methods; m_db starts at the
    // caller's default and follows USE.
    Parser(const QString &shape, QString defaultDatabase, const SchemaInfo &schema)
        : m_toks(ToToks(shape))
        , m_db(std::move(defaultDatabase))
        , m_schema(schema)
    {}

    // Reads statements until the tokens end or, when untilEnd is set, until an END or ELSE that
    // the caller consumes. Reaching the end inside a block throws.
    std::vector<BatchItem> Items(bool untilEnd)
    {
        std::vector<BatchItem> items;
        while (m_i < m_toks.size()) {
            const Tok &tok = m_toks[m_i];
            // Empty statements are skipped; Collect stops before a ';' and leaves it here.
            if (tok.kind == SqlToken::Semicolon) {
                ++m_i;
                continue;
            }
            if (untilEnd && tok.Is(QLatin1String("END")))
                return items;
            if (untilEnd && tok.Is(QLatin1String("ELSE")))
                return items;
            Statement(items, untilEnd);
        }
        if (untilEnd)
            throw Unsupported(QStringLiteral("Incorrect syntax: BEGIN without END."));
        return items;
    }

private:
    // Dispatches one statement at m_i. USE, IF and BEGIN are handled here; everything else is
    // collected up to its end and translated.
    void Statement(std::vector<BatchItem> &items, bool inBlock)
    {
        const Tok &tok = m_toks[m_i];
        // USE takes exactly the next token, which may be bracketed.
        if (tok.Is(QLatin1String("USE"))) {
            ++m_i;
            if (m_i >= m_toks.size())
                throw Unsupported(QStringLiteral("Incorrect syntax near 'USE'."));
            const Tok &name = m_toks[m_i++];
            BatchItem item;
            item.kind = BatchItem::Use;
            item.database = DatabaseOf(name.kind == SqlToken::Name ? name.value : name.text);
            // Every later statement in this batch resolves names against the new database.
            m_db = item.database;
            items.push_back(item);
            return;
        }
        if (tok.Is(QLatin1String("IF"))) {
            items.push_back(If());
            return;
        }
        // BEGIN TRAN is rejected; a plain BEGIN ... END block is flattened into the caller's list
        // rather than kept as its own item.
        if (tok.Is(QLatin1String("BEGIN"))) {
            if (m_i + 1 < m_toks.size() &&
                (m_toks[m_i + 1].Is(QLatin1String("TRAN")) || m_toks[m_i + 1].Is(QLatin1String("TRANSACTION"))))
                throw Unsupported(
                    QStringLiteral("BEGIN TRANSACTION in a text is not supported by the stand-in: use the "
                                   "connection's BeginTrans."));
            ++m_i;
            std::vector<BatchItem> block = Items(true);
            Expect(QLatin1String("END"));
            items.insert(items.end(), block.begin(), block.end());
            return;
        }
        const std::vector<Tok> statement = Collect(inBlock);
        Translate(statement, items);
    }

    // Consumes the given keyword or throws.
    void Expect(QLatin1String word)
    {
        if (m_i >= m_toks.size() || !m_toks[m_i].Is(word))
            throw Unsupported(QStringLiteral("Incorrect syntax: %1 expected.").arg(word));
        ++m_i;
    }

    // Supports only IF [NOT] EXISTS (query) with a THEN branch and an optional ELSE. The query
    // runs as "SELECT EXISTS (...)", and negate tells the runner to invert the result.
    BatchItem If()
    {
        ++m_i;
        BatchItem item;
        item.kind = BatchItem::If;
        if (m_i < m_toks.size() && m_toks[m_i].Is(QLatin1String("NOT"))) {
            item.negate = true;
            ++m_i;
        }
        Expect(QLatin1String("EXISTS"));
        // The condition must start with '('; any other IF form is rejected.
        if (m_i >= m_toks.size() || m_toks[m_i].kind != SqlToken::LeftParen)
            throw Unsupported(QStringLiteral("The stand-in runs IF only as IF [NOT] EXISTS (SELECT ...)."));
        // The condition's tokens, parentheses included.
        std::vector<Tok> condition;
        // Collects from the '(' until parentheses balance; if the input ends first, Tree reports
        // the unclosed '('.
        int depth = 0;
        do {
            const Tok &tok = m_toks[m_i++];
            if (tok.kind == SqlToken::LeftParen)
                ++depth;
            else if (tok.kind == SqlToken::RightParen)
                --depth;
            condition.push_back(tok);
        } while (depth > 0 && m_i < m_toks.size());
        // The tree is the single group, so its emitted text is "(SELECT ...)", and the prefix
        // makes it "SELECT EXISTS (SELECT ...)".
        std::vector<Node> tree = Tree(condition);
        Emitter emitter(m_db, m_schema);
        item.statement = emitter.Statement(tree);
        item.statement.sql = QStringLiteral("SELECT EXISTS ") + item.statement.sql;
        // A branch is a BEGIN ... END block or one statement.
        item.thenItems = Branch();
        if (m_i < m_toks.size() && m_toks[m_i].Is(QLatin1String("ELSE"))) {
            ++m_i;
            item.elseItems = Branch();
        }
        return item;
    }

    // Reads one IF branch: a BEGIN ... END block, or one statement read in block mode so that a
    // following ELSE or END ends it. At the end of input the branch is empty.
    std::vector<BatchItem> Branch()
    {
        std::vector<BatchItem> items;
        if (m_i < m_toks.size() && m_toks[m_i].Is(QLatin1String("BEGIN"))) {
            ++m_i;
            items = Items(true);
            Expect(QLatin1String("END"));
        } else if (m_i < m_toks.size()) {
            Statement(items, true);
        }
        return items;
    }

    // The tokens of one statement: up to ";", or, inside a block, an END or ELSE that closes it.
    std::vector<Tok> Collect(bool inBlock)
    {
        // CASE ... END and parenthesised text are tracked so that their END, ELSE and ';' stay
        // inside the statement.
        std::vector<Tok> statement;
        int depth = 0;
        int caseDepth = 0;
        while (m_i < m_toks.size()) {
            const Tok &tok = m_toks[m_i];
            // The ';' is left for Items to skip.
            if (depth == 0 && tok.kind == SqlToken::Semicolon)
                break;
            if (tok.kind == SqlToken::LeftParen)
                ++depth;
            else if (tok.kind == SqlToken::RightParen)
                --depth;
            else if (tok.Is(QLatin1String("CASE")))
                ++caseDepth;
            else if (tok.Is(QLatin1String("END"))) {
                // In a block, an END outside any CASE and outside parentheses closes the block, so
                // "BEGIN UPDATE t SET a = 1 END" stops before END.
                if (caseDepth == 0 && depth == 0 && inBlock)
                    break;
                if (caseDepth > 0)
                    --caseDepth;
            } else if (tok.Is(QLatin1String("ELSE")) && caseDepth == 0 && depth == 0 && inBlock)
                break;
            statement.push_back(tok);
            ++m_i;
        }
        return statement;
    }

    // Sorts a collected statement by its first token into a DML item, a DDL item, a no-op, an
    // error or a procedure call.
    void Translate(const std::vector<Tok> &toks, std::vector<BatchItem> &items)
    {
        if (toks.empty())
            return;
        const Tok &first = toks.front();
        // A statement starting with '(' is a parenthesised query, so it goes to the Emitter too.
        if (first.kind == SqlToken::LeftParen || first.Is(QLatin1String("SELECT")) ||
            first.Is(QLatin1String("INSERT")) || first.Is(QLatin1String("UPDATE")) ||
            first.Is(QLatin1String("DELETE")) || first.Is(QLatin1String("TRUNCATE"))) {
            std::vector<Node> tree = Tree(toks);
            Emitter emitter(m_db, m_schema);
            BatchItem item;
            item.kind = BatchItem::Statement;
            item.statement = emitter.Statement(tree);
            items.push_back(item);
            return;
        }
        if (first.Is(QLatin1String("WITH")))
            throw Unsupported(QStringLiteral("Common table expressions are not supported by the stand-in."));
        if (first.Is(QLatin1String("CREATE")) || first.Is(QLatin1String("ALTER")) || first.Is(QLatin1String("DROP"))) {
            Definition(toks, items);
            return;
        }
        // SET options and PRINT become a default item, which carries no SQL; SET @var is rejected
        // like any variable.
        if (first.Is(QLatin1String("SET")) || first.Is(QLatin1String("PRINT"))) {
            if (first.Is(QLatin1String("SET")) && toks.size() > 1 && toks[1].kind == SqlToken::Variable)
                throw Unsupported(QStringLiteral("Must declare the scalar variable \"%1\".").arg(toks[1].text));
            items.push_back(BatchItem());
            return;
        }
        if (first.Is(QLatin1String("COMMIT")) || first.Is(QLatin1String("ROLLBACK")) ||
            first.Is(QLatin1String("DECLARE")) || first.Is(QLatin1String("WHILE")) || first.Is(QLatin1String("RETURN")))
            throw Unsupported(QStringLiteral("'%1' in a text is not supported by the stand-in.").arg(first.text));
        // Any other statement is read as a procedure call, with or without EXEC.
        Call(toks, items);
    }

    // Reads EXEC [@r =] name arg, ... into a call item. Tokens are not grouped, so a parenthesis
    // among the values hits the default error.
    void Call(const std::vector<Tok> &toks, std::vector<BatchItem> &items)
    {
        size_t i = 0;
        if (toks[i].Is(QLatin1String("EXEC")) || toks[i].Is(QLatin1String("EXECUTE")))
            ++i;
        // EXEC @result = name ...
        if (i + 1 < toks.size() && toks[i].kind == SqlToken::Variable && toks[i + 1].IsOp(QLatin1String("=")))
            i += 2;
        // A flat node list, one token each, so ParseName can read the procedure name.
        std::vector<Node> nodes;
        for (size_t k = i; k < toks.size(); ++k) {
            Node node;
            node.tok = toks[k];
            nodes.push_back(node);
        }
        if (nodes.empty() || !(nodes.front().tok.kind == SqlToken::Word || nodes.front().tok.kind == SqlToken::Name))
            throw Unsupported(QStringLiteral("Incorrect syntax near '%1'.").arg(toks.front().text));
        const QName name = ParseName(nodes, 0);
        BatchItem item;
        item.kind = BatchItem::Call;
        // The procedure name resolves like a table name, so dbo.p uses the current database.
        const ObjectName object = ResolveObject(name, m_db);
        item.call.database = object.database;
        item.call.name = object.object;
        size_t k = name.end;
        while (k < nodes.size()) {
            ProcedureCallSpec::Argument argument;
            // "@name =" names the argument; the '@' is dropped.
            if (k + 1 < nodes.size() && nodes[k].tok.kind == SqlToken::Variable &&
                nodes[k + 1].tok.IsOp(QLatin1String("="))) {
                argument.name = nodes[k].tok.text.mid(1);
                k += 2;
            }
            // A leading '-' is recorded as negate rather than folded into the value.
            if (k < nodes.size() && nodes[k].tok.IsOp(QLatin1String("-"))) {
                argument.negate = true;
                ++k;
            }
            // A missing value after a name, after a sign or between commas is a syntax error.
            if (k >= nodes.size() || nodes[k].tok.kind == SqlToken::Comma) {
                if (!argument.name.isEmpty() || argument.negate)
                    throw Unsupported(QStringLiteral("Incorrect syntax in the values of %1.").arg(item.call.name));
                // An empty place between two commas is a syntax error on the server too.
                throw Unsupported(QStringLiteral("Incorrect syntax near ','."));
            }
            const Tok &value = nodes[k].tok;
            switch (value.kind) {
            // A parameter value keeps the parameter's index.
            case SqlToken::Param:
                argument.kind = ProcedureCallSpec::Argument::Literal;
                argument.literal = value.param;
                break;
            // Numbers keep their text and strings their inner value, both as words.
            case SqlToken::Number:
            case SqlToken::String:
                argument.kind = ProcedureCallSpec::Argument::Word;
                argument.word = value.kind == SqlToken::String ? value.value : value.text;
                break;
            // NULL and DEFAULT have their own kinds; other words and bracketed names are passed as
            // words.
            case SqlToken::Word:
            case SqlToken::Name:
                if (value.Is(QLatin1String("NULL")))
                    argument.kind = ProcedureCallSpec::Argument::Null;
                else if (value.Is(QLatin1String("DEFAULT")))
                    argument.kind = ProcedureCallSpec::Argument::Default;
                else {
                    argument.kind = ProcedureCallSpec::Argument::Word;
                    argument.word = value.kind == SqlToken::Name ? value.value : value.text;
                }
                break;
            case SqlToken::Variable:
                throw Unsupported(QStringLiteral("Must declare the scalar variable \"%1\".").arg(value.text));
            default:
                throw Unsupported(
                    QStringLiteral("Incorrect syntax near '%1' in the values of %2.").arg(value.text, item.call.name));
            }
            ++k;
            // OUTPUT or OUT after a value is accepted and ignored.
            if (k < nodes.size() && (nodes[k].tok.Is(QLatin1String("OUTPUT")) || nodes[k].tok.Is(QLatin1String("OUT"))))
                ++k;
            item.call.arguments.push_back(argument);
            // After each value, either the end or a comma followed by another value must come; a
            // trailing comma throws.
            if (k < nodes.size()) {
                if (nodes[k].tok.kind != SqlToken::Comma)
                    throw Unsupported(QStringLiteral("Incorrect syntax near '%1' in the values of %2.")
                                          .arg(nodes[k].tok.text, item.call.name));
                ++k;
                if (k == nodes.size())
                    throw Unsupported(QStringLiteral("Incorrect syntax near ','."));
            }
        }
        items.push_back(item);
    }

    // CREATE TABLE, CREATE INDEX, ALTER TABLE ... ADD, DROP TABLE.
    void Definition(const std::vector<Tok> &toks, std::vector<BatchItem> &items)
    {
        // A flat node list over the same tokens, so name parsing and token indexes agree.
        std::vector<Node> nodes;
        for (const Tok &tok : toks) {
            Node node;
            node.tok = tok;
            nodes.push_back(node);
        }
        // Rejoins tokens from..to with single spaces, so "(Id int)" becomes "( Id int )"; only the
        // spacing changes.
        auto join = [&](size_t from, size_t to) {
            QStringList texts;
            for (size_t k = from; k < to && k < toks.size(); ++k)
                texts.append(toks[k].text);
            return texts.join(QLatin1Char(' '));
        };
        // Resolves the table name at k and returns the index after it; a missing name throws with
        // the text up to that point.
        auto nameAt = [&](size_t k, ObjectName *object) {
            if (k >= nodes.size() || !IsNameNode(nodes[k]))
                throw Unsupported(QStringLiteral("Incorrect syntax near '%1'.").arg(join(0, k + 1)));
            const QName name = ParseName(nodes, k);
            *object = ResolveObject(name, m_db);
            return name.end;
        };
        BatchItem item;
        item.kind = BatchItem::Statement;
        // Every item built here is marked as a schema change.
        item.statement.schemaChange = true;
        size_t k = 1;
        const QString verb = toks[0].text.toUpper();
        if (verb == QLatin1String("CREATE")) {
            bool unique = false;
            // UNIQUE and [NON]CLUSTERED are read before TABLE or INDEX; UNIQUE TABLE matches
            // neither branch and ends in the final error.
            if (k < toks.size() && toks[k].Is(QLatin1String("UNIQUE"))) {
                unique = true;
                ++k;
            }
            if (k < toks.size() &&
                (toks[k].Is(QLatin1String("NONCLUSTERED")) || toks[k].Is(QLatin1String("CLUSTERED"))))
                ++k;
            if (k < toks.size() && toks[k].Is(QLatin1String("TABLE")) && !unique) {
                ObjectName table;
                const size_t end = nameAt(k + 1, &table);
                // changedTable uses the unbracketed object name, in the same "DB.table" form as
                // the Emitter's table list.
                item.statement.changedTable = table.database + QLatin1Char('.') + table.object;
                item.statement.sql =
                    AddTextCollation(QStringLiteral("CREATE TABLE ") + table.database + QLatin1Char('.') +
                                     EmitIdentifier(table.objectTok) + QLatin1Char(' ') + join(end, toks.size()));
                items.push_back(item);
                return;
            }
            // CREATE [UNIQUE] INDEX i ON t rest. SQLite puts the schema on the index name and
            // leaves the table unqualified, giving "CREATE INDEX DB.i ON t rest".
            if (k < toks.size() && toks[k].Is(QLatin1String("INDEX"))) {
                if (k + 2 >= toks.size() || !toks[k + 2].Is(QLatin1String("ON")))
                    throw Unsupported(QStringLiteral("Incorrect syntax in CREATE INDEX."));
                ObjectName table;
                const size_t end = nameAt(k + 3, &table);
                item.statement.sql =
                    QStringLiteral("CREATE %1INDEX %2.%3 ON %4 %5")
                        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), table.database,
                             EmitIdentifier(toks[k + 1]), EmitIdentifier(table.objectTok), join(end, toks.size()));
                items.push_back(item);
                return;
            }
        } else if (verb == QLatin1String("DROP") && k < toks.size() && toks[k].Is(QLatin1String("TABLE"))) {
            // DROP TABLE [IF EXISTS] name; tokens after the name are not emitted.
            ++k;
            QString ifExists;
            if (k + 1 < toks.size() && toks[k].Is(QLatin1String("IF")) && toks[k + 1].Is(QLatin1String("EXISTS"))) {
                ifExists = QStringLiteral("IF EXISTS ");
                k += 2;
            }
            ObjectName table;
            nameAt(k, &table);
            item.statement.sql = QStringLiteral("DROP TABLE ") + ifExists + table.database + QLatin1Char('.') +
                                 EmitIdentifier(table.objectTok);
            items.push_back(item);
            return;
        } else if (verb == QLatin1String("ALTER") && k < toks.size() && toks[k].Is(QLatin1String("TABLE"))) {
            // changedTable is set for both ALTER forms below.
            ObjectName table;
            size_t end = nameAt(k + 1, &table);
            const QString target = table.database + QLatin1Char('.') + EmitIdentifier(table.objectTok);
            item.statement.changedTable = table.database + QLatin1Char('.') + table.object;
            // SQLite's ALTER TABLE adds one column per statement, so "ADD a int, b varchar(10)"
            // yields two items, one per column.
            if (end < toks.size() && toks[end].Is(QLatin1String("ADD"))) {
                ++end;
                // Each column: name type [constraints], separated by commas outside parentheses.
                std::vector<std::pair<size_t, size_t>> columns;
                size_t start = end;
                int depth = 0;
                // The pass at c == toks.size() closes the last column; commas inside parentheses,
                // as in decimal(10, 2), do not split.
                for (size_t c = end; c <= toks.size(); ++c) {
                    if (c == toks.size() || (depth == 0 && toks[c].kind == SqlToken::Comma)) {
                        columns.emplace_back(start, c);
                        start = c + 1;
                        continue;
                    }
                    if (toks[c].kind == SqlToken::LeftParen)
                        ++depth;
                    else if (toks[c].kind == SqlToken::RightParen)
                        --depth;
                }
                for (const auto &[from, to] : columns) {
                    // A column needs at least a name and a type token.
                    if (to <= from + 1)
                        throw Unsupported(QStringLiteral("Incorrect syntax in ALTER TABLE ... ADD."));
                    // The definition is wrapped in a temporary CREATE TABLE so AddTextCollation
                    // can process it, then the wrapper's prefix and closing ')' are cut off again.
                    const QString definition = toks[from].text + QLatin1Char(' ') + join(from + 1, to);
                    item.statement.sql =
                        AddTextCollation(QStringLiteral("CREATE TABLE x (") + definition + QLatin1Char(')'))
                            .mid(int(qstrlen("CREATE TABLE x (")));
                    item.statement.sql.chop(1);
                    item.statement.sql =
                        QStringLiteral("ALTER TABLE ") + target + QStringLiteral(" ADD COLUMN ") + item.statement.sql;
                    items.push_back(item);
                }
                return;
            }
            // Other ALTER TABLE forms pass through with only the target rewritten.
            item.statement.sql = QStringLiteral("ALTER TABLE ") + target + QLatin1Char(' ') + join(end, toks.size());
            items.push_back(item);
            return;
        }
        // Anything else is rejected, quoting its first three tokens.
        throw Unsupported(QStringLiteral("'%1' is not supported by the stand-in.").arg(join(0, 3)));
    }

    std::vector<Tok> m_toks;
    // Cursor into m_toks, advanced by every reading method.
    size_t m_i = 0;
    // Current database, replaced by each USE and given to each new Emitter.
    QString m_db;
    const SchemaInfo &m_schema;
};

} // namespace

// Entry point: a new Parser reads the whole text at top level, so a USE affects only this text;
// any error is thrown as a DbError and no partial result is returned.
Translation TranslateTsql(const QString &shape, const QString &defaultDatabase, const SchemaInfo &schema)
{
    Parser parser(shape, defaultDatabase, schema);
    Translation translation;
    translation.items = parser.Items(false);
    return translation;
}

} // namespace db::standin
