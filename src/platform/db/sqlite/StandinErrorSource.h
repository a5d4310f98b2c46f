#pragma once

#include <QString>

namespace db::standin {

// The source (DbError::Source) of every error the stand-in server raises, whichever part of it finds the fault:
// the provider's name, as the hospital's server names its client library in its errors.
inline QString ErrorSource()
{
    return QStringLiteral("Norvane.Standin");
}

} // namespace db::standin
