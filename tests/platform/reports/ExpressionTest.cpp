// The template formulas: what each construct gives, against a context of fixed values.

#include "platform/reports/Expression.h"
#include "platform/reports/ReportError.h"

#include <QDate>
#include <QHash>

#include <gtest/gtest.h>

using namespace reports;

namespace {

// Field names and parameter names are stored in lower case and looked up lowered, so {Amount},
// {amount} and {AMOUNT} all find the same value.
class FixedContext : public ExpressionContext
{
public:
    QVariant Field(const QString &name) const override
    {
        // An unknown field throws ReportError, whereas an unknown parameter or special field gives
        // a null QVariant.
        if (!fields.contains(name.toLower()))
            throw ReportError(QStringLiteral("no field ") + name);
        return fields.value(name.toLower());
    }
    QVariant Parameter(const QString &name) const override { return parameters.value(name.toLower()); }
    // Only "Net" is defined, in any case, and it is parsed and evaluated against this same
    // context: 100 - 12.5 = 87.5.
    QVariant Formula(const QString &name) const override
    {
        return name.compare(QLatin1String("Net"), Qt::CaseInsensitive) == 0
                   ? Expression::Parse(QStringLiteral("{Amount} - {Discount}")).Evaluate(*this)
                   : QVariant();
    }
    QVariant Special(SpecialField field) const override
    {
        switch (field) {
        case SpecialField::PageNumber: return 2;
        case SpecialField::TotalPageCount: return 5;
        case SpecialField::ReportTitle: return QStringLiteral("General Hospital");
        default: return QVariant();
        }
    }
    // Simulates three detail rows: for each row, a copy of the context gets that row's amount and
    // the argument is evaluated on it. Null results are left out of both the sum and the count, so
    // Sum({Amount}) is 1.10 + 2.20 = 3.3 and Count({Amount}) is 2.
    QVariant Summary(SummaryKind kind, const Expression &argument) const override
    {
        // Three rows whose Amount is 1.10, 2.20 and null.
        const QList<QVariant> amounts = {1.10, 2.20, QVariant()};
        double sum = 0;
        int count = 0;
        for (const QVariant &a : amounts) {
            FixedContext row = *this;
            row.fields.insert(QStringLiteral("amount"), a);
            const QVariant v = argument.Evaluate(row);
            if (!v.isNull())
                sum += v.toDouble(), ++count;
        }
        // A sum comes back as a double and a count as an int, which the Count case compares
        // exactly.
        return kind == SummaryKind::Sum ? QVariant(sum) : QVariant(count);
    }

    // Remarks holds a null QVariant, for the cases where a null is joined or added.
    QHash<QString, QVariant> fields{{QStringLiteral("amount"), 100.0},
                                    {QStringLiteral("discount"), 12.5},
                                    {QStringLiteral("item"), QStringLiteral("X-Ray")},
                                    {QStringLiteral("transdate"), QDate(2024, 3, 5)},
                                    {QStringLiteral("remarks"), QVariant()}};
    QHash<QString, QVariant> parameters{{QStringLiteral("receiptnum"), QStringLiteral("OR0001")}};
};

TEST(ReportFormula, EvaluatesEachConstruct)
{
    struct Case
    {
        const char *formula;
        QVariant expected;
    } cases[] = {
        {"\"Receipt \" & {?ReceiptNum}", QStringLiteral("Receipt OR0001")},
        {"'it''s'", QStringLiteral("it's")},
        {"{Amount} - {Discount} * 2", 75.0},
        {"({Amount} - {Discount}) * 2", 175.0},
        {"-{Discount} + 1", -11.5},
        {"{Amount} / 8", 12.5},
        {"{@Net}", 87.5},
        {"{Item} + \" \" + {Amount}", QStringLiteral("X-Ray 100")}, // + joins when a side is a text
        {"{Remarks} & \"!\"", QStringLiteral("!")},                 // null joins as nothing
        {"{Remarks} + 1", 1.0},                                     // and counts as 0
        {"\"Page \" & PageNumber & \" of \" & TotalPageCount", QStringLiteral("Page 2 of 5")},
        {"reporttitle", QStringLiteral("General Hospital")},
        {"ToText({Amount}, \"#,##0.00\")", QStringLiteral("100.00")},
        {"ToText({TransDate}, \"MM/dd/yyyy\")", QStringLiteral("03/05/2024")},
        {"ToText({TransDate})", QStringLiteral("3/5/2024")},
        {"Trim(\"  a b  \")", QStringLiteral("a b")},
        {"IIf({Amount} > 50, \"big\", \"small\")", QStringLiteral("big")},
        {"IIf({Item} = \"x-ray  \", 1, 0)", 1.0}, // texts compare case-blind, trailing blanks ignored
        {"{Amount} <> 100", false},
        {"{Amount} >= 100", true},
        {"Sum({Amount})", 3.3},
        {"Count({Amount})", 2},
        {"Sum({Amount} * 2)", 6.6},
    };
    const FixedContext context;
    for (const Case &c : cases) {
        // Every formula is parsed and evaluated against the one unchanging context.
        const QVariant got = Expression::Parse(QString::fromUtf8(c.formula)).Evaluate(context);
        // Doubles compare within 1e-9 because sums such as 1.10 + 2.20 are not exactly 3.3 in
        // binary.
        if (c.expected.metaType().id() == QMetaType::Double)
            EXPECT_NEAR(got.toDouble(), c.expected.toDouble(), 1e-9) << c.formula;
        else
            EXPECT_EQ(got, c.expected) << c.formula << " gave " << qPrintable(got.toString());
    }
}

TEST(ReportFormula, SyntaxErrorsNameTheirPosition)
{
    // These are a trailing operator, an unclosed parenthesis, string and field, an unknown
    // function, a summary without argument, IIf with two arguments, an unknown operator and an
    // empty field name. Each must throw ReportError from Parse, with a message naming a position.
    for (const char *bad : {"1 +", "(1", "\"open", "{Amount", "Bogus(1)", "Sum()", "IIf(1, 2)", "1 $ 2", "{}"}) {
        try {
            Expression::Parse(QString::fromUtf8(bad));
            ADD_FAILURE() << "parsed: " << bad;
        } catch (const ReportError &e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String("position"))) << qPrintable(e.Message());
        }
    }
}

TEST(ReportFormula, DivisionByZeroIsAnError)
{
    FixedContext context;
    // Parse succeeds. Evaluate throws because {Discount} - 12.5 is 12.5 - 12.5 = 0, so the zero
    // divisor is only found from the values.
    EXPECT_THROW(Expression::Parse(QStringLiteral("{Amount} / ({Discount} - 12.5)")).Evaluate(context), ReportError);
}

TEST(ReportFormula, ListsItsParameterAndFormulaReferences)
{
    // The IIf branch references count too. Parameters and formulas are listed by bare name in
    // order of appearance, while the plain field {X} is in neither list.
    const Expression e = Expression::Parse(QStringLiteral("{?A} & {@F} & IIf({?B} = 1, {X}, {@G})"));
    EXPECT_EQ(e.ParameterReferences(), (QStringList{"A", "B"}));
    EXPECT_EQ(e.FormulaReferences(), (QStringList{"F", "G"}));
}

} // namespace
