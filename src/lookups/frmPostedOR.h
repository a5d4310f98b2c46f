#pragma once

#include "lookups/modPostedOR.h"

#include <QDialog>

class QKeyEvent;
class QLabel;
class QPushButton;
namespace ui {
class Grid;
}

// "Posted Medicines": the posted lines of one OR that a credit memo may take back. The caller sets ORNum, shows
// the picker modally (Show) and reads the line's fields: an empty ItemID means nothing was chosen. Select hands
// the current line back (refused while the listed total is not above 0); a double-click on a line does the
// same; Close empties the line's fields but keeps ORNum. One object serves the whole run: each showing reloads
// the list, and the fields keep their values between showings.
class frmPostedOR : public QDialog, public PostedORLine
{
    Q_OBJECT

public:
    explicit frmPostedOR(QWidget *parent = nullptr);
    static frmPostedOR &Default();

    QString ORNum;

    void Show();
    // The total of the listed lines' amounts, "###,###,##0.00".
    QString TotalCharges() const;

protected:
    // The window has no Cancel key: Esc does nothing (only Close ends it without a line).
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load();
    void cmdSelect_Click();
    void cmdCancel_Click();
    void flexORDetails_DblClick();

    ui::Grid *flexORDetails = nullptr;
    QLabel *lblTotal = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdCancel = nullptr;
};
