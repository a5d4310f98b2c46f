// A second workstation for the voucher tests, on the hospital in the folder given. Arguments:
//   <folder> <ID prefix> <count>        numbers its own refund transactions one Save at a time; writes "done"
//   <folder> batch <voucher> <DV number>  logged in as cashier1, saves the voucher into that refund batch as the
//                                        bank window does; writes "done" or "refused <message>"
// or "error <number> <description>".

#include "maintenance/PeerWorkstation.h"
#include "platform/db/Connection.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GridModel.h"
#include "vouchers/RefundColumns.h"
#include "vouchers/clsRefundVouchers.h"
#include "vouchers/clsUnionBank.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

void SaveBatch(const QString &voucher, const QString &dvNumber)
{
    if (!PeerLogIn(QStringLiteral("cashier1")))
        return;
    QStringList row(clsUnionBank::VoucherColumnCount);
    row[clsUnionBank::VoucherNumCol] = voucher;
    row[clsUnionBank::DoctorIDCol] = QStringLiteral("D001");
    row[clsUnionBank::RefundCol] = QStringLiteral("3200");
    try {
        clsUnionBank::SaveRefundVoucherBatch({row}, dvNumber);
        std::printf("done\n");
    } catch (const clsUnionBank::VoucherAlreadyProcessed &) {
        std::printf("refused The entered Voucher has already been processed!\n");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    settings::ScopedTestStore store;
    settings::Write(ConnectionStringSetting, db::standin::StandinConnectionString(args[1]));
    try {
        if (args[2] == QLatin1String("batch")) {
            SaveBatch(args[3], args.value(4));
        } else {
            db::ConnectionPtr connection = db::Connection::Open(db::standin::StandinConnectionString(args[1]));
            for (int i = 1; i <= args[3].toInt(); ++i) {
                ui::GridModel list;
                list.SetCols(RefundColumnCount);
                list.SetRows(2);
                list.SetTextMatrix(1, TransDate, QStringLiteral("01/10/2024"));
                list.SetTextMatrix(1, IDNum, args[2] + QString::number(i));
                list.SetTextMatrix(1, ItemID, QStringLiteral("D001"));
                list.SetTextMatrix(1, TagMark, QStringLiteral("*"));
                clsRefundVouchers::SaveRefundVoucherNumbers(*connection, list, QStringLiteral("01/11/2024"));
            }
            std::printf("done\n");
        }
    } catch (const db::DbError &error) {
        std::printf("error %ld %s\n", error.Number, error.Description.toLocal8Bit().constData());
    }
    std::fflush(stdout);
    WorkstationState::Instance().ReleaseConnections();
    return 0;
}
