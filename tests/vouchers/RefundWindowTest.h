#pragma once

#include "VouchersTest.h"

#include "main/MainHooks.h"
#include "main/frmMainCashier.h"
#include "main/modMenuRules.h"
#include "platform/reports/Report.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "printing/modReportRunner.h"
#include "vouchers/RefundGrid.h"
#include "vouchers/VouchersCommands.h"
#include "vouchers/frmDoctorsRefund.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

#include <memory>

// The refund window opened as a cashier opens it: the main window of a site that shows "Refund to Doctors"
// (client PANRIK), its item chosen. The hospital holds refund transactions of the last week and numbered
// vouchers; the demo client's templates are the report folder and reports sent to the printer are recorded.
class RefundWindowTest : public VouchersTest
{
protected:
    struct Printed
    {
        QString File;
        int Copies = 0;
        QStringList Values;
    };

    void SetUp() override
    {
        VouchersTest::SetUp();
        if (HasFatalFailure())
            return;
        WorkstationState &ws = WorkstationState::Instance();
        ws.SiteSettings.ClientCode = QStringLiteral("PANRIK");
        ws.SiteSettings.isAllowedDefaultProcess = QStringLiteral("False");
        ws.SiteSettings.HospitalName = QStringLiteral("Norvane Demo Hospital");
        ws.ReportFolder = QStringLiteral(NORVANE_PROGRAM_FOLDER) + QStringLiteral("\\Reports_DEMO");
        ws.ReceiptSeries.CollectionDate = QDate(2024, 3, 15);
        ws.ServerDate = Day(0) + QStringLiteral(" 10:00:00 AM");
        SetReportPrintFunction([this](reports::Report &report, int copies) {
            QStringList values;
            for (const reports::ParameterField &field : report.ParameterFields())
                values << field.CurrentValue().toString();
            PrintedReports.append({report.FilePath().section(QLatin1Char('/'), -1), copies, values});
        });

        // Unnumbered: two of D001 (house and private), one of D002 for the out-patient.
        AddRefund(1, Day(6), QStringLiteral("1001"), QStringLiteral("D001"), QStringLiteral("House Case"), 1000, 200);
        AddRefund(2, Day(4), QStringLiteral("5001B"), QStringLiteral("D002"), QStringLiteral("Private Case"), 2000);
        AddRefund(3, Day(2), QStringLiteral("1001"), QStringLiteral("D001"), QStringLiteral("Private Case"), 1500);
        // Numbered: D001's house case, D002's voucher without a case (a private case), D001's released one.
        AddRefund(11, Day(5), QStringLiteral("1001"), QStringLiteral("D001"), QStringLiteral("House Case"), 1000, 200,
                  0, 0.1, QStringLiteral("RF00000150"), Day(3));
        AddRefund(12, Day(5), QStringLiteral("5001B"), QStringLiteral("D002"), QVariant(), 1000, 200, 0, 0.1,
                  QStringLiteral("RF00000151"), Day(3));
        AddRefund(13, Day(5), QStringLiteral("1001"), QStringLiteral("D001"), QStringLiteral("Private Case"), 600, 0, 0,
                  0, QStringLiteral("RF00000152"), Day(2), Day(1));
        SetLastNumber(QStringLiteral("RF00000152"));

        MainHooks::Reset();
        RegisterDoctorsRefundWindow(MainHooks::Instance());
        main = std::make_unique<frmMainCashier>();
        main->show();
        ApplyFirstMenuPass(main->Menu());
        ApplySecondMenuPass(main->Menu());
        ClearTrace();
        main->Item(QStringLiteral("mnuRefundtoDoctors"))->trigger();
        window = DoctorsRefundWindow();
        ASSERT_NE(window, nullptr);
        QApplication::setActiveWindow(main.get());
    }

    void TearDown() override
    {
        main.reset();
        MainHooks::Reset();
        SetReportPrintFunction(nullptr);
        WorkstationState::Instance().CurrentReport.reset();
        VouchersTest::TearDown();
    }

    // n days before today, "MM/dd/yyyy".
    static QString Day(int n) { return QDate::currentDate().addDays(-n).toString(QStringLiteral("MM/dd/yyyy")); }

    template <typename Control = QWidget>
    Control *Get(const char *name) const
    {
        return Find<Control>(*window, name);
    }
    void Click(const char *name) const { Get<QPushButton>(name)->click(); }
    void Trigger(const char *name) const { Get<QAction>(name)->trigger(); }
    RefundGrid *Refunds() const { return Get<RefundGrid>("flexDocRefundTrans"); }
    RefundGrid *Vouchers() const { return Get<RefundGrid>("flexProcessedTrans"); }

    // The texts of a row, columns joined with "|".
    static QString RowText(const RefundGrid *grid, int row)
    {
        QStringList cells;
        for (int col = 0; col < grid->Cols(); ++col)
            cells << grid->TextMatrix(row, col);
        return cells.join(QLatin1Char('|'));
    }
    static QStringList ColumnTexts(const RefundGrid *grid, int col)
    {
        QStringList texts;
        for (int row = 1; row < grid->Rows(); ++row)
            texts << grid->TextMatrix(row, col);
        return texts;
    }

    // Selects the rows from anchor to end as a user does with the mouse and Shift: the selection ends at end.
    static void Select(RefundGrid *grid, int anchor, int end)
    {
        grid->selectionModel()->setCurrentIndex(grid->model()->index(anchor, 1),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        grid->selectionModel()->setCurrentIndex(grid->model()->index(end, 1), QItemSelectionModel::NoUpdate);
        grid->selectionModel()->select(QItemSelection(grid->model()->index(qMin(anchor, end), 0),
                                                      grid->model()->index(qMax(anchor, end), grid->Cols() - 1)),
                                       QItemSelectionModel::ClearAndSelect);
    }

    // Loads the processed list (with released vouchers when asked) as the tab-1 Refresh does.
    void LoadVouchers(bool withReleased = false)
    {
        Get<QCheckBox>("ChkIncludeReleased")->setChecked(withReleased);
        Click("cmdRefresh2");
    }

    QStringList CurrentValues() const { return Values(Current().get()); }
    // The texts the current report prints.
    QStringList PrintedTexts() const
    {
        QStringList texts;
        if (Current()) {
            for (const reports::Page &page : Current()->Render().Pages)
                for (const reports::PageItem &item : page.Items)
                    if (item.Kind == reports::PageItem::ItemKind::Text)
                        texts << item.Text;
        }
        return texts;
    }
    QStringList ViewerCaptions() const
    {
        QStringList captions;
        for (QMdiSubWindow *sub : main->mdiArea()->subWindowList())
            if (!sub->findChild<frmDoctorsRefund *>())
                captions << sub->windowTitle();
        return captions;
    }

    std::unique_ptr<frmMainCashier> main;
    frmDoctorsRefund *window = nullptr;
    QList<Printed> PrintedReports;
};
