/*
 * Replaces the workstation's current user only after a new log-in succeeds, and gives the new user
 * a new FileSystemObject.
 */
#include "main/modReLogIn.h"

#include "main/FileSystemObject.h"
#include "main/WorkstationState.h"
#include "main/modEncryption.h"

#include <QWidget>

#include <memory>

clsCurrentUser::Encipher CurrentUserEncipher()
{
    return [](const QString &password) { return EncryptDecrypt(QStringLiteral("E"), CipherKey(), password); };
}

bool ReLogIn(QWidget *parent)
{
    auto user = std::make_shared<clsCurrentUser>(CurrentUserEncipher());
    user->PasswordDeptCode = QStringLiteral("47");
    user->hwndParentForm = parent;
    user->ShowMain();
    // On failure the new object is dropped and WorkstationState is left unchanged.
    if (!user->Connected())
        return false;
    WorkstationState &ws = WorkstationState::Instance();
    ws.CurrentUser = std::move(user);
    ws.FileSystem = std::make_shared<FileSystemObject>();
    return true;
}
