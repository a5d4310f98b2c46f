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

// One workstation setting, declared once beside the code that uses it: its section, key and the value it has
// when absent, typed (QString, bool or int), under the program's name (ProgramName.h):
//     const settings::Setting<bool> kAutoshowMenu{"Settings", "Autoshow menu", false};
//     if (settings::Read(kAutoshowMenu)) ...
template <typename T>
struct Setting
{
    const char *section;
    const char *key;
    T absent;
};

// The stored text, or the absent value when the key is not there.
QString Read(const Setting<QString> &setting);
// A Boolean stored as "True"/"False" in any case or a number (not 0 is True); the absent value otherwise.
bool Read(const Setting<bool> &setting);
// A whole number (blanks around allowed); the absent value when the text is none.
int Read(const Setting<int> &setting);
// Writes the text; a Boolean as "True" or "False"; a number in digits.
void Write(const Setting<QString> &setting, const QString &value);
void Write(const Setting<bool> &setting, bool value);
void Write(const Setting<int> &setting, int value);

// The Boolean of a stored text as Read gives it, or fallback when the text is neither a Boolean text nor a
// number; and the text a Boolean is written as.
bool SettingBoolean(const QString &text, bool fallback);
QString BooleanText(bool value);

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
