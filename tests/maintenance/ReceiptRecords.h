#pragma once

// Receipts stored as the receipt saves store them: the OR master row, one line record per posted line, the
// posted items of a line and the paid marks, each through the procedure and command builder the saves use.

#include "fixtures/HospitalTest.h"
#include "main/ReceiptCommands.h"
#include "main/StoredProcs.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace receipts {

struct Item
{
    QString RevenueID;
    QString ItemID;
    double Quantity = 1;
    double Amount = 0;
    QString AssessID; // empty for an item of no assessment
};

struct Line
{
    QString Reference; // the charge slip or assessment the line pays
    QString TransCode;
    QString ItemID;
    double Net = 0;
    QList<Item> Items;
    bool MarkSlip = false; // a department's charge slip: marked paid by the receipt
};

struct Receipt
{
    QString Number;
    QString CollectionDate = QStringLiteral("12/13/2026"); // "mm/dd/yyyy"
    QString IDNum = QStringLiteral("1001");
    QString Payor = QStringLiteral("DELA CRUZ, JUAN");
    QString Employee = QStringLiteral("CASHIER1");
    QList<Line> Lines;
};

// A line paying an assessment for its items, the items' assessment rows written first (each item's amount).
inline Line AssessmentLine(HospitalTest &hospital, const QString &assessment, const QList<Item> &items)
{
    Line line{assessment, items.value(0).RevenueID, QString(), 0, items};
    for (const Item &item : items) {
        hospital.Insert(QStringLiteral("BILLING..tbCashAssessment"), {{QStringLiteral("RefNum"), assessment},
                                                                      {QStringLiteral("AssessID"), item.AssessID},
                                                                      {QStringLiteral("RevenueID"), item.RevenueID},
                                                                      {QStringLiteral("ItemID"), item.ItemID},
                                                                      {QStringLiteral("Amount"), item.Amount}});
        line.Net += item.Amount;
    }
    return line;
}

// A line without items paying a department's charge slip (marked paid by the receipt), the slip's header
// written first.
inline Line SlipLine(HospitalTest &hospital, const QString &slip, const QString &description, const QString &idNum,
                     const QString &revenueID, const QString &itemID, double net)
{
    hospital.Insert(QStringLiteral("BILLING..tbBillChargeSlipHeader"), {{QStringLiteral("ChargeSlip"), slip},
                                                                        {QStringLiteral("Description"), description},
                                                                        {QStringLiteral("IDNum"), idNum}});
    return Line{slip, revenueID, itemID, net, {}, true};
}

// The rows' fields joined with "|", the rows joined with ";": the fields numbered from 1, all when none is named.
inline QString Rows(db::Recordset rows, const QList<int> &fields = {})
{
    QStringList lines;
    for (rows.MoveFirst(); !rows.EOF_(); rows.MoveNext()) {
        QStringList values;
        if (fields.isEmpty()) {
            for (int field = 0; field < rows.FieldCount(); ++field)
                values.append(rows.Text(field));
        }
        for (int field : fields)
            values.append(rows.Text(field - 1));
        lines.append(values.join(QLatin1Char('|')));
    }
    return lines.join(QLatin1Char(';'));
}

inline void Save(HospitalTest &hospital, const Receipt &receipt)
{
    double total = 0;
    for (const Line &line : receipt.Lines)
        total += line.Net;
    ORMasterValues master;
    master.ORNumber = receipt.Number;
    master.CollectionDate = receipt.CollectionDate;
    master.Amount = total;
    master.CashAmount = total;
    master.EmployeeCode = receipt.Employee;
    master.IDNumber = receipt.IDNum;
    master.PayorName = receipt.Payor;
    master.PatientType = QStringLiteral("O");
    master.PaymentType = QStringLiteral("C");
    master.Particulars = QStringLiteral("CASH");
    hospital.Exec(BuildSaveORMasterCommand(master));
    for (const Line &line : receipt.Lines) {
        ChargeSlipValues slip;
        slip.ORNumber = receipt.Number;
        slip.Reference = line.Reference;
        slip.TransCode = line.TransCode;
        slip.ItemID = line.ItemID;
        slip.GrossAmount = text::Currency(line.Net);
        slip.NetAmount = text::Currency(line.Net);
        slip.EmployeeCode = receipt.Employee;
        slip.IDNum = receipt.IDNum;
        slip.DrCr = QStringLiteral("C");
        hospital.Exec(BuildSaveChargeSlipsCommand(slip));
        for (const Item &item : line.Items) {
            CashTransValues cash;
            cash.RevenueID = item.RevenueID;
            cash.ORNumber = receipt.Number;
            cash.Amount = text::Currency(item.Amount);
            cash.Quantity = static_cast<float>(item.Quantity);
            cash.EmployeeCode = receipt.Employee;
            cash.ItemID = item.ItemID;
            cash.AssessID = item.AssessID;
            cash.NetAmount = text::Currency(item.Amount);
            cash.IDNum = receipt.IDNum;
            hospital.Exec(BuildSaveToCashTransCommand(cash));
            if (!item.AssessID.isEmpty())
                hospital.Exec(QStringLiteral("billing..spCash_MarkAssessment ") + db::SqlQuote(item.AssessID) +
                              QStringLiteral(", ") + db::SqlQuote(receipt.Number));
        }
        if (line.MarkSlip)
            hospital.Exec(QStringLiteral("billing..spCash_MarkChargeSlip ") + db::SqlQuote(line.Reference) +
                          QLatin1Char(',') + db::SqlQuote(receipt.Number));
    }
}

} // namespace receipts
