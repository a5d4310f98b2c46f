#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// "Enter Batch Number": asks for the DV number of an upload (the batch key typed whole) and shows either the
// doctors' report uploaded under it (ReportVoucherType 1) or the refund vouchers posted under it (any other
// type), then offers the report's text file. A modeless dialog that closes after View Report and on Cancel; its
// batch box is empty at every opening, and the type keeps the last value a caller set (0 until then).
class frmDVNumber : public QWidget
{
    Q_OBJECT

public:
    explicit frmDVNumber(QWidget *parent = nullptr);

    static qint16 ReportVoucherType();
    static void SetReportVoucherType(qint16 type);

private:
    void Form_Load();
    void cmdView_Click();
    void cmdCancel_Click();

    QLineEdit *txtBatch = nullptr;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdCancel = nullptr;
};
