/*
 * Shows a modeless patient window laid out like the search dialogs, whose content is a six-column
 * grid of patients. The caller hands rows in with SetPatientRows; Show then runs Form_Load, which
 * resets the grid to a bold header row and one empty row and calls LoadPatientsByHospitalNo to
 * write the held rows and drop them, and finally raises the window. Apart from the hospital name,
 * the grid is the only part a load fills; the captions and title labels are blanked.
 */
#include "lookups/frmSearchByHospitalNo.h"

#include "main/WorkstationState.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/Grid.h"
#include "platform/ui/WindowKit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmSearchByHospitalNo::frmSearchByHospitalNo(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // Controls.
    setObjectName(QStringLiteral("frmSearchByHospitalNo"));
    ui::StayInFrontOfOwner(this);
    imgTitle = ui::Named(new QLabel, QStringLiteral("imgTitle"));
    imgTitle->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
    lblTitle = ui::Named(new QLabel, QStringLiteral("lblTitle"));
    lblSTitle = ui::Named(new QLabel, QStringLiteral("lblSTitle"));
    lblHospital = ui::Named(new QLabel, QStringLiteral("lblHospital"));
    txtSearchStr = ui::Named(new QLineEdit, QStringLiteral("txtSearchStr"));
    cmdSelect = ui::Named(new QPushButton(QStringLiteral("&Select")), QStringLiteral("cmdSelect"));
    cmdCancel = ui::Named(new QPushButton(QStringLiteral("&Cancel")), QStringLiteral("cmdCancel"));
    fraDispWinFrame = ui::Named(new QGroupBox(QStringLiteral("Records List")), QStringLiteral("fraDispWinFrame"));
    grdDispWindow = ui::Named(new ui::Grid, QStringLiteral("grdDispWindow"));
    // The grid gets a minimum size so the frame never shrinks it below a usable list.
    grdDispWindow->setMinimumSize(620, 280);
    lblTotalCap = ui::Named(new QLabel(QStringLiteral("Total Patients Listed:")), QStringLiteral("lblTotalCap"));
    lblTotal = ui::Named(new QLabel(QStringLiteral("0")), QStringLiteral("lblTotal"));
    chkAutoSearch = ui::Named(new QCheckBox(QStringLiteral("AutoSearch")), QStringLiteral("chkAutoSearch"));
    chkAutoSearch->setChecked(true);
    imgHelpTip = ui::Named(new QLabel, QStringLiteral("imgHelpTip"));
    imgHelpTip->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    lblHelpTip = ui::Named(new QLabel(QStringLiteral("Help Tip")), QStringLiteral("lblHelpTip"));

    // Layout.
    // clang-format off
    auto *titles = new QVBoxLayout;
    titles->addWidget(lblTitle);
    titles->addWidget(lblSTitle);
    auto *band = new QHBoxLayout;
    band->addWidget(imgTitle);
    band->addLayout(titles, 1);
    band->addWidget(lblHospital);
    auto *search = new QHBoxLayout;
    search->addWidget(txtSearchStr, 1);
    search->addWidget(cmdSelect);
    search->addWidget(cmdCancel);
    auto *totals = new QHBoxLayout;
    totals->addWidget(lblTotalCap);
    totals->addWidget(lblTotal);
    totals->addStretch(1);
    totals->addWidget(chkAutoSearch);
    auto *frame = new QVBoxLayout(fraDispWinFrame);
    frame->addWidget(grdDispWindow, 1);
    frame->addLayout(totals);
    auto *help = new QHBoxLayout;
    help->addWidget(imgHelpTip);
    help->addWidget(lblHelpTip, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(band);
    layout->addLayout(search);
    layout->addWidget(fraDispWinFrame, 1);
    layout->addLayout(help);
    // clang-format on
}

void frmSearchByHospitalNo::Show()
{
    // Unlike the modal dialogs, this returns at once: show, raise and activateWindow bring the
    // window forward without blocking.
    Form_Load();
    show();
    raise();
    activateWindow();
}

void frmSearchByHospitalNo::Form_Load()
{
    lblHospital->setText(WorkstationState::Instance().SiteSettings.HospitalName);
    // The caption and both title labels are blanked at every load; nothing in this class sets them
    // otherwise.
    ui::SetCaption(this, QString());
    lblSTitle->clear();
    lblTitle->clear();

    // Each load starts from an empty grid, as a newly loaded window does.
    ui::Grid &grid = *grdDispWindow;
    // Clear and then SetRows(2) leave row 0 for the headers and row 1 as the first data row;
    // SetFixedCols(0) keeps every column a data column.
    grid.Clear();
    grid.SetRows(2);
    grid.SetCols(6);
    grid.SetFixedCols(0);
    const struct
    {
        const char *header;
        int twips;
    } columns[] = {
        {"Hosp#", 750},        {"Last Name", 2000}, {"First Name", 2000},
        {"Middle Name", 2000}, {"Adm #", 750},      {"Adm. Date", 1000},
    };
    // Row 0 gets each column's header text, width and bold font; the six entries of columns match
    // SetCols(6).
    for (int col = 0; col < 6; ++col) {
        grid.SetTextMatrix(0, col, QString::fromLatin1(columns[col].header));
        grid.SetColWidth(col, columns[col].twips);
        grid.Model()->SetCellFontBold(0, col, true);
    }
    // The current cell starts at row 1, column 1, the last name of the first data row.
    grid.SetRow(1);
    grid.SetCol(1);
    LoadPatientsByHospitalNo();
}

void frmSearchByHospitalNo::showEvent(QShowEvent *event)
{
    // Every show, spontaneous or not, moves the focus to the search box.
    QWidget::showEvent(event);
    // Activate: the search box gets the focus.
    txtSearchStr->setFocus();
}

void frmSearchByHospitalNo::LoadPatientsByHospitalNo()
{
    ui::Grid &grid = *grdDispWindow;
    // Cutting the grid back to two rows drops the rows of an earlier listing before the new ones
    // are written.
    grid.SetRows(2);
    if (!m_patients.isEmpty()) {
        // Painting is held off while the cells are written and turned back on after the last row.
        grid.setUpdatesEnabled(false);
        int row = 0;
        for (const PatientListRow &patient : std::as_const(m_patients)) {
            ++row;
            // The grid grows one row just before it runs out: the first patient uses the empty row
            // 1 and each later one adds a row, so three patients end with Rows() at 4 and rows 1
            // to 3 filled.
            if (row == grid.Rows())
                grid.SetRows(grid.Rows() + 1);
            // Only the first 10 characters of the hospital number are shown; the other fields go
            // in whole.
            SetPatientRow(row, patient.Hospnum.left(10), patient.LastName, patient.FirstName, patient.MiddleName,
                          patient.IDNum, patient.AdmDate);
        }
        // After the fill, the current row returns to the first patient.
        grid.SetRow(1);
        grid.setUpdatesEnabled(true);
    }
    // The patients are released once listed.
    m_patients.clear();
}

void frmSearchByHospitalNo::SetPatientRow(int row, const QString &hospnum, const QString &lastName,
                                          const QString &firstName, const QString &middleName, const QString &idNum,
                                          const QString &admDate)
{
    // The values are written in the grid's column order, Hosp# through Adm. Date.
    const QString values[] = {hospnum, lastName, firstName, middleName, idNum, admDate};
    for (int col = 0; col < 6; ++col)
        grdDispWindow->SetTextMatrix(row, col, values[col]);
}
