#pragma once

#include "fixtures/HospitalTest.h"
#include "platform/db/Recordset.h"

#include <QStringList>

// An empty stand-in hospital with the tables the tests of this folder use, each declared as the hospital's
// server declares it, and a few rows.
class StandinTest : public EmptyHospitalTest
{
protected:
    void SetUp() override;

    // The rows of a recordset as "a|b;c|d", each value as Recordset::Text gives it.
    static QString Render(db::Recordset rows);
    QString Rows(const QString &sql) { return Render(Query(sql)); }
};
