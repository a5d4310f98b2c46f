#include "main/frmMainCashier.h"

#include <QMdiArea>

frmMainCashier::frmMainCashier(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMainCashier"));
    setWindowTitle(QStringLiteral("Norvane"));

    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdiArea);
}
