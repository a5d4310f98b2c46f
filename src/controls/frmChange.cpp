/*
 * Shows the change amount in large red figures on a grey panel, with an OK button that accepts the
 * dialog. The amount is kept in one function-local static that every frmChange shares;
 * SetCurChange writes it and curChange reads it. The constructor builds the controls and then
 * calls Form_Load, which puts "CHANGE" and the formatted stored amount into the labels. The amount
 * must therefore be set before the window object is created. Callers may then replace either
 * caption through SetLabel1 and SetLblChange.
 */
#include "controls/frmChange.h"

#include "platform/text/Format.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowKit.h"

#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A function-local static is set up on first call rather than at program start, and this one
// instance serves every window object.
text::Currency &StoredChange()
{
    static text::Currency change;
    return change;
}

// Every font on the window is bold Tahoma and only the size varies: 15.75 points for the heading
// and button, 84.75 for the amount.
QFont Tahoma(double points)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace

frmChange::frmChange(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmChange"));
    ui::SetCaption(this, QString());

    // Controls and layout: everything lies on the light grey panel that fills the window.
    auto *Picture1 = ui::Named(new QFrame(this), QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette panel = Picture1->palette();
    panel.setColor(QPalette::Window, QColor(224, 224, 224));
    Picture1->setPalette(panel);

    Label1 = ui::Named(new QLabel, QStringLiteral("Label1"));
    Label1->setFont(Tahoma(15.75));
    Label1->setStyleSheet(QStringLiteral("color: black;"));
    Label1->setTextFormat(Qt::PlainText);
    lblChange = ui::Named(new QLabel, QStringLiteral("lblChange"));
    lblChange->setFont(Tahoma(84.75));
    lblChange->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    lblChange->setAlignment(Qt::AlignCenter);
    lblChange->setTextFormat(Qt::PlainText);
    // Gives the amount a minimum width of 8400 twips, so a short value such as 5.00 does not
    // narrow the window.
    lblChange->setMinimumWidth(ui::Twips(8400));
    cmdOK = ui::Named(new QPushButton(QStringLiteral("&OK")), QStringLiteral("cmdOK"));
    cmdOK->setFont(Tahoma(15.75));
    cmdOK->setMinimumSize(ui::Twips(2400), ui::Twips(700));
    cmdOK->setDefault(true);

    auto *okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(cmdOK);
    okRow->addStretch();
    auto *panelLayout = new QVBoxLayout(Picture1);
    panelLayout->addWidget(Label1, 0, Qt::AlignLeft | Qt::AlignTop);
    panelLayout->addStretch();
    panelLayout->addWidget(lblChange);
    panelLayout->addStretch();
    panelLayout->addLayout(okRow);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Picture1);
    // SetFixedSize pins the window to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Events.
    ui::EnterAsTab(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    // The stored amount is read once, here, during construction. A later SetCurChange does not
    // change this window's label.
    Form_Load();

    ui::CenterOnScreen(this);
    cmdOK->setFocus();
}

text::Currency frmChange::curChange()
{
    return StoredChange();
}

void frmChange::SetCurChange(text::Currency value)
{
    StoredChange() = value;
}

QString frmChange::FormatChange(text::Currency value)
{
    // With this pattern, 1234.5 is shown as 1234.50 and 0.5 as 0.50.
    return text::Format(value, QStringLiteral("#########0.00"));
}

void frmChange::SetLabel1(const QString &caption)
{
    Label1->setText(caption);
}

void frmChange::SetLblChange(const QString &caption)
{
    lblChange->setText(caption);
}

void frmChange::Form_Load()
{
    Label1->setText(QStringLiteral("CHANGE"));
    lblChange->setText(FormatChange(curChange()));
}

void frmChange::cmdOK_Click()
{
    accept();
}

// Does not call QDialog::reject, so nothing that routes through reject hides the dialog or sets
// its result.
void frmChange::reject() {}
