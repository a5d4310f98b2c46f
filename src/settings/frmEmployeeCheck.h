#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// What the collector and head-cashier dialogs share: a heading, the typed employee box txtCollectorID with the
// read-only name box txtCollectorName, and Proceed and Cancel. Leaving the ID box checks the code
// (supervisor::CollectorOnFile): unknown, the name is emptied, Proceed disabled, the window's message shown
// and the focus kept; known, the name is shown and Proceed enabled. Proceed checks the code again and goes on
// (Proceed()) only when it passes. Enter in the ID box moves on as Tab.
class frmEmployeeCheck : public QDialog
{
    Q_OBJECT

protected:
    frmEmployeeCheck(const QString &name, const QString &caption, const QString &heading, const QString &idCaption,
                     const QString &nameCaption, const QString &notFoundMessage, QWidget *parent);

    // The window's own step after a passed check.
    virtual void Proceed() = 0;

    // Runs the check; false (after the message) when the code is unknown or the check failed.
    bool CheckEmployee();

    QLineEdit *txtCollectorID = nullptr;
    QLineEdit *txtCollectorName = nullptr;
    QPushButton *cmdProceed = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    void txtCollectorID_Validate(bool &cancel);
    void cmdProceed_Click();

    QString m_notFoundMessage;
};
