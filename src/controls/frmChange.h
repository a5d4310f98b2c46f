#pragma once

#include "platform/text/Currency.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The change window: shows the cashier, in large type, the change to return after a receipt has been saved.
// Modal, without a close box or Cancel: only OK (or Enter on it) closes it, never Esc.
//
// Each window object is one showing: creating it loads it, with the heading "CHANGE" and curChange in the
// change format. A caller may overwrite both captions after that and before showing it (the OR windows use it
// as a printer prompt); the captions hold until the window object goes. curChange is one value for the whole
// run: it keeps what was last written from one showing to the next.
class frmChange : public QDialog
{
    Q_OBJECT

public:
    explicit frmChange(QWidget *parent = nullptr);

    static text::Currency curChange();
    static void SetCurChange(text::Currency value);

    // "#########0.00": rounded to two decimals, no grouping, a 0 before the point below 1, "-" when negative.
    static QString FormatChange(text::Currency value);

    // The heading (Label1) and the big label (lblChange), as a caller overwrites them after the load.
    void SetLabel1(const QString &caption);
    void SetLblChange(const QString &caption);

public Q_SLOTS:
    // Esc and the window system's close request do not close the window: only OK does.
    void reject() override;

private:
    void Form_Load();
    void cmdOK_Click();

    QLabel *Label1 = nullptr;
    QLabel *lblChange = nullptr;
    QPushButton *cmdOK = nullptr;
};
