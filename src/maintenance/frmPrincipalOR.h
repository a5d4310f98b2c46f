#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Principal O.R.": prints the principal-OR summary of the principal OR typed (the log-in's when the window
// opens) through the receipt printer (modSlipReprint.h). "&View" is the default button (Enter) and leaves the
// window open; "&Close" is the cancel button (Esc).
class frmPrincipalOR : public QDialog
{
    Q_OBJECT

public:
    explicit frmPrincipalOR(QWidget *parent = nullptr);

private:
    void cmdView_Click();
    void cmdClose_Click();

    QLabel *Label1 = nullptr;
    QLineEdit *txtPrincipalOR = nullptr;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdClose = nullptr;
};
