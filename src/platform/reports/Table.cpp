#include "platform/reports/Table.h"

#include "platform/reports/ReportError.h"

#include <QRegularExpression>

namespace reports {

Table::Table(QString name, QString location)
    : m_name(std::move(name))
    , m_location(std::move(location))
{}

bool Table::IsValidLocation(const QString &location)
{
    // The location is spliced into the query as an identifier, so only names pass: a part is a plain name or
    // a bracketed one (in which "]" must be doubled); an empty middle part stands for the default owner.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(?:(?:[A-Za-z_@#$][A-Za-z0-9_@#$]*|\[(?:[^\]]|\]\])+\])?\.){0,3}(?:[A-Za-z_@#$][A-Za-z0-9_@#$]*|\[(?:[^\]]|\]\])+\])$)"));
    return pattern.match(location).hasMatch();
}

void Table::SetLocation(const QString &location)
{
    if (!IsValidLocation(location))
        throw ReportError(QStringLiteral("\"%1\" is not a table location (table %2).").arg(location, m_name));
    m_location = location;
}

void Table::LogOn(const QString &serverName, const QString &databaseName, const QString &userID,
                  const QString &password)
{
    m_logOn = {serverName, databaseName, userID, password};
    m_loggedOn = true;
}

} // namespace reports
