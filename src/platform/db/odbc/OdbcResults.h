#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/odbc/OdbcHandle.h"

namespace db::odbc {

// The field type of a column the driver describes with this SQL type.
FieldType FieldTypeOf(SQLSMALLINT sqlType);

// What the results of one execution reported.
struct OdbcResults
{
    long affected = -1;      // the row counts added up; -1 when no statement reported one
    long firstAffected = -1; // the count of the first statement that reported one
    bool gotResultSet = false;

    // Walks every result of an executed statement (rc is what the execution returned). The first result set
    // that has columns goes, every row of it, into data when data is given; later ones are passed over, so
    // that the whole text runs and an error in a later statement is thrown.
    static OdbcResults Read(SQLHSTMT stmt, SQLRETURN rc, Recordset::Data *data);
};

} // namespace db::odbc
