// The workstation settings: the window placement routines and the File menu's print, printer and dual-screen
// items.

#include "main/MainHooks.h"
#include "main/WorkstationLifetime.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "main/modWindowPlacement.h"
#include "main/modWorkstationSettings.h"
#include "platform/settings/Settings.h"
#include "platform/settings/Store.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>

namespace {

// All settings are stored under this application name. Window placements go in the WindowSize
// section.
const QString kSettingsApp = QStringLiteral("Norvane");
const QString kSection = QStringLiteral("WindowSize");

// This returns an empty optional when the key was never written. The menu tests rely on that to
// show that nothing was stored.
std::optional<QString> Stored(const QString &section, const QString &key)
{
    return settings::CurrentStore().Value(kSettingsApp, section, key);
}

// The window as designed is 400 by 300 at 100,120. Placement keys are built from its caption, so
// the caption must match the keys that Store writes.
class WindowPlacement : public ::testing::Test
{
protected:
    WindowPlacement()
    {
        window.setWindowTitle(QStringLiteral("Tender Screen"));
        window.resize(400, 300);
        window.move(100, 120);
    }

    // The key is the caption plus the suffix, so " Width" becomes "Tender Screen Width". The
    // suffix must therefore start with a blank.
    void Store(const char *suffix, const QString &value)
    {
        settings::SaveSetting(kSettingsApp, kSection, QStringLiteral("Tender Screen") + QLatin1String(suffix), value);
    }

    // It is declared before the window, so it is built first and destroyed last. The first test
    // relies on it starting empty.
    settings::ScopedTestStore store;
    QWidget window;
};

TEST_F(WindowPlacement, AnEmptyStoreLeavesTheWindowAsDesigned)
{
    RestoreWindowPlacement(&window);
    EXPECT_EQ(window.size(), QSize(400, 300));
    EXPECT_EQ(window.pos(), QPoint(100, 120));
    EXPECT_FALSE(window.windowState() & Qt::WindowMaximized);
}

// The stored values are in twips. A width of 0 is ignored and keeps 400, and a top of 0 keeps 120.
// A height above 0 and a left of -300 are applied after conversion through ui::Twips.
TEST_F(WindowPlacement, AppliesSizeAbove0AndPositionsOtherThan0NegativesIncluded)
{
    Store(" Width", QStringLiteral("0"));
    Store(" Height", QStringLiteral("3000"));
    Store(" Left", QStringLiteral("-300"));
    Store(" Top", QStringLiteral("0"));

    RestoreWindowPlacement(&window);
    EXPECT_EQ(window.size(), QSize(400, ui::Twips(3000)));
    EXPECT_EQ(window.pos(), QPoint(ui::Twips(-300), 120));
}

// A fixed size overrides the stored width and height, but the stored left is still applied.
TEST_F(WindowPlacement, AWindowOfFixedSizeKeepsItsSize)
{
    window.setFixedSize(400, 300);
    Store(" Width", QStringLiteral("6000"));
    Store(" Height", QStringLiteral("3000"));
    Store(" Left", QStringLiteral("1500"));

    RestoreWindowPlacement(&window);
    EXPECT_EQ(window.size(), QSize(400, 300));
    EXPECT_EQ(window.x(), ui::Twips(1500));
}

// Each case uses a fresh widget, so a maximised state from an earlier case cannot carry over. The
// left value "x" counts as 0, which is ignored.
TEST_F(WindowPlacement, AStoredStateOf1Or2OpensMaximisedAndTextThatIsNoNumberCounts0)
{
    const struct
    {
        const char *state;
        bool maximised;
    } cases[] = {{"1", true}, {"2", true}, {"0", false}, {"abc", false}};
    for (const auto &c : cases) {
        QWidget fresh;
        fresh.setWindowTitle(QStringLiteral("Tender Screen"));
        Store(" WinState", QString::fromLatin1(c.state));
        Store(" Left", QStringLiteral("x"));
        RestoreWindowPlacement(&fresh);
        EXPECT_EQ(bool(fresh.windowState() & Qt::WindowMaximized), c.maximised) << c.state;
    }
}

// While the window is minimised, the size and position are written but the state is not, so the
// earlier "2" remains. Once the window is back to normal, the state is written as "0".
TEST_F(WindowPlacement, SavesPlacementInTwipsUnderTheCaptionAndNoStateWhileMinimised)
{
    Store(" WinState", QStringLiteral("2"));
    window.setWindowState(Qt::WindowMinimized);
    SaveWinSettings(&window);

    EXPECT_EQ(Stored(kSection, QStringLiteral("Tender Screen Width")), QString::number(ui::ToTwips(400)));
    EXPECT_EQ(Stored(kSection, QStringLiteral("Tender Screen Height")), QString::number(ui::ToTwips(300)));
    EXPECT_EQ(Stored(kSection, QStringLiteral("Tender Screen Left")), QString::number(ui::ToTwips(100)));
    EXPECT_EQ(Stored(kSection, QStringLiteral("Tender Screen Top")), QString::number(ui::ToTwips(120)));
    EXPECT_EQ(Stored(kSection, QStringLiteral("Tender Screen WinState")), QStringLiteral("2"));

    window.setWindowState(Qt::WindowNoState);
    SaveWinSettings(&window);
    EXPECT_EQ(Stored(kSection, QStringLiteral("Tender Screen WinState")), QStringLiteral("0"));
}

// The horizontal centre uses the frame width, so the title bar and borders are included. The top
// is 150 twips converted to pixels.
TEST_F(WindowPlacement, CenterFormTopCentresOnTheScreen150TwipsFromTheTop)
{
    CenterFormTop(&window);
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    EXPECT_EQ(window.pos(), QPoint((screenWidth - window.frameGeometry().width()) / 2, ui::Twips(150)));
}

// Starting from an empty store, direct printing reads true, the printer reads as the text "False",
// and auto-show reads false. The writes below use differently cased section and key names, and
// reading still finds them.
TEST(WorkstationSettings, NamesIgnoreCaseAndTheExitWritesThePrinterUnderSettingS)
{
    settings::ScopedTestStore store;
    EXPECT_TRUE(ReadDirectPrintMode());
    EXPECT_EQ(ReadSelectedPrinter(), QStringLiteral("False"));
    EXPECT_FALSE(ReadAutoshowMenu());

    settings::SaveSetting(kSettingsApp, QStringLiteral("SETTINGS"), QStringLiteral("printing"),
                          QStringLiteral("False"));
    settings::SaveSetting(kSettingsApp, QStringLiteral("settings"), QStringLiteral("AUTOSHOW MENU"),
                          QStringLiteral("true"));
    EXPECT_FALSE(ReadDirectPrintMode());
    EXPECT_TRUE(ReadAutoshowMenu());

    // This writes "True" under Settings/Printing, and the printer can then be read back.
    SavePrintSettings(true, QStringLiteral("EpsonLX300+"));
    EXPECT_EQ(Stored(QStringLiteral("Settings"), QStringLiteral("Printing")), QStringLiteral("True"));
    EXPECT_EQ(ReadSelectedPrinter(), QStringLiteral("EpsonLX300+"));
}

// A text that is neither a Boolean text nor a number reads as the absent value.
TEST(WorkstationSettings, ABooleanSettingReadsTrueFalseAndNumbers)
{
    // A text that is not a Boolean or a number gives the fallback. This is why "yes" follows the
    // fallback and "" gives true with a true fallback. "-1" counts as true and "0" as false.
    const struct
    {
        const char *text;
        bool fallback;
        bool value;
    } cases[] = {{"True", false, true}, {"FALSE", true, false}, {"-1", false, true}, {"0", true, false},
                 {"yes", true, true},   {"yes", false, false},  {"", true, true}};
    for (const auto &c : cases)
        EXPECT_EQ(SettingBoolean(QString::fromLatin1(c.text), c.fallback), c.value) << c.text;
}

// The workstation is cleared before and after each test. The hooks send the tender screen to the
// local widget and count each request to show it.
class SettingsItems : public ::testing::Test
{
protected:
    SettingsItems()
    {
        ClearWorkstation();
        MainHooks::Instance().ShowTenderScreen = [this] { ++displays; };
        MainHooks::Instance().TenderScreen = [this] { return &display; };
        display.setWindowTitle(QStringLiteral("Tender Screen"));
    }
    ~SettingsItems() override { ClearWorkstation(); }

    // This triggers the menu action found by its object name, which runs its handler the way a
    // user's click would.
    void Click(const char *item) { window.Item(QString::fromLatin1(item))->trigger(); }
    bool Checked(const char *item) { return window.Item(QString::fromLatin1(item))->isChecked(); }

    settings::ScopedTestStore store;
    frmMainCashier window;
    QWidget display;
    int displays = 0;
};

// The two print items behave as a pair, and clicking the chosen one again leaves it chosen. These
// clicks change only the workstation state and the checks; the store is left empty.
TEST_F(SettingsItems, PrintAndPrinterItemsChangeTheStateAndTheirChecksButWriteNothing)
{
    Click("mnuDirectPrint");
    Click("mnuDirectPrint"); // a second click keeps it chosen
    EXPECT_TRUE(WorkstationState::Instance().DirectPrintMode);
    EXPECT_TRUE(Checked("mnuDirectPrint"));
    EXPECT_FALSE(Checked("mnuViewBeforePrinting"));
    Click("mnuViewBeforePrinting");
    EXPECT_FALSE(WorkstationState::Instance().DirectPrintMode);
    EXPECT_FALSE(Checked("mnuDirectPrint"));
    EXPECT_TRUE(Checked("mnuViewBeforePrinting"));

    const struct
    {
        const char *item;
        const char *printer;
    } printers[] = {{"mnuPrintEpsonLX300", "EpsonLX300+"},
                    {"mnuPrintEpsonLQ580", "EpsonLQ580+"},
                    {"mnuOtherPrinter", "OtherPrinter"}};
    // After each printer is chosen, only its own item is checked, and the state holds that
    // printer's name.
    for (const auto &chosen : printers) {
        Click(chosen.item);
        EXPECT_EQ(WorkstationState::Instance().SelectedPrinter, QString::fromLatin1(chosen.printer));
        for (const auto &other : printers)
            EXPECT_EQ(Checked(other.item), other.item == chosen.item) << chosen.item << " " << other.item;
    }
    EXPECT_FALSE(Stored(QStringLiteral("Settings"), QStringLiteral("Printing")));
    EXPECT_FALSE(Stored(QStringLiteral("Settings"), QStringLiteral("PrinterName")));
}

// Each click writes the auto-show setting at once. The tender screen is shown only on the click
// that checks the item.
TEST_F(SettingsItems, AutoShowWritesAtOnceAndShowsTheDisplayWhenChecked)
{
    ASSERT_TRUE(Checked("mnuDualAutoShow"));
    Click("mnuDualAutoShow");
    EXPECT_EQ(Stored(QStringLiteral("Settings"), QStringLiteral("Autoshow menu")), QStringLiteral("False"));
    EXPECT_EQ(displays, 0);
    Click("mnuDualAutoShow");
    EXPECT_EQ(Stored(QStringLiteral("Settings"), QStringLiteral("Autoshow menu")), QStringLiteral("True"));
    EXPECT_EQ(displays, 1);
}

// The placement is taken from the widget returned by the TenderScreen hook and stored under its
// caption. Its state is written as "0" because it is neither minimised nor maximised.
TEST_F(SettingsItems, RememberSettingsStoresTheCustomerDisplaysPlacement)
{
    display.resize(300, 200);
    display.move(40, 50);
    Click("mnuDualRemember");
    EXPECT_EQ(Stored(kSection, QStringLiteral("Tender Screen Width")), QString::number(ui::ToTwips(300)));
    EXPECT_EQ(Stored(kSection, QStringLiteral("Tender Screen Top")), QString::number(ui::ToTwips(50)));
    EXPECT_EQ(Stored(kSection, QStringLiteral("Tender Screen WinState")), QStringLiteral("0"));
}

} // namespace
