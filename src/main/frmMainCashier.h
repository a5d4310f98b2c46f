#pragma once

#include <QMainWindow>

class QMdiArea;

// The program's main window: a multiple-document frame that hosts the receipt-entry windows,
// the report viewer and the other child windows.
class frmMainCashier : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMainCashier(QWidget *parent = nullptr);

    QMdiArea *mdiArea() const { return m_mdiArea; }

private:
    QMdiArea *m_mdiArea = nullptr;
};
