#pragma once

#include "maintenance/modORDetailedCancellation.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QEvent;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "OR Detailed Cancellation": adjusts chosen lines of an issued OR. Leaving the number box refuses a cancelled
// receipt or one not on file and otherwise lists the receipt's lines, each with a check box; "&Adjust tagged items"
// asks, adjusts the ticked lines with an amount in one transaction (modORDetailedCancellation.h) and closes. The
// window works on a connection of its own, opened when it is first activated and closed when it unloads; a failed
// adjustment shows the database's message, writes nothing and keeps the window as it was.
class frmORDetailedCancellation : public QWidget
{
    Q_OBJECT

public:
    explicit frmORDetailedCancellation(QWidget *parent = nullptr);
    ~frmORDetailedCancellation() override;

protected:
    bool event(QEvent *event) override;

public:
    // The event procedures, as the window's controls raise them.
    void Form_Load();
    void Form_Activate();
    void txtORNumber_Validate(bool &cancel);
    void chkSelectAll_Click();
    void grdDetails_ColumnClick(int column);
    void cmdCancel_Click();
    void cmdClose_Click();
    void InitDetailColumns();
    void LoadDetails(const QString &number);
    void SetListEnabled(bool enabled);

    // The window's own connection, opened on first use.
    db::Connection &WindowConnection();
    const db::ConnectionPtr &OwnConnection() const { return m_connection; }

private:
    db::ConnectionPtr m_connection;
    QList<DetailLine> m_lines; // by the row's position when loaded (kept on each item)
    int m_sortColumn = 0;
    bool m_descending = false;

    QLineEdit *txtORNumber = nullptr;
    QLineEdit *txtReceivedFrom = nullptr;
    QTreeWidget *grdDetails = nullptr;
    QCheckBox *chkSelectAll = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdClose = nullptr;
};
