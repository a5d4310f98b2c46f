/*
 * Implements the shared base of the report period dialogs. Load is guarded by m_loaded: it records
 * each named control's state on the first call and restores it on later ones, sets the starting
 * focus, clears default buttons and runs the subclass's Form_Load under ui::Attempt. Show loads
 * when needed, fixes the size, centres the dialog and runs it modally, then clears m_loaded so the
 * next showing loads again. Esc and Enter act only through the buttons a dialog names, and the
 * close box reaches CloseBox through reject.
 */
#include "printing/frmPeriodDialog.h"

#include "platform/ui/LastResort.h"
#include "platform/ui/ShowModal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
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
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

void frmPeriodDialog::Load()
{
    if (m_loaded)
        return;
    // Set before the steps, so a Load called from within them or again before Show does nothing.
    m_loaded = true;
    RestoreDesign();
    // The keyboard too starts afresh, in the first box, not where the last showing left it.
    if (m_firstBox)
        m_firstBox->setFocus(Qt::OtherFocusReason);
    else if (QWidget *focus = focusWidget())
        focus->clearFocus();
    // No default button: Enter belongs to the boxes (sent on as Tab) or to the dialog's own choice.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // A failed Form_Load runs CloseBox, so the properties read as Cancel; Show sees the failure
    // and does not show.
    m_loadFailed = !ui::Attempt([this] { Form_Load(); }, windowTitle().trimmed());
    if (m_loadFailed)
        CloseBox();
}

void frmPeriodDialog::RestoreDesign()
{
    // The first call only records the state, since the controls are still as built; each later
    // call puts that record back.
    if (!m_designTaken) {
        m_designTaken = true;
        for (QWidget *control : findChildren<QWidget *>()) {
            // The named controls are the window's own; Qt's inner widgets follow their control.
            if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")))
                continue;
            DesignState state{control, control->isHidden(), control->isEnabled(), false, QString()};
            if (auto *label = qobject_cast<QLabel *>(control))
                state = {control, state.Hidden, state.Enabled, true, label->text()};
            else if (auto *button = qobject_cast<QAbstractButton *>(control))
                state = {control, state.Hidden, state.Enabled, true, button->text()};
            m_design.append(state);
        }
        return;
    }
    for (const DesignState &state : std::as_const(m_design)) {
        if (!state.Control)
            continue;
        state.Control->setHidden(state.Hidden);
        state.Control->setEnabled(state.Enabled);
        if (!state.HasText)
            continue;
        if (auto *label = qobject_cast<QLabel *>(state.Control.data()))
            label->setText(state.Text);
        else if (auto *button = qobject_cast<QAbstractButton *>(state.Control.data()))
            button->setText(state.Text);
    }
}

void frmPeriodDialog::Show()
{
    Load();
    if (m_loadFailed) {
        // Cleared so the next Show tries the load again.
        m_loaded = false;
        return;
    }
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    // Centred on the window that opens it, else on the screen.
    const QWidget *owner = QApplication::activeWindow();
    // Centres on the active window unless that window is this dialog or CentreOnScreen was set. An
    // invalid area leaves the position alone.
    const QRect area = owner && owner != this && !m_centreOnScreen
                           ? owner->frameGeometry()
                           : (screen() ? screen()->availableGeometry() : QRect());
    if (area.isValid())
        move(area.center() - rect().center());
    ui::ShowModal(this);
    m_loaded = false;
}

void frmPeriodDialog::reject()
{
    // Only a visible dialog runs CloseBox; Unload goes through done and never reaches it.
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
        // The key is accepted even when nothing is pressed, so QDialog's own Esc-to-reject never
        // runs.
        if (m_escapeButton && event->modifiers() == Qt::NoModifier)
            m_escapeButton->click();
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on a focused button does not press the Enter button; the key is accepted either
        // way.
        if (m_enterButton && !qobject_cast<QAbstractButton *>(focusWidget()))
            m_enterButton->click();
        event->accept();
        return;
    default: QDialog::keyPressEvent(event);
    }
}
