#include "main/modSingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace {

QString &LockFileOverride()
{
    static QString path;
    return path;
}

} // namespace

QString SingleInstanceLockFile()
{
    if (!LockFileOverride().isEmpty())
        return LockFileOverride();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/Norvane.lock");
}

void SetSingleInstanceLockFile(const QString &path)
{
    LockFileOverride() = path;
}

std::unique_ptr<QLockFile> TakeSingleInstanceLock()
{
    auto lock = std::make_unique<QLockFile>(SingleInstanceLockFile());
    // Held for the whole run: only a lock whose process is gone is stale, never one that is merely old.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}
