/*
 * The calculator window: the constructor builds the menus, the display, the hidden focus holder
 * Command1, the memory box and the XPButton keys, then wires them to action methods. Those methods
 * share one working state: the display's text as the current number, PendingOperator,
 * FirstOperand, SecondOperand and m_secondEntered. DisplayValue turns the text into a double and
 * ShowNumber writes results back. Clipboard and file-dialog work goes through CalculatorDesktop so
 * it can be replaced. The event filter and keyReleaseEvent split the keyboard between Command1 and
 * the window itself. Form_Load has to run after every control exists.
 */
#include "controls/frmCalculator.h"

#include "controls/XPButton.h"
#include "main/Module1.h"
#include "platform/text/Conversions.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowKit.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// ShowNumber writes these texts for NaN and infinity, and the memory and reciprocal paths reuse
// them so that every part shows the same wording.
const QString InvalidInputText = QStringLiteral("Invalid input");
const QString OverflowText = QStringLiteral("Overflow");

// AddKey picks a key's colours from these: Blue or Red as the normal colour, and Black, Blue or
// DarkRed on hover; ShowApp also uses Red and Black for the indicator.
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor DarkRed(192, 0, 0);

// The key codes the calculator reads: the digits of the main keyboard (48 to 57) and of the numeric keypad
// (96 to 105), the keypad's "*" (106), "+" (107), "-" (109), "." (110) and "/" (111), Backspace (8); 0 for
// any other key.
int CalculatorKeyCode(const QKeyEvent *event)
{
    // The keypad test comes first so that a keypad digit gets 96 to 105 rather than 48 to 57:
    // keypad 7 gives 96 + 7 = 103, while the main-row 7 gives 48 + 7 = 55. The keypad comma also
    // maps to 110, so a keypad whose decimal key reports a comma still enters a point.
    const int key = event->key();
    if (event->modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return 96 + (key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period:
        case Qt::Key_Comma: return 110;
        case Qt::Key_Slash: return 111;
        default: return 0;
        }
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 48 + (key - Qt::Key_0);
    if (key == Qt::Key_Backspace)
        return 8;
    return 0;
}

// Reverses the digit codes of CalculatorKeyCode, so 55 and 103 both give "7". Any other code gives
// an empty text, which the callers treat as "not a digit".
QString DigitOfKeyCode(int code)
{
    if (code >= 48 && code <= 57)
        return QString::number(code - 48);
    if (code >= 96 && code <= 105)
        return QString::number(code - 96);
    return QString();
}

// "Description|pattern|Description|pattern" as a file dialog's "Description (pattern);;..." filter; the
// descriptions already name their patterns.
QString DialogFilter(const QString &filter)
{
    // Only the descriptions are kept, taken in pairs: "Bitmap (*.bmp)|*.bmp|All Files (*.*)|*.*"
    // becomes "Bitmap (*.bmp);;All Files (*.*)". Because the loop needs i + 1 < size, a trailing
    // description with no pattern is dropped.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i];
    return entries.join(QStringLiteral(";;"));
}

// All keys share this fractional point size; only the family differs between the zero key and the
// others.
QFont KeyFont(const QString &family)
{
    QFont font(family);
    font.setPointSizeF(8.25);
    return font;
}

} // namespace

// The default desktop uses the real file dialog and the application clipboard; a replacement can
// override each of the four calls on its own.
QString CalculatorDesktop::ChooseOpenFile(QWidget *parent, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(), DialogFilter(filter));
}

QString CalculatorDesktop::ClipboardText() const
{
    return QGuiApplication::clipboard()->text();
}

void CalculatorDesktop::ClearClipboard()
{
    QGuiApplication::clipboard()->clear();
}

void CalculatorDesktop::SetClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

// With a null desktop the window creates its own and owns it through m_ownDesktop. A desktop
// passed in is held only as a raw pointer, so it has to outlive the window.
frmCalculator::frmCalculator(QWidget *parent, CalculatorDesktop *desktop)
    : QWidget(parent, Qt::Window)
    , m_desktop(desktop)
{
    if (!m_desktop) {
        m_ownDesktop = std::make_unique<CalculatorDesktop>();
        m_desktop = m_ownDesktop.get();
    }
    setObjectName(QStringLiteral("frmCalculator"));
    ui::StayInFrontOfOwner(this);
    setWindowTitle(QStringLiteral("Calculator   "));
    // With delete-on-close off, Exit and the title-bar close only hide the window, and the object,
    // its memory and its picture stay until the parent deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    // Menus.
    auto *menuBar = new QMenuBar(this);
    QMenu *editMenu = menuBar->addMenu(QStringLiteral("Edit"));
    QAction *copy = editMenu->addAction(QStringLiteral("Copy"));
    QAction *paste = editMenu->addAction(QStringLiteral("Paste"));
    editMenu->addSeparator();
    QAction *exit = editMenu->addAction(QStringLiteral("Exit"));
    QMenu *viewMenu = menuBar->addMenu(QStringLiteral("View"));
    standard = viewMenu->addAction(QStringLiteral("Standard"));
    viewMenu->addSeparator();
    memshoworhide = viewMenu->addAction(QStringLiteral("Memory"));
    viewMenu->addSeparator();
    QAction *backg = viewMenu->addAction(QStringLiteral("Insert picture"));
    QAction *digital = viewMenu->addAction(QStringLiteral("Digital Look"));
    QAction *defaultLook = viewMenu->addAction(QStringLiteral("Default Look"));
    // Each action gets an object name and a shortcut that works while this window is active; an
    // empty QKeySequence means the action has no shortcut. Adding the actions to the window as
    // well makes their shortcuts belong to this window.
    const struct
    {
        QAction *action;
        const char *name;
        QKeySequence shortcut;
    } actions[] = {
        {copy, "Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {paste, "Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {exit, "Exit", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {standard, "standard", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {memshoworhide, "memshoworhide", QKeySequence()},
        {backg, "backg", QKeySequence()},
        {digital, "Digital", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {defaultLook, "Default", QKeySequence(Qt::CTRL | Qt::Key_D)},
    };
    for (const auto &entry : actions) {
        entry.action->setObjectName(QString::fromLatin1(entry.name));
        entry.action->setShortcut(entry.shortcut);
        entry.action->setShortcutContext(Qt::WindowShortcut);
        addAction(entry.action);
    }
    standard->setCheckable(true);
    memshoworhide->setCheckable(true);

    // Controls and layout: the picture behind everything, the focus holder under the picture, the display and
    // the keys on top.
    auto *client = new QWidget;
    // Centres the 228-pixel key block horizontally: left = (clientWidth - 228) / 2.
    const int clientWidth = ui::Twips(3945);
    const int keysWidth = 228;
    const int left = (clientWidth - keysWidth) / 2;

    // clang-format off
    Command1 = ui::Named(new QPushButton(QStringLiteral("Form Set focus"), client), QStringLiteral("Command1"));
    // Command1 is created first, so the later Image1 covers it. It still takes the focus and keys,
    // and auto-default makes Enter click it, which connects to ResultStep.
    Command1->setGeometry(left, 200, 100, 24);
    Command1->setAutoDefault(true);

    // Image1 is the stacking layer between Command1 below it and the display, memory box,
    // indicator and keys that are created after it.
    Image1 = ui::Named(new QLabel(client), QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setAutoFillBackground(true);

    // The display is read-only, so only the calculator's own code changes its text; the
    // textChanged handler below refills "0" whenever the text becomes empty.
    display = ui::Named(new QLineEdit(QStringLiteral("0"), client), QStringLiteral("display"));
    display->setGeometry(left, 6, keysWidth, 24);
    display->setToolTip(QStringLiteral("Screen"));
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display->setReadOnly(true);

    // tmp holds the memory as text and stays hidden until View > Memory is checked.
    tmp = ui::Named(new QLineEdit(client), QStringLiteral("tmp"));
    tmp->setGeometry(left + 2, 8, 60, 20);
    tmp->setToolTip(QStringLiteral("Memory stores here"));
    tmp->setReadOnly(true);
    tmp->hide();

    lbl_app = ui::Named(new QLineEdit(client), QStringLiteral("lbl_app"));
    lbl_app->setGeometry(left, 41, 34, 21);
    lbl_app->setAlignment(Qt::AlignCenter);
    lbl_app->setReadOnly(true);
    QFont appFont = lbl_app->font();
    appFont.setBold(true);
    lbl_app->setFont(appFont);

    //                     name              caption       x            y    width  digit colours  black hover
    cmdbackspace  = AddKey("cmdbackspace",  "Backspace",  left + 40,   38,  63,    false,         false);
    cmdempty      = AddKey("cmdempty",      "CE",         left + 107,  38,  59,    false,         false);
    cmdclear      = AddKey("cmdclear",      "C",          left + 170,  38,  58,    false,         false);

    cmdmc         = AddKey("cmdmc",         "MC",         left + 0,    72,  34,    false,         false);
    cmd_digits[7] = AddKey("cmd_digits(7)", "7",          left + 42,   72,  34,    true,          false);
    cmd_digits[8] = AddKey("cmd_digits(8)", "8",          left + 80,   72,  34,    true,          false);
    cmd_digits[9] = AddKey("cmd_digits(9)", "9",          left + 118,  72,  34,    true,          false);
    cmddivide     = AddKey("cmddivide",     "/",          left + 156,  72,  34,    false,         false);
    cmdsqrt       = AddKey("cmdsqrt",       "Sqrt",       left + 194,  72,  34,    true,          true);

    cmdmr         = AddKey("cmdmr",         "MR",         left + 0,    103, 34,    false,         false);
    cmd_digits[4] = AddKey("cmd_digits(4)", "4",          left + 42,   103, 34,    true,          false);
    cmd_digits[5] = AddKey("cmd_digits(5)", "5",          left + 80,   103, 34,    true,          false);
    cmd_digits[6] = AddKey("cmd_digits(6)", "6",          left + 118,  103, 34,    true,          false);
    cmdmultiply   = AddKey("cmdmultiply",   "x",          left + 156,  103, 34,    false,         false);
    cmdpercentage = AddKey("cmdpercentage", "%",          left + 194,  103, 34,    true,          true);

    cmdms         = AddKey("cmdms",         "MS",         left + 0,    134, 34,    false,         false);
    cmd_digits[1] = AddKey("cmd_digits(1)", "1",          left + 42,   134, 34,    true,          false);
    cmd_digits[2] = AddKey("cmd_digits(2)", "2",          left + 80,   134, 34,    true,          false);
    cmd_digits[3] = AddKey("cmd_digits(3)", "3",          left + 118,  134, 34,    true,          false);
    cmdminus      = AddKey("cmdminus",      "-",          left + 156,  134, 34,    false,         false);
    cmdreciprocal = AddKey("cmdreciprocal", "1/x",        left + 194,  134, 34,    true,          true);

    cmdmemplus       = AddKey("cmdmemplus",       "M+",   left + 0,    165, 34,    false,         false);
    XPButton1cmdzero = AddKey("XPButton1cmdzero", "0",    left + 42,   165, 34,    true,          true);
    cmdplusminus     = AddKey("cmdplusminus",     "+/-",  left + 80,   165, 34,    true,          true);
    cmdpoint         = AddKey("cmdpoint",         ".",    left + 118,  165, 34,    true,          true);
    cmdplus          = AddKey("cmdplus",          "+",    left + 156,  165, 34,    false,         false);
    cmdequal         = AddKey("cmdequal",         "=",    left + 194,  165, 34,    false,         false);
    // The zero key alone changes from the Arial that AddKey gave it to a different family.
    XPButton1cmdzero->SetFont(KeyFont(QStringLiteral("MS Sans Serif")));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(client, 1);
    // The window has a fixed size, and Image1 covers the whole client area so a chosen picture
    // fills the background.
    setFixedSize(clientWidth, ui::Twips(4035));
    Image1->setGeometry(0, 0, clientWidth, ui::Twips(4035));
    // clang-format on

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Ticks every 500 ms once Form_Load has started the timer; each tick moves the caption by one
    // character.
    Timer1->setInterval(500);

    // Events.
    connect(copy, &QAction::triggered, this, [this] { Copy_Click(); });
    connect(paste, &QAction::triggered, this, [this] { Paste_Click(); });
    // Exit closes the calculator only: the rest of the program and its open work stay.
    connect(exit, &QAction::triggered, this, [this] { close(); });
    connect(memshoworhide, &QAction::triggered, this, [this] { memshoworhide_Click(); });
    connect(backg, &QAction::triggered, this, [this] { backg_Click(); });
    connect(digital, &QAction::triggered, this, [this] { Digital_Click(); });
    connect(defaultLook, &QAction::triggered, this, [this] { Default_Click(); });
    connect(Timer1, &QTimer::timeout, this, &frmCalculator::Timer1_Timer);
    // Clicking Command1 (Enter or Space while it has the focus) works the same as "=".
    connect(Command1, &QPushButton::clicked, this, [this] { ResultStep(); });
    // Keeps the display from ever being empty. For example, OperatorKey's clear() shows "0" at
    // once, and so does backspacing over the last character.
    connect(display, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.isEmpty())
            display->setText(QStringLiteral("0"));
    });
    // The focus-in and mouse-press events of these controls are redirected in eventFilter, and
    // Command1's key presses are handled there as well.
    const QList<QWidget *> watchedControls = {display, lbl_app, Command1, XPButton1cmdzero, cmdreciprocal, cmdmultiply};
    for (QWidget *watched : watchedControls)
        watched->installEventFilter(this);
    ConnectKeys();

    // Form_Load resets the state and starts the timer, so it runs only after the controls, actions
    // and timer exist.
    Form_Load();

    ui::CenterOnScreen(this);
}

frmCalculator::~frmCalculator() = default;

XPButton *frmCalculator::AddKey(const QString &name, const QString &caption, int x, int y, int width, bool digitColours,
                                bool blackHover)
{
    // The parent is the client widget reached through display.
    auto *key = ui::Named(new XPButton(display->parentWidget()), name);
    key->SetFont(KeyFont(QStringLiteral("Arial")));
    key->SetCaption(caption);
    // Example: digitColours true with blackHover false gives blue with a blue hover, and with
    // blackHover true a black hover; digitColours false gives red with a dark red hover, whatever
    // blackHover is.
    key->SetForeColor(digitColours ? Blue : Red);
    key->SetForeHover(digitColours ? (blackHover ? Black : Blue) : DarkRed);
    key->setGeometry(x, y, width, 27);
    return key;
}

void frmCalculator::ConnectKeys()
{
    // onMouseUp ignores the mouse coordinates and buttons of the release. tooltip sets the key's
    // tip each time the pointer passes over the key.
    const auto onClick = [this](XPButton *key, auto action) { connect(key, &XPButton::Click, this, action); };
    const auto onMouseUp = [this](XPButton *key, auto action) {
        connect(key, &XPButton::MouseUp, this, [action](qint16 &, qint16 &, float &, float &) { action(); });
    };
    const auto tooltip = [](XPButton *key, const QString &text) {
        connect(key, &XPButton::MouseOver, key, [key, text] { key->setToolTip(text); });
    };
    const auto windowFocus = [this] { FocusWindow(); };

    // Only digits 1 to 9 come from cmd_digits, and index 0 stays null because zero is
    // XPButton1cmdzero. A digit key enters its caption, and its mouse-up then gives the focus to
    // the window, so typed digits that follow go through keyReleaseEvent.
    for (int digit = 1; digit <= 9; ++digit) {
        XPButton *key = cmd_digits[digit];
        onClick(key, [this, key] { EnterDigit(key->Caption()); });
        onMouseUp(key, windowFocus);
        tooltip(key, key->Caption());
    }
    // Zero has no mouse-up handler; it puts the focus on Command1 itself before entering the
    // digit, so afterwards the keypad operators keep working.
    onClick(XPButton1cmdzero, [this] {
        FocusCommand1();
        EnterDigit(QStringLiteral("0"));
    });
    tooltip(XPButton1cmdzero, QStringLiteral("0"));

    const struct
    {
        XPButton *key;
        const char *sign;
        const char *tip;
    } operators[] = {
        {cmdplus, "+", "\"+\" Plus / Addition"},
        {cmdminus, "-", "\"-\" Minus / Subtract"},
        {cmdmultiply, "x", "\"x\" Multiply"},
        {cmddivide, "/", "\"/\" Division"},
    };
    // Each lambda captures its own copy of the sign, so every operator key passes its own symbol
    // to OperatorKey.
    for (const auto &op : operators) {
        const QString sign = QString::fromLatin1(op.sign);
        onClick(op.key, [this, sign] { OperatorKey(sign); });
        onMouseUp(op.key, windowFocus);
        tooltip(op.key, QString::fromLatin1(op.tip));
    }

    onClick(cmdpoint, [this] { AppendPoint(); });
    onMouseUp(cmdpoint, windowFocus);
    tooltip(cmdpoint, QStringLiteral("\".\" Point(Decimal) "));
    onClick(cmdequal, [this] { ResultStep(); });
    onMouseUp(cmdequal, windowFocus);
    tooltip(cmdequal, QStringLiteral("Equals to./ Answer"));
    onClick(cmdpercentage, [this] { cmdpercentage_Click(); });
    onMouseUp(cmdpercentage, windowFocus);
    tooltip(cmdpercentage, QStringLiteral("Percentage out of 100"));
    onClick(cmdsqrt, [this] { cmdsqrt_Click(); });
    onMouseUp(cmdsqrt, windowFocus);
    tooltip(cmdsqrt, QStringLiteral("Square Root"));
    // Reciprocal has no mouse-up focus change, because cmdreciprocal_Click moves the focus to
    // Command1 itself.
    onClick(cmdreciprocal, [this] { cmdreciprocal_Click(); });
    tooltip(cmdreciprocal, QStringLiteral("Reciprocal"));
    onClick(cmdplusminus, [this] { cmdplusminus_Click(); });
    onMouseUp(cmdplusminus, windowFocus);
    tooltip(cmdplusminus, QStringLiteral("\"+/-\" Plus Minus"));
    onClick(cmdbackspace, [this] { RemoveLastCharacter(); });
    onMouseUp(cmdbackspace, windowFocus);
    tooltip(cmdbackspace, QStringLiteral("Backspace"));

    // C, CE and MC act on the release of any mouse button, never on a key.
    onMouseUp(cmdclear, [this] { cmdclear_MouseUp(); });
    tooltip(cmdclear, QStringLiteral("Clear All"));
    onMouseUp(cmdempty, [this] { cmdempty_MouseUp(); });
    tooltip(cmdempty, QStringLiteral("Clear Empty"));
    onMouseUp(cmdmc, [this] { cmdmc_MouseUp(); });
    tooltip(cmdmc, QStringLiteral("Memory Clear"));

    onClick(cmdmr, [this] { cmdmr_Click(); });
    onMouseUp(cmdmr, windowFocus);
    tooltip(cmdmr, QStringLiteral("Paste Memory"));
    // MS focuses Command1 after storing, but any mouse movement over the key gives the focus back
    // to the window.
    onClick(cmdms, [this] {
        StoreStep();
        FocusCommand1();
    });
    connect(cmdms, &XPButton::MouseMove, this, [this](qint16 &, qint16 &, float &, float &) { FocusWindow(); });
    tooltip(cmdms, QStringLiteral("Memory Select"));
    onClick(cmdmemplus, [this] { cmdmemplus_Click(); });
    onMouseUp(cmdmemplus, windowFocus);
    tooltip(cmdmemplus, QStringLiteral("Add Memory"));
}

void frmCalculator::Form_Load()
{
    // Runs once, from the constructor: View > Standard is checked, the memory box is hidden, the
    // operator and operands are cleared, and the display text turns dark grey.
    standard->setChecked(true);
    memshoworhide->setChecked(false);
    tmp->hide();
    PendingOperator.clear();
    FirstOperand = 0;
    SecondOperand = 0;
    display->setText(QStringLiteral("0"));
    QPalette palette = display->palette();
    palette.setColor(QPalette::Text, QColor(64, 64, 64));
    display->setPalette(palette);
    Timer1->start();
}

void frmCalculator::Timer1_Timer()
{
    // Moves the first character to the end: "Calculator   " becomes "alculator   C". The trailing
    // spaces of the title make a gap between repeats.
    const QString caption = windowTitle();
    if (!caption.isEmpty())
        setWindowTitle(caption.mid(1) + caption.left(1));
}

// Numbers.

double frmCalculator::DisplayValue() const
{
    // text::Val can throw std::overflow_error for a number too large for a double. The infinity
    // returned then makes ShowNumber show OverflowText.
    try {
        return text::Val(display->text());
    } catch (const std::overflow_error &) {
        return std::numeric_limits<double>::infinity(); // shown as "Overflow" by whatever uses it
    }
}

// Unlike DisplayValue, this gives NaN whenever text::ToNumber reports that it failed, so a text
// that is not a number shows "Invalid input" rather than a result worked out from it.
double frmCalculator::StrictDisplayValue() const
{
    bool ok = false;
    const double value = text::ToNumber(display->text(), &ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

void frmCalculator::ShowNumber(double value)
{
    // NaN is checked before infinity; any finite value is written through text::CStr.
    if (std::isnan(value))
        display->setText(InvalidInputText);
    else if (std::isinf(value))
        display->setText(OverflowText);
    else
        display->setText(text::CStr(value));
}

void frmCalculator::ShowApp(const QString &text, const QColor &colour)
{
    lbl_app->setText(text);
    QPalette palette = lbl_app->palette();
    palette.setColor(QPalette::Text, colour);
    lbl_app->setPalette(palette);
}

void frmCalculator::FocusCommand1()
{
    Command1->setFocus(Qt::OtherFocusReason);
}

void frmCalculator::FocusWindow()
{
    setFocus(Qt::OtherFocusReason);
}

// Keys.

void frmCalculator::EnterDigit(const QString &digit)
{
    // A lone "0" is replaced rather than extended, so no leading zero builds up. "0." is not "0",
    // so "0." then 5 gives "0.5".
    if (display->text() == QLatin1String("0"))
        display->setText(digit);
    else
        display->setText(display->text() + digit);
    m_secondEntered = true;
}

void frmCalculator::AppendPoint()
{
    // Allows only one point: "12" becomes "12.", while "12.5" stays as it is. Either way the entry
    // counts as a second number.
    if (!display->text().contains(QLatin1Char('.')))
        display->setText(display->text() + QLatin1Char('.'));
    m_secondEntered = true;
}

void frmCalculator::OperatorKey(const QString &sign)
{
    // A second number entered since the last operator: the pending operation is completed first, so that a
    // chain of operations keeps its running result.
    if (m_secondEntered)
        ResultStep();
    // Chain example: 2 + 3 + runs ResultStep at the second "+" and shows 5, which then becomes
    // FirstOperand. The display is then cleared, which shows "0".
    FirstOperand = DisplayValue();
    PendingOperator = sign;
    display->clear();
    ShowApp(sign, Red);
    lbl_app->setToolTip(QStringLiteral("operator been used"));
    m_secondEntered = false;
}

void frmCalculator::ResultStep()
{
    // FirstOperand is left alone, so repeating "=" reapplies the operator to the value shown: 2 +
    // 3 = shows 5, and = again gives 2 + 5 = 7.
    m_secondEntered = false;
    SecondOperand = DisplayValue();
    if (PendingOperator == QLatin1String("+"))
        ShowNumber(FirstOperand + SecondOperand);
    else if (PendingOperator == QLatin1String("-"))
        ShowNumber(FirstOperand - SecondOperand);
    else if (PendingOperator == QLatin1String("/")) {
        // Dividing by zero leaves the display and operands unchanged and shows no message. With no
        // pending operator, "=" changes nothing on screen.
        if (SecondOperand != 0)
            ShowNumber(FirstOperand / SecondOperand);
    } else if (PendingOperator == QLatin1String("x"))
        ShowNumber(FirstOperand * SecondOperand);
}

void frmCalculator::cmdpercentage_Click()
{
    SecondOperand = DisplayValue();
    // Acts only while "/" is pending: 200 / 15 % shows 200 / 100 * 15 = 30. The "%" mark is not
    // written while the indicator shows "M", so the memory sign stays.
    if (SecondOperand != 0 && PendingOperator == QLatin1String("/")) {
        ShowNumber(FirstOperand / 100 * SecondOperand);
        if (lbl_app->text() != QLatin1String("M"))
            lbl_app->setText(QStringLiteral("%"));
    }
}

void frmCalculator::cmdsqrt_Click()
{
    // A negative value becomes NaN and shows "Invalid input". A text that does not parse is
    // already NaN, and sqrt of NaN is NaN, so it shows the same.
    const double value = StrictDisplayValue();
    ShowNumber(value < 0 ? std::numeric_limits<double>::quiet_NaN() : std::sqrt(value));
    ShowApp(QStringLiteral("Sq"), Black);
}

void frmCalculator::cmdreciprocal_Click()
{
    // Zero leaves everything unchanged. Otherwise "4" shows 0.25, and the tooltip shows the strict
    // reciprocal, or "Invalid input" when the text does not parse.
    const double value = DisplayValue();
    if (value != 0) {
        const double strict = StrictDisplayValue();
        display->setToolTip(std::isnan(strict) ? InvalidInputText : text::CStr(1 / strict));
        ShowNumber(1 / value);
    }
    FocusCommand1();
}

void frmCalculator::cmdplusminus_Click()
{
    // Goes through DisplayValue, so any text shown is first read as a number and then written back
    // as a number.
    ShowNumber(-DisplayValue());
}

void frmCalculator::RemoveLastCharacter()
{
    // Chopping a one-character text empties the display, which shows "0": "7" becomes "0". A
    // message text loses its last letter like any other text.
    QString text = display->text();
    text.chop(1);
    display->setText(text);
}

void frmCalculator::cmdclear_MouseUp()
{
    // Clears the number, the operands and the pending operator. The memory box itself is not
    // touched, and the "M" indicator is shown again in red if it was there.
    display->setText(QStringLiteral("0"));
    FirstOperand = 0;
    SecondOperand = 0;
    PendingOperator.clear();
    m_secondEntered = false;
    FocusWindow();
    if (lbl_app->text() == QLatin1String("M"))
        ShowApp(QStringLiteral("M"), Red);
    else
        lbl_app->clear();
}

void frmCalculator::cmdempty_MouseUp()
{
    // CE clears only the entry; FirstOperand and PendingOperator stay, so the pending operation
    // can still be completed.
    SecondOperand = 0;
    display->setText(QStringLiteral("0"));
    FocusWindow();
}

void frmCalculator::cmdmc_MouseUp()
{
    // Empties the memory box and the indicator; the display and operands stay as they are.
    FocusWindow();
    tmp->clear();
    lbl_app->clear();
}

void frmCalculator::cmdmr_Click()
{
    // The memory text is copied as it is; an empty memory leaves the display empty, which then
    // shows "0".
    display->setText(tmp->text());
    m_secondEntered = true;
}

// The display's text goes on the clipboard and, from there, into the memory box.
void frmCalculator::StoreStep()
{
    // The user's clipboard is replaced by the display's text, and tmp receives whatever
    // ClipboardText then returns, so a replacement desktop decides what ends up in the memory.
    display->selectAll();
    m_desktop->ClearClipboard();
    m_desktop->SetClipboardText(display->text());
    ShowApp(QStringLiteral("M"), Red);
    tmp->clear();
    tmp->insert(m_desktop->ClipboardText());
}

// M+ adds the value shown to the memory (an empty memory counting as 0); the clipboard gets the display's
// text as with MS.
void frmCalculator::cmdmemplus_Click()
{
    // An unreadable memory counts through Val; an overflow becomes infinity. Example: memory "5"
    // and display "3" give "8". tmp is written directly here, not read back from the clipboard as
    // MS does.
    double memory = 0;
    try {
        memory = text::Val(tmp->text());
    } catch (const std::overflow_error &) {
        memory = std::numeric_limits<double>::infinity();
    }
    const double sum = memory + DisplayValue();
    display->selectAll();
    m_desktop->ClearClipboard();
    m_desktop->SetClipboardText(display->text());
    ShowApp(QStringLiteral("M"), Red);
    tmp->setText(std::isnan(sum) ? InvalidInputText : std::isinf(sum) ? OverflowText : text::CStr(sum));
}

// Keyboard.

bool frmCalculator::Command1_KeyDown(QKeyEvent *event)
{
    // Enter and Space are not handled here: returning false lets Command1 deal with them, so they
    // click it and run ResultStep.
    const int code = CalculatorKeyCode(event);
    switch (code) {
    case 110: AppendPoint(); return true;
    case 111: OperatorKey(QStringLiteral("/")); return true;
    case 106: OperatorKey(QStringLiteral("x")); return true;
    case 109: OperatorKey(QStringLiteral("-")); return true;
    case 107: OperatorKey(QStringLiteral("+")); return true;
    case 8: RemoveLastCharacter(); return true;
    default: break;
    }
    const QString digit = DigitOfKeyCode(code);
    if (digit.isEmpty())
        return false;
    EnterDigit(digit);
    return true;
}

// The window's own keys, only while it holds the focus itself: digits are appended as typed.
void frmCalculator::keyReleaseEvent(QKeyEvent *event)
{
    // Reacts on key release, only while the window itself holds the focus; auto-repeat releases
    // are ignored so a held key adds one digit.
    if (QApplication::focusWidget() != this || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // Unlike EnterDigit, a "0" shown is not replaced here: "0" and then 5 gives "05".
    const int code = CalculatorKeyCode(event);
    if (code == 8) {
        RemoveLastCharacter();
        return;
    }
    const QString digit = DigitOfKeyCode(code);
    if (!digit.isEmpty()) {
        display->setText(display->text() + digit);
        m_secondEntered = true;
        return;
    }
    QWidget::keyReleaseEvent(event);
}

bool frmCalculator::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the keys that Command1_KeyDown handled; any other key goes on to
    // Command1.
    if (watched == Command1 && event->type() == QEvent::KeyPress)
        return Command1_KeyDown(static_cast<QKeyEvent *>(event));

    // Display, indicator, zero and reciprocal pass the focus to Command1, while multiply passes it
    // to the window.
    const bool toCommand1 =
        watched == display || watched == lbl_app || watched == XPButton1cmdzero || watched == cmdreciprocal;
    if (event->type() == QEvent::FocusIn && (toCommand1 || watched == cmdmultiply)) {
        // The focus moves on at once; the control never shows it.
        if (toCommand1)
            FocusCommand1();
        else
            FocusWindow();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && (watched == display || watched == lbl_app))
        FocusCommand1();
    return QWidget::eventFilter(watched, event);
}

// Menus.

void frmCalculator::Copy_Click()
{
    // Uses the same clipboard steps as MS but leaves the memory and the indicator alone.
    display->selectAll();
    m_desktop->ClearClipboard();
    m_desktop->SetClipboardText(display->text());
}

void frmCalculator::Paste_Click()
{
    // Pastes only over a display of exactly "0", and the clipboard text goes in unchecked. An
    // empty clipboard leaves "0" because of the textChanged handler.
    if (display->text() != QLatin1String("0"))
        return;
    display->clear();
    display->setText(m_desktop->ClipboardText());
    m_secondEntered = true;
}

void frmCalculator::memshoworhide_Click()
{
    // The checkable action has already toggled when triggered fires, so its checked state now says
    // whether the box should be shown.
    tmp->setVisible(memshoworhide->isChecked());
}

void frmCalculator::SetDisplayLook(const QColor &background, const QColor &text)
{
    QPalette palette = display->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    display->setPalette(palette);
}

void frmCalculator::backg_Click()
{
    // The default desktop turns this filter into dialog form through DialogFilter. Cancelling
    // clears the picture; a picture that loads replaces it. In both cases the display is reset to
    // white with black text.
    const QString fileName = m_desktop->ChooseOpenFile(
        this, QStringLiteral("Bitmap (*.bmp)|*.bmp|Jpeg (*.jpg)|*.jpg|Gif (*.gif)|*.gif|All Files (*.*)|*.*"));
    if (fileName.isEmpty()) {
        Image1->clear();
    } else {
        QImageReader reader(fileName);
        const QImage picture = reader.read();
        if (picture.isNull()) {
            if (reader.error() == QImageReader::UnsupportedFormatError ||
                reader.error() == QImageReader::InvalidDataError)
                ui::MsgBox(QStringLiteral("It's Not a picture"), ui::vbExclamation);
            return; // a file that cannot be opened ends the action silently
        }
        Image1->setPixmap(QPixmap::fromImage(picture));
    }
    SetDisplayLook(Qt::white, Qt::black);
}

void frmCalculator::Digital_Click()
{
    // A missing or unreadable picture leaves the look as it is.
    const QImage picture(QDir(ProgramFolder()).filePath(QStringLiteral("backdigital.gif")));
    // A picture that loads replaces the background, while the display's colours stay unchanged.
    if (!picture.isNull())
        Image1->setPixmap(QPixmap::fromImage(picture));
}

void frmCalculator::Default_Click()
{
    // Undoes both looks: the display goes back to white with black text and the background picture
    // is removed.
    SetDisplayLook(Qt::white, Qt::black);
    Image1->clear();
}
