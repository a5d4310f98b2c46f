#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>

namespace db {

enum class ParameterDirection { Input, Output, InputOutput, ReturnValue };

// One parameter of a stored procedure called through a Command.
struct Parameter
{
    QString Name; // with or without the leading "@"
    FieldType Type = FieldType::Text;
    ParameterDirection Direction = ParameterDirection::Input;
    int Size = 0;
    QVariant Value;
};

} // namespace db
