// The on-screen calculator driven through its keys, keyboard and menus: the display, the operator box, the
// memory box and the clipboard.

#include "controls/XPButton.h"
#include "controls/frmCalculator.h"
#include "platform/ui/MessageScript.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/QStringPrinter.h"

namespace {

// The desktop as a test sees it: the file the user "chooses" and a clipboard of its own.
class FakeDesktop : public CalculatorDesktop
{
public:
    // Records each filter the calculator asks with and answers with chosenFile, which a test sets
    // beforehand; an empty chosenFile plays a cancelled dialog, as the Pictures test uses it.
    QString ChooseOpenFile(QWidget *, const QString &filter) override
    {
        filters << filter;
        return chosenFile;
    }
    QString ClipboardText() const override { return clipboard; }
    void ClearClipboard() override { clipboard.clear(); }
    // The clipboard is a plain string, so tests read and set it directly and never touch the
    // system clipboard.
    void SetClipboardText(const QString &text) override { clipboard = text; }

    QString chosenFile;
    QStringList filters;
    QString clipboard;
};

// The key of each token of a key sequence.
QString KeyName(const QString &token)
{
    // Names of the keys other than the digits 1 to 9; the zero key has a name unlike the other
    // digits.
    static const QHash<QString, QString> names = {
        {"0", "XPButton1cmdzero"}, {"+", "cmdplus"},         {"-", "cmdminus"},       {"x", "cmdmultiply"},
        {"/", "cmddivide"},        {"=", "cmdequal"},        {"%", "cmdpercentage"},  {".", "cmdpoint"},
        {"Sqrt", "cmdsqrt"},       {"1/x", "cmdreciprocal"}, {"+/-", "cmdplusminus"}, {"BS", "cmdbackspace"},
        {"C", "cmdclear"},         {"CE", "cmdempty"},       {"MC", "cmdmc"},         {"MR", "cmdmr"},
        {"MS", "cmdms"},           {"M+", "cmdmemplus"},
    };
    // "7" becomes "cmd_digits(7)"; a longer token such as "1/x" starts with a digit but has size
    // 3, so it goes to the table.
    if (token.size() == 1 && token[0] >= QLatin1Char('1') && token[0] <= QLatin1Char('9'))
        return QStringLiteral("cmd_digits(%1)").arg(token);
    // An unknown token yields an empty name, which Key then reports as a failure.
    return names.value(token);
}

class Calculator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Shown and made active so that focus and key clicks reach the window; the focus checks in
        // the keyboard tests rely on this.
        window.show();
        QApplication::setActiveWindow(&window);
        window.activateWindow();
    }

    XPButton *Key(const QString &name) const
    {
        auto *key = window.findChild<XPButton *>(name);
        // EXPECT rather than ASSERT, so a missing key records a failure and returns null for the
        // caller to handle.
        EXPECT_NE(key, nullptr) << name.toStdString();
        return key;
    }
    // Gives null for a name that is not there.
    QLineEdit *Box(const char *name) const { return window.findChild<QLineEdit *>(QString::fromLatin1(name)); }
    QString Display() const { return Box("display")->text(); }
    QString App() const { return Box("lbl_app")->text(); }
    QColor AppColour() const { return Box("lbl_app")->palette().color(QPalette::Text); }
    QString Memory() const { return Box("tmp")->text(); }
    // trigger runs the action's slots as a menu choice would, without opening the menu.
    void Menu(const char *name) { window.findChild<QAction *>(QString::fromLatin1(name))->trigger(); }

    // Left-clicks the keys of a sequence such as "5 + 3 = =".
    void Press(const QString &sequence)
    {
        // SkipEmptyParts makes an empty sequence press nothing and lets doubled spaces pass.
        for (const QString &token : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            XPButton *key = Key(KeyName(token));
            // Stops at the first missing key, which Key has already reported, so the rest of the
            // sequence is not pressed on a wrong state.
            if (!key)
                return;
            // The point (5, 5) lies inside the key, so the click lands on it.
            QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(5, 5));
        }
    }

    FakeDesktop desktop;
    // Declared after desktop: members are built in declaration order and destroyed in reverse, so
    // the desktop the window points at lives as long as the window.
    frmCalculator window{nullptr, &desktop};
};

struct Sequence
{
    const char *keys;
    const char *display;
    const char *app;
};

TEST_F(Calculator, KeySequences)
{
    // Each row holds the keys pressed, then the display and operator box expected; for example "2
    // + 3 = = =" shows 5, then 7, then 9, adding the first operand 2 each time, and after an
    // invalid input the digits typed are appended to the message until C.
    const Sequence cases[] = {
        {"", "0", ""},
        {"5 + 3 =", "8", "+"},
        {"5 + 3 = =", "13", "+"}, // a repeated "=" adds the same first operand again
        {"2 + 3 = = =", "9", "+"},
        {"8 / 0 =", "0", "/"},        // division by 0 changes nothing
        {"2 0 0 / 1 0 %", "20", "%"}, // 200 / 100 x 10
        {"5 + 1 0 %", "10", "+"},     // "%" only with a pending "/"
        {"8 / 0 %", "0", "/"},
        {". .", "0.", ""},
        {"1 . 5 . 2", "1.52", ""},
        {"7 BS", "0", ""},
        {"1 2 BS", "1", ""},
        {"0 0 7", "7", ""},        // the digit rule
        {"2 + 3 + 4 =", "9", "+"}, // a chain gives its running sum
        {"1 0 - 4 - 1 =", "5", "-"},
        {"2 + 3 + ", "0", "+"},
        {"2 + 3 = + 4 =", "9", "+"}, // an operator right after "=" takes the result
        {"2 x 3 = =", "12", "x"},    // 2 x 6: the first operand stays
        {"9 / 2 =", "4.5", "/"},
        {"1 / 3 =", "0.333333333333333", "/"}, // 15 significant digits
        {"9 Sqrt", "3", "Sq"},
        {"9 Sqrt +", "0", "+"}, // the operator box red again with the new sign
        {"2 Sqrt", "1.4142135623731", "Sq"},
        {"4 1/x", "0.25", ""},
        {"0 1/x", "0", ""},
        {"5 +/-", "-5", ""},
        {"5 +/- +/-", "5", ""},
        {"1 + 2 C 3 =", "3", ""},              // C forgets the pending operation
        {"1 + 2 CE 3 =", "4", "+"},            // CE only the number being entered
        {"4 +/- Sqrt", "Invalid input", "Sq"}, // the square root of a negative value
        {"4 +/- Sqrt 5", "Invalid input5", "Sq"},
        {"4 +/- Sqrt C 5", "5", ""},
    };
    // Each row starts after C, so nothing of the previous row carries over; a failure names the
    // row's keys.
    for (const Sequence &row : cases) {
        Press(QStringLiteral("C"));
        Press(QString::fromLatin1(row.keys));
        EXPECT_EQ(Display(), QString::fromLatin1(row.display)) << row.keys;
        EXPECT_EQ(App(), QString::fromLatin1(row.app)) << row.keys;
    }
}

TEST_F(Calculator, OperatorBoxColours)
{
    // Sqrt puts "Sq" in the operator box in black, unlike an operator sign.
    Press(QStringLiteral("9 Sqrt"));
    EXPECT_EQ(AppColour(), QColor(0, 0, 0));
    // An operator after it turns the box red and sets the tooltip.
    Press(QStringLiteral("x"));
    EXPECT_EQ(App(), QStringLiteral("x"));
    EXPECT_EQ(AppColour(), QColor(255, 0, 0));
    EXPECT_EQ(Box("lbl_app")->toolTip(), QStringLiteral("operator been used"));
}

TEST_F(Calculator, MemoryKeys)
{
    // MS puts the shown number in the memory box and also copies it to the clipboard.
    Press(QStringLiteral("4 2 MS"));
    EXPECT_EQ(Memory(), QStringLiteral("42"));
    EXPECT_EQ(desktop.clipboard, QStringLiteral("42"));
    EXPECT_EQ(App(), QStringLiteral("M"));

    // C clears the display but keeps the memory and its mark.
    Press(QStringLiteral("C"));
    EXPECT_EQ(App(), QStringLiteral("M")) << "C keeps the memory mark";
    EXPECT_EQ(AppColour(), QColor(255, 0, 0));
    EXPECT_EQ(Display(), QStringLiteral("0"));

    Press(QStringLiteral("MR"));
    EXPECT_EQ(Display(), QStringLiteral("42"));
    // MC empties both the memory box and the mark.
    Press(QStringLiteral("MC"));
    EXPECT_EQ(Memory(), QString());
    EXPECT_EQ(App(), QString());
    Press(QStringLiteral("C MR"));
    EXPECT_EQ(Display(), QStringLiteral("0")) << "an empty memory recalls 0";

    // M+ adds to the memory, an empty one counting as 0; the clipboard gets the number shown.
    Press(QStringLiteral("5 M+"));
    EXPECT_EQ(Memory(), QStringLiteral("5"));
    // 5 + 2.5 gives 7.5 in memory, while the clipboard gets only the 2.5 on the display.
    Press(QStringLiteral("C 2 . 5 M+"));
    EXPECT_EQ(Memory(), QStringLiteral("7.5"));
    EXPECT_EQ(desktop.clipboard, QStringLiteral("2.5"));
    EXPECT_EQ(App(), QStringLiteral("M"));

    // A recalled memory is a second number: the operator after it completes the pending operation.
    Press(QStringLiteral("C 1 + MR + ="));
    // 1 + 7.5 = 8.5, the second "+" completing the first.
    EXPECT_EQ(Display(), QStringLiteral("8.5"));

    // The View menu's Memory shows and hides the memory box.
    EXPECT_FALSE(Box("tmp")->isVisible());
    Menu("memshoworhide");
    EXPECT_TRUE(Box("tmp")->isVisible());
    EXPECT_TRUE(window.findChild<QAction *>(QStringLiteral("memshoworhide"))->isChecked());
    Menu("memshoworhide");
    EXPECT_FALSE(Box("tmp")->isVisible());
}

TEST_F(Calculator, CopyAndPaste)
{
    Press(QStringLiteral("1 2"));
    Menu("Copy");
    EXPECT_EQ(desktop.clipboard, QStringLiteral("12"));

    desktop.clipboard = QStringLiteral("abc 1");
    Menu("Paste");
    EXPECT_EQ(Display(), QStringLiteral("12")) << "Paste only on a display reading 0";
    Press(QStringLiteral("C"));
    Menu("Paste");
    EXPECT_EQ(Display(), QStringLiteral("abc 1")) << "pasted as it is";
    // "abc 1" reads as 0, so 0 + 1 = 1.
    Press(QStringLiteral("+ 1 ="));
    EXPECT_EQ(Display(), QStringLiteral("1")) << "a text that is no number reads 0";

    desktop.clipboard = QStringLiteral("12.5kg");
    Press(QStringLiteral("C"));
    Menu("Paste");
    // "12.5kg" reads as 12.5, so 12.5 x 2 = 25.
    Press(QStringLiteral("x 2 ="));
    EXPECT_EQ(Display(), QStringLiteral("25")) << "the leading number";

    // A result beyond a double's range is shown as a text; the calculator goes on.
    desktop.clipboard = QStringLiteral("1E+300");
    Press(QStringLiteral("C"));
    Menu("Paste");
    Press(QStringLiteral("x"));
    Menu("Paste");
    // 1E+300 x 1E+300 = 1E+600, beyond a double's largest value of about 1.8E+308.
    Press(QStringLiteral("="));
    EXPECT_EQ(Display(), QStringLiteral("Overflow"));
    desktop.clipboard = QStringLiteral("1E+999");
    Press(QStringLiteral("C"));
    // 1E+999 is out of range already when read, so even adding 1 overflows.
    Menu("Paste");
    Press(QStringLiteral("+ 1 ="));
    EXPECT_EQ(Display(), QStringLiteral("Overflow"));
    // A plain Sqrt after the overflows shows the calculator still works.
    Press(QStringLiteral("C 1 Sqrt"));
    EXPECT_EQ(Display(), QStringLiteral("1"));

    // A pasted text that is no number: Sqrt and the reciprocal's tooltip read the whole text strictly.
    desktop.clipboard = QStringLiteral("4x");
    Press(QStringLiteral("C"));
    Menu("Paste");
    // 1/x reads the leading 4 of "4x" and shows 0.25, while its tooltip reads the whole text
    // strictly and shows the error.
    Press(QStringLiteral("1/x"));
    EXPECT_EQ(Display(), QStringLiteral("0.25"));
    EXPECT_EQ(Box("display")->toolTip(), QStringLiteral("Invalid input"));
    Press(QStringLiteral("C 8 1/x"));
    // With a real number the tooltip holds the result, 1 / 8 = 0.125.
    EXPECT_EQ(Box("display")->toolTip(), QStringLiteral("0.125"));
    Press(QStringLiteral("C"));
    Menu("Paste");
    Press(QStringLiteral("Sqrt"));
    EXPECT_EQ(Display(), QStringLiteral("Invalid input"));
}

TEST_F(Calculator, MouseButtonsAndKeysOnTheKeys)
{
    // C, CE and MC act on the release of any mouse button, never on Space or Enter.
    Press(QStringLiteral("5"));
    // A right click on C clears the 5 just entered.
    QTest::mouseClick(Key("cmdclear"), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(Display(), QStringLiteral("0"));
    Press(QStringLiteral("5"));
    Key("cmdclear")->setFocus();
    // Neither Space nor Return clears, so the 5 stays.
    QTest::keyClick(Key("cmdclear"), Qt::Key_Space);
    QTest::keyClick(Key("cmdclear"), Qt::Key_Return);
    EXPECT_EQ(Display(), QStringLiteral("5"));
    QTest::mouseClick(Key("cmdempty"), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(Display(), QStringLiteral("0"));
    Press(QStringLiteral("4 MS"));
    QTest::mouseClick(Key("cmdmc"), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(Memory(), QString());

    // Every other key: a right click does nothing; Space or Enter released on it acts.
    Press(QStringLiteral("C"));
    // Right clicks on a digit or an operator change neither the display nor the operator box.
    QTest::mouseClick(Key("cmd_digits(5)"), Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(Key("cmdplus"), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(Display(), QStringLiteral("0"));
    EXPECT_EQ(App(), QString());
    XPButton *five = Key("cmd_digits(5)");
    five->setFocus();
    // Space and Return each enter a 5, giving 55.
    QTest::keyClick(five, Qt::Key_Space);
    QTest::keyClick(five, Qt::Key_Return);
    EXPECT_EQ(Display(), QStringLiteral("55"));
}

TEST_F(Calculator, KeyboardOnTheFocusHolder)
{
    // Command1 is the push button that holds the focus for the keyboard.
    auto *command1 = window.findChild<QPushButton *>(QStringLiteral("Command1"));
    // The zero key hands the focus to the focus holder.
    Press(QStringLiteral("0"));
    EXPECT_EQ(QApplication::focusWidget(), command1);

    QTest::keyClick(command1, Qt::Key_1);
    // Keypad digits and the keypad point count like the main keyboard's digits.
    QTest::keyClick(command1, Qt::Key_2, Qt::KeypadModifier);
    QTest::keyClick(command1, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(command1, Qt::Key_5);
    EXPECT_EQ(Display(), QStringLiteral("12.5"));
    QTest::keyClick(command1, Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(App(), QStringLiteral("x"));
    QTest::keyClick(command1, Qt::Key_4);
    // 12.5 x 4 = 50.
    QTest::keyClick(command1, Qt::Key_Return);
    EXPECT_EQ(Display(), QStringLiteral("50"));
    QTest::keyClick(command1, Qt::Key_Space);
    EXPECT_EQ(Display(), QStringLiteral("625")) << "Space clicks it too: 12.5 x 50, a repeated result";
    QTest::keyClick(command1, Qt::Key_Backspace);
    // Backspace drops the last digit of 625.
    EXPECT_EQ(Display(), QStringLiteral("62"));

    const struct
    {
        Qt::Key key;
        const char *sign;
    } operators[] = {{Qt::Key_Slash, "/"}, {Qt::Key_Minus, "-"}, {Qt::Key_Plus, "+"}};
    // Each keypad operator puts its own sign in the operator box.
    for (const auto &op : operators) {
        QTest::keyClick(command1, op.key, Qt::KeypadModifier);
        EXPECT_EQ(App(), QString::fromLatin1(op.sign));
    }
    // The main keyboard's "/" and letters do nothing.
    QTest::keyClick(command1, Qt::Key_3);
    QTest::keyClick(command1, Qt::Key_Slash);
    QTest::keyClick(command1, Qt::Key_A);
    // After the "+", the 3 starts a new number; the main keyboard's "/" and the letter A leave it
    // as it is.
    EXPECT_EQ(Display(), QStringLiteral("3"));
    EXPECT_EQ(App(), QStringLiteral("+"));

    // A click on the display or the operator box hands the focus on too.
    Press(QStringLiteral("C"));
    // C leaves the focus with the window rather than the holder.
    EXPECT_EQ(QApplication::focusWidget(), &window);
    QTest::mouseClick(Box("display"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), command1);
    Press(QStringLiteral("C"));
    QTest::mouseClick(Box("lbl_app"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), command1);
    Press(QStringLiteral("3 MS"));
    EXPECT_EQ(QApplication::focusWidget(), command1);
}

TEST_F(Calculator, KeyboardOnTheWindowAppendsDigitsAsTyped)
{
    Press(QStringLiteral("C"));
    // ASSERT because the keys below are sent to the window and mean nothing unless it has the
    // focus.
    ASSERT_EQ(QApplication::focusWidget(), &window);
    QTest::keyClick(&window, Qt::Key_5);
    QTest::keyClick(&window, Qt::Key_7, Qt::KeypadModifier);
    // Unlike the on-screen keys, where "0 0 7" shows 7, the leading zero stays here.
    EXPECT_EQ(Display(), QStringLiteral("057")) << "no digit rule";
    QTest::keyClick(&window, Qt::Key_Backspace);
    EXPECT_EQ(Display(), QStringLiteral("05"));
    QTest::keyClick(&window, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(App(), QString()) << "the window reads digits and Backspace only";

    // The digit keys leave the focus with the window, where the keyboard goes on appending.
    Press(QStringLiteral("C 8"));
    EXPECT_EQ(QApplication::focusWidget(), &window);
    QTest::keyClick(&window, Qt::Key_1);
    EXPECT_EQ(Display(), QStringLiteral("81"));

    // While a key holds the focus, the window's own handling stays out.
    XPButton *plus = Key("cmdplus");
    plus->setFocus();
    // With the "+" key focused, the 2 is not appended.
    QTest::keyClick(plus, Qt::Key_2);
    EXPECT_EQ(Display(), QStringLiteral("81"));
}

TEST_F(Calculator, TooltipsOnMouseOver)
{
    // The probe answers true for every key, so a mouse move counts as being over the key whatever
    // the real pointer does.
    XPButton::SetMouseOverProbe([](const XPButton &) { return true; });
    const struct
    {
        const char *key;
        const char *tip;
    } cases[] = {
        {"cmd_digits(7)", "7"},
        {"XPButton1cmdzero", "0"},
        {"cmdbackspace", "Backspace"},
        {"cmdclear", "Clear All"},
        {"cmdempty", "Clear Empty"},
        {"cmdequal", "Equals to./ Answer"},
        {"cmdmc", "Memory Clear"},
        {"cmdmr", "Paste Memory"},
        {"cmdms", "Memory Select"},
        {"cmdmemplus", "Add Memory"},
        {"cmdpercentage", "Percentage out of 100"},
        {"cmdreciprocal", "Reciprocal"},
        {"cmdsqrt", "Square Root"},
        {"cmddivide", "\"/\" Division"},
        {"cmdmultiply", "\"x\" Multiply"},
        {"cmdminus", "\"-\" Minus / Subtract"},
        {"cmdplus", "\"+\" Plus / Addition"},
        {"cmdplusminus", "\"+/-\" Plus Minus"},
        {"cmdpoint", "\".\" Point(Decimal) "},
    };
    for (const auto &row : cases) {
        XPButton *key = Key(QString::fromLatin1(row.key));
        // Empty before the mouse comes over the key.
        EXPECT_EQ(key->toolTip(), QString()) << row.key << ": set when the mouse comes over it";
        QTest::mouseMove(key, QPoint(5, 5));
        EXPECT_EQ(key->toolTip(), QString::fromLatin1(row.tip)) << row.key;
    }
    // Reset to the default probe so later tests in the process are not affected.
    XPButton::SetMouseOverProbe({});
    EXPECT_EQ(Box("display")->toolTip(), QStringLiteral("Screen"));
    EXPECT_EQ(Box("tmp")->toolTip(), QStringLiteral("Memory stores here"));
}

TEST_F(Calculator, Pictures)
{
    auto *image = window.findChild<QLabel *>(QStringLiteral("Image1"));
    const auto displayColours = [this] {
        const QPalette palette = Box("display")->palette();
        return QStringList{palette.color(QPalette::Base).name(), palette.color(QPalette::Text).name()};
    };
    // The display's default text colour.
    EXPECT_EQ(displayColours()[1], QStringLiteral("#404040"));

    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("sky.bmp"));
    QImage sky(20, 20, QImage::Format_RGB32);
    sky.fill(QColor(0, 128, 255));
    // ASSERT because the later steps need the picture file.
    ASSERT_TRUE(sky.save(picture, "BMP"));
    // A .gif name with text in it, to show that the name alone does not make a picture.
    const QString notes = folder.filePath(QStringLiteral("notes.gif"));
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("shopping list");
    }

    // A file that is no picture: the message, and the display keeps its colours.
    desktop.chosenFile = notes;
    {
        // The script expects the message; with the hook TestMain installs, an unscripted message
        // box would fail the test.
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("It's Not a picture"));
        Menu("backg");
        ASSERT_EQ(messages.Prompts().size(), 1);
        EXPECT_EQ(messages.Prompts()[0].icon, ui::vbExclamation);
        EXPECT_EQ(messages.Prompts()[0].title, ui::ProgramTitle());
    }
    // One filter string, pipe-separated, asked once.
    EXPECT_EQ(desktop.filters, QStringList{QStringLiteral(
                                   "Bitmap (*.bmp)|*.bmp|Jpeg (*.jpg)|*.jpg|Gif (*.gif)|*.gif|All Files (*.*)|*.*")});
    EXPECT_TRUE(image->pixmap().isNull());
    EXPECT_EQ(displayColours()[1], QStringLiteral("#404040"));

    // A missing file ends the action without a message.
    desktop.chosenFile = folder.filePath(QStringLiteral("gone.bmp"));
    // No message script here, so any message box would fail the test.
    Menu("backg");
    EXPECT_TRUE(image->pixmap().isNull());

    desktop.chosenFile = picture;
    Menu("backg");
    ASSERT_FALSE(image->pixmap().isNull());
    // The centre pixel has the fill colour, so the chosen file is the one loaded.
    EXPECT_EQ(image->pixmap().toImage().pixelColor(10, 10), QColor(0, 128, 255));
    EXPECT_TRUE(image->hasScaledContents()) << "stretched over the window";
    // A loaded picture switches the display to a white base with black text.
    EXPECT_EQ(displayColours(), (QStringList{QStringLiteral("#ffffff"), QStringLiteral("#000000")}));

    // Cancelling the dialog (an empty name) removes the picture.
    desktop.chosenFile.clear();
    Menu("backg");
    EXPECT_TRUE(image->pixmap().isNull());

    Menu("Digital");
    // Digital loads a picture from the program's folder; Default then removes it and keeps the
    // white and black display.
    EXPECT_FALSE(image->pixmap().isNull()) << "backdigital.gif of the program's folder";
    Menu("Default");
    EXPECT_TRUE(image->pixmap().isNull());
    EXPECT_EQ(displayColours(), (QStringList{QStringLiteral("#ffffff"), QStringLiteral("#000000")}));

    // Without the digital picture the look stays as it is.
    const QString digital = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("backdigital.gif"));
    const QString aside = digital + QStringLiteral(".aside");
    // ASSERT because without the rename the step below would test nothing; the name is restored
    // afterwards for later tests.
    ASSERT_TRUE(QFile::rename(digital, aside));
    Menu("Digital");
    EXPECT_TRUE(image->pixmap().isNull());
    // Runs even if the EXPECT above failed, since EXPECT does not leave the test.
    QFile::rename(aside, digital);
}

TEST_F(Calculator, WindowMenusAndCaption)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Calculator   "));
    auto *timer = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
    // Timer1_Timer is called directly instead of waiting for 500 ms ticks.
    for (int tick = 0; tick < 3; ++tick)
        window.Timer1_Timer();
    // Each tick moves the first character to the end; three ticks move "Cal".
    EXPECT_EQ(window.windowTitle(), QStringLiteral("culator   Cal"));
    // 3 + 10 = 13 ticks, the caption's length, bring it back to the start.
    for (int tick = 0; tick < 10; ++tick)
        window.Timer1_Timer();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Calculator   ")) << "round and round";

    const struct
    {
        const char *name;
        const char *text;
        const char *shortcut;
    } menus[] = {
        {"Copy", "Copy", "Ctrl+C"},
        {"Paste", "Paste", "Ctrl+V"},
        {"Exit", "Exit", "Ctrl+E"},
        {"standard", "Standard", "Ctrl+S"},
        {"memshoworhide", "Memory", ""},
        {"backg", "Insert picture", ""},
        {"Digital", "Digital Look", "Ctrl+L"},
        {"Default", "Default Look", "Ctrl+D"},
    };
    for (const auto &menu : menus) {
        auto *action = window.findChild<QAction *>(QString::fromLatin1(menu.name));
        ASSERT_NE(action, nullptr) << menu.name;
        EXPECT_EQ(action->text(), QString::fromLatin1(menu.text));
        // An action without a shortcut gives an empty string.
        EXPECT_EQ(action->shortcut().toString(), QString::fromLatin1(menu.shortcut)) << menu.name;
    }
    auto *standard = window.findChild<QAction *>(QStringLiteral("standard"));
    EXPECT_TRUE(standard->isChecked());
    // Unchecks Standard and leaves the display at 0.
    Menu("standard");
    EXPECT_FALSE(standard->isChecked());
    EXPECT_EQ(Display(), QStringLiteral("0"));

    // Exit closes the calculator only.
    QWidget other;
    // A second top-level window shows that Exit hides only the calculator.
    other.show();
    Menu("Exit");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(other.isVisible());
}

// The keys in the rows and sizes of the calculator's layout; with NORVANE_SCREENSHOTS set to a folder, the
// default and digital looks are saved there as pictures.
TEST_F(Calculator, KeyLayout)
{
    const QStringList rows[] = {
        {"cmdbackspace", "cmdempty", "cmdclear"},
        {"cmdmc", "cmd_digits(7)", "cmd_digits(8)", "cmd_digits(9)", "cmddivide", "cmdsqrt"},
        {"cmdmr", "cmd_digits(4)", "cmd_digits(5)", "cmd_digits(6)", "cmdmultiply", "cmdpercentage"},
        {"cmdms", "cmd_digits(1)", "cmd_digits(2)", "cmd_digits(3)", "cmdminus", "cmdreciprocal"},
        {"cmdmemplus", "XPButton1cmdzero", "cmdplusminus", "cmdpoint", "cmdplus", "cmdequal"},
    };
    const QStringList captions[] = {
        {"Backspace", "CE", "C"},          {"MC", "7", "8", "9", "/", "Sqrt"}, {"MR", "4", "5", "6", "x", "%"},
        {"MS", "1", "2", "3", "-", "1/x"}, {"M+", "0", "+/-", ".", "+", "="},
    };
    // Starts at the display's bottom, so the first row must lie below the display.
    int previousY = Box("display")->geometry().bottom();
    EXPECT_LT(Box("lbl_app")->x(), Key(QStringLiteral("cmdbackspace"))->x());
    // 27 = 3 + 4 x 6, the keys of the rows, so every key is in the table.
    EXPECT_EQ(window.findChildren<XPButton *>().size(), 27);
    for (int row = 0; row < 5; ++row) {
        const int y = Key(rows[row][0])->y();
        EXPECT_GT(y, previousY) << "row " << row;
        previousY = y;
        // -1 so a key at x 0 passes.
        int previousRight = -1;
        for (int col = 0; col < rows[row].size(); ++col) {
            XPButton *key = Key(rows[row][col]);
            EXPECT_EQ(key->Caption(), captions[row][col]);
            EXPECT_EQ(key->y(), y) << rows[row][col].toStdString();
            EXPECT_GT(key->x(), previousRight) << rows[row][col].toStdString();
            previousRight = key->geometry().right();
            EXPECT_EQ(key->height(), 27);
            // The first row's keys have widths of their own; all the others are 34 wide.
            const int width = row == 0 ? QList<int>{63, 59, 58}[col] : 34;
            EXPECT_EQ(key->width(), width) << rows[row][col].toStdString();
        }
    }
    EXPECT_EQ(Key(QStringLiteral("cmd_digits(7)"))->ForeColor(), QColor(0, 0, 255));
    EXPECT_EQ(Key(QStringLiteral("cmd_digits(7)"))->ForeHover(), QColor(0, 0, 255));
    EXPECT_EQ(Key(QStringLiteral("cmdsqrt"))->ForeHover(), QColor(0, 0, 0));
    EXPECT_EQ(Key(QStringLiteral("cmdmc"))->ForeColor(), QColor(255, 0, 0));
    EXPECT_EQ(Key(QStringLiteral("cmdequal"))->ForeHover(), QColor(192, 0, 0));
    EXPECT_EQ(Key(QStringLiteral("XPButton1cmdzero"))->Font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(Key(QStringLiteral("cmdplus"))->Font().family(), QStringLiteral("Arial"));

    const QImage defaultLook = window.grab().toImage();
    EXPECT_FALSE(defaultLook.isNull());
    Menu("Digital");
    const QImage digitalLook = window.grab().toImage();
    // The two looks differ in their pixels.
    EXPECT_NE(defaultLook, digitalLook);
    const QString folder = qEnvironmentVariable("NORVANE_SCREENSHOTS");
    // Pictures are written only when the variable names a folder.
    if (!folder.isEmpty()) {
        defaultLook.save(QDir(folder).filePath(QStringLiteral("calculator-default.png")));
        digitalLook.save(QDir(folder).filePath(QStringLiteral("calculator-digital.png")));
    }
}

} // namespace
