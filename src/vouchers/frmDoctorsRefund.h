#pragma once

#include "vouchers/clsDoctorRefund.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QCheckBox;
class QColor;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class RefundGrid;

// "Doctors Refund Transactions": where the cashier prepares the refunds of doctors' professional fees. Tab
// "Refund Preparations" lists the refund transactions of a period (of one doctor and one patient when chosen);
// the cashier tags them and Save numbers them as refund vouchers. Tab "Processed Refunds" lists the numbered
// vouchers of a period with their amounts; from there the cashier views a voucher's details, releases, recalls
// and re-dates ranges of vouchers, prints voucher forms and summaries, and makes the bank copy. A child window
// of the main window; every query runs on the workstation's shared connection, and a database or report error
// is shown in a message while the window stays open.
class frmDoctorsRefund : public QWidget
{
    Q_OBJECT

public:
    explicit frmDoctorsRefund(QWidget *parent = nullptr);
    ~frmDoctorsRefund() override;

    // The voucher number proposed to the range dialog, and the one proposed to the voucher-printing dialog.
    QString StartNumber() const { return m_startNumber; }
    QString EndNumber() const { return m_endNumber; }
    // The process date of the last Save, "mm/dd/yyyy".
    QString ProcessDate() const { return m_processDate; }

    // The colour of a state as the text of its colour value (see the .cpp); empty for an unknown state.
    static QString GetStateColor(int state);
    // That colour as the window paints it.
    QColor StateColor(int state) const;

    bool RefundListEmpty() const { return m_refundListEmpty; }
    bool VoucherListEmpty() const { return m_voucherListEmpty; }

private:
    void Form_Load();
    void InitRefundGrids();
    void WriteRefundGridRow(int list, int row, const QStringList &values);
    void LoadRefundTransactions();
    void LoadProcessedVouchers();
    void PaintProcessedRow(int row);
    bool ValidateStartDate();
    bool ValidateEndDate();
    bool ValidateStartDate2();
    bool ValidateEndDate2();
    void ShowRefundDetails();
    void EnableTagButtons();
    void EnableVoucherButtons();

    // Look-ups of the filters.
    void DoctorBox_Validate(QLineEdit *box, QLabel *name, bool tab1, bool &cancel);
    void DoctorButton_Click(QLineEdit *box, QLabel *name, bool tab1);
    void txtPatientID_Validate(bool &cancel);
    void cmdPatient_Click();
    bool ChoosePatient(int kind);
    void cmdRetrieve_Click();
    void cmdRefresh2_Click();
    void ChkIncludeReleased_Click();
    void flexDocRefundTrans_MouseDown(Qt::MouseButton button, const QPoint &globalPos);
    void flexProcessedTrans_MouseDown(Qt::MouseButton button, const QPoint &globalPos);
    void flexProcessedTrans_SelChange();
    void Unload();

    // Tagging and numbering.
    void SetTagMark(int row, int col, int tagged);
    void TagAllRows(const QString &mark);
    bool ColumnHasValue(int col) const;
    void TagSelectionEnd(bool tag);
    void EnableSave();
    void cmdTag_Click();
    void cmdUntag_Click();
    void flexDocRefundTrans_DblClick();
    void cmdSave_Click();
    void menuUpadateNextVoucherNumber_Click();

    // Release, recall and re-dating.
    QString SelectedVoucherNo() const;
    void OpenRangeDialog(const QString &caption, const QString &okCaption);
    void menuRecallVoucherNumber_Click();

    // Printing and the bank copy.
    void PrintRefundVouchers(bool all);
    void PrintRefundVoucherRange();
    void PrintRefundSummary(const QString &templateName, const QString &kind);
    void cmBankCopy_Click();

    bool m_refundListEmpty = true;
    bool m_voucherListEmpty = true;
    clsDoctorRefund m_amounts;
    QString m_startNumber;
    QString m_endNumber;
    QString m_processDate;

    QMenuBar *m_menuBar = nullptr;
    QTabWidget *SSTabRefunds = nullptr;
    QGroupBox *FrameFilter = nullptr;
    QRadioButton *OptionPatient[2] = {nullptr, nullptr};
    QLineEdit *txtPatientID = nullptr;
    QPushButton *cmdPatient = nullptr;
    QLabel *lblPatientName = nullptr;
    QLineEdit *txtDoctorID = nullptr;
    QPushButton *cmdDoctor = nullptr;
    QLabel *lblDoctorName = nullptr;
    QDateEdit *DTPickerStart = nullptr;
    QDateEdit *DTPickerEnd = nullptr;
    RefundGrid *flexDocRefundTrans = nullptr;
    QStatusBar *statusRefund = nullptr;
    QPushButton *cmdRetrieve = nullptr;
    QPushButton *cmdTag = nullptr;
    QPushButton *cmdUntag = nullptr;
    QPushButton *cmdTagAll = nullptr;
    QPushButton *cmdUntagAll = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdHelp = nullptr;
    QPushButton *cmdClose = nullptr;

    QGroupBox *Frame3 = nullptr;
    QLineEdit *TxtDoctorID2 = nullptr;
    QPushButton *cmdDoctor2 = nullptr;
    QLabel *lblDoctorName2 = nullptr;
    QDateEdit *DTPickerStart2 = nullptr;
    QDateEdit *DTPickerEnd2 = nullptr;
    RefundGrid *flexProcessedTrans = nullptr;
    QCheckBox *ChkIncludeReleased = nullptr;
    QLabel *lblRelVoucher = nullptr;
    QFrame *ShapeRelVoucher = nullptr;
    QFrame *PictureDetails = nullptr;
    QLabel *labelDoctorName = nullptr;
    QLabel *labelVoucherNo = nullptr;
    QLabel *labelProfFee = nullptr;
    QLabel *labelPHIC = nullptr;
    QLabel *labelHospShare = nullptr;
    QLabel *labelGrossRefund = nullptr;
    QLabel *labelVat = nullptr;
    QLabel *labelNetVat = nullptr;
    QLabel *labelWtax = nullptr;
    QLabel *labelNetTax = nullptr;
    QLabel *labelCapitalStock = nullptr;
    QLabel *labelNetAmount = nullptr;
    QPushButton *cmdFrmDetailOk = nullptr;
    QPushButton *cmdRefresh2 = nullptr;
    QPushButton *cmdDetails = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdPrintAll = nullptr;
    QPushButton *cmdRecall = nullptr;
    QPushButton *cmdRelease = nullptr;
    QPushButton *cmdChangeDate = nullptr;
    QPushButton *cmBankCopy = nullptr;
    QPushButton *Command8 = nullptr;
    QPushButton *cmdExit = nullptr;

    QMenu *popMenu = nullptr;
    QMenu *popMenu2 = nullptr;
};
