#pragma once

#include "platform/db/Connection.h"

#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

// The hospital system's current-user component (TARVEX_User.clsCurrentUser): its log-in dialog, the user's
// database connection, identity and rights.
//
// The log-in: set PasswordDeptCode and hwndParentForm, call ShowMain, then read Connected. ShowMain shows the
// modal log-in dialog (frmLogIn). The dialog checks the typed user ID and password against the user's row of
// PASSWORD..tbPasswordMain; the password is compared in enciphered form, as the hospital stores it, through
// the enciphering function the component is given. A refused log-in shows its message in the dialog, which
// stays open; Cancel closes it and leaves Connected false.
//
// The connection is opened on HospitalConnectionString() (modHospitalConnection.h), default database BILLING.
// It is shared: releasing the component never closes it, so a connection taken from an earlier user stays
// usable after a re-log-in replaces the object.
class clsCurrentUser
{
public:
    // Turns a typed password into the form tbPasswordMain holds (the start-up passes the system's cipher in
    // mode "E" under the installation's key).
    using Encipher = std::function<QString(const QString &password)>;

    explicit clsCurrentUser(Encipher encipher = {});
    void SetEncipher(Encipher encipher);

    // Set before ShowMain. A user may log in when his row's department is PasswordDeptCode or "00" (every
    // department); an empty PasswordDeptCode accepts every department.
    QString PasswordDeptCode;
    // The window the log-in dialog belongs to (the main window, or the stand-by window).
    QPointer<QWidget> hwndParentForm;

    // Shows the log-in dialog and returns when it closes. Starts from a user that is not connected.
    void ShowMain();

    // True when a user logged in through the last ShowMain.
    bool Connected() const { return m_connected; }

    // The user's open connection; empty when not connected.
    db::ConnectionPtr SQLConnection() const { return m_connection; }

    // The user's row: EmployeeID, UserID, names, UserRights and CheckUserSettings.
    QString EmployeeCode() const { return m_employeeCode; }
    // "First Last", or "First M. Last" with the middle name's initial; as the row spells the names.
    QString EmployeeName() const { return m_employeeName; }
    QString UserID() const { return m_userID; }
    QString UserRights() const { return m_userRights; }
    bool CheckUserSettings() const { return m_checkUserSettings; }

    // True when the rights letters contain the given letter(s), without regard to case; an empty text has no
    // rights.
    bool Have_Rights(const QString &rightsLetter) const;

    // The server log-on of the report tables, taken from the connection string: the server ("Server", else
    // "Data Source", else "DSN") and the password ("PWD", else "Password"); empty when the string names none.
    // The password is never shown or written anywhere by this component.
    QString ServerName() const { return m_serverName; }
    QString ServerPassword() const { return m_serverPassword; }

    // The check behind the dialog's OK: opens the connection when it is not open yet and looks the user up.
    // True when the user logged in; otherwise *message holds the text the dialog shows.
    bool LogIn(const QString &userID, const QString &password, QString *message);

    // The dialog's message for a user ID or password that does not match.
    static QString InvalidLogInMessage();

private:
    void Clear();

    Encipher m_encipher;
    bool m_connected = false;
    db::ConnectionPtr m_connection; // set on success
    db::ConnectionPtr m_pending;    // opened for the checks of an open dialog
    QString m_employeeCode;
    QString m_employeeName;
    QString m_userID;
    QString m_userRights;
    bool m_checkUserSettings = false;
    QString m_serverName;
    QString m_serverPassword;
};
