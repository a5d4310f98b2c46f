#pragma once

#include "entry/window/clsReceiptEntry.h"
#include "printing/ReceiptEntrySource.h"

#include <QList>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class XPButton;
namespace ui {
class Grid;
}

// The receipt-entry window that the four windows share: every control of the documented layout under its own
// name (its objectName too), the engine that holds the receipt being entered, and the events Load, Activate
// and Unload. The four windows (frmDataEntry, frmDataEntryNew, frmManualOREntry, frmTemporaryReceipt) derive
// from it and give their variant; a control that a window lacks is null in it and absent from its layout.
//
// Construction order: the controls, their layout, the window's own event wiring, every folder's installer
// (EntryHooks), then Load and Activate (the derived window's constructor calls Initialize last). Activate runs
// again each time the window becomes the active child window of the main window. Closing the window unloads
// it: its connection is closed, and the next opening makes a new window that loads afresh.
//
// Controls are public so that the slices of the later folders work on them; a window holds no SQL: the engine
// or the folders' classes hold the queries.
class frmReceiptEntry : public QWidget, public ReceiptEntrySource
{
    Q_OBJECT

public:
    ~frmReceiptEntry() override;

    EntryWindowKind Kind() const { return m_engine->Kind(); }
    clsReceiptEntry &Engine() { return *m_engine; }
    const clsReceiptEntry &Engine() const { return *m_engine; }
    // The window's slices (the engine's).
    EntrySlices &Slices() { return m_engine->Slices; }

    // ---- Events ------------------------------------------------------------------------------------------
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    // Closing the window by its title bar while it holds typed, unsaved lines asks first (ConfirmClose); No keeps
    // it open. Code that unloads the window asks through UnloadEntryWindows, before it closes the window.
    void Form_QueryUnload(bool &cancel, int unloadMode);
    // Whether the window may close and its receipt go: true at once when nothing is typed (no line in the grids
    // nor in the line boxes); otherwise the cashier is asked, and No (the default) gives false.
    bool ConfirmClose();
    // False once the window is unloaded.
    bool IsLoaded() const { return !m_unloaded; }
    // The main window tells the window whether its frame is the active child window: Activate runs each time
    // it becomes active (not again for the activation that follows its Load).
    void SubWindowActivated(bool active);

    // ---- The window's public members ---------------------------------------------------------------------
    // Lays out both entry grids; the standard and sequence-mode windows then show tab 1 "Detail", the others
    // tab 0 "Charge Slips".
    void InitSlipsGrid();
    void InitTable();
    // txtTotalPayment = cash + card + cheque amounts, in the regional number format (a forward call).
    void ComputeNetAmount();
    // Clearing the window (the caller of ClearScreen raises SkipPaymentCodeClick around it).
    void ClearLineEntry();
    void ClearLineFields();
    void ClearScreen();
    // The line commands and the save command, as a click runs them; the cash tendered's check.
    void cmdNext_Click();
    void cmdEdit_Click();
    void cmdSave_Click();
    void txtCashTendered_Validate(bool &cancel);
    // The card list: a list that cannot be read keeps only its empty first entry, chosen, and the failure is shown.
    void LoadCards();
    void LoadBanks();

    // ---- Forward calls to the folders' slices ------------------------------------------------------------
    QString GetNextFreeORNumber();
    // Puts the next free number of the window's series into txtRefNum. A search that fails is shown, the box keeps
    // its text and the caller goes on (a receipt saved or a screen cleared stays so): false then.
    bool ProposeNextFreeORNumber();
    void txtTransCode_Change();
    // The back colour GetFocusColor gives for the flag (the system colour of window backgrounds as the
    // application palette's base); an invalid colour when it gives none or another system colour.
    QColor FocusColor(qint16 flag);

    // The status bar's panel (1 or 2).
    QString StatusPanel(int panel) const;
    void SetStatusPanel(int panel, const QString &text);

    // ReceiptEntrySource (the receipt printer reads the two OR windows).
    QString PaymentCode() const override;
    const ui::GridModel &LineGrid() const override;

    // ---- Controls ----------------------------------------------------------------------------------------
    // Header and line entry (Frame2).
    QGroupBox *Frame2 = nullptr;
    QLineEdit *txtRefNum = nullptr;
    QComboBox *cboPaymentCode = nullptr;
    QLineEdit *txtPatientName = nullptr;
    QLabel *lblAdmission = nullptr;
    QLineEdit *txtIDNum = nullptr;
    QLabel *lblAccountNum = nullptr; // the manual-OR window's label has no name: null there
    QLineEdit *txtAccountNum = nullptr;
    QLineEdit *txtAccountName = nullptr;
    QLineEdit *txtCreditLimit = nullptr;
    QLineEdit *txtTotalHospbill = nullptr;
    QLineEdit *txtCollector = nullptr;
    QLineEdit *txtCollectionDate = nullptr;
    QLineEdit *txtShift = nullptr;
    QLabel *lblBatch = nullptr;
    QRadioButton *optBatch1 = nullptr;
    QRadioButton *optBatch2 = nullptr;
    QLabel *lblChargeSlip = nullptr;
    QLineEdit *txtChargeSlip = nullptr;
    QPushButton *cmdChargeSlip = nullptr;
    QLineEdit *txtTransCode = nullptr;
    QPushButton *cmdTransactionCode = nullptr;
    QLabel *lblAccountCode = nullptr;
    QLineEdit *txtAccountCode = nullptr;
    QPushButton *cmdAccountCode = nullptr;
    QLineEdit *txtParticulars = nullptr;
    QLineEdit *txtItemCode = nullptr;
    QPushButton *cmdItemCode = nullptr;
    QLineEdit *txtQty = nullptr; // null in the manual-OR and temporary-receipt windows
    QLineEdit *txtGrossAmount = nullptr;
    QLineEdit *txtTotalDiscount = nullptr;
    QLineEdit *txtNetAmount = nullptr;
    QLabel *lblWTVAT = nullptr;       // standard window only
    QLineEdit *txtWTax = nullptr;     // null in the temporary-receipt window
    QLineEdit *txtVatEntry = nullptr; // standard window only
    QGroupBox *fraDiscounts = nullptr;
    QComboBox *cboClass = nullptr;
    QLineEdit *txtPercent = nullptr;
    QRadioButton *optNone = nullptr;
    QRadioButton *optGeneral = nullptr;
    QRadioButton *optSenior = nullptr;
    QRadioButton *optQFS = nullptr;
    QCheckBox *chkIncludePF = nullptr; // standard window only
    QGroupBox *fraNV = nullptr;        // OR windows only
    QRadioButton *optVat = nullptr;
    QRadioButton *optNonVat = nullptr;
    QRadioButton *optVarmina = nullptr;
    QLabel *lblvattrain = nullptr; // standard window only
    QGroupBox *frmNewOR = nullptr; // sequence-mode window only

    // Tabbed grids (SSTab1): tab 0 "Charge Slips", tab 1 "Detail".
    QTabWidget *SSTab1 = nullptr;
    ui::Grid *grdSlips = nullptr;
    QLineEdit *txtTotalAmount = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdRemove = nullptr;
    ui::Grid *grdPentry = nullptr;
    QPushButton *cmdRemoveDetail = nullptr;
    QGroupBox *frmPerItemDiscount = nullptr; // OR windows only
    QLineEdit *txtPerItemDiscount = nullptr;

    // Mode of payment (Frame1).
    QGroupBox *Frame1 = nullptr;
    QGroupBox *fraCash = nullptr;
    QLineEdit *txtCashAmount = nullptr;
    QLineEdit *txtCashTendered = nullptr;
    QLineEdit *txtChange = nullptr;
    QLabel *lblBank = nullptr;    // "Deposit to"; OR windows only
    QComboBox *cboBank = nullptr; // OR windows only
    QGroupBox *FraCheck = nullptr;
    QLineEdit *txtCheckAmount = nullptr;
    QLineEdit *txtCheckNum = nullptr;
    QDateEdit *dtpCheckDate = nullptr;
    QLineEdit *txtDraweeBank = nullptr;
    QGroupBox *FraCreditCard = nullptr;
    QComboBox *cboCard = nullptr;
    QLineEdit *txtCardAmount = nullptr;
    QDateEdit *dtpCardDate = nullptr;
    QLineEdit *txtApproval = nullptr;

    // Applied temporary receipts (Frame3); null in the temporary-receipt window.
    QGroupBox *Frame3 = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    ui::Grid *grdTR = nullptr;
    QLineEdit *txtTRAmount = nullptr;

    // Shortcut keys (Frame4), a legend only (the buttons have no Click handling); OR windows only.
    QGroupBox *Frame4 = nullptr;
    XPButton *XPButton1 = nullptr; // "F2"
    XPButton *XPButton2 = nullptr; // "F3"
    XPButton *XPButton3 = nullptr; // "F12"
    XPButton *XPButton4 = nullptr; // "F9"
    QList<XPButton *> XPButton5;   // (0) "F5", (1) "F4", (2) "F6"
    XPButton *XPButton6 = nullptr; // "F1"
    QLabel *Label22 = nullptr;     // "Switch OR Sequence", beside XPButton4

    // Bottom.
    QLineEdit *txtTotalPayment = nullptr;
    QLabel *lblPrincipalOR = nullptr;
    QLineEdit *txtPrincipalOR = nullptr;
    QLabel *lblRemitDate = nullptr;
    QLineEdit *txtRemitDate = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdReset = nullptr;
    QStatusBar *sbarMessage = nullptr;

protected:
    frmReceiptEntry(EntryWindowKind kind, const QString &name, const QString &caption, QWidget *parent);
    // The derived window's constructor calls this last: installers, then Load and Activate.
    void Initialize();
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateControls();
    void LayOut();
    void ConnectEvents();
    void optBatch1_Click();
    void optBatch2_Click();
    // The card list with its empty first entry alone, chosen.
    void EmptyCardList();
    // A key-legend button: its caption and name.
    XPButton *KeyCap(const QString &caption, const QString &name);

    std::unique_ptr<clsReceiptEntry> m_engine;
    QList<QLabel *> m_statusPanels;
    bool m_unloaded = false;
    bool m_active = false;
};
