/*
 * Builds the customer display, a blue top-level window with a white panel of three
 * caption-and-amount pairs, and keeps it as a single instance behind a guarded static pointer. The
 * constructor lays out the panel, sizes the window around it and runs Form_Load, which restores
 * the stored placement and then centres the panel. Every later resize re-centres the panel through
 * resizeEvent. Callers reach the window only through TenderScreen(), which creates it hidden on
 * first use or after a close has deleted it, and the amount setters write straight into the
 * labels. RegisterTenderScreen hands both entry points to the main window's hooks.
 */
#include "controls/frmTenderScreen.h"

#include "main/MainHooks.h"
#include "main/modWindowPlacement.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/Twips.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The QPointer clears itself when the window is deleted, so after a close this reads as null and
// the next request builds a new display.
QPointer<frmTenderScreen> &TenderScreenWindow()
{
    static QPointer<frmTenderScreen> display;
    return display;
}

// Vertical centring is always added to the horizontal alignment the caller passes.
QLabel *Caption(const QString &text, const QString &name, Qt::Alignment alignment)
{
    auto *label = ui::Named(new QLabel(text), name);
    QFont font(QStringLiteral("Lucida Console"));
    font.setPointSizeF(27.75);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Amounts use large red bold type, and plain-text format shows whatever a caller sets literally,
// never as markup.
QLabel *AmountLabel(const QString &name)
{
    auto *label = ui::Named(new QLabel, name);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(48);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

frmTenderScreen::frmTenderScreen(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmTenderScreen"));
    setWindowTitle(QStringLiteral("Tender Screen"));
    // Closing deletes the window, which nulls the static pointer and drops the amounts written so
    // far.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette window = palette();
    window.setColor(QPalette::Window, QColor(82, 162, 250));
    setPalette(window);

    // Controls and layout: the white panel is placed by hand (Form_Resize keeps it centred); its labels are
    // laid out inside it.
    Frame1 = ui::Named(new QFrame(this), QStringLiteral("Frame1"));
    Frame1->setAutoFillBackground(true);
    QPalette white = Frame1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Frame1->setPalette(white);
    Frame1->setFrameShape(QFrame::NoFrame);
    // The panel starts at x 0 and at a fixed top offset of 2160 twips; Form_Resize changes only
    // its x.
    Frame1->setGeometry(0, ui::Twips(2160), ui::Twips(9255), ui::Twips(6555));

    Shape1 = ui::Named(new QFrame(Frame1), QStringLiteral("Shape1"));
    Shape1->setStyleSheet(QStringLiteral("#Shape1 { border: 5px solid rgb(64, 64, 64); background: transparent; }"));
    // The border takes the panel's rectangle once, here, so it matches the panel only while the
    // panel keeps this size.
    Shape1->setGeometry(Frame1->rect());
    // Clicks pass through the border overlay to the labels beneath it.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label3 = Caption(QStringLiteral("PLEASE PAY THIS AMOUNT: "), QStringLiteral("Label3"), Qt::AlignRight);
    lblAmount = AmountLabel(QStringLiteral("lblAmount"));
    Label1 = Caption(QStringLiteral("CASH TENDERED: "), QStringLiteral("Label1"), Qt::AlignHCenter);
    lblPaid = AmountLabel(QStringLiteral("lblPaid"));
    Label2 = Caption(QStringLiteral("CHANGE: "), QStringLiteral("Label2"), Qt::AlignHCenter);
    lblChange = AmountLabel(QStringLiteral("lblChange"));

    auto *panel = new QVBoxLayout(Frame1);
    panel->setContentsMargins(ui::Twips(150), ui::Twips(150), ui::Twips(150), ui::Twips(150));
    // Equal stretch factors share the panel's height evenly among the six labels.
    for (QLabel *label : {Label3, lblAmount, Label1, lblPaid, Label2, lblChange})
        panel->addWidget(label, 1);
    // Raising the border after the labels are added keeps it drawn above them.
    Shape1->raise();

    // The width is the panel plus 1200 twips; the height is the top offset, the panel and 600
    // twips below it.
    resize(ui::Twips(9255 + 1200), ui::Twips(2160 + 6555 + 600));

    // Load runs only after every widget exists, because Form_Resize reads Frame1.
    Form_Load();
}

void frmTenderScreen::Form_Load()
{
    RestoreWindowPlacement(this);
    Form_Resize();
}

void frmTenderScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmTenderScreen::Form_Resize()
{
    // Example: an 800-pixel window with a 620-pixel panel puts the panel at x 90; y is kept.
    Frame1->move(width() / 2 - Frame1->width() / 2, Frame1->y());
}

QString frmTenderScreen::Amount() const
{
    return lblAmount->text();
}

void frmTenderScreen::SetAmount(const QString &text)
{
    lblAmount->setText(text);
}

QString frmTenderScreen::Paid() const
{
    return lblPaid->text();
}

void frmTenderScreen::SetPaid(const QString &text)
{
    lblPaid->setText(text);
}

QString frmTenderScreen::Change() const
{
    return lblChange->text();
}

void frmTenderScreen::SetChange(const QString &text)
{
    lblChange->setText(text);
}

frmTenderScreen *TenderScreen()
{
    QPointer<frmTenderScreen> &display = TenderScreenWindow();
    // Created without a parent, so the display is top level and stays hidden until shown.
    if (!display)
        display = new frmTenderScreen;
    return display;
}

void ShowTenderScreen()
{
    frmTenderScreen *display = TenderScreen();
    display->show();
    // Raising also brings a display that is already visible to the front.
    display->raise();
}

void RegisterTenderScreen(MainHooks &hooks)
{
    hooks.ShowTenderScreen = &ShowTenderScreen;
    // The cast lets the hook deal only in QWidget.
    hooks.TenderScreen = [] { return static_cast<QWidget *>(TenderScreen()); };
}
