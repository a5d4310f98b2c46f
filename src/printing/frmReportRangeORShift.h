#pragma once

#include "printing/ReportEncoderBox.h"
#include "printing/frmPeriodDialog.h"
#include "printing/modReportPeriods.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The daily collection report with OR ranges: a VAT and a non-VAT range of OR numbers (the opener fills the
// four boxes after Load), all encoders or one encoder, all shifts or one shift. View hands the boxes back as
// typed, without a check; Cancel empties the four OR properties and SelectedCollector, which the opener takes
// as Cancel.
class frmReportRangeORShift : public frmPeriodDialog
{
    Q_OBJECT

public:
    explicit frmReportRangeORShift(QWidget *parent = nullptr);
    static frmReportRangeORShift &Default();

    QString SelectedStartORVat() const { return m_startORVat; }
    QString SelectedEndORVat() const { return m_endORVat; }
    QString SelectedStartORNonVat() const { return m_startORNonVat; }
    QString SelectedEndORNonVat() const { return m_endORNonVat; }
    QString SelectedCollector() const { return m_selectedCollector; }
    QString Shift() const { return m_shift; }
    QString ShiftName() const { return m_shiftName; }

    // Checks the four OR properties: a warning for an empty one, and for a start that comes after its end in
    // text order (VAT and non-VAT each on its own). False when it has shown a warning.
    bool ValidateORRanges();

    QLineEdit *txtStartORVat = nullptr;
    QLineEdit *txtEndORVat = nullptr;
    QLineEdit *txtStartORNonVat = nullptr;
    QLineEdit *txtEndORNonVat = nullptr;
    QRadioButton *optReportOption[2] = {nullptr, nullptr};
    QRadioButton *optShift[2] = {nullptr, nullptr};
    QComboBox *cmbShift = nullptr;

protected:
    void Form_Load() override;
    void CloseBox() override;

private:
    void optReportOption_Click();
    void optShift_Click();
    void cmdView_Click();
    void cmdCancel_Click();

    QString m_startORVat;
    QString m_endORVat;
    QString m_startORNonVat;
    QString m_endORNonVat;
    QString m_selectedCollector;
    QString m_shift;
    QString m_shiftName;

    QList<ShiftEntry> m_shifts;
    ReportEncoderBox m_encoder;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdCancel = nullptr;
};
