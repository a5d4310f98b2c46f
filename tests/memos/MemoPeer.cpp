// A second workstation for the credit memos and the advance-deposit requests: posts one of them on the hospital
// in the folder given, as its window would. Arguments: <folder> <posting> ..., the posting being one of
//   memo <user ID> <receipt number> <item> <quantity>   that quantity of the receipt's line of the item credited
//   advise <user ID> <advise number>                    the credit advise processed whole
//   deposit-or <user ID> <ID number> <request number> <OR number>  the pending request given the OR number
// Writes "done", "refused <message>" or "error <number> <description>".

#include "hospital/clsCurrentUser.h"
#include "hospital/modHospitalConnection.h"
#include "main/WorkstationState.h"
#include "memos/modAdvanceDeposit.h"
#include "memos/modCreditMemo.h"
#include "memos/modCreditMemoGrid.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GridModel.h"
#include "settings/modLockedReads.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>

using namespace creditgrid;

namespace {

bool LogInAs(const QString &userID)
{
    auto user = std::make_shared<clsCurrentUser>([](const QString &password) { return password; });
    QString message;
    if (!user->LogIn(userID, QStringLiteral("pw"), &message)) {
        std::printf("error 0 %s\n", message.toLocal8Bit().constData());
        return false;
    }
    WorkstationState &ws = WorkstationState::Instance();
    ws.CurrentUser = user;
    ws.DBConnection = user->SQLConnection();
    ws.ReceiptSeries.CollectionDate = QDate(2026, 12, 13);
    ws.ReceiptSeries.CurrentShift = QStringLiteral("1");
    ws.ServerDate = QStringLiteral("12/13/2026 9:00:00 AM");
    return true;
}

QString PostMemo(ui::GridModel &grid, const QString &advise)
{
    CreditMemoPosting posting;
    posting.Variant = MemoVariant::MemoAll;
    posting.Lines = &grid;
    posting.Collector = CurrentUserEmployeeCode();
    posting.ShiftCode = QStringLiteral("1");
    posting.ReceivedFrom = QStringLiteral("PEER");
    posting.AdviseNumber = advise;
    PostCreditMemo(posting);
    return {};
}

// Runs the posting; the refusal's message, empty when it was written.
QString Post(const QStringList &args)
{
    if (!LogInAs(args.value(3)))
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
    const DepositUpdate update =
        UpdateDepositORNumber(SharedConnection(), args.value(6), args.value(4), args.value(5), false);
    return update == DepositUpdate::Updated ? QString() : QStringLiteral("No data found.");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    settings::ScopedTestStore store;
    settings::Write(ConnectionStringSetting, db::standin::StandinConnectionString(args[1]));
    try {
        const QString refusal = Post(args);
        if (refusal.isEmpty())
            std::printf("done\n");
        else
            std::printf("refused %s\n", refusal.toLocal8Bit().constData());
    } catch (const PostingRefused &refused) {
        std::printf("refused %s\n", refused.Message.toLocal8Bit().constData());
    } catch (const db::DbError &error) {
        std::printf("error %ld %s\n", error.Number, error.Description.toLocal8Bit().constData());
    }
    std::fflush(stdout);
    WorkstationState::Instance().ReleaseConnections();
    return 0;
}
