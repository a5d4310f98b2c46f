#include "printing/frmPeriodDialog.h"

#include "platform/ui/ShowModal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

frmPeriodDialog::frmPeriodDialog(const QString &name, Border border, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(name);
    if (border == Border::NoControlBox)
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    else
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                       | Qt::MSWindowsFixedSizeDialogHint);
}

void frmPeriodDialog::Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // No default button: Enter belongs to the boxes (sent on as Tab) or to the dialog's own choice.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    Form_Load();
}

void frmPeriodDialog::Show()
{
    Load();
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    // Centred on the window that opens it, else on the screen.
    const QWidget *owner = QApplication::activeWindow();
    const QRect area = owner && owner != this && !m_centreOnScreen ? owner->frameGeometry()
                                              : (screen() ? screen()->availableGeometry() : QRect());
    if (area.isValid())
        move(area.center() - rect().center());
    ui::ShowModal(this);
    m_loaded = false;
}

void frmPeriodDialog::reject()
{
    if (isVisible())
        CloseBox();
    QDialog::reject();
}

void frmPeriodDialog::Unload(int result)
{
    done(result);
}

void frmPeriodDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        if (m_escapeButton && event->modifiers() == Qt::NoModifier)
            m_escapeButton->click();
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_enterButton && !qobject_cast<QAbstractButton *>(focusWidget()))
            m_enterButton->click();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
