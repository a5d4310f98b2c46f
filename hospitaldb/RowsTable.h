#pragma once

#include <QString>

namespace db {
class Recordset;
}

namespace hospitaldb {

// The rows of a recordset as a text table for a terminal: a header of the field names, a rule, one line per row
// (values as Recordset::Text gives them, NULL for a null, numbers aligned right, a line break in a value shown as
// "\n") and the count of rows, each line ending with a line break. Reads from the first row; the recordset is left
// past its last row.
QString RowsTable(db::Recordset &rows);

} // namespace hospitaldb
