// A second workstation for the roads on which an in-patient's deposit goes back: posts one of them on the hospital
// in the folder given, logged in as the user, on today's collection date, as its window would. Arguments:
// <folder> <posting> <user ID> ..., the posting being one of
//   refund <ID number> <gross> <refund OR number>  the over-deposit refund of the in-patient
//   cancel <receipt number>                        the receipt cancelled whole, its lines loaded as the window loads
//   them adjust <receipt number>                        every line Individual Adjustment lists adjusted
// Writes "done", "refused <message>" or "error <number> <description>".

#include "maintenance/PeerWorkstation.h"
#include "maintenance/modORDetailedCancellation.h"
#include "maintenance/modReceiptCancellation.h"
#include "maintenance/modReceiptDetails.h"
#include "memos/MoneyBackRoads.h"
#include "memos/modRefund.h"
#include "platform/ui/GridModel.h"

namespace {

// Runs the posting; the refusal's message, empty when it was written.
QString Post(const QStringList &args)
{
    if (!PeerLogIn(args.value(3)))
        return QStringLiteral("no log-in");
    WorkstationState &ws = WorkstationState::Instance();
    ws.ReceiptSeries.CollectionDate = QDate::currentDate();
    db::Connection &user = db::RequireConnection(CurrentUserConnection());
    const QString posting = args.value(2);
    if (posting == QLatin1String("refund"))
        return moneyback::RefundExcess(user, args.value(4), QStringLiteral("PEER"), args.value(5), args.value(6),
                                       ws.ReceiptSeries.CollectionDate);
    const QString number = args.value(4);
    if (posting == QLatin1String("cancel"))
        return moneyback::CancelReceipt(user, number, QStringLiteral("I"), false, QStringLiteral("PEER"));
    return moneyback::AdjustLines(user, number, LoadAdjustableLines(user, number));
}

} // namespace

int main(int argc, char *argv[])
{
    return RunPeer(argc, argv, 4, Post);
}
