// The change window (its format, the value it keeps, the printer prompt, no way out but OK) and the customer
// display (its placement from the settings, the centred panel, the main window's hooks).

#include "controls/frmChange.h"
#include "controls/frmTenderScreen.h"
#include "main/MainHooks.h"
#include "main/modWorkstationSettings.h"
#include "platform/settings/Settings.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/ShowModal.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString LabelText(const QWidget &window, const char *name)
{
    const auto *label = window.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<none>");
}

// The change is set through the static before each window is built, and a fresh window is made per
// case, so each label shows the value set just before that window's construction.
TEST(ChangeWindow, ShowsTheChangeWithTwoDecimalsAndNoGrouping)
{
    const struct
    {
        const char *amount, *shown;
    } cases[] = {
        {"1234567.5", "1234567.50"}, // no thousands separator
        {"0", "0.00"},
        {"0.5", "0.50"},
        {"12.345", "12.35"}, // rounded to two decimals
        {"-20", "-20.00"},
    };
    // Label1 is checked in every case as well, so the amount setter never replaces the fixed
    // "CHANGE" caption.
    for (const auto &c : cases) {
        frmChange::SetCurChange(text::Currency::FromText(QString::fromLatin1(c.amount)));
        frmChange window;
        EXPECT_EQ(LabelText(window, "lblChange"), QString::fromLatin1(c.shown)) << c.amount;
        EXPECT_EQ(LabelText(window, "Label1"), QStringLiteral("CHANGE"));
    }
}

TEST(ChangeWindow, APrinterPromptHoldsForItsShowingOnlyAndTheChangeIsKept)
{
    frmChange::SetCurChange(text::Currency(75));
    ui::ModalScript modals;
    QStringList seen;
    // Each queued handler records the two labels as "Label1|lblChange" and then clicks OK, which
    // is what lets ShowModal return.
    const auto read = [&seen](QDialog &open) {
        seen << LabelText(open, "Label1") + QLatin1Char('|') + LabelText(open, "lblChange");
        open.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    };
    // One handler is queued per showing, and they run in order: the first for the printer prompt,
    // the second for the plain change window.
    modals.On(QStringLiteral("frmChange"), read).On(QStringLiteral("frmChange"), read);
    {
        // The prompt overwrites both labels on its own instance only; the second, freshly built
        // window still shows "CHANGE" and the stored 75.00, and the static change value is
        // untouched.
        frmChange prompt;
        prompt.SetLabel1(QStringLiteral("Please set your printer to >>>"));
        prompt.SetLblChange(QStringLiteral("VAT"));
        ui::ShowModal(&prompt);
    }
    {
        frmChange change;
        ui::ShowModal(&change);
    }
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("Please set your printer to >>>|VAT"), QStringLiteral("CHANGE|75.00")}));
    EXPECT_EQ(frmChange::curChange(), text::Currency(75));
}

TEST(ChangeWindow, OnlyOKClosesIt)
{
    frmChange window;
    // The window has no title-bar close button.
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    window.show();
    // The window is made active so the Escape key event reaches it; neither Escape nor close() may
    // hide it.
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    window.close();
    EXPECT_TRUE(window.isVisible());
    // Enter on OK presses it.
    auto *ok = window.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

class TenderScreenTest : public ::testing::Test
{
protected:
    // Discarding the display and resetting the hooks lets each test start with no display and no
    // registered main-window hooks.
    ~TenderScreenTest() override
    {
        Discard();
        MainHooks::Reset();
    }

    // Stores one placement value under the "WindowSize" section as "Tender Screen <key>"; the
    // tests convert these stored numbers with ui::Twips before comparing them to pixel sizes and
    // positions.
    static void Store(const char *key, int value)
    {
        settings::SaveSetting(SettingsAppName(), QStringLiteral("WindowSize"),
                              QStringLiteral("Tender Screen ") + QString::fromLatin1(key), QString::number(value));
    }

    static void Discard()
    {
        // Closing is followed by flushing deferred deletions, so any deleteLater from the close
        // takes effect at once and the next TenderScreen() call builds a display from the current
        // settings.
        if (QWidget *display = TenderScreen()) {
            display->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Settings written by Store are held in this scoped test store for the fixture's lifetime.
    settings::ScopedTestStore m_store;
};

TEST_F(TenderScreenTest, OpensAtItsStoredPlacement)
{
    Store("Width", 12000);
    Store("Height", 9000);
    Store("Left", 1500);
    Store("Top", 750);
    frmTenderScreen *display = TenderScreen();
    EXPECT_FALSE(display->isVisible()); // loaded, not shown
    EXPECT_EQ(display->size(), QSize(ui::Twips(12000), ui::Twips(9000)));
    EXPECT_EQ(display->pos(), QPoint(ui::Twips(1500), ui::Twips(750)));
    EXPECT_EQ(display->windowTitle(), QStringLiteral("Tender Screen"));
    EXPECT_FALSE(display->windowState() & Qt::WindowMaximized);
}

TEST_F(TenderScreenTest, WithoutAStoredPlacementKeepsTheDefaultAndAStoredMinimizedStateOpensMaximized)
{
    // The size is captured with nothing stored; WA_Moved being unset shows no stored position was
    // applied.
    const QSize defaultSize = TenderScreen()->size();
    EXPECT_FALSE(TenderScreen()->testAttribute(Qt::WA_Moved));
    Discard();

    // The test's name treats 1 as a stored minimized state; the display is expected to open
    // maximized and keep the default size.
    Store("WinState", 1);
    frmTenderScreen *display = TenderScreen();
    EXPECT_EQ(display->size(), defaultSize);
    EXPECT_TRUE(display->windowState() & Qt::WindowMaximized);
}

TEST_F(TenderScreenTest, ThePanelStaysCentredAtItsDistanceFromTheTop)
{
    frmTenderScreen *display = TenderScreen();
    display->show();
    auto *panel = display->findChild<QFrame *>(QStringLiteral("Frame1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->size(), QSize(ui::Twips(9255), ui::Twips(6555)));
    // Each width is checked against integer halving of both the window and panel widths; the first
    // width equals the panel's own width, so the panel is expected at x = 0.
    for (int width : {ui::Twips(9255), 1400, 2001}) {
        display->resize(width, display->height());
        EXPECT_EQ(panel->x(), width / 2 - panel->width() / 2) << width;
        // The vertical offset is fixed at 2160 twips whatever the window width.
        EXPECT_EQ(panel->y(), ui::Twips(2160)) << width;
    }
}

TEST_F(TenderScreenTest, TheMainWindowsHooksShowOneDisplayWhoseAmountsGoWithIt)
{
    // Registration must fill both hooks on the shared MainHooks instance before they are called.
    RegisterTenderScreen(MainHooks::Instance());
    ASSERT_TRUE(MainHooks::Instance().ShowTenderScreen && MainHooks::Instance().TenderScreen);

    // Writing an amount loads the display hidden; showing it shows that same display.
    TenderScreen()->SetAmount(QStringLiteral("1500"));
    QWidget *loaded = MainHooks::Instance().TenderScreen();
    EXPECT_FALSE(loaded->isVisible());
    MainHooks::Instance().ShowTenderScreen();
    // Showing through the hook reuses the display already loaded by SetAmount rather than building
    // a second one.
    EXPECT_EQ(TenderScreen(), loaded);
    EXPECT_TRUE(loaded->isVisible());
    EXPECT_EQ(LabelText(*loaded, "lblAmount"), QStringLiteral("1500"));
    EXPECT_EQ(LabelText(*loaded, "Label3"), QStringLiteral("PLEASE PAY THIS AMOUNT: "));

    // Closing it discards the amounts.
    Discard();
    // After the close, TenderScreen() yields a new display whose amount is empty.
    EXPECT_EQ(TenderScreen()->Amount(), QString());
}

} // namespace
