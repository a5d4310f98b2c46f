#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Pieces shared by the daily summary windows.

// A right-aligned box for a typed amount.
QLineEdit *NewAmountBox(const QString &name);
// A typed amount box takes a plain amount of money only (ui::MoneyBox): leaving it with any other number shows
// "Invalid entry for <caption>." (the caption without a closing colon, its own closing point kept) under the window's
// title and keeps the focus there. A missing box (one the window's variant has not) is passed over.
void AmountBox(QLineEdit *box, const QString &caption, const QString &title);
// The beginning balance box: AmountBox with "Beginning Balance".
void BeginningBalanceBox(QLineEdit *box, const QString &title);
// The "&Show" and "E&xit" buttons, cmdReport(0) and cmdReport(1), neither a default button.
void NewReportButtons(QPushButton *(&cmdReport)[2]);
// The window's layout: the two buttons down the left; to their right the frames, one under the other, then the
// "Encoder" frame holding the encoder's box. The buttons come after the boxes in the tab order.
void LayOutSummaryWindow(QDialog *window, QPushButton *const (&cmdReport)[2], std::initializer_list<QWidget *> frames,
                         QLineEdit *txtEncoder);
// The signed-on cashier's name; blank when nobody is signed on.
QString SignedOnEncoderName();
// For client HUZ the deposit is hidden and the two card boxes read "Credit Card" and "Check Payments".
void ApplyClientCaptions(QLabel *depositCaption, QLineEdit *deposit, QLabel *uncollectedCaption,
                         QLabel *collectedCaption);
// Runs show, unless a money box of the window holds an amount it refuses (its message is shown and the focus goes
// back to it); a report, database or any other failure is shown (ui::ShowFailure) under the window's title.
void RunSummaryReport(QWidget *window, const std::function<void()> &show);
