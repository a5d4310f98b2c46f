#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;

// The pick list of the code look-up and patient-listing components: a search box, the rows found for it and
// Select and Cancel. Enter in the search box searches again; Select (or a double click, or Enter in the list)
// closes the window with the current row chosen. Cancel chooses nothing.
class frmPickList : public QDialog
{
    Q_OBJECT

public:
    // The rows to show for a search text, each a list of cell texts in the order of the headers.
    using Search = std::function<QList<QStringList>(const QString &criteria)>;

    frmPickList(const QString &caption, const QStringList &headers, Search search, const QString &criteria,
                QWidget *parent = nullptr);

    // The chosen row's index in the rows of the last search; -1 when nothing was chosen.
    int SelectedRow() const { return m_selectedRow; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void txtSearch_KeyEnter();
    void cmdSelect_Click();
    void cmdCancel_Click();
    void Refresh();

    Search m_search;
    int m_selectedRow = -1;
    QLineEdit *txtSearch = nullptr;
    QTableWidget *grdList = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdCancel = nullptr;
};
