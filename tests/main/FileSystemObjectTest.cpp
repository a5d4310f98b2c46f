/*
 * Checks FileSystemObject's path helpers on backslash-separated paths: FileExists against a real
 * temporary folder, and BuildPath and GetBaseName on fixed strings. The paths mix the platform's
 * native separators with backslashes, so the helpers must take a backslash as a separator on any
 * system.
 */
#include "main/FileSystemObject.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FileSystemObject, FindsFilesByTheSystemsBackslashPaths)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Reports_KPV")));
    QFile report(dir.path() + QStringLiteral("/Reports_KPV/Daily.rpt"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.close();

    // Where the native separator is a slash, this gives a mixed path such as /tmp/x\Reports_KPV.
    const QString folder = QDir::toNativeSeparators(dir.path()) + QStringLiteral("\\Reports_KPV");
    FileSystemObject fso;
    EXPECT_TRUE(fso.FileExists(folder + QStringLiteral("\\Daily.rpt")));
    EXPECT_FALSE(fso.FileExists(folder + QStringLiteral("\\Monthly.rpt")));
    EXPECT_FALSE(fso.FileExists(folder)) << "a folder is not a file";
    EXPECT_FALSE(fso.FileExists(QString()));
}

TEST(FileSystemObject, BuildsPathsAndBaseNames)
{
    FileSystemObject fso;
    struct
    {
        const char *path, *name, *built;
    } joins[] = {
        {"C:\\Norvane\\Reports_X", "Daily.rpt", "C:\\Norvane\\Reports_X\\Daily.rpt"},
        {"C:\\Norvane\\Reports_X\\", "Daily.rpt", "C:\\Norvane\\Reports_X\\Daily.rpt"},
        {"C:\\Norvane", "\\Daily.rpt", "C:\\Norvane\\Daily.rpt"},
        {"", "Daily.rpt", "Daily.rpt"},
    };
    // A trailing backslash on the path or a leading one on the name still yields a single
    // separator, and an empty path returns the name alone.
    for (const auto &j : joins)
        EXPECT_EQ(fso.BuildPath(QLatin1String(j.path), QLatin1String(j.name)), QLatin1String(j.built)) << j.path;

    struct
    {
        const char *path, *base;
    } names[] = {
        {"C:\\Norvane\\Reports_X\\CCReport.rpt", "CCReport"},
        {"/opt/norvane\\Reports_X/Card.Report.rpt", "Card.Report"}, // only the last extension goes
        {"C:Daily.rpt", "Daily"},
        {"NoExtension", "NoExtension"},
    };
    // GetBaseName drops everything up to the last slash, backslash or drive colon, then strips
    // only the last extension.
    for (const auto &n : names)
        EXPECT_EQ(fso.GetBaseName(QLatin1String(n.path)), QLatin1String(n.base)) << n.path;
}
