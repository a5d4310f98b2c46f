// A second workstation for the credit memos and the advance-deposit requests: posts one of them on the hospital
// in the folder given, as its window would. Arguments: <folder> <posting> ..., the posting being one of
//   memo <user ID> <receipt number> <item> <quantity>   that quantity of the receipt's line of the item credited
//   advise <user ID> <advise number>                    the credit advise processed whole
//   deposit-or <user ID> <ID number> <request number> <OR number>  the pending request given the OR number
//   over-deposit <user ID> <ID number> <gross> <refund OR number>  the in-patient's excess deposit refunded
// Writes "done", "refused <message>" or "error <number> <description>".

#include "maintenance/PeerWorkstation.h"
#include "memos/MoneyBackRoads.h"
#include "memos/modAdvanceDeposit.h"
#include "memos/modCreditMemo.h"
#include "memos/modCreditMemoGrid.h"
#include "memos/modRefund.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/GridModel.h"

using namespace creditgrid;

namespace {

QString PostMemo(ui::GridModel &grid, const QString &advise)
{
    CreditMemoPosting posting;
    posting.Variant = MemoVariant::MemoAll;
    posting.Lines = &grid;
    posting.Collector = CurrentUserEmployeeCode();
    posting.ShiftCode = QStringLiteral("1");
    posting.ReceivedFrom = QStringLiteral("PEER");
    posting.AdviseNumber = advise;
    PostCreditMemoAdvise(posting);
    return {};
}

// Runs the posting; the refusal's message, empty when it was written.
QString Post(const QStringList &args)
{
    if (!PeerLogIn(args.value(3)))
        return QStringLiteral("no log-in");
    const QString posting = args.value(2);
    ui::GridModel grid;
    grid.SetCols(ColumnCount);
    if (posting == QLatin1String("memo")) {
        db::Recordset line = SharedConnection().OpenRecordset(QStringLiteral("Billing..spCash_ORDetailCredit ") +
                                                              db::SqlQuote(args.value(4)) + QStringLiteral(", ") +
                                                              db::SqlQuote(args.value(5)));
        grid.SetRows(2);
        if (!line.EOF_())
            FillRowFromAdvise(grid, 1, line);
        line.Close();
        grid.SetTextMatrix(1, colQtyRet, args.value(6));
        ProrateRow(grid, 1);
        return PostMemo(grid, QString());
    }
    if (posting == QLatin1String("advise")) {
        LoadAdviseLines(SharedConnection(), args.value(4), grid, AdviseLoad::All);
        return PostMemo(grid, args.value(4));
    }
    if (posting == QLatin1String("over-deposit"))
        return moneyback::RefundExcess(db::RequireConnection(CurrentUserConnection()), args.value(4),
                                       QStringLiteral("PEER"), args.value(5), args.value(6),
                                       WorkstationState::Instance().ReceiptSeries.CollectionDate);
    const DepositUpdate update =
        UpdateDepositORNumber(SharedConnection(), args.value(6), args.value(4), args.value(5), false);
    if (update == DepositUpdate::ORNumberTaken)
        return QStringLiteral("ORNumber is already exists.\r\nPlease use different ORNumber");
    return update == DepositUpdate::Updated ? QString() : QStringLiteral("No data found.");
}

} // namespace

int main(int argc, char *argv[])
{
    return RunPeer(argc, argv, 4, Post);
}
