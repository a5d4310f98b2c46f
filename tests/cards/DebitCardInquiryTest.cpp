// The debit-card inquiry: the card's holder and balance, the deposit and payment reports with their six values
// through the runner, and the template itself.

#include "DebitCardTest.h"
#include "cards/frmDebitCardInquiry.h"
#include "platform/reports/ConnectionProvider.h"
#include "platform/reports/RenderedReport.h"
#include "platform/reports/Report.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "printing/frmReportDateRangeShift.h"
#include "printing/modReportMenus.h"

#include <QDateEdit>
#include <QDir>
#include <QRadioButton>

namespace {

// One report that the form asked the runner for. OpenReport fills in the database, path and
// values, and the ShowReport that follows fills in the display flags. The flag defaults are the
// opposite of what the tests expect, so an assertion cannot pass when ShowReport never came.
struct Opened
{
    QString database;
    QString path;
    QVariantList values;
    QString caption;
    bool modal = false;
    bool groupTree = true;
    bool directPrint = true;
};

// Adds a report folder and a city to the debit-card workstation. It also replaces the runner's
// launch steps with recorders that append to opened.
class DebitCardInquiry : public DebitCardTest
{
protected:
    void SetUp() override
    {
        DebitCardTest::SetUp();
        WorkstationState &ws = WorkstationState::Instance();
        // The printing tests expect the template path under this folder, and the template test
        // reads the same demo folder directly.
        ws.ReportFolder = QStringLiteral(NORVANE_REPORTS_FOLDER) + QStringLiteral("/Reports_DEMO");
        // Becomes the last of the six values handed to the report.
        ws.SiteSettings.HospitalAddress = QStringLiteral("SAMPLE CITY");
        ReportLaunchSteps &steps = ReportLaunchSteps::Instance();
        steps.OpenReport = [this](const QString &database, const QString &path, const QVariantList &values) {
            Opened report;
            report.database = database;
            report.path = path;
            report.values = values;
            opened.push_back(report);
        };
        // Writes into the last entry, so it relies on OpenReport having been called first for the
        // same report.
        steps.ShowReport = [this](bool groupTree, const QString &caption, bool directPrint, bool modal) {
            opened.back().caption = caption;
            opened.back().groupTree = groupTree;
            opened.back().directPrint = directPrint;
            opened.back().modal = modal;
        };
    }

    void TearDown() override
    {
        // Both lambdas capture this fixture, so they are dropped here before the fixture goes
        // away.
        ReportLaunchSteps::Reset();
        reports::SetConnectionProvider(nullptr);
        DebitCardTest::TearDown();
    }

    // Answers the period dialog: the dates, and the encoder when one is given ("Per Encoder" with an empty
    // box when it is empty text); a null start date cancels.
    static ui::ModalScript::Handler Period(const QDate &from, const QDate &to, const QString *encoder = nullptr)
    {
        return [=](QDialog &dialog) {
            auto &period = static_cast<frmReportDateRangeShift &>(dialog);
            // A null start date means cancel, and it is checked before any date is set.
            if (from.isNull()) {
                Find<QPushButton>(dialog, "cmdCancel")->click();
                return;
            }
            period.dtpReportDate[0]->setDate(from);
            period.dtpReportDate[1]->setDate(to);
            if (encoder) {
                period.optReportOption[1]->click();
                Find<QLineEdit>(dialog, "txtCollectorID")->setText(*encoder);
            }
            Find<QPushButton>(dialog, "cmdView")->click();
        };
    }

    // Each report launch the form made, in order; the printing test clears it at the start of each
    // case.
    std::vector<Opened> opened;
};

// The holder and balance appear as the number is typed, and a found card moves the focus off the
// number box. A quoted text finds nothing, and a later showing of the same form starts with empty
// boxes.
TEST_F(DebitCardInquiry, ShowsTheHolderAndTheBalanceOfEveryMovement)
{
    ui::ModalScript modals;
    modals.On("frmDebitCardInquiry", [](QDialog &dialog) {
        auto *number = Find<QLineEdit>(dialog, "txtCardNum");
        number->setFocus();
        // The card is found even with a leading space.
        number->setText(QStringLiteral(" 6001"));
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtCardHolder")->text(), QStringLiteral("SANTOS, MARIA LOPEZ"));
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtCardBalance")->text(), QStringLiteral("120.25")); // 100 + 50.25 - 30
        EXPECT_NE(dialog.focusWidget(), number);
        // A number containing quotes must neither break the look-up nor match every card: it gives
        // no holder and a zero balance.
        number->setText(QStringLiteral("x' or '1'='1"));
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtCardHolder")->text(), QString());
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtCardBalance")->text(), QStringLiteral("0.00"));
        Find<QPushButton>(dialog, "cmdCancel")->click();
    });
    // The second Show reuses the same Default() form. It must open with the boxes emptied,
    // including the balance, and not with the 0.00 left from before.
    modals.On("frmDebitCardInquiry", [](QDialog &dialog) {
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtCardNum")->text(), QString());
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtCardBalance")->text(), QString());
        dialog.reject();
    });
    frmDebitCardInquiry::Default().Show();
    frmDebitCardInquiry::Default().Show();
    // The inquiry only reads, so no INSERT reaches the trace.
    EXPECT_TRUE(TraceStartingWith(QStringLiteral("Insert")).isEmpty());
}

// Each button and encoder choice launches exactly one report. Its values are the period as
// MM/dd/yyyy, the kind, the collector, the hospital name and the city. For Payment with CASHIER1
// they are 01/01/2024, 01/31/2024, PY, CASHIER1, NORVANE TEST HOSPITAL, SAMPLE CITY.
TEST_F(DebitCardInquiry, PrintsTheSixValuesThenCloses)
{
    const QString encoder = QStringLiteral("CASHIER1");
    const QString none;
    const struct
    {
        const char *button;
        const QString *encoder;
        const char *kind;
        const char *caption;
        const char *collector;
    } cases[] = {
        {"cdmPrintDeposit", nullptr, "DE", "Debit Card Report - Deposit", ""},
        {"cdmPrintPayment", &encoder, "PY", "Debit Card Report - Payment", "CASHIER1"},
        {"cdmPrintDeposit", &none, "DE", "Debit Card Report - Deposit", ""}, // "Per Encoder" left empty
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        // Reset for each case, so the size check of one counts only this case's launch.
        opened.clear();
        ui::ModalScript modals;
        bool stillOpen = true;
        modals.On("frmDebitCardInquiry", [&](QDialog &dialog) {
            Find<QLineEdit>(dialog, "txtCardNum")->setText(QStringLiteral("6001")); // nothing of it is passed
            Find<QPushButton>(dialog, c.button)->click();
            // Read right after the click, once the period dialog and the recorded launch have run.
            stillOpen = dialog.isVisible();
        });
        modals.On("frmReportDateRangeShift", Period(QDate(2024, 1, 1), QDate(2024, 1, 31), c.encoder));
        frmDebitCardInquiry::Default().Show();
        EXPECT_FALSE(stillOpen); // closed once the viewer was closed
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].database, QStringLiteral("Billing"));
        // The folder and the template name are joined with a backslash.
        EXPECT_EQ(opened[0].path, WorkstationState::Instance().ReportFolder + QStringLiteral("\\DebitCardReport.rpt"));
        const QVariantList expected{QStringLiteral("01/01/2024"),
                                    QStringLiteral("01/31/2024"),
                                    QString::fromLatin1(c.kind),
                                    QString::fromLatin1(c.collector),
                                    QStringLiteral("NORVANE TEST HOSPITAL"),
                                    QStringLiteral("SAMPLE CITY")};
        EXPECT_EQ(opened[0].values, expected);
        EXPECT_EQ(opened[0].caption, QString::fromLatin1(c.caption));
        // The viewer is expected without a group tree, without direct printing, and modal.
        EXPECT_FALSE(opened[0].groupTree);
        EXPECT_FALSE(opened[0].directPrint);
        EXPECT_TRUE(opened[0].modal);
    }
}

// A cancelled period launches nothing and leaves the card shown. A template path that does not
// exist gives a single critical message, and the form stays open both times.
TEST_F(DebitCardInquiry, ACancelledPeriodOrAMissingTemplatePrintsNothingAndStaysOpen)
{
    ui::ModalScript modals;
    ui::MessageScript messages;
    modals.On("frmDebitCardInquiry", [&](QDialog &dialog) {
        Find<QLineEdit>(dialog, "txtCardNum")->setText(QStringLiteral("6001"));
        Find<QPushButton>(dialog, "cdmPrintPayment")->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtCardHolder")->text(), QStringLiteral("SANTOS, MARIA LOPEZ"));
        // The folder is pointed at a place that does not exist only now, so the cancelled print is
        // not also a missing-template case.
        WorkstationState::Instance().ReportFolder = QDir::tempPath() + QStringLiteral("/no-such-folder");
        Find<QPushButton>(dialog, "cdmPrintDeposit")->click();
        EXPECT_TRUE(dialog.isVisible());
        Find<QPushButton>(dialog, "cmdCancel")->click();
    });
    // The period handlers are used in order. The first cancels the Payment print, and the second
    // gives Deposit a period so the template check is reached.
    modals.On("frmReportDateRangeShift", Period(QDate(), QDate()));
    modals.On("frmReportDateRangeShift", Period(QDate(2024, 1, 1), QDate(2024, 1, 31)));
    // The message names the same backslash-joined path as a launch would use.
    messages.Expect(QDir::tempPath() + QStringLiteral("/no-such-folder\\DebitCardReport.rpt does not exists!"));
    frmDebitCardInquiry::Default().Show();
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(messages.Prompts().size(), 1);
    EXPECT_EQ(messages.Prompts()[0].icon, ui::vbCritical);
    EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Norvane"));
}

// Renders the template directly against the test database. Each case checks which receipt numbers
// and totals show up for the January period, one kind and an optional collector.
TEST_F(DebitCardInquiry, TheTemplateListsThePeriodsMovementsOfOneKindByCardAndCollector)
{
    AddMovement(QDateTime(QDate(2024, 2, 1), QTime(9, 0)), "DE", "6001", "OR009", 70, "CASHIER1"); // after it
    // Gives the card with a quote a January deposit, so the template's filter has to handle the
    // quote.
    AddMovement(QDateTime(QDate(2024, 1, 8), QTime(9, 0)), "DE", "77'01", "OR010", 40, "CASHIER1");
    // The report's connection is answered with the test database, whatever log-on it asks for.
    reports::SetConnectionProvider([this](const reports::LogOnInfo &) { return Db(); });
    const struct
    {
        const char *kind;
        const char *collector;
        QStringList present;
        QStringList absent;
    } cases[] = {
        {"DE", "", {"OR001", "OR002", "OR010", "DELA CRUZ, JUAN ", "190.25"}, {"OR003", "OR009"}},
        {"DE", "E7", {"OR002", "50.25"}, {"OR001", "OR010"}},
        {"PY", "", {"OR003", "30.00", "SANTOS, MARIA LOPEZ"}, {"OR001", "-30.00"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.collector);
        const auto report = reports::Report::Open(QStringLiteral(NORVANE_REPORTS_FOLDER) +
                                                  QStringLiteral("/Reports_DEMO/DebitCardReport.rpt"));
        const QVariantList values{QStringLiteral("01/01/2024"),
                                  QStringLiteral("01/31/2024"),
                                  QString::fromLatin1(c.kind),
                                  QString::fromLatin1(c.collector),
                                  QStringLiteral("NORVANE TEST HOSPITAL"),
                                  QStringLiteral("SAMPLE CITY")};
        // The template must have exactly the six parameters the form passes, and they are filled
        // by position.
        ASSERT_EQ(report->ParameterFields().size(), values.size());
        for (int i = 0; i < values.size(); ++i)
            report->ParameterFields()[i].SetCurrentValue(values[i]);
        QStringList texts;
        for (const reports::Page &page : report->Render().Pages) {
            for (const reports::PageItem &item : page.Items)
                texts << item.Text;
        }
        // Matched against whole item texts, so each amount must be an item of its own.
        for (const QString &text : c.present)
            EXPECT_TRUE(texts.contains(text)) << text.toStdString();
        for (const QString &text : c.absent)
            EXPECT_FALSE(texts.contains(text)) << text.toStdString();
    }
}

} // namespace
