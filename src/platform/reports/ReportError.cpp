/*
 * Keeps the message and its UTF-8 bytes so what() returns a pointer valid while the error lives.
 */
#include "platform/reports/ReportError.h"

namespace reports {

ReportError::ReportError(QString message)
    : m_message(std::move(message))
    , m_what(m_message.toUtf8())
{}

const char *ReportError::what() const noexcept
{
    return m_what.constData();
}

} // namespace reports
