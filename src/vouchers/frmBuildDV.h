#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

// "DOCTOR CODE": every doctor of the doctors' master file with the doctor's code at the bank and rate. Tab "List"
// shows them (sorted by name at loading, by code or name from the "Sorting" frame, and turned over by a click on
// a column header), with a search box that selects the first name beginning with the text typed; tab "Edit"
// shows the chosen doctor and saves the bank code and rate. While "Edit" is open, "&Close" and the sorting frame
// are disabled, so the window is closed from "List". Modeless.
class frmBuildDV : public QWidget
{
    Q_OBJECT

public:
    explicit frmBuildDV(QWidget *parent = nullptr);

    void LoadDoctorList();
    void LoadDoctor();
    // Runs the update; true when it went through.
    bool SaveDoctorCode();

private:
    enum Tab { ListTab = 0, EditTab = 1 };

    void Form_Load();
    void tabAcct_Click(int tab);
    void lvwList_ColumnClick(int column);
    void optSort_Click(int index);
    void txtSearch_Change();
    void cmdOpt0_Click();
    void cmdOpt1_Click();
    void SortBy(int column, Qt::SortOrder order);

    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;

    QTabWidget *tabAcct = nullptr;
    QLineEdit *txtSearch = nullptr;
    QGroupBox *fraSort = nullptr;
    QRadioButton *optSort[2] = {nullptr, nullptr};
    QTreeWidget *lvwList = nullptr;
    QLabel *lblActive = nullptr;
    QLabel *lblInactive = nullptr;
    QLineEdit *txtCode = nullptr;
    QLineEdit *txtDescription = nullptr;
    QLineEdit *txtDoctorCode = nullptr;
    QLineEdit *txtRate = nullptr;
    QPushButton *cmdOpt0 = nullptr;
    QPushButton *cmdOpt1 = nullptr;
    QPushButton *cmdOption0 = nullptr;
};
