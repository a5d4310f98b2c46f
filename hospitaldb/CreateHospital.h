#pragma once

#include <QString>

namespace hospitaldb {

// Creates a fresh stand-in hospital in folder (made when missing): one file per database (BILLING.sqlite, ...),
// each with its schema, its stored procedures and functions, and, when withDemo is set, the rows of the demo
// hospital. Files already there are replaced, so creating twice gives the same hospital. The content is the
// .sql files of hospitaldb/, built into the program. Throws db::DbError naming the file and statement that
// failed.
void CreateHospital(const QString &folder, bool withDemo);

// The same from the files of sourceFolder, laid out as hospitaldb/ is (schema/, procedures/<DATABASE>/,
// functions/<DATABASE>/, demo/).
void CreateHospitalFrom(const QString &sourceFolder, const QString &folder, bool withDemo);

// The folder of the built-in content (a resource path).
QString EmbeddedSourceFolder();

} // namespace hospitaldb
