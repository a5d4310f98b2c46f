#pragma once

#include <QWidget>

class QMdiArea;
class QMdiSubWindow;

// The main window's background picture: a borderless child window of the main window, not in the task bar.
// Each time it is shown or activated it is centred horizontally with its lower edge on the screen's middle
// line. It stays behind every other child window: activated, it goes back to the bottom and hands the keyboard to
// the window in front; a click on it goes through. Nothing closes it before the main window closes.
class frmShow : public QWidget
{
    Q_OBJECT

public:
    explicit frmShow(QWidget *parent = nullptr);

    // Loads the window into the main window's area and shows it modeless.
    static frmShow *ShowIn(QMdiArea *area);

private:
    void Form_Activate();
    // The picture to the bottom of the area; when it is the active window, the topmost other window is activated.
    static void SendBehind(QMdiArea *area, QMdiSubWindow *frame);

    QMdiSubWindow *Frame() const;
};
