#pragma once

#include "platform/text/Currency.h"

#include <QDialog>

class QPushButton;
namespace ui {
class Grid;
}

// A window laid out for a patient's company accounts with their balances. Its properties are only kept and
// given back, nothing fills its list and SELECT does nothing; no other window opens it.
class frmMultipleAccount : public QDialog
{
    Q_OBJECT

public:
    explicit frmMultipleAccount(QWidget *parent = nullptr);

    QString IDNum() const { return m_idNum; }
    void SetIDNum(const QString &value) { m_idNum = value; }
    QString AccountNum() const { return m_accountNum; }
    void SetAccountNum(const QString &value) { m_accountNum = value; }
    QString AccountName() const { return m_accountName; }
    void SetAccountName(const QString &value) { m_accountName = value; }
    text::Currency Amount() const { return m_amount; }
    void SetAmount(text::Currency value) { m_amount = value; }

    // Two fixed columns and one fixed row, with the headers of the accounts and their balances.
    void InitGrid();

private:
    void Form_Load();

    QString m_idNum;
    QString m_accountNum;
    QString m_accountName;
    text::Currency m_amount;

    ui::Grid *grdAccount = nullptr;
    QPushButton *cmdSelect = nullptr;
};
