#pragma once

#include "lookups/frmSearch.h"

// The search dialog of pending cash assessments and professional fees. It follows frmSearch, and differs in
// that: list column 1 (the revenue code) is hidden and given back as RevenueCode beside ResultCode (list
// column 2); the search box shows list column 3; a row whose list column 4 is blank is refused with a message
// and the dialog stays open; the total label shows the number of rows.
class frmAssess : public frmSearch
{
    Q_OBJECT

public:
    static frmAssess &Instance();

    // The chosen row's revenue code; written only by a successful Select, kept otherwise.
    QString RevenueCode() const { return m_revenueCode; }

    // The message of a refused row.
    static QString NoRevenueCodeMessage();

protected:
    int DescriptionColumn() const override { return 3; }
    void SetColumnWidths() override;
    void ListFilled() override;
    bool AcceptRow(int row) override;
    void RowChosen(int row) override;

private:
    frmAssess();

    QString m_revenueCode;
};
