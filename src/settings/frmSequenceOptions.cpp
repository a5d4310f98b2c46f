/*
 * Provides a top-level window for editing the hospital-wide OR sequence: the in-patient and
 * out-patient counters and their suffixes. Building the window reads the row through
 * clsORSequence::Load and remembers both counters as read. Proceed checks that both counters are
 * numeric and asks for confirmation. It then passes the entries and the remembered counters to
 * clsORSequence::Update and reports what the table holds afterwards. RegisterSequenceOptionsWindow
 * ties the window to the mnuSeqNum command so that one window is reused.
 */
#include "settings/frmSequenceOptions.h"

#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "platform/text/Conversions.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowKit.h"
#include "settings/clsORSequence.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// This text is shown when Update finds no sequence row to change.
QString NoRowMessage()
{
    return QStringLiteral("OR. Series has not been updated: the OR sequence is not set. Please contact IT Department.");
}

} // namespace

frmSequenceOptions::frmSequenceOptions(db::ConnectionPtr connection, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
    , m_connection(connection ? std::move(connection) : WorkstationState::Instance().DBConnection)
{
    setObjectName(QStringLiteral("frmSequenceOptions"));
    setWindowTitle(QStringLiteral("Cashier's Environment Setting"));
    // Cancel's close() therefore deletes the window, which is what clears the QPointer held by the
    // command.
    setAttribute(Qt::WA_DeleteOnClose);

    // Controls and layout.
    // clang-format off
    auto *fields = new QFormLayout;
    mskORNumber =
        ui::AddRow(fields, QStringLiteral("&In-Patient OR (IP)"), new QLineEdit, QStringLiteral("mskORNumber"));
    mskSuffix = ui::AddRow(fields, QStringLiteral("&Suffix"), new QLineEdit, QStringLiteral("mskSuffix"));
    mskORNumberV =
        ui::AddRow(fields, QStringLiteral("&Out-Patient OR (OP)"), new QLineEdit, QStringLiteral("mskORNumberV"));
    mskSuffixV = ui::AddRow(fields, QStringLiteral("S&uffix"), new QLineEdit, QStringLiteral("mskSuffixV"));
    // Each suffix box takes at most 10 characters.
    mskSuffix->setMaxLength(10);
    mskSuffixV->setMaxLength(10);

    cmdOR[1] = ui::Named(new QPushButton(QStringLiteral("Proceed")), QStringLiteral("cmdOR(1)"));
    cmdOR[0] = ui::Named(new QPushButton(QStringLiteral("Cancel")), QStringLiteral("cmdOR(0)"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ui::ShadowedTitle(QStringLiteral("OR Sequence Number"), this));
    layout->addLayout(fields);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdOR[1], cmdOR[0]}));
    // clang-format on

    // Events.
    ui::UseUpperCase(mskSuffix);
    connect(cmdOR[1], &QPushButton::clicked, this, [this] { cmdOR_Click(1); });
    connect(cmdOR[0], &QPushButton::clicked, this, [this] { cmdOR_Click(0); });

    // The load runs before the first showing, so the boxes are filled before the window appears.
    Form_Load();

    ui::CenterOnScreen(this);
}

void frmSequenceOptions::Form_Load()
{
    std::optional<clsORSequence::Values> row;
    if (m_connection) {
        // Counters and suffixes that could not be read are not written back as blanks: Proceed stays off
        // until the window is opened again.
        if (!ui::Attempt([&] { row = clsORSequence::Load(m_connection); }))
            cmdOR[1]->setEnabled(false);
    }
    // No row, whether from a missing connection or an empty result, shows counters of "0" and
    // blank suffixes.
    if (row) {
        mskORNumber->setText(row->RefNum);
        mskORNumberV->setText(row->OPRefNum);
        mskSuffix->setText(row->Suffix);
        mskSuffixV->setText(row->OPSuffix);
    } else {
        mskORNumber->setText(QStringLiteral("0"));
        mskORNumberV->setText(QStringLiteral("0"));
        mskSuffix->clear();
        mskSuffixV->clear();
    }
    // Update receives the counters as the cashier saw them: a row read as "120" is remembered as
    // 120, and the defaults as 0.
    m_loadedRefNum = text::ToNumber(mskORNumber->text());
    m_loadedOPRefNum = text::ToNumber(mskORNumberV->text());
}

void frmSequenceOptions::cmdOR_Click(int Index)
{
    if (Index == 1)
        Proceed();
    else
        close();
}

void frmSequenceOptions::Proceed()
{
    // Only the counters are checked, after trimming; the suffixes may be anything up to their
    // length.
    if (!text::IsNumeric(text::Trim(mskORNumber->text())) || !text::IsNumeric(text::Trim(mskORNumberV->text()))) {
        ui::MsgBox(QStringLiteral("Invalid OR. Series! Please enter valid sequence."), ui::vbOKOnly);
        return;
    }
    // The second button, No, is the default, so a stray Return does not write the sequence.
    if (ui::MsgBox(QStringLiteral("Do you want to proceed?"), ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2) !=
        ui::vbYes)
        return;

    clsORSequence::UpdateResult result;
    if (!ui::Attempt([&] {
            // A missing connection is raised as a database error inside Attempt, so it is handled
            // like any failed write.
            if (!m_connection)
                throw db::DbError(0, QStringLiteral("Norvane"), QStringLiteral("There is no database connection."));
            result = clsORSequence::Update(
                m_connection, {mskORNumber->text(), mskSuffix->text(), mskORNumberV->text(), mskSuffixV->text()},
                m_loadedRefNum, m_loadedOPRefNum);
        }))
        return;

    // Report what the table holds now, not what was asked of it.
    if (!result.RowFound) {
        ui::MsgBox(NoRowMessage(), ui::vbOKOnly);
        return;
    }
    // The remembered counters move to what is on file, so a second Proceed compares against the
    // table's present values.
    m_loadedRefNum = text::ToNumber(text::Trim(result.OnFile.RefNum));
    m_loadedOPRefNum = text::ToNumber(text::Trim(result.OnFile.OPRefNum));
    // When neither counter was kept, both entries were written as typed.
    if (!result.RefNumKept && !result.OPRefNumKept) {
        ui::MsgBox(QStringLiteral("OR. Series has beed updated."), ui::vbOKOnly);
        return;
    }
    // A kept counter was higher on file than the entry and was not lowered. For example, if 90 was
    // typed but receipts had raised the counter to 103, the box now shows 103.
    if (result.RefNumKept)
        mskORNumber->setText(result.OnFile.RefNum);
    if (result.OPRefNumKept)
        mskORNumberV->setText(result.OnFile.OPRefNum);
    ui::MsgBox(QStringLiteral("OR. Series has beed updated, but receipts issued meanwhile have raised the sequence, "
                              "which was not lowered: In-Patient OR (IP) ") +
                   result.OnFile.RefNum + QStringLiteral(", Out-Patient OR (OP) ") + result.OnFile.OPRefNum +
                   QStringLiteral("."),
               ui::vbExclamation);
}

void RegisterSequenceOptionsWindow(MainHooks &hooks)
{
    // The one window of the command: the main window owns it, and a second click brings it to the front
    // instead of opening another copy of the counters.
    hooks.RegisterCommand(QStringLiteral("mnuSeqNum"),
                          [open = std::make_shared<QPointer<frmSequenceOptions>>()](frmMainCashier &main) {
                              // A window closed by Cancel is hidden until its deletion: a new one replaces it.
                              if (!*open || !(*open)->isVisible())
                                  *open = new frmSequenceOptions({}, &main);
                              // Whether reused or new, the window is brought back and to the
                              // front.
                              frmSequenceOptions *window = *open;
                              // A minimized window is restored; show() alone would leave it
                              // minimized.
                              if (window->isMinimized())
                                  window->showNormal();
                              else
                                  window->show();
                              // Raising and activating the window puts it in front of the main
                              // window when it was already open.
                              window->raise();
                              window->activateWindow();
                          });
}
