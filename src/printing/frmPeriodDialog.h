#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

class QAbstractButton;
class QKeyEvent;

// What the report period dialogs share as windows. A dialog is one object for the whole run: its properties
// keep their values from one showing to the next, while its controls start afresh at every load.
//
// The opener's protocol: Load (optional), then its own changes to the controls (show a hidden picker, set a
// caption), then Show, then the properties. Load puts the controls back as the window was built (shown or
// hidden, enabled, captions, the keyboard in the first box: OpensIn's, else the first of the tab order) and runs
// the dialog's Form_Load, once per showing; Show loads the dialog when the
// opener has not, shows it modally and unloads it when it closes.
//
// Keys: no button is a default button and Esc does not close the dialog, except where a dialog says so
// (EscapePresses: Esc presses that button; EnterPresses: Enter presses that button). The close box, where the
// window has one, is Cancel without the encoder check: CloseBox empties what the dialog's Cancel empties.
//
// A load that fails (the shift list cannot be read, say) is shown (ui::ShowFailure) and the dialog is not shown:
// its opener reads Cancel.
class frmPeriodDialog : public QDialog
{
    Q_OBJECT

public:
    void Load();
    void Show();

    // Whether the dialog is loaded (between Load and the end of Show).
    bool IsLoaded() const { return m_loaded; }

    void reject() override;

protected:
    enum class Border { NoControlBox, FixedDialog };

    frmPeriodDialog(const QString &name, Border border, QWidget *parent = nullptr);

    // Every showing: the controls' design state, then the dialog's own load steps.
    virtual void Form_Load() = 0;
    // The close box: what Cancel sets, without closing (the base closes).
    virtual void CloseBox() = 0;

    void EscapePresses(QAbstractButton *button) { m_escapeButton = button; }
    // Opens in the middle of the screen rather than of the window that opens it.
    void CentreOnScreen() { m_centreOnScreen = true; }
    void EnterPresses(QAbstractButton *button) { m_enterButton = button; }
    // The box the keyboard is in when the dialog opens, where it is not the first of the tab order.
    void OpensIn(QWidget *box) { m_firstBox = box; }

    // Closes the window after View or Cancel, without CloseBox.
    void Unload(int result);

    void keyPressEvent(QKeyEvent *event) override;

private:
    // What an opener may change in a control, as the window was built: restored at every load.
    struct DesignState
    {
        QPointer<QWidget> Control;
        bool Hidden = false;
        bool Enabled = true;
        bool HasText = false;
        QString Text;
    };
    void RestoreDesign();

    QList<DesignState> m_design;
    bool m_designTaken = false;
    bool m_loaded = false;
    bool m_loadFailed = false;
    bool m_centreOnScreen = false;
    QAbstractButton *m_escapeButton = nullptr;
    QAbstractButton *m_enterButton = nullptr;
    QPointer<QWidget> m_firstBox;
};
