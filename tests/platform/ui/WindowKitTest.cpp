// The window kit and the named key filters.

#include "platform/ui/WindowKit.h"
#include "common/Find.h"
#include "platform/ui/KeyFilters.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "common/QStringPrinter.h"

TEST(KeyFilters, UpperCaseAndUpperCaseWithTheGraveAccent)
{
    struct
    {
        int in, upper, grave;
        const char *note;
    } cases[] = {
        {'a', 'A', 'A', ""},
        {'z', 'Z', 'Z', ""},
        {'A', 'A', 'A', "upper case passes"},
        {'\'', '\'', '`', "only the grave filter turns the apostrophe"},
        {0xE9, 0xC9, 0xE9, "an accented letter: only the plain filter knows its upper case"},
        {'7', '7', '7', ""},
        {8, 8, 8, "Backspace"},
        {13, 13, 13, "Enter"},
        {0, 0, 0, "a swallowed key stays swallowed"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ui::UpperCaseKeyAscii(c.in), c.upper) << c.in << ' ' << c.note;
        EXPECT_EQ(ui::UpperCaseKey(qint16(c.in)), c.grave) << c.in << ' ' << c.note;
    }
}

TEST(KeyFilters, InstalledOnABoxTheyChangeWhatIsTyped)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *txtPlain = new QLineEdit;
    auto *txtGrave = new QLineEdit;
    layout->addWidget(txtPlain);
    layout->addWidget(txtGrave);
    ui::UseUpperCase(txtPlain);
    ui::UseUpperCaseWithGrave(txtGrave);
    window.show();
    QApplication::setActiveWindow(&window);

    txtPlain->setFocus();
    QTest::keyClicks(txtPlain, QStringLiteral("o'hara 1"));
    txtGrave->setFocus();
    QTest::keyClicks(txtGrave, QStringLiteral("o'hara 1"));
    EXPECT_EQ(txtPlain->text(), QStringLiteral("O'HARA 1"));
    EXPECT_EQ(txtGrave->text(), QStringLiteral("O`HARA 1"));
}

TEST(WindowKit, TitleSeparatorButtonsAndLabelledBoxes)
{
    QWidget window;
    auto *cmdOK = new QPushButton(QStringLiteral("OK"));
    auto *cmdCancel = new QPushButton(QStringLiteral("Cancel"));
    auto *grid = new QGridLayout;
    QLabel *lblSuffix = ui::Caption(QStringLiteral("&Suffix"), QStringLiteral("lblSuffix"));
    auto *mskSuffix = new QLineEdit;
    ui::PlaceLabelled(grid, 1, 2, lblSuffix, mskSuffix, 2);

    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(ui::ShadowedTitle(QStringLiteral("OR Sequence Number"), &window));
    layout->addLayout(grid);
    QFrame *line = ui::Separator(&window);
    layout->addWidget(line);
    QHBoxLayout *buttons = ui::ButtonRow({cmdOK, cmdCancel});
    layout->addLayout(buttons);

    EXPECT_EQ(Find<QLabel>(window, "lblTitle")->text(), QStringLiteral("OR Sequence Number"));
    EXPECT_EQ(Find<QLabel>(window, "lblTitleShadow")->text(), QStringLiteral("OR Sequence Number"));
    EXPECT_EQ(line->frameShape(), QFrame::HLine);
    // The buttons stand to the right, in the order given.
    ASSERT_EQ(buttons->count(), 3);
    EXPECT_NE(buttons->itemAt(0)->spacerItem(), nullptr);
    EXPECT_EQ(buttons->itemAt(1)->widget(), cmdOK);
    EXPECT_EQ(buttons->itemAt(2)->widget(), cmdCancel);
    // The caption stands left of its box, which spans the columns asked for; its access key reaches the box.
    int row = 0, col = 0, rowSpan = 0, colSpan = 0;
    grid->getItemPosition(grid->indexOf(mskSuffix), &row, &col, &rowSpan, &colSpan);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 3);
    EXPECT_EQ(colSpan, 2);
    EXPECT_EQ(lblSuffix->buddy(), mskSuffix);
    EXPECT_EQ(Find<QLabel>(window, "lblSuffix"), lblSuffix);
}

// A modeless window of the main window's takes the type window managers keep in front of its owner; one that chose
// its own title-bar buttons keeps them, one that did not gets a window's usual buttons, and a window with no owner
// is left as it is.
TEST(WindowKit, AModelessWindowStaysInFrontOfItsOwnerWithItsOwnButtons)
{
    QWidget owner;
    QWidget plain(&owner, Qt::Window);
    ui::StayInFrontOfOwner(&plain);
    EXPECT_EQ(plain.windowType(), Qt::Dialog);
    EXPECT_TRUE(plain.windowFlags().testFlags(Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));

    QWidget chosen(&owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    ui::StayInFrontOfOwner(&chosen);
    EXPECT_EQ(chosen.windowType(), Qt::Dialog);
    EXPECT_TRUE(chosen.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(chosen.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(chosen.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    QWidget alone(nullptr, Qt::Window);
    ui::StayInFrontOfOwner(&alone);
    EXPECT_EQ(alone.windowType(), Qt::Window);
}
