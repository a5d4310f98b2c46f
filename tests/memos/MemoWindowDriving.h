#pragma once

#include "controls/ctlGrid.h"
#include "memos/frmCreditMemo.h"
#include "memos/modCreditMemo.h"
#include "memos/modCreditMemoGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "printing/frmReportViewervbModal.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

// The credit-memo window driven as the cashier drives it: the number typed, lines picked through the ITEMID
// browse, the cashier and shift filled, Process All answered; a returned line put in a grid as a pick and a typed
// quantity leave it, and the posting of a grid's rows.
struct MemoWindowDriving
{
    template <typename T>
    static T *Child(QWidget &window, const char *name)
    {
        return window.findChild<T *>(QString::fromLatin1(name));
    }
    static ctlGrid &Grid(QWidget &window) { return *window.findChild<ctlGrid *>(); }

    // A number typed and the box left, accepted.
    static void Number(frmCreditMemo &window, const char *mode, const char *number)
    {
        Child<QRadioButton>(window, mode)->click();
        Child<QLineEdit>(window, "txtORNumber")->setText(QString::fromLatin1(number));
        bool cancel = false;
        window.txtORNumber_Validate(cancel);
        ASSERT_FALSE(cancel);
    }

    // The picker's line `line` (from 1), or Close when 0, into the grid's current row through the ITEMID browse.
    static void Pick(frmCreditMemo &window, int line)
    {
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmPostedOR"), [line](QDialog &picker) {
            if (line == 0) {
                Child<QPushButton>(picker, "cmdCancel")->click();
                return;
            }
            Child<ui::Grid>(picker, "flexORDetails")->SetRow(line);
            Child<QPushButton>(picker, "cmdSelect")->click();
        });
        Grid(window).SetCol(creditgrid::colItemID);
        window.grdCreditMemo_Browse();
    }

    // Process All answered Yes; gives the template the viewer showed.
    static QString ProcessAll(frmCreditMemo &window)
    {
        QString shown;
        ui::MessageScript script;
        script.Expect(QStringLiteral("Are you sure you want to process the Credit Memo Advise?")).Answer(ui::vbYes);
        script.Expect(QStringLiteral("Credit Memo Advise has been processed."));
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmReportViewervbModal"), [&shown](QDialog &viewer) {
            shown = QFileInfo(static_cast<frmReportViewervbModal &>(viewer).ShownReport()->FilePath()).fileName();
            viewer.close();
        });
        window.cmdCancel_Click(0);
        return shown;
    }

    // The memo window's cashier and shift, as the cashier fills them before processing.
    static void ReadyToProcess(frmCreditMemo &window)
    {
        window.findChild<QLineEdit *>(QStringLiteral("txtCollectorID"))->setText(QStringLiteral("CASHIER1"));
        window.findChild<QLineEdit *>(QStringLiteral("txtCollectorName"))->setText(QStringLiteral("REYES, CARLA"));
        window.findChild<QComboBox *>(QStringLiteral("cmbShift"))->setCurrentIndex(1);
    }

    // A posting of the grid's rows by the cashier CASHIER1 on shift 2; the deposit window's target in-patient 1002.
    static CreditMemoPosting Posting(MemoVariant variant, const ui::GridModel &grid)
    {
        CreditMemoPosting posting;
        posting.Variant = variant;
        posting.Lines = &grid;
        posting.Collector = QStringLiteral(" CASHIER1 ");
        posting.ShiftCode = QStringLiteral("2");
        posting.ReceivedFrom = QStringLiteral("SANTOS, MARIA");
        posting.PatientName = QStringLiteral("DELA CRUZ, JUAN REYES");
        posting.PatientIDNum = QStringLiteral(" 1002 ");
        return posting;
    }

    // The credit-memo grid holding `quantity` of the receipt's line of the item, as a pick and a typed quantity
    // leave it.
    static void ReturnedLine(db::Connection &connection, ui::GridModel &grid, const QString &receipt,
                             const QString &item, const QString &quantity, const QString &transID = QString())
    {
        using namespace creditgrid;
        grid.SetCols(ColumnCount);
        grid.SetRows(2);
        db::Recordset line = connection.OpenRecordset(QStringLiteral("Billing..spCash_ORDetailCredit '") + receipt +
                                                      QStringLiteral("', '") + item + QStringLiteral("'"));
        // The posted item picked, by its key (the cash ID number), when one is named; else the item's first.
        while (!transID.isEmpty() && !line.EOF_() && line.Text(QStringLiteral("CashIDNum")) != transID)
            line.MoveNext();
        if (!line.EOF_())
            FillRowFromAdvise(grid, 1, line);
        line.Close();
        grid.SetTextMatrix(1, colQtyRet, quantity);
        ProrateRow(grid, 1);
        grid.SetCurrentCell(1, colItemID);
    }
};
