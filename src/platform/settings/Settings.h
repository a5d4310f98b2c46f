#pragma once

#include <QString>
#include <memory>

namespace settings {

class Store;

// The workstation's settings, as the program reads and writes them: a text value addressed by application
// name (the program's title, "Norvane"), section and key; section and key names match without regard to case.
// They go to the process-wide current store: the user's own QSettings store unless a test has put another in
// its place (ScopedTestStore).

// The stored text, or defaultValue when the key is not there.
QString GetSetting(const QString &app, const QString &section, const QString &key,
                   const QString &defaultValue = QString());
void SaveSetting(const QString &app, const QString &section, const QString &key, const QString &value);
// Removes one key, or with an empty key the whole section. Removing what is not there does nothing.
void DeleteSetting(const QString &app, const QString &section, const QString &key = QString());

// The current store; made on first use as the user's QSettings store when none was set.
Store &CurrentStore();
// Puts a store in place of the current one and gives back the one it replaces (empty when none was made yet).
std::shared_ptr<Store> SetStore(std::shared_ptr<Store> store);

// For tests: while it lives, the current store is the given one (by default a fresh in-memory store), so a test
// never reads or writes the user's settings. The previous store comes back when it goes out of scope.
class ScopedTestStore
{
public:
    ScopedTestStore();
    explicit ScopedTestStore(std::shared_ptr<Store> store);
    ~ScopedTestStore();
    ScopedTestStore(const ScopedTestStore &) = delete;
    ScopedTestStore &operator=(const ScopedTestStore &) = delete;

    Store &store() const { return *m_store; }

private:
    std::shared_ptr<Store> m_store;
    std::shared_ptr<Store> m_previous;
};

} // namespace settings
