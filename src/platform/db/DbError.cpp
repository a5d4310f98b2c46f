/*
 * Builds database errors; what() returns the description as UTF-8, held in a member so that the
 * pointer stays valid.
 */
#include "platform/db/DbError.h"

namespace db {

DbError::DbError(long number, QString source, QString description)
    : Number(number)
    , Source(std::move(source))
    , Description(std::move(description))
{}

const char *DbError::what() const noexcept
{
    m_what = Description.toUtf8();
    return m_what.constData();
}

} // namespace db
