#pragma once

#include <QDialog>
#include <QString>
#include <exception>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

// The window that the search dialogs share: the title band (lblTitle with lblSTitle under it, imgTitle), the
// hospital label, the search box, Select and Cancel, the frame "Records List" holding the dialog's list with
// the total labels and "AutoSearch", and the help tip at the bottom.
//
// The protocol: the caller sets SearchCaption, Criteria and Query, calls Show, and reads Valid and, when it is
// true, ResultCode. The dialog is one object for the whole run: its properties keep their values from one
// showing to the next, while the window is loaded afresh at every Show. Valid is false before the first use.
// Valid and ResultCode are written only by Select and Cancel; Esc and the window's close box are Cancel.
//
// The list text is Query with every "##" replaced by the search text (SearchListText). A database error of
// the list reaches the caller of Show as db::DbError; when it happens while the dialog is open, the dialog
// closes first.
class frmSearchBase : public QDialog
{
    Q_OBJECT

public:
    // Set by the caller before Show.
    QString SearchCaption;
    QString Query;
    // The search text: the caller's first, then the search box's after each typed change.
    QString Criteria;

    QString ResultCode() const { return m_resultCode; }
    bool Valid() const { return m_valid; }

    // Loads the window, shows it modally and returns when it has closed.
    void Show();

    // Esc and the close box run Cancel.
    void reject() override;

protected:
    // Builds the common window around the dialog's list. totalCaption is the design text of lblTotalCap.
    frmSearchBase(const QString &name, QWidget *list, const QString &totalCaption, QWidget *parent = nullptr);

    // Every showing: fills the controls and runs the list. The base's part sets the hospital label, the captions
    // and an empty search box; a dialog calls it first.
    virtual void Form_Load();
    virtual void RefreshList() = 0;

    // Search box: KeyDown (Down, Enter; any other key sets the typed flag), KeyPress (upper case) and Change
    // (runs the list again while the typed flag is set).
    virtual void txtSearchStr_KeyDown(int &keyCode, int shift) = 0;
    void txtSearchStr_KeyPress(int &keyAscii);
    void txtSearchStr_Change();

    virtual void cmdSelect_Click() = 0;
    void cmdCancel_Click();

    // Chooses: writes the result, Valid true, and closes the window.
    void Choose(const QString &resultCode);
    // A refused Select: Valid false, the window stays open.
    void Refuse() { m_valid = false; }

    // Runs an event's work; a database error closes the window and is handed to the caller of Show.
    void Guarded(const std::function<void()> &work);

    void showEvent(QShowEvent *event) override;

    // True while the list runs again after a typed change: positioning the list then leaves the search box alone.
    bool m_requerying = false;
    // Set by a key typed in the search box, cleared when the list has run again.
    bool m_typed = false;
    // False in a dialog whose search box only shows text: typing there is neither upper-cased nor listed.
    bool m_searchBoxLists = true;

    QLabel *imgTitle = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblSTitle = nullptr;
    QLabel *lblHospital = nullptr;
    QLineEdit *txtSearchStr = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdCancel = nullptr;
    QGroupBox *fraDispWinFrame = nullptr;
    QLabel *lblTotalCap = nullptr;
    QLabel *lblTotal = nullptr;
    QCheckBox *chkAutoSearch = nullptr;
    QLabel *imgHelpTip = nullptr;
    QLabel *lblHelpTip = nullptr;
    // The row under the frame for what a dialog adds (frmAssess's legend).
    QWidget *m_legendRow = nullptr;

private:
    void Form_Activate();

    QString m_resultCode;
    bool m_valid = false;
    std::exception_ptr m_error;
};
