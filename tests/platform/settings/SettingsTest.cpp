/*
 * Tests the settings functions, which act on whatever store a ScopedTestStore has installed, so
 * each test installs one before any call. Behaviours shared by both kinds of store run once per
 * StoreKind through a parameterised suite. The file-only tests write through one store, let it go
 * out of scope, and then reopen the file or read its text. The last test reads declared Setting
 * values through Read, with typed conversion and absent values.
 */
#include "platform/settings/Settings.h"
#include "platform/settings/MemoryStore.h"
#include "platform/settings/QSettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace settings;

namespace {

// The INI-file test expects this name to appear as the section header [Norvane].
const QString App = QStringLiteral("Norvane");

// Every behaviour below holds for both kinds of store the program and the tests use.
struct StoreKind
{
    // Becomes the suffix of each generated test name and what PrintTo shows.
    const char *name;
    // Gets the temporary folder path; the in-memory store ignores it.
    std::function<std::shared_ptr<Store>(const QString &folder)> make;
};

void PrintTo(const StoreKind &kind, std::ostream *out)
{
    *out << kind.name;
}

const StoreKind Kinds[] = {
    {"Memory", [](const QString &) { return std::make_shared<MemoryStore>(); }},
    {"IniFile", [](const QString &folder) { return std::make_shared<QSettingsStore>(folder + "/settings.ini"); }},
};

class SettingsStore : public ::testing::TestWithParam<StoreKind>
{
protected:
    // Declared before m_store so the folder exists when the store is made and, as members are
    // destroyed in reverse order, outlives it.
    QTemporaryDir m_folder;
    ScopedTestStore m_store{GetParam().make(m_folder.path())};
};

TEST_P(SettingsStore, FindsAValueWhateverTheCaseOfSectionAndKey)
{
    SaveSetting(App, "SettingS", "PrinterName", "EpsonLQ580+");
    EXPECT_EQ(GetSetting(App, "Settings", "printername"), "EpsonLQ580+");
    EXPECT_EQ(GetSetting(App, "SETTINGS", "PRINTERNAME"), "EpsonLQ580+");

    // A second spelling overwrites the same value rather than adding another.
    SaveSetting(App, "settings", "PRINTERNAME", "OtherPrinter");
    EXPECT_EQ(GetSetting(App, "SettingS", "PrinterName"), "OtherPrinter");
}

TEST_P(SettingsStore, GivesTheDefaultWhenTheKeyIsAbsent)
{
    // With no default given, an absent key reads as empty text.
    EXPECT_EQ(GetSetting(App, "Settings", "Printing", "True"), "True");
    EXPECT_EQ(GetSetting(App, "Settings", "Printing"), "");

    // A stored empty text is a value, not an absence.
    SaveSetting(App, "Settings", "Printing", "");
    EXPECT_EQ(GetSetting(App, "Settings", "Printing", "True"), "");

    // The application name is part of the address.
    SaveSetting(App, "Settings", "Autoshow menu", "True");
    EXPECT_EQ(GetSetting("Other", "Settings", "Autoshow menu", "False"), "False");
}

TEST_P(SettingsStore, DeletesOneKeyOrAWholeSection)
{
    SaveSetting(App, "WindowSize", "Tender Screen Width", "9000");
    SaveSetting(App, "WindowSize", "Tender Screen Top", "-300");
    SaveSetting(App, "Settings", "Printing", "False");

    // Deletion matches section and key without regard to case, as reading does.
    DeleteSetting(App, "windowsize", "TENDER SCREEN WIDTH");
    EXPECT_EQ(GetSetting(App, "WindowSize", "Tender Screen Width", "none"), "none");
    EXPECT_EQ(GetSetting(App, "WindowSize", "Tender Screen Top"), "-300");

    // With no key the whole section goes, and other sections stay.
    DeleteSetting(App, "WINDOWSIZE");
    EXPECT_EQ(GetSetting(App, "WindowSize", "Tender Screen Top", "none"), "none");
    EXPECT_EQ(GetSetting(App, "Settings", "Printing"), "False");

    DeleteSetting(App, "Nowhere", "Nothing"); // nothing there: nothing happens
}

// Gives names such as Kinds/SettingsStore.DeletesOneKeyOrAWholeSection/Memory.
INSTANTIATE_TEST_SUITE_P(Kinds, SettingsStore, ::testing::ValuesIn(Kinds),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SettingsFile, KeepsValuesWhenTheStoreIsReopened)
{
    QTemporaryDir folder;
    const QString file = folder.path() + "/settings.ini";
    {
        ScopedTestStore store(std::make_shared<QSettingsStore>(file));
        SaveSetting(App, "SettingS", "PrinterName", "EpsonLX300+");
        SaveSetting(App, "Settings", "Autoshow menu", "True");
    }
    ASSERT_TRUE(QFile::exists(file));

    ScopedTestStore reopened(std::make_shared<QSettingsStore>(file));
    EXPECT_EQ(GetSetting(App, "settings", "printername"), "EpsonLX300+");
    EXPECT_EQ(GetSetting(App, "Settings", "AUTOSHOW MENU"), "True");
}

TEST(SettingsFile, StoresANewNameAsFirstSpelt)
{
    QTemporaryDir folder;
    const QString file = folder.path() + "/settings.ini";
    {
        ScopedTestStore store(std::make_shared<QSettingsStore>(file));
        SaveSetting(App, "Settings", "PrinterName", "False");
        // A second spelling of an existing section and key replaces the value but keeps the
        // spelling first used.
        SaveSetting(App, "SettingS", "printername", "OtherPrinter");
    }
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ini.readAll());
    // The file is expected to hold the application name as the INI section and section\key as the
    // key.
    EXPECT_TRUE(text.contains("[Norvane]")) << text.toStdString();
    EXPECT_TRUE(text.contains("Settings\\PrinterName=OtherPrinter")) << text.toStdString();
    EXPECT_FALSE(text.contains("SettingS")) << text.toStdString();
}

TEST(SettingsStoreScope, PutsThePreviousStoreBack)
{
    ScopedTestStore outer;
    SaveSetting(App, "Settings", "Printing", "True");
    {
        // A default ScopedTestStore starts without the outer value; when it ends, the outer store
        // and its value come back.
        ScopedTestStore inner;
        EXPECT_EQ(GetSetting(App, "Settings", "Printing", "absent"), "absent");
        SaveSetting(App, "Settings", "Printing", "False");
    }
    EXPECT_EQ(GetSetting(App, "Settings", "Printing"), "True");
}

} // namespace

// A declared setting reads its stored value under the program's name, typed, and its absent value when the
// key is missing or its text is not of the type.
TEST(DeclaredSetting, ReadsTypedValuesAndTheAbsentValue)
{
    ScopedTestStore store;
    const Setting<QString> text{"Settings", "PrinterName", QStringLiteral("False")};
    const Setting<bool> flag{"Settings", "Printing", true};
    const Setting<int> number{"Cipher", "InitialValue", 165};
    EXPECT_EQ(Read(text), QStringLiteral("False"));
    EXPECT_TRUE(Read(flag));
    EXPECT_EQ(Read(number), 165);

    Write(text, QStringLiteral("EpsonLX300+"));
    Write(flag, false);
    Write(number, 32);
    // A bool is stored as the text "False", readable through the plain function in any case.
    EXPECT_EQ(GetSetting(App, QStringLiteral("settings"), QStringLiteral("PRINTING")), QStringLiteral("False"));
    EXPECT_EQ(Read(text), QStringLiteral("EpsonLX300+"));
    EXPECT_FALSE(Read(flag));
    EXPECT_EQ(Read(number), 32);

    // Each text is read as both bool and int: "TRUE" gives true, " 0 " gives false and 0 despite
    // blanks, and "2" counts as true. "yes" and empty text fit neither type, so the absent values
    // true and 165 come back.
    struct
    {
        const char *stored;
        bool flag;
        int number;
    } cases[] = {
        {"TRUE", true, 165}, {" 0 ", false, 0}, {"2", true, 2}, {"yes", true, 165}, {"", true, 165},
    };
    for (const auto &c : cases) {
        SaveSetting(App, QStringLiteral("Settings"), QStringLiteral("Printing"), QString::fromLatin1(c.stored));
        SaveSetting(App, QStringLiteral("Cipher"), QStringLiteral("InitialValue"), QString::fromLatin1(c.stored));
        EXPECT_EQ(Read(flag), c.flag) << c.stored;
        EXPECT_EQ(Read(number), c.number) << c.stored;
    }
}
