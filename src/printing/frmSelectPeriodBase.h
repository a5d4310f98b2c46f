#pragma once

#include "printing/frmPeriodDialog.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

// The window the simple period dialogs share: the picture at the left (Image1), a column of bold captions
// over their controls, a line (Line1) over the plain buttons "&View Report" (cmdView) and "&Cancel"
// (cmdCancel). Esc presses Cancel; the window opens in the middle of the screen.
class frmSelectPeriodBase : public frmPeriodDialog
{
    Q_OBJECT

protected:
    frmSelectPeriodBase(const QString &name, const QString &caption, QWidget *parent);

    // Adds a bold caption (named) over a control to the column. The first control added is where the dialog opens.
    QLabel *AddCaptioned(const QString &captionName, const QString &caption, QWidget *control);

    virtual void cmdView_Click() = 0;
    virtual void cmdCancel_Click() = 0;

    QPushButton *cmdView = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    QVBoxLayout *m_column = nullptr;
    bool m_firstAdded = false;
};
