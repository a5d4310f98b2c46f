#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/sqlite/StandinValues.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace db::standin {

// One parameter of a stored procedure or function, as its header declares it:
//   @Name type [= default] [OUTPUT]
struct ProcedureParameter
{
    QString name; // without the "@"
    QString key;  // name in lower case
    TypeSpec type;
    bool output = false;
    bool hasDefault = false;
    QVariant defaultValue; // null for "= NULL"
};

// What a procedure body written in C++ sees of its call.
class ProcedureCall
{
public:
    virtual ~ProcedureCall() = default;
    // A parameter's value, converted to its declared type (see StandinValues.h); null when absent.
    virtual QVariant Value(const QString &parameter) const = 0;
    // Sets a parameter's value (an output parameter is read back after the call).
    virtual void SetValue(const QString &parameter, const QVariant &value) = 0;
    virtual void SetReturnValue(const QVariant &value) = 0;
    // Runs a statement in SQLite's dialect with the parameters bound by name (@Name); returns rows affected.
    virtual long Execute(const QString &sql) = 0;
    // Runs a statement that returns rows.
    virtual Recordset Query(const QString &sql) = 0;
};

// A procedure body in C++, for what SQL cannot say. Returns the procedure's recordset (a default-constructed
// Recordset when it returns none).
using ProcedureBody = std::function<Recordset(ProcedureCall &)>;

// A stored procedure or scalar function of one database.
struct ProcedureDefinition
{
    QString database; // BILLING, ...
    QString name;
    bool isFunction = false;
    QList<ProcedureParameter> parameters;
    QStringList statements; // the body's statements, each without its ";"
    ProcedureBody native;   // set for a procedure written in C++

    const ProcedureParameter *Parameter(const QString &name) const;
};

// Reads a procedure file: the header "-- parameters: @A int, @B varchar(10) = 'X'" (continued on following
// comment lines that begin with "@" or ","), then the body, statements each ending with ";". Throws DbError
// naming the procedure when the header cannot be read.
ProcedureDefinition ParseProcedure(const QString &database, const QString &name, bool isFunction,
                                   const QString &source);
QList<ProcedureParameter> ParseParameterList(const QString &text);

// Splits a script into its statements at the ";" that end them (not those in literals or comments).
QStringList SplitStatements(const QString &script);

// The procedures written in C++. A registered procedure takes the place of one of the same name stored in
// the hospital's files. Registration is process-wide.
void RegisterProcedure(const QString &database, const QString &name, const QString &parameters, ProcedureBody body);
std::shared_ptr<const ProcedureDefinition> RegisteredProcedure(const QString &database, const QString &name);

} // namespace db::standin
