/*
 * Fills a receipt-entry window's tender total from its cash, card and cheque boxes. It loads the
 * card and bank combo boxes from the build-file tables on the shared connection. It also turns a
 * field's focus state into a back colour. The routines are independent of one another. LoadCards
 * and LoadBanks return without reading when the window lacks their list.
 */
#include "entry/linelookups/modEntryFields.h"

#include "entry/window/EntryControls.h"
#include "entry/window/clsReceiptEntry.h"
#include "entry/window/frmReceiptEntry.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"

#include <QComboBox>
#include <QLineEdit>

namespace linelookups {

void ComputeNetAmount(frmReceiptEntry &window)
{
    const double cash = text::ToDouble(entry::TypedAmountOf(window.txtCashAmount));
    const double card = text::ToDouble(entry::TypedAmountOf(window.txtCardAmount));
    const double check = text::ToDouble(entry::TypedAmountOf(window.txtCheckAmount));
    // Example: a cash box of 1,000, a card box of 2,500.50 and an empty cheque box give 3500.5
    // before formatting.
    entry::SetTextOf(window.txtTotalPayment, text::FormatNumber((card + cash) + check));
}

QString GetFocusColor(qint16 &state)
{
    // state is only read: 1 gives the focus colour, and any other value, including 0 or 2, gives
    // the background.
    return QString::number(state == 1 ? FocusBackColor : WindowBackgroundColor);
}

QString LoadCardsQuery(EntryWindowKind kind)
{
    // The manual and temporary windows list inactive cards too, so receipts that use a card
    // withdrawn since can still be entered.
    if (kind == EntryWindowKind::Manual || kind == EntryWindowKind::Temporary)
        return QStringLiteral("select * from BUILD_FILE..tbCoCard order by CardID");
    return QStringLiteral("select * from BUILD_FILE..tbCoCard where Status = 1 order by CardID");
}

void LoadCards(frmReceiptEntry &window)
{
    QComboBox *list = window.cboCard;
    if (!list)
        return;
    db::Recordset cards = SharedConnection().OpenRecordset(LoadCardsQuery(window.Kind()));
    list->clear();
    // The empty first entry lets a receipt carry no card, and it is the one selected after the
    // refill.
    list->addItem(QString());
    for (; !cards.EOF_(); cards.MoveNext())
        list->addItem(cards.Text(QStringLiteral("Card")));
    list->setCurrentIndex(0);
    cards.Close();
}

QString LoadBanksQuery()
{
    return QStringLiteral("select * from BUILD_FILE..tbCoBanks order by ReportOrder, Bank");
}

void LoadBanks(frmReceiptEntry &window)
{
    QComboBox *list = window.cboBank;
    if (!list)
        return;
    db::Recordset banks = SharedConnection().OpenRecordset(LoadBanksQuery());
    list->clear();
    // Banks get no empty entry, so a filled list always has a bank selected.
    for (; !banks.EOF_(); banks.MoveNext())
        list->addItem(banks.Text(QStringLiteral("Code")) + QLatin1Char('-') + banks.Text(QStringLiteral("Bank")));
    // An empty bank table leaves the list with no selection.
    if (list->count() > 0)
        list->setCurrentIndex(0);
    banks.Close();
}

} // namespace linelookups
