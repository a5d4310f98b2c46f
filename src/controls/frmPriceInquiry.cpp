/*
 * Looks up a department code and then an examination's name and rate, showing them without writing
 * anything. Each box's look-up runs in its validation handler, which fires when the focus leaves
 * the box. The department box searches the workstation's shared patient listing. The examination
 * box goes through a clsRevenue that is created on first use and kept for the dialog's life. After
 * an examination look-up the focus goes back to the examination box, unless the cashier has
 * clicked into the department box or its button.
 */
#include "controls/frmPriceInquiry.h"

#include "hospital/clsSivarro.h"
#include "lookups/clsRevenue.h"
#include "main/WorkstationState.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The listing the department box searches with SearchListing; a match is read back from the
// listing's Revenue().
const int kRevenueListing = 101;

// Builds a bold red label whose font is scaled from the default one; plain text keeps names from
// being read as rich text.
QLabel *RedLabel(const QString &name, double scale, Qt::Alignment alignment)
{
    auto *label = ui::Named(new QLabel, name);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: red;"));
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton *BrowseButton(const QString &name)
{
    auto *button = ui::Named(new QPushButton(QStringLiteral("...")), name);
    button->setAutoDefault(false);
    // Clicked, never reached by Tab: Tab and Enter go from the department box to the examination box.
    button->setFocusPolicy(Qt::ClickFocus);
    button->setFixedWidth(ui::Twips(400));
    return button;
}

} // namespace

frmPriceInquiry::frmPriceInquiry(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPriceInquiry"));
    setWindowTitle(QStringLiteral("Price Inquiry"));

    // Controls and layout: the department frame above the examination frame.
    txtTransCode = ui::Named(new QLineEdit, QStringLiteral("txtTransCode"));
    cmdTransactionCode = BrowseButton(QStringLiteral("cmdTransactionCode"));
    lblRevenue = ui::Named(new QLabel, QStringLiteral("lblRevenue"));
    lblRevenue->setTextFormat(Qt::PlainText);
    auto *department = new QGroupBox;
    auto *departmentGrid = new QGridLayout(department);
    auto *departmentCaption = new QLabel(QStringLiteral("DEPARTMENT"));
    departmentCaption->setBuddy(txtTransCode);
    departmentGrid->addWidget(departmentCaption, 0, 0);
    departmentGrid->addWidget(txtTransCode, 0, 1);
    departmentGrid->addWidget(cmdTransactionCode, 0, 2);
    departmentGrid->addWidget(lblRevenue, 1, 1, 1, 2);

    txtItemCode = ui::Named(new QLineEdit, QStringLiteral("txtItemCode"));
    cmdItemCode = BrowseButton(QStringLiteral("cmdItemCode"));
    lblItem = RedLabel(QStringLiteral("lblItem"), 1.4, Qt::AlignLeft);
    lblItem->setWordWrap(true);
    lblPrice = RedLabel(QStringLiteral("lblPrice"), 2.2, Qt::AlignRight);
    auto *exam = new QGroupBox;
    auto *examGrid = new QGridLayout(exam);
    auto *examCaption = new QLabel(QStringLiteral("EXAM NAME"));
    examCaption->setBuddy(txtItemCode);
    examGrid->addWidget(examCaption, 0, 0);
    examGrid->addWidget(txtItemCode, 0, 1);
    examGrid->addWidget(cmdItemCode, 0, 2);
    examGrid->addWidget(lblItem, 1, 0, 1, 3);
    examGrid->addWidget(lblPrice, 2, 0, 1, 3);
    exam->setMinimumWidth(ui::Twips(6000));

    // Hidden and disabled: the cashier closes the window with Esc or from its title bar.
    cmdClose = ui::Named(new QPushButton(QStringLiteral("&Close")), QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    cmdClose->setEnabled(false);
    cmdClose->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(department);
    layout->addWidget(exam);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The browse buttons take focus only by a click, so Tab goes straight from the department box
    // to the examination box.
    setTabOrder(txtTransCode, txtItemCode);

    // Events. Esc reaches the dialog, which closes.
    ui::OnValidate(txtTransCode, [this](bool &Cancel) { txtTransCode_Validate(Cancel); });
    ui::OnValidate(txtItemCode, [this](bool &Cancel) { txtItemCode_Validate(Cancel); });
    // Enter leaves the box as Tab would, so the box's validation runs.
    ui::EnterAsTab(txtTransCode);
    ui::EnterAsTab(txtItemCode);
    connect(cmdTransactionCode, &QPushButton::clicked, this, [this] { cmdTransactionCode_Click(); });
    connect(cmdItemCode, &QPushButton::clicked, this, [this] { cmdItemCode_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    txtTransCode->setFocus();
}

// Defined here, where clsRevenue is a complete type, because the unique_ptr member needs that to
// delete it.
frmPriceInquiry::~frmPriceInquiry() = default;

clsRevenue &frmPriceInquiry::Revenue()
{
    // The look-up object is created on the first examination look-up and reused after that.
    if (!m_revenue)
        m_revenue = std::make_unique<clsRevenue>();
    return *m_revenue;
}

void frmPriceInquiry::txtTransCode_Validate(bool &Cancel)
{
    // The shared_ptr copy keeps the listing alive during the search; with no listing, the typed
    // text stays as it is.
    const std::shared_ptr<clsSivarro> listing = WorkstationState::Instance().PatientLookup;
    if (!listing)
        return;
    bool found = false;
    // A failed or empty search leaves the box and the label as they were, and the focus moves on.
    if (!ui::Attempt([&] { found = listing->SearchListing(kRevenueListing, txtTransCode->text()); }))
        return;
    if (!found)
        return;
    // On a match the box gets the revenue ID and the label gets the department name.
    txtTransCode->setText(listing->Revenue().RevenueID);
    lblRevenue->setText(listing->Revenue().Revenue);
}

void frmPriceInquiry::txtItemCode_Validate(bool &Cancel)
{
    // Where the focus is going: a click on the department box or its button takes it from a found examination
    // (Tab and Enter bring it back here, ready for the next examination of the department).
    QWidget *going = QApplication::focusWidget();
    // A mouse button held during the focus change tells a click apart from Tab or Enter.
    const bool clicked = QGuiApplication::mouseButtons() != Qt::NoButton;
    QString criteria = txtItemCode->text();
    // The department box's text scopes the search; "A" asks for the room-class-A rate.
    if (Revenue().ValidateExams(txtTransCode->text(), criteria, QStringLiteral("A"))) {
        txtItemCode->setText(Revenue().Code());
        lblPrice->setText(text::FormatNumber(Revenue().Rate()));
        lblItem->setText(Revenue().Exam());
        // Only a click into the department box or its button lets the focus leave a found
        // examination.
        if (clicked && (going == txtTransCode || going == cmdTransactionCode))
            return;
    } else {
        ui::MsgBox(QStringLiteral("Invalid Code"), ui::vbOKOnly);
        // Cancel refuses the change of focus, and the invalid code stays in the box for
        // correction.
        Cancel = true;
    }
    txtItemCode->setFocus();
}

void frmPriceInquiry::cmdTransactionCode_Click()
{
    // The box is focused and then tabbed out of, so its look-up runs with the text already typed.
    txtTransCode->setFocus();
    ui::SendTab();
}

void frmPriceInquiry::cmdItemCode_Click()
{
    txtItemCode->setFocus();
    ui::SendTab();
}

void frmPriceInquiry::cmdClose_Click()
{
    // The button is hidden and disabled, so this runs only if it is enabled and clicked.
    close();
}
