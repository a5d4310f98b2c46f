/*
 * Builds the frame shared by the period dialogs and routes its two buttons to the pure virtual
 * cmdView_Click and cmdCancel_Click that each dialog supplies. Derived constructors add their
 * controls through AddCaptioned. That call stacks each caption and control in the column above the
 * stretch, the line and the buttons. It also makes the first control added the one the dialog
 * opens in.
 */
#include "printing/frmSelectPeriodBase.h"

#include "platform/ui/FormRow.h"
#include "printing/ReportDialogParts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

frmSelectPeriodBase::frmSelectPeriodBase(const QString &name, const QString &caption, QWidget *parent)
    : frmPeriodDialog(name, Border::FixedDialog, parent)
{
    setWindowTitle(caption);
    CentreOnScreen();
    auto *Image1 = ui::Named(new QLabel, QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignTop);
    auto *Line1 = ui::Named(new QFrame, QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    cmdView = NewButton(QStringLiteral("cmdView"), QStringLiteral("&View Report"));
    cmdCancel = NewButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));

    // The column is created empty here and filled only by AddCaptioned calls from derived
    // constructors.
    m_column = new QVBoxLayout;
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdView);
    buttons->addWidget(cmdCancel);
    auto *right = new QVBoxLayout;
    right->addLayout(m_column);
    right->addStretch(1);
    right->addWidget(Line1);
    right->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Image1);
    layout->addLayout(right, 1);

    EscapePresses(cmdCancel);
    // The lambdas call the virtuals only when a button is clicked, after construction has
    // finished, so the derived handlers run.
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

QLabel *frmSelectPeriodBase::AddCaptioned(const QString &captionName, const QString &caption, QWidget *control)
{
    auto *label = ui::Named(new QLabel(caption), captionName);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    m_column->addWidget(label);
    m_column->addWidget(control);
    // The dialog opens in the first control added (the first of a row of them), not in the buttons laid out before.
    if (!m_firstAdded) {
        m_firstAdded = true;
        QWidget *first = control;
        // A container that takes no focus itself, such as the quarter dialog's row widget, hands
        // the opening focus to its first direct child that does, here the quarter drop-down. If no
        // child takes focus, OpensIn gets null.
        if (control->focusPolicy() == Qt::NoFocus) {
            const QList<QWidget *> row = control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            const auto takes = std::find_if(row.begin(), row.end(),
                                            [](const QWidget *child) { return child->focusPolicy() != Qt::NoFocus; });
            first = takes != row.end() ? *takes : nullptr;
        }
        OpensIn(first);
    }
    return label;
}
