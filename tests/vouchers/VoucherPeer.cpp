// A second workstation for the voucher tests, on the hospital in the folder given. Arguments:
//   <folder> <ID prefix> <count>          numbers its own refund transactions one Save at a time
//   <folder> number <date> <ID> <doctor>  numbers that one refund transaction in one Save
//   <folder> batch <voucher> <DV number>  logged in as cashier1, saves the voucher into that refund batch as the
//                                        bank window does
//   <folder> upload <start> <end> <batch> logged in as cashier1, uploads the doctors' report of the period under
//                                        DV 2024, 01 and the batch, every encoder, with tax
// Writes "done", "refused <message>" or "error <number> <description>".

#include "maintenance/PeerWorkstation.h"
#include "platform/db/Connection.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/ui/GridModel.h"
#include "vouchers/RefundColumns.h"
#include "vouchers/clsRefundVouchers.h"
#include "vouchers/clsUnionBank.h"

namespace {

// Saves a list of one tagged transaction under the process date 01/11/2024.
void NumberOne(db::Connection &connection, const QString &transDate, const QString &idNum, const QString &doctor)
{
    ui::GridModel list;
    list.SetCols(RefundColumnCount);
    list.SetRows(2);
    list.SetTextMatrix(1, TransDate, transDate);
    list.SetTextMatrix(1, IDNum, idNum);
    list.SetTextMatrix(1, ItemID, doctor);
    list.SetTextMatrix(1, TagMark, QStringLiteral("*"));
    clsRefundVouchers::SaveRefundVoucherNumbers(connection, list, QStringLiteral("01/11/2024"));
}

QString Post(const QStringList &args)
{
    if (args[2] == QLatin1String("batch")) {
        if (!PeerLogIn(QStringLiteral("cashier1")))
            return QStringLiteral("no log-in");
        QStringList row(clsUnionBank::VoucherColumnCount);
        row[clsUnionBank::VoucherNumCol] = args.value(3);
        row[clsUnionBank::DoctorIDCol] = QStringLiteral("D001");
        row[clsUnionBank::RefundCol] = QStringLiteral("3200");
        try {
            clsUnionBank::SaveRefundVoucherBatch({row}, args.value(4));
        } catch (const clsUnionBank::VoucherAlreadyProcessed &) {
            return QStringLiteral("The entered Voucher has already been processed!");
        }
        return QString();
    }
    if (args[2] == QLatin1String("upload")) {
        if (!PeerLogIn(QStringLiteral("cashier1")))
            return QStringLiteral("no log-in");
        clsUnionBank::UploadDoctorsReport({args.value(3), args.value(4), QString(), QStringLiteral("W"),
                                           QStringLiteral("2024"), QStringLiteral("01"), args.value(5)},
                                          false);
        return QString();
    }
    db::ConnectionPtr connection = db::Connection::Open(db::standin::StandinConnectionString(args[1]));
    if (args[2] == QLatin1String("number")) {
        NumberOne(*connection, args.value(3), args.value(4), args.value(5));
        return QString();
    }
    for (int i = 1; i <= args[3].toInt(); ++i)
        NumberOne(*connection, QStringLiteral("01/10/2024"), args[2] + QString::number(i), QStringLiteral("D001"));
    return QString();
}

} // namespace

int main(int argc, char *argv[])
{
    return RunPeer(argc, argv, 3, Post);
}
