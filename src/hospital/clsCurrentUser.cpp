/*
 * Holds who is signed in to the hospital database. ShowMain clears the held user, runs the log-in
 * dialog, whose check is LogIn, and then closes any connection a failed attempt left open. LogIn
 * opens or reuses a pending connection, reads the rows for the typed user ID and compares each
 * stored password with the enciphered typed one; the first match adopts that connection and fills
 * the user's code, name, rights and server details. A cipher must be given, by the constructor or
 * SetEncipher, before any log-in can succeed.
 */
#include "hospital/clsCurrentUser.h"

#include "hospital/frmLogIn.h"
#include "hospital/modHospitalConnection.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/ShowModal.h"

#include <QWidget>

namespace {

// Text columns read null as empty; the server pads char columns and ignores the padding when it compares.
QString TrimRight(const QString &text)
{
    // Only trailing spaces go: "ABC  " gives "ABC", while " ABC" keeps its leading blank.
    int end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

bool BitValue(const QVariant &value)
{
    if (value.isNull())
        return false;
    // A bit column may read back as "True"/"False" or as a number; any nonzero number is true, and
    // "False" or text that is no number is false.
    const QString text = value.toString().trimmed();
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && number != 0;
}

QString FullName(const QString &first, const QString &middle, const QString &last)
{
    QString name = first;
    // The middle name shrinks to its initial: "Ann", "Lee", "Roe" gives "Ann L. Roe"; with no
    // middle name, "Ann Roe".
    if (!middle.isEmpty())
        name += QLatin1Char(' ') + middle.left(1) + QLatin1Char('.');
    if (!last.isEmpty())
        name += QLatin1Char(' ') + last;
    // Drops the leading space left when the first name is empty.
    return name.trimmed();
}

} // namespace

clsCurrentUser::clsCurrentUser(Encipher encipher)
    : m_encipher(std::move(encipher))
{}

void clsCurrentUser::SetEncipher(Encipher encipher)
{
    m_encipher = std::move(encipher);
}

QString clsCurrentUser::InvalidLogInMessage()
{
    return QStringLiteral("Invalid User ID or Password!");
}

void clsCurrentUser::Clear()
{
    m_connected = false;
    m_connection.reset();
    m_employeeCode.clear();
    m_employeeName.clear();
    m_userID.clear();
    m_userRights.clear();
    m_checkUserSettings = false;
    m_serverName.clear();
    m_serverPassword.clear();
}

void clsCurrentUser::ShowMain()
{
    // Cleared first, so a previous user's connection and rights do not survive a log-in that
    // fails.
    Clear();
    frmLogIn dialog([this](const QString &userID, const QString &password,
                           QString *message) { return LogIn(userID, password, message); },
                    hwndParentForm.data());
    ui::ShowModal(&dialog);

    // A connection opened for a log-in that did not succeed is of no further use.
    if (m_pending && m_pending != m_connection)
        m_pending->Close();
    m_pending.reset();
}

bool clsCurrentUser::LogIn(const QString &userID, const QString &password, QString *message)
{
    if (!m_encipher) {
        // Without the hospital's cipher a password can never be compared; refuse rather than compare in plain.
        *message = InvalidLogInMessage();
        return false;
    }

    // A connection opened by an earlier failed try in the same dialog is reused while it is open.
    if (!m_pending || !m_pending->IsOpen()) {
        try {
            m_pending = db::Connection::Open(HospitalConnectionString(), QStringLiteral("BILLING"));
        } catch (const db::DbError &error) {
            // Forgotten, so the next try opens a fresh connection.
            m_pending.reset();
            *message = QStringLiteral("Unable to connect to the hospital's database server.\n") + error.Description;
            return false;
        }
    }

    try {
        // Only the user ID goes to the server; the stored password is compared here, so no form of the
        // password ever appears in a command text (or in the command trace).
        QString sql = QStringLiteral("SELECT EmployeeID, UserID, Password, LastName, FirstName, MiddleName, "
                                     "UserRights, CheckUserSettings FROM PASSWORD..tbPasswordMain WHERE UserID = ") +
                      db::SqlQuote(userID.trimmed());
        // With a department code set, only users of that department or of department '00' are
        // read.
        if (!PasswordDeptCode.isEmpty())
            sql +=
                QStringLiteral(" AND departmentid IN (") + db::SqlQuote(PasswordDeptCode) + QStringLiteral(", '00')");
        db::Recordset rows = m_pending->OpenRecordset(sql);

        // Trimmed like the stored value, so the padding of a char column never decides the match.
        const QString enciphered = TrimRight(m_encipher(password));
        for (; !rows.EOF_(); rows.MoveNext()) {
            // Exactly, but for the blanks a char column pads with: the enciphered form tells the cases apart.
            if (rows.IsNull(QStringLiteral("Password")) ||
                TrimRight(rows.Text(QStringLiteral("Password"))) != enciphered)
                continue;

            // Adopts the pending connection; ShowMain then finds the two equal and leaves it open.
            m_connection = m_pending;
            m_connected = true;
            m_employeeCode = TrimRight(rows.Text(QStringLiteral("EmployeeID")));
            m_userID = TrimRight(rows.Text(QStringLiteral("UserID")));
            // An empty UserID column falls back to the ID as typed.
            if (m_userID.isEmpty())
                m_userID = userID.trimmed();
            m_employeeName = FullName(TrimRight(rows.Text(QStringLiteral("FirstName"))),
                                      TrimRight(rows.Text(QStringLiteral("MiddleName"))),
                                      TrimRight(rows.Text(QStringLiteral("LastName"))));
            m_userRights = TrimRight(rows.Text(QStringLiteral("UserRights")));
            m_checkUserSettings = BitValue(rows.Value(QStringLiteral("CheckUserSettings")));
            const QString connectionString = m_connection->ConnectionString();
            // The server name and its password are read from the connection's own string, under
            // whichever key it uses.
            m_serverName = ConnectionStringValue(
                connectionString, {QStringLiteral("Server"), QStringLiteral("Data Source"), QStringLiteral("DSN")});
            m_serverPassword =
                ConnectionStringValue(connectionString, {QStringLiteral("PWD"), QStringLiteral("Password")});
            rows.Close();
            return true;
        }
        // No row matched: an unknown ID and a wrong password end here with the same message.
        rows.Close();
        *message = InvalidLogInMessage();
        return false;
    } catch (const db::DbError &error) {
        *message = QStringLiteral("The log-in could not be checked.\n") + error.Description;
        return false;
    }
}

bool clsCurrentUser::Have_Rights(const QString &rightsLetter) const
{
    // Needed because contains() of an empty string is true in Qt, which would grant every right.
    if (rightsLetter.isEmpty())
        return false;
    // Case-insensitive substring test, so a several-letter argument must appear in the rights text
    // as a run.
    return m_userRights.contains(rightsLetter, Qt::CaseInsensitive);
}
