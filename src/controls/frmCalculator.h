#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class XPButton;

// What the calculator asks of the desktop: a file chosen in an open-file dialog and the system clipboard. The
// window uses this default unless it is given another (a test's, which names the file and keeps the text).
class CalculatorDesktop
{
public:
    virtual ~CalculatorDesktop() = default;
    // The file chosen for opening, with a filter in the "Description|pattern|Description|pattern" form; an
    // empty text when the user cancels.
    virtual QString ChooseOpenFile(QWidget *parent, const QString &filter);
    virtual QString ClipboardText() const;
    virtual void ClearClipboard();
    virtual void SetClipboardText(const QString &text);
};

// The on-screen calculator: the four operations with memory, percent, square root, reciprocal and sign change,
// keyboard entry, clipboard copy and paste and a choice of background picture, its keys drawn by XPButton.
// A self-contained modeless window; nothing in the program needs its results.
//
// The display's value is the number its text begins with ("." the decimal point, any other text 0); a result
// is shown as the plain text of a double. An operator key takes the value shown as the first operand; "="
// applies the pending operator to it and the value shown, again on each repeated "=". An operator key pressed
// after a second number was entered first completes the pending operation, so that a chain of operations
// gives its running result. A result that is no number ("Invalid input") or beyond a double ("Overflow") is
// shown as that text.
//
// The keyboard works while the hidden focus holder Command1 has the focus (digits, the numeric keypad's
// operators and point, Backspace; Enter or Space for "="), and, with digits and Backspace only, while the
// window itself has it (where digits are appended as typed). Which of the two holds the focus after a key
// follows the keys' mouse events as the calculator always did.
class frmCalculator : public QWidget
{
    Q_OBJECT

public:
    explicit frmCalculator(QWidget *parent = nullptr, CalculatorDesktop *desktop = nullptr);
    ~frmCalculator() override;

    // Scrolls the caption by one character (every 500 ms while the window is open).
    void Timer1_Timer();

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    XPButton *AddKey(const QString &name, const QString &caption, int x, int y, int width, bool digitColours,
                     bool blackHover);
    void ConnectKeys();

    // Actions of the keys.
    void EnterDigit(const QString &digit);
    void AppendPoint();
    void OperatorKey(const QString &sign);
    void ResultStep();
    void cmdpercentage_Click();
    void cmdsqrt_Click();
    void cmdreciprocal_Click();
    void cmdplusminus_Click();
    void RemoveLastCharacter();
    void cmdclear_MouseUp();
    void cmdempty_MouseUp();
    void cmdmc_MouseUp();
    void cmdmr_Click();
    void StoreStep();
    void cmdmemplus_Click();
    bool Command1_KeyDown(QKeyEvent *event);

    // Menus.
    void Copy_Click();
    void Paste_Click();
    void memshoworhide_Click();
    void backg_Click();
    void Digital_Click();
    void Default_Click();

    double DisplayValue() const;
    double StrictDisplayValue() const;
    void ShowNumber(double value);
    void ShowApp(const QString &text, const QColor &colour);
    void FocusCommand1();
    void FocusWindow();
    void SetDisplayLook(const QColor &background, const QColor &text);

    std::unique_ptr<CalculatorDesktop> m_ownDesktop;
    CalculatorDesktop *m_desktop = nullptr;

    QString PendingOperator;
    double FirstOperand = 0;
    double SecondOperand = 0;
    // A number was entered (typed, pasted or recalled) since the last operator key or "=".
    bool m_secondEntered = false;

    QLabel *Image1 = nullptr;
    QPushButton *Command1 = nullptr;
    QLineEdit *display = nullptr;
    QLineEdit *lbl_app = nullptr;
    QLineEdit *tmp = nullptr;
    QTimer *Timer1 = nullptr;

    XPButton *cmdbackspace = nullptr;
    XPButton *cmdempty = nullptr;
    XPButton *cmdclear = nullptr;
    XPButton *cmd_digits[10] = {};
    XPButton *XPButton1cmdzero = nullptr;
    XPButton *cmdmc = nullptr;
    XPButton *cmdmr = nullptr;
    XPButton *cmdms = nullptr;
    XPButton *cmdmemplus = nullptr;
    XPButton *cmddivide = nullptr;
    XPButton *cmdmultiply = nullptr;
    XPButton *cmdminus = nullptr;
    XPButton *cmdplus = nullptr;
    XPButton *cmdsqrt = nullptr;
    XPButton *cmdpercentage = nullptr;
    XPButton *cmdreciprocal = nullptr;
    XPButton *cmdequal = nullptr;
    XPButton *cmdplusminus = nullptr;
    XPButton *cmdpoint = nullptr;

    QAction *standard = nullptr;
    QAction *memshoworhide = nullptr;
};
