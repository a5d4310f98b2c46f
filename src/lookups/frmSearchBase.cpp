/*
 * Builds the window the search dialogs share and runs one showing of it. Show resets the typed
 * flag and any held error, lets the dialog fill itself through Form_Load, then blocks in ShowModal
 * until Choose, Cancel or an error closes the window. Typing flows from KeyPress (or a dialog's
 * KeyDown) setting m_typed, to Change copying the box's text into Criteria and calling the
 * dialog's RefreshList. KeyDown, Change and Select run inside Guarded, which stores any exception
 * and closes the window, leaving Show to rethrow it once ShowModal has returned.
 */
#include "lookups/frmSearchBase.h"

#include "main/WorkstationState.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/ShowModal.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ValueEvents.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <utility>

namespace {

QLabel *TitleLabel(const QString &name, const QColor &color)
{
    // Form_Load replaces this text with SearchCaption at every showing.
    auto *label = new QLabel(QStringLiteral("Products"));
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(QFont(QStringLiteral("Tahoma"), 18, QFont::Bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

QLabel *Picture(const QString &name, QStyle::StandardPixmap pixmap, QStyle *style)
{
    auto *picture = new QLabel;
    picture->setObjectName(name);
    // The icon comes from the current style, drawn at 32 by 32 pixels.
    picture->setPixmap(style->standardIcon(pixmap).pixmap(32, 32));
    return picture;
}

} // namespace

frmSearchBase::frmSearchBase(const QString &name, QWidget *list, const QString &totalCaption, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(name);
    // Replaces the default dialog flags with a title bar and a close button only, at a fixed size.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    // Controls.
    imgTitle = Picture(QStringLiteral("imgTitle"), QStyle::SP_FileDialogContentsView, style());
    lblSTitle = TitleLabel(QStringLiteral("lblSTitle"), Qt::darkGray);
    lblTitle = TitleLabel(QStringLiteral("lblTitle"), Qt::darkBlue);
    lblHospital = new QLabel(QStringLiteral("#Hospital#"));
    lblHospital->setObjectName(QStringLiteral("lblHospital"));
    QFont hospitalFont(QStringLiteral("Arial"));
    hospitalFont.setPointSizeF(9.75);
    hospitalFont.setBold(true);
    hospitalFont.setItalic(true);
    lblHospital->setFont(hospitalFont);
    lblHospital->setStyleSheet(QStringLiteral("color: yellow; background-color: #00007f; padding: 2px;"));
    txtSearchStr = new QLineEdit;
    txtSearchStr->setObjectName(QStringLiteral("txtSearchStr"));
    txtSearchStr->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    QPalette searchPalette = txtSearchStr->palette();
    searchPalette.setColor(QPalette::Text, Qt::darkBlue);
    txtSearchStr->setPalette(searchPalette);
    cmdSelect = new QPushButton(QStringLiteral("&Select"));
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    // With auto-default off, Enter in the search box presses no button; each dialog's KeyDown
    // decides what Enter does.
    cmdSelect->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    ui::SetCausesValidation(cmdCancel, false);
    fraDispWinFrame = new QGroupBox(QStringLiteral("Records List"));
    fraDispWinFrame->setObjectName(QStringLiteral("fraDispWinFrame"));
    lblTotalCap = new QLabel(totalCaption);
    lblTotalCap->setObjectName(QStringLiteral("lblTotalCap"));
    lblTotal = new QLabel(QStringLiteral("0"));
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    chkAutoSearch = new QCheckBox(QStringLiteral("AutoSearch"));
    chkAutoSearch->setObjectName(QStringLiteral("chkAutoSearch"));
    chkAutoSearch->setChecked(true);
    imgHelpTip = Picture(QStringLiteral("imgHelpTip"), QStyle::SP_MessageBoxInformation, style());
    lblHelpTip = new QLabel(QStringLiteral("Help Tip"));
    lblHelpTip->setObjectName(QStringLiteral("lblHelpTip"));
    m_legendRow = new QWidget;

    // Layout.
    // clang-format off
    auto *titleBand = new QGridLayout;
    // The image spans both rows of the band, beside the titles and the hospital label.
    titleBand->addWidget(imgTitle, 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    titleBand->addWidget(lblSTitle, 0, 1);
    // Both title labels share row 0, column 1, so they overlap, with lblTitle added last.
    titleBand->addWidget(lblTitle, 0, 1);
    titleBand->addWidget(lblHospital, 1, 1, Qt::AlignCenter);
    titleBand->setColumnStretch(1, 1);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(txtSearchStr, 1);
    searchRow->addWidget(cmdSelect);
    searchRow->addWidget(cmdCancel);

    auto *totals = new QHBoxLayout;
    totals->addWidget(lblTotalCap);
    totals->addWidget(lblTotal);
    totals->addStretch(1);
    totals->addWidget(chkAutoSearch);
    auto *frame = new QVBoxLayout(fraDispWinFrame);
    // The dialog's list is reparented into the frame and takes all spare height; subclasses fetch
    // it back with findChild.
    frame->addWidget(list, 1);
    frame->addLayout(totals);

    auto *helpRow = new QHBoxLayout;
    helpRow->addWidget(imgHelpTip);
    helpRow->addWidget(lblHelpTip);
    // m_legendRow takes the rest of the help row; a dialog adds its own widgets to it.
    helpRow->addWidget(m_legendRow, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(titleBand);
    layout->addLayout(searchRow);
    layout->addWidget(fraDispWinFrame, 1);
    layout->addLayout(helpRow);
    // clang-format on

    // Events.
    ui::OnKeyDown(txtSearchStr,
                  [this](int &keyCode, int shift) { Guarded([&] { txtSearchStr_KeyDown(keyCode, shift); }); });
    // KeyPress only upper-cases and sets the typed flag, so unlike KeyDown, Change and Select it
    // runs outside Guarded.
    ui::OnKeyPress(txtSearchStr, [this](int &keyAscii) { txtSearchStr_KeyPress(keyAscii); });
    ui::OnChange(txtSearchStr, [this] { Guarded([this] { txtSearchStr_Change(); }); });
    // Selecting all on focus makes the next typed text replace the old search.
    ui::OnGotFocus(txtSearchStr, [this] { txtSearchStr->selectAll(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { Guarded([this] { cmdSelect_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmSearchBase::Show()
{
    // The dialog object is reused, so an error or typed flag left by the last showing is cleared
    // first.
    m_error = nullptr;
    m_typed = false;
    Form_Load();
    ui::ShowModal(this);
    // An error captured by Guarded while the dialog was open is rethrown here, after ShowModal has
    // returned; the exchange also empties m_error.
    if (m_error)
        std::rethrow_exception(std::exchange(m_error, nullptr));
}

void frmSearchBase::Form_Load()
{
    lblHospital->setText(WorkstationState::Instance().SiteSettings.HospitalName);
    setWindowTitle(SearchCaption);
    lblSTitle->setText(SearchCaption);
    lblTitle->setText(SearchCaption);
    // A window loaded afresh starts with an empty search box; writing it runs no list.
    txtSearchStr->clear();
}

void frmSearchBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows the program makes itself put the focus in the search box; a spontaneous show from
    // the window system, such as a restore, leaves the focus alone.
    if (!event->spontaneous())
        Form_Activate();
}

void frmSearchBase::Form_Activate()
{
    txtSearchStr->setFocus();
    txtSearchStr->selectAll();
}

void frmSearchBase::txtSearchStr_KeyPress(int &keyAscii)
{
    // Does nothing in a dialog whose search box only shows text, for a zero keyAscii, which
    // carries no character, and for Enter, which the dialog's KeyDown handles.
    if (!m_searchBoxLists || keyAscii == 0 || keyAscii == ui::vbKeyReturn)
        return;
    // The upper-cased code goes back through the reference, so the box receives the capital
    // letter.
    keyAscii = ui::UpperCaseKeyAscii(keyAscii);
    // Every character typed is a typed change, the keys that have no key code of their own included.
    m_typed = true;
}

void frmSearchBase::txtSearchStr_Change()
{
    // A change counts only when typed: text the program writes leaves m_typed false, and
    // m_requerying stops a change made during RefreshList from running the list again inside
    // itself.
    if (!m_searchBoxLists || !m_typed || m_requerying)
        return;
    // RefreshList reads Criteria, so it must hold the box's text before the call.
    Criteria = txtSearchStr->text();
    m_requerying = true;
    try {
        RefreshList();
    } catch (...) {
        // Both flags are reset on the error path too, then the exception goes on to Guarded, which
        // closes the dialog.
        m_requerying = false;
        m_typed = false;
        throw;
    }
    m_requerying = false;
    m_typed = false;
}

void frmSearchBase::cmdCancel_Click()
{
    // Cancel leaves ResultCode as it was; QDialog::reject is called directly because reject is
    // overridden to come here.
    m_valid = false;
    QDialog::reject();
}

void frmSearchBase::reject()
{
    cmdCancel_Click();
}

void frmSearchBase::Choose(const QString &resultCode)
{
    // ResultCode is written before accept, so the caller can read it once Show returns.
    m_resultCode = resultCode;
    m_valid = true;
    accept();
}

// Catches any exception, not only database errors, and the last one caught is what Show rethrows;
// it closes through QDialog::reject, bypassing Cancel's handler, and sets Valid false itself.
void frmSearchBase::Guarded(const std::function<void()> &work)
{
    try {
        work();
    } catch (...) {
        m_error = std::current_exception();
        m_valid = false;
        QDialog::reject();
    }
}
