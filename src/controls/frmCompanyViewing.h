#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class ctlGrid;

// "Company Viewing": looks companies up by name (Billing..Cash_ViewCompany on the current user's connection).
// Modal from the OR windows (F5); nothing goes in and nothing comes back. It lists the first 500 companies
// when it opens; Enter in the name box or the search button lists those of the typed name, replacing the list.
// The list is read-only: a row is chosen by clicking it.
class frmCompanyViewing : public QDialog
{
    Q_OBJECT

public:
    explicit frmCompanyViewing(QWidget *parent = nullptr);

    // Lays the grid out: 4 columns, the data columns locked, no row numbering.
    void InitializeGrid();
    // Lists the companies of the name in the search box; an empty result leaves one empty row, row 1 current.
    void LoadCompany();

private:
    void Form_Load();
    void cmdSearch_Click();

    QLabel *lblLabel0 = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    ctlGrid *grdCompany = nullptr;
    QLabel *Label3_2 = nullptr;
};
