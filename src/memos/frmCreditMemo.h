#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class ctlGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class frmMainCashier;
enum class MemoVariant;

// The Credit Memo window: the cashier on duty and the shift, an OR number (the cashier then picks the returned
// lines in the grid) or a pharmacy credit advise number (its lines load at once), the returned quantities, and
// "&Process All" (PostCreditMemoAdvise) or "Process Individually" (PostCreditMemoItem), which post the memo, show it
// and close the window. frmCreditMemoDeposit is this window with the differences of the deposit variant: no cashier or
// shift, a target in-patient whose bill takes the credited amount as a deposit. The reads and the posting are
// modCreditMemo's; the grid's rules are modCreditMemoGrid's.
class frmCreditMemo : public QDialog
{
    Q_OBJECT

public:
    explicit frmCreditMemo(QWidget *parent = nullptr);

    // Write-only properties set by the opener.
    void SetCancelMode(bool on) { m_cancelMode = on; }
    void SetCaller(const QString &caller) { m_caller = caller; }
    // The opening as the main window prepares it: caption, "&Process All" visible, header frame, number box.
    void PrepareForOpening(const QString &caption);

    // Selects the cashier's current shift in the shift list.
    void GetShift();
    void Clear_Grid();
    const QStringList &ShiftNumbers() const { return m_shiftNumbers; }

    // The event procedures, public for the tests.
    void txtORNumber_Validate(bool &cancel);
    void txtIDNum_Validate(bool &cancel);
    void cmdSearch_Click();
    void optOR_Click();
    void optCreditAdvise_Click();
    void grdCreditMemo_Browse();
    void grdCreditMemo_AfterValidate();
    void cmdCancel_Click(int Index);
    void cmdProcessInv_Click();
    void cmdClear_Click();
    void cmdClose_Click();

protected:
    enum class Kind { Memo, Deposit };
    frmCreditMemo(Kind kind, QWidget *parent);
    void showEvent(QShowEvent *event) override;

private:
    void Build();
    void Form_Load();
    void Form_Activate();
    void LoadShifts();
    bool CheckNumber(const QString &number);
    bool SelectInpatient();
    bool CheckBeforePosting(bool all);
    void Post(MemoVariant variant);
    void SetFocusColour(QLineEdit *box, bool focused);
    void RememberRowItems();
    bool Deposit() const { return m_kind == Kind::Deposit; }

    Kind m_kind = Kind::Memo;
    bool m_cancelMode = false;
    QString m_caller;
    QStringList m_shiftNumbers;
    // By row, the item whose line the row holds, as it was picked or loaded (empty for a row without a line): an
    // item typed over it is put back, so that the row is credited as the line it holds.
    QStringList m_rowItems;

    QGroupBox *Frame1 = nullptr;
    QGroupBox *FrameCashier = nullptr; // Frame2 of the memo window
    QGroupBox *FrameModes = nullptr;   // Frame3 of the memo window, Frame4 of the deposit window
    QGroupBox *FrameDetails = nullptr; // Frame4 of the memo window, Frame2 of the deposit window
    QGroupBox *FramePatient = nullptr; // Frame3 of the deposit window
    QLineEdit *txtCollectorID = nullptr;
    QPushButton *cmdSearch = nullptr;
    QLineEdit *txtCollectorName = nullptr;
    QComboBox *cmbShift = nullptr;
    QRadioButton *optOR = nullptr;
    QRadioButton *optCreditAdvise = nullptr;
    QLabel *lblNumber = nullptr; // lblLabel(1)
    QLineEdit *txtORNumber = nullptr;
    QLineEdit *txtReceivedFrom = nullptr;
    QLineEdit *txtIDNum = nullptr;
    QLineEdit *txtPatientName = nullptr;
    QCheckBox *chkPrint = nullptr;
    ctlGrid *grdCreditMemo = nullptr; // grdDetails in the deposit window
    QPushButton *cmdProcessInv = nullptr;
    QPushButton *cmdCancel0 = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdClose = nullptr;
};

// The Credit Memo window applied as a deposit on another in-patient's bill.
class frmCreditMemoDeposit : public frmCreditMemo
{
    Q_OBJECT

public:
    explicit frmCreditMemoDeposit(QWidget *parent = nullptr);
};

// The main window's commands: each window prepared and shown modally.
void ShowCreditMemo(frmMainCashier &main);
void ShowCreditMemoDeposit(frmMainCashier &main);
