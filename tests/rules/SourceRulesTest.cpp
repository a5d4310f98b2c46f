// Rules that the source tree keeps, read from the files themselves:
// - transactions begin, commit and roll back only in platform/db, whose db::Transaction every save uses;
// - windows (frm*.cpp) hold no SQL: they fill their controls from values, and a cls or mod reads and writes
//   the database;
// - the receipt save and the postings (entry/save, payments, assessments, items) work on the receipt read at Save,
//   never on the window: none of their files includes the receipt-entry window, its controls or a widget header.
// Each detector is tried on a table of snippets first, so that a rule that stops finding anything fails too.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QString SourceRoot()
{
    const QString root = qEnvironmentVariable("NORVANE_SOURCE_DIR");
    return root.isEmpty() ? QStringLiteral(NORVANE_SOURCE_DIR) : root;
}

QString ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The C++ files under a folder of the project, as paths relative to the project's folder.
QStringList SourceFiles(const QString &folder,
                        const QStringList &nameFilters = {QStringLiteral("*.cpp"), QStringLiteral("*.h")})
{
    QStringList files;
    const QDir root(SourceRoot());
    QDirIterator it(root.filePath(folder), nameFilters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << root.relativeFilePath(it.next());
    files.sort();
    return files;
}

// A C++ text split into its code (comments removed, each string literal left as "") and the contents of its
// string literals. Raw strings are rare enough here to be read as ordinary ones.
struct SplitSource
{
    QString Code;
    QStringList Literals;
};

SplitSource Split(const QString &source)
{
    SplitSource out;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        const QChar next = i + 1 < source.size() ? source[i + 1] : QChar();
        if (c == u'/' && next == u'/') {
            while (i < source.size() && source[i] != u'\n')
                ++i;
            out.Code += u'\n';
        } else if (c == u'/' && next == u'*') {
            const qsizetype end = source.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? source.size() : end + 1;
            out.Code += u' ';
        } else if (c == u'"' || (c == u'\'' && !(i > 0 && source[i - 1].isLetterOrNumber()))) {
            // A character literal cannot follow a digit separator (1'000) or a letter.
            QString literal;
            qsizetype j = i + 1;
            for (; j < source.size() && source[j] != c; ++j) {
                if (source[j] == u'\\' && j + 1 < source.size())
                    literal += source[++j];
                else
                    literal += source[j];
            }
            if (c == u'"')
                out.Literals << literal;
            out.Code += c == u'"' ? QStringLiteral("\"\"") : QStringLiteral("' '");
            i = j;
        } else {
            out.Code += c;
        }
    }
    return out;
}

// The transaction calls a file makes in its code (not in its comments or texts).
QStringList TransactionCalls(const QString &source)
{
    static const QRegularExpression call(QStringLiteral("\\b(BeginTrans|CommitTrans|RollbackTrans)\\b"));
    QStringList found;
    for (auto it = call.globalMatch(Split(source).Code); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

// What makes a window's text run SQL itself: a call of the connection, a recordset, command or transaction of
// the database layer, or a string literal that reads as SQL (a database..object name, or a statement's
// opening words).
QStringList SqlInWindow(const QString &source)
{
    const auto options = QRegularExpression::CaseInsensitiveOption;
    static const QRegularExpression call(QStringLiteral(
        "\\b(Execute|OpenRecordset|CallProcedure|WriteRow|BeginTrans|CommitTrans|RollbackTrans)\\s*\\("));
    static const QRegularExpression layer(QStringLiteral("\\bdb::(Command|Recordset|Transaction)\\b"));
    static const QRegularExpression sqlTexts[] = {
        QRegularExpression(QStringLiteral("\\w\\.\\.[A-Za-z_\\[]")), // BILLING..tbCashShift
        QRegularExpression(
            QStringLiteral(
                "^\\s*select\\s+(\\*|top\\b|distinct\\b|isnull\\s*\\(|getdate\\s*\\(|count\\s*\\(|max\\s*\\()"),
            options),
        QRegularExpression(QStringLiteral("^\\s*select\\b.*\\bfrom\\s+\\w+\\s*(where|order|group|$)"), options),
        QRegularExpression(QStringLiteral("\\binsert\\s+into\\s+\\w"), options),
        QRegularExpression(QStringLiteral("\\bdelete\\s+from\\s+\\w"), options),
        QRegularExpression(QStringLiteral("^\\s*update\\s+[\\w.\\[\\]]+\\s+set\\s+\\w+\\s*="), options),
        QRegularExpression(QStringLiteral("^\\s*exec(ute)?\\s+\\w"), options),
    };
    QStringList found;
    const SplitSource split = Split(source);
    if (const auto match = call.match(split.Code); match.hasMatch())
        found << match.captured(0);
    if (const auto match = layer.match(split.Code); match.hasMatch())
        found << match.captured(0);
    for (const QString &literal : split.Literals)
        for (const QRegularExpression &sql : sqlTexts)
            if (sql.match(literal).hasMatch()) {
                found << QLatin1Char('"') + literal + QLatin1Char('"');
                break;
            }
    return found;
}

struct SnippetCase
{
    const char *snippet;
    bool found;
};

TEST(TransactionRule, FindsTheCallsInCodeAndNotInCommentsOrTexts)
{
    const SnippetCase cases[] = {
        {"connection->BeginTrans();", true},
        {"db.CommitTrans();", true},
        {"(void)&db::Connection::RollbackTrans;", true},
        {"// the guard calls BeginTrans for us", false},
        {"/* RollbackTrans */ x();", false},
        {"Log(\"BeginTrans failed\");", false},
        {"db::Transaction transaction(*connection); transaction.Commit();", false},
    };
    for (const SnippetCase &c : cases)
        EXPECT_EQ(!TransactionCalls(QString::fromUtf8(c.snippet)).isEmpty(), c.found) << c.snippet;
}

TEST(TransactionRule, OnlyTheDatabaseLayerBeginsCommitsOrRollsBack)
{
    QStringList files;
    for (const char *folder : {"src", "tests", "hospitaldb"})
        files << SourceFiles(QString::fromLatin1(folder));
    ASSERT_FALSE(files.isEmpty()) << "no sources under " << SourceRoot().toStdString();
    QStringList offenders;
    for (const QString &file : std::as_const(files)) {
        // The database layer itself, its own tests, and this file's table of snippets.
        if (file.startsWith(QLatin1String("src/platform/db/")) ||
            file.startsWith(QLatin1String("tests/platform/db/")) || file.startsWith(QLatin1String("tests/rules/")))
            continue;
        const QStringList calls = TransactionCalls(ReadFile(SourceRoot() + QLatin1Char('/') + file));
        if (!calls.isEmpty())
            offenders << file + QStringLiteral(": ") + calls.join(QStringLiteral(", "));
    }
    EXPECT_TRUE(offenders.isEmpty()) << "use db::Transaction instead:\n"
                                     << offenders.join(QLatin1Char('\n')).toStdString();
}

TEST(WindowSqlRule, FindsSqlAndDatabaseCallsButNotMessagesOrCaptions)
{
    const SnippetCase cases[] = {
        {"rs = connection->OpenRecordset(text);", true},
        {"CurrentUserConnection()->Execute(command);", true},
        {"db::Recordset rows = Rows();", true},
        {"db::Command command(connection);", true},
        {"db::Transaction transaction(*connection);", true},
        {"QStringLiteral(\"select * from billing..tbCashShift Order by ShiftNum\")", true},
        {"QStringLiteral(\"SELECT isnull(Suffix,'AA') as Suffix FROM x\")", true},
        {"QStringLiteral(\"select getdate() ServerDate\")", true},
        {"QStringLiteral(\"Billing..SP_Billing_UserLogin \")", true},
        {"QStringLiteral(\"UPDATE tbCashrefNumSequence SET RefNum = \")", true},
        {"QStringLiteral(\"INSERT INTO tbX (A) VALUES (1)\")", true},
        {"QStringLiteral(\"delete from tbX\")", true},
        {"QStringLiteral(\"exec spCash_LoadReceipt \")", true},
        // Texts a window shows, and the calls a window makes of its class, are not SQL.
        {"ui::MsgBox(QStringLiteral(\"Please select a printer from the list.\"));", false},
        {"QStringLiteral(\"Update Sequence Number\")", false},
        {"QStringLiteral(\"Update Cashier &Settings\")", false},
        {"QStringLiteral(\"Loading...Please wait\")", false},
        {"QStringLiteral(\"OR. Series has beed updated.\")", false},
        {"clsORSequence::Update(m_connection, typed, 0, 0); // Execute(...) is the class's", false},
        {"db::ConnectionPtr m_connection;", false},
        {"catch (const db::DbError &error) {}", false},
    };
    for (const SnippetCase &c : cases)
        EXPECT_EQ(!SqlInWindow(QString::fromUtf8(c.snippet)).isEmpty(), c.found) << c.snippet;
}

TEST(WindowSqlRule, NoWindowRunsSqlItself)
{
    const QStringList windows =
        SourceFiles(QStringLiteral("src"), {QStringLiteral("frm*.cpp"), QStringLiteral("frm*.h")});
    ASSERT_FALSE(windows.isEmpty()) << "no windows under " << SourceRoot().toStdString();
    QStringList offenders;
    for (const QString &file : windows) {
        const QStringList found = SqlInWindow(ReadFile(SourceRoot() + QLatin1Char('/') + file));
        if (!found.isEmpty())
            offenders << file + QStringLiteral(": ") + found.join(QStringLiteral(" | "));
    }
    EXPECT_TRUE(offenders.isEmpty()) << "move the database work into the window's cls or mod:\n"
                                     << offenders.join(QLatin1Char('\n')).toStdString();
}

// The paths a file includes, as written between the quotes or the angle brackets of its #include lines (a line
// commented out includes nothing).
QStringList IncludesOf(const QString &source)
{
    static const QRegularExpression include(QStringLiteral("^[ \\t]*#[ \\t]*include[ \\t]*[<\"]([^>\"]+)[>\"]"),
                                            QRegularExpression::MultilineOption);
    QStringList found;
    for (auto it = include.globalMatch(source); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

// Whether an included path brings the receipt-entry window into a file: the window itself (entry/window/frm*),
// its controls (entry/window/EntryControls.h), or a header of Qt's widgets module (<QWidget>, <QLineEdit>,
// <QtWidgets/...>; NORVANE_QT_WIDGETS_DIR is that module's include folder).
bool BringsTheWindow(const QString &included)
{
    if (included.startsWith(QLatin1String("entry/window/frm")) ||
        included == QLatin1String("entry/window/EntryControls.h"))
        return true;
    if (included == QLatin1String("QtWidgets") || included.startsWith(QLatin1String("QtWidgets/")))
        return true;
    return included.startsWith(QLatin1Char('Q')) && !included.contains(QLatin1Char('/')) &&
           QFileInfo::exists(QStringLiteral(NORVANE_QT_WIDGETS_DIR) + QLatin1Char('/') + included);
}

TEST(SaveWithoutWindowRule, FindsTheWindowItsControlsAndWidgetHeadersButNotTheValue)
{
    const SnippetCase cases[] = {
        {"#include \"entry/window/frmReceiptEntry.h\"", true},
        {"#include \"entry/window/frmDataEntry.h\"", true},
        {"  #  include \"entry/window/EntryControls.h\"", true},
        {"#include <QWidget>", true},
        {"#include <QLineEdit>", true},
        {"#include <QtWidgets/QComboBox>", true},
        {"#include <QtWidgets>", true},
        // The receipt value and the engine's columns, Qt's core and GUI headers, a forward declaration, a comment.
        {"#include \"entry/window/ReceiptToSave.h\"", false},
        {"#include \"entry/window/ReceiptGridColumns.h\"", false},
        {"#include <QString>", false},
        {"#include <QGuiApplication>", false},
        {"class QWidget;", false},
        {"// #include <QLineEdit>", false},
    };
    for (const SnippetCase &c : cases) {
        bool brings = false;
        for (const QString &included : IncludesOf(QString::fromUtf8(c.snippet)))
            brings = brings || BringsTheWindow(included);
        EXPECT_EQ(brings, c.found) << c.snippet;
    }
}

TEST(SaveWithoutWindowRule, TheSaveAndThePostingsIncludeNoWindow)
{
    QStringList files;
    for (const char *folder : {"src/entry/save", "src/entry/payments", "src/entry/assessments", "src/entry/items"})
        files << SourceFiles(QString::fromLatin1(folder));
    ASSERT_FALSE(files.isEmpty()) << "no sources under " << SourceRoot().toStdString();
    QStringList offenders;
    for (const QString &file : std::as_const(files)) {
        for (const QString &included : IncludesOf(ReadFile(SourceRoot() + QLatin1Char('/') + file))) {
            if (BringsTheWindow(included))
                offenders << file + QStringLiteral(": ") + included;
        }
    }
    EXPECT_TRUE(offenders.isEmpty()) << "read the receipt (ReceiptToSave) instead of the window:\n"
                                     << offenders.join(QLatin1Char('\n')).toStdString();
}

} // namespace
