#pragma once

#include <QWidget>

// The splash window of the start-up: borderless, centred on the screen, one picture in a thin frame. It has no
// behaviour of its own; the start-up shows it before the log-in and unloads it when the start-up ends.
class frmSplash : public QWidget
{
    Q_OBJECT

public:
    explicit frmSplash(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};
