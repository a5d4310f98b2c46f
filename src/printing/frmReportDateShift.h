#pragma once

#include "printing/ReportEncoderBox.h"
#include "printing/frmPeriodDialog.h"
#include "printing/modReportPeriods.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The period dialog of the daily collection reports: a report date (and a last date where the opener shows
// that picker), all encoders or one encoder, all shifts or one shift, and the report options an opener shows
// (Detailed, card percentage, over deposit). For client TYRVEL the window is taller and also asks for a month
// range and five weekly figures. An empty SelectedDate means Cancel.
class frmReportDateShift : public frmPeriodDialog
{
    Q_OBJECT

public:
    explicit frmReportDateShift(QWidget *parent = nullptr);
    static frmReportDateShift &Default();

    QString SelectedDate() const { return m_selectedDate; } // "MM/dd/yyyy"; empty after Cancel
    QString EndDate() const { return m_endDate; }           // "MM/dd/yyyy", also when its picker is hidden
    QString SelectedCollector() const { return m_selectedCollector; }
    QString Shift() const { return m_shift; }
    QString ShiftName() const { return m_shiftName; }
    bool Card() const { return m_card; }
    void SetCard(bool value) { m_card = value; }
    bool Detailed() const { return m_detailed; }
    void SetDetailed(bool value) { m_detailed = value; }
    bool withOD() const { return m_withOD; }
    void SetwithOD(bool value) { m_withOD = value; }
    QString StartMonth() const { return m_startMonth; }
    QString EndMonth() const { return m_endMonth; }
    // The amounts of the five weekly rows: Week1 to Week4, and Week10 for the fifth.
    double Week1() const { return m_weekAmounts[0]; }
    double Week2() const { return m_weekAmounts[1]; }
    double Week3() const { return m_weekAmounts[2]; }
    double Week4() const { return m_weekAmounts[3]; }
    double Week10() const { return m_weekAmounts[4]; }
    // The captions of the five weekly rows, as typed: Week5 to Week9.
    QString Week5() const { return m_weekCaptions[0]; }
    QString Week6() const { return m_weekCaptions[1]; }
    QString Week7() const { return m_weekCaptions[2]; }
    QString Week8() const { return m_weekCaptions[3]; }
    QString Week9() const { return m_weekCaptions[4]; }

    // The controls an opener may show or change after Load.
    QLabel *Label2 = nullptr;
    QDateEdit *dtpReportDate = nullptr;
    QDateEdit *dtpEndDate = nullptr;
    QCheckBox *chkDetail = nullptr;
    QCheckBox *chkCard = nullptr;
    QCheckBox *chkWithOD = nullptr;
    QRadioButton *optReportOption[2] = {nullptr, nullptr};
    QRadioButton *optShift[2] = {nullptr, nullptr};
    QComboBox *cmbShift = nullptr;
    QGroupBox *frmMega = nullptr;

protected:
    // The older client variant: no check boxes and no monthly and weekly frame, "&View Report", and a Cancel
    // that answers Esc and leaves the encoder box unchecked.
    struct GertaVariant
    {};
    frmReportDateShift(GertaVariant, QWidget *parent);

    void Form_Load() override;
    void CloseBox() override;

private:
    void Build(bool gerta);
    void optReportOption_Click();
    void optShift_Click();
    void txtWeek_KeyPress(int &keyAscii);
    void cmdView_Click();
    void cmdCancel_Click();

    bool m_gerta = false;
    QString m_selectedDate;
    QString m_endDate;
    QString m_selectedCollector;
    QString m_shift;
    QString m_shiftName;
    bool m_card = false;
    bool m_detailed = false;
    bool m_withOD = false;
    QString m_startMonth;
    QString m_endMonth;
    double m_weekAmounts[5] = {0, 0, 0, 0, 0};
    QString m_weekCaptions[5];

    QList<ShiftEntry> m_shifts;
    ReportEncoderBox m_encoder;
    QDateEdit *dtpMonthStart = nullptr;
    QDateEdit *dtpMonthEnd = nullptr;
    QLineEdit *txtWeek[5] = {};
    QLineEdit *txtWeek1[5] = {}; // txtWeek1(4) to txtWeek1(8)
    QPushButton *cmdView = nullptr;
    QPushButton *cmdCancel = nullptr;
};

// The older client variant of the dialog, opened by no part of the system: the report date (and a hidden last
// date), the encoder and the shift; Card and Detailed are properties the dialog itself never sets.
class frmReportDateShift_GERTA : public frmReportDateShift
{
    Q_OBJECT

public:
    explicit frmReportDateShift_GERTA(QWidget *parent = nullptr);
    static frmReportDateShift_GERTA &Default();
};
