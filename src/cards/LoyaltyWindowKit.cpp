/*
 * Shared helpers of the loyalty windows: fonts and a fixed dialog frame, plus the card check,
 * where a look-up result passes through ShowCard and, where points matter, HasPoints; each refusal
 * sets the caller's cancel flag and clears the holder box.
 */
#include "cards/LoyaltyWindowKit.h"

#include "cards/clsLoyaltyPoints.h"
#include "main/WorkstationState.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"

#include <QFont>
#include <QLineEdit>
#include <QPushButton>

namespace loyalty {

void FixedDialog(QWidget *window, const QString &name, const QString &caption)
{
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void CardFont(QWidget *widget)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    font.setBold(true);
    widget->setFont(font);
}

void ButtonFont(QPushButton *button)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    button->setFont(font);
    // Not auto-default, so a focused button does not become the dialog's default and take the
    // Enter key.
    button->setAutoDefault(false);
}

void CheckPatientCard(QLineEdit *txtCardNo, QLineEdit *txtCardHolder, bool &cancel)
{
    const QString number = txtCardNo->text();
    if (number.isEmpty())
        return;
    const clsLoyaltyPoints::Card card =
        clsLoyaltyPoints::LookUpCard(Shared(), clsLoyaltyPoints::Kind::Patient, number, false);
    ShowCard(card, number, txtCardHolder, cancel);
}

bool ShowCard(const clsLoyaltyPoints::Card &card, const QString &number, QLineEdit *txtCardHolder, bool &cancel)
{
    if (!card.OnFile) {
        ui::MsgBox(QStringLiteral("Card number '") + number + QStringLiteral("' is not found on file."),
                   ui::vbInformation);
        cancel = true;
        txtCardHolder->clear();
        return false;
    }
    // With no holder row, the holder box keeps whatever it showed before.
    if (card.HolderFound)
        txtCardHolder->setText(card.Holder);
    return true;
}

bool HasPoints(const clsLoyaltyPoints::Card &card, QLineEdit *txtCardHolder, bool &cancel)
{
    // Only an exact zero is refused; a negative balance passes.
    if (card.Balance != text::Currency())
        return true;
    ui::MsgBox(QStringLiteral("Card did not earned points yet."), ui::vbExclamation);
    cancel = true;
    txtCardHolder->clear();
    return false;
}

void Guarded(bool &cancel, const std::function<void()> &lookUp)
{
    // Attempt reports the failure itself; here a false result only turns into a cancelled check.
    if (!ui::Attempt(lookUp))
        cancel = true;
}

db::Connection &Shared()
{
    return SharedConnection();
}

} // namespace loyalty
