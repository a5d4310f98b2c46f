// The one failure display: a database error tells the cashier what failed in plain words and keeps the database's
// own words, its number and source for support as the box's detail; a refusal is shown as the system words it;
// any other failure shows its own words.

#include "platform/ui/Failures.h"
#include "platform/db/DbError.h"
#include "platform/ui/MessageScript.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

#include "common/QStringPrinter.h"

namespace {

// Each row gives an error number, the database's own description and the plain sentence the
// cashier must see. The box must use the critical icon and carry as its detail the description, a
// blank line, then Error <number> (<source>).
TEST(ShowFailure, ADatabaseErrorIsShownInPlainWordsWithTheDatabasesOwnWordsAsItsDetail)
{
    const struct
    {
        long number;
        const char *description;
        const char *shown;
    } cases[] = {
        {db::DbError::DiskFull, "database or disk is full in: COMMIT TRANSACTION",
         "The disk of the hospital's database is full: nothing more can be saved. Please contact IT Department."},
        {db::DbError::ReadOnlyDatabase,
         "attempt to write a readonly database in: INSERT INTO BILLING..tbCashORMaster (RefNum) VALUES ('OR1') "
         "[stand-in: INSERT INTO BILLING.tbCashORMaster (RefNum) VALUES (?1)]",
         "The hospital's database is read-only: nothing can be saved. Please contact IT Department."},
        {db::DbError::DamagedPage, "database disk image is malformed in: select * from BILLING..tbCashORMaster",
         "A file of the hospital's database is damaged. Please contact IT Department."},
        {db::DbError::DiskError, "disk I/O error in: COMMIT TRANSACTION",
         "The files of the hospital's database could not be read or written. Please contact IT Department."},
        {db::DbError::QueryTimeout, "Query timeout expired",
         "The records are in use at another workstation, and the wait for them ran out. Please try again."},
        {2627, "Violation of PRIMARY KEY constraint 'PK_tbCashORMaster'.",
         "The record is already in the hospital's database."},
        // Any other error of the database says only that the database could not do it.
        {db::DbError::ErrorsInCommand, "no such column: Amout in: select Amout from BILLING..tbCashORMaster",
         "The hospital's database could not do what was asked."},
    };
    // A fresh MessageScript per row means Prompts() holds only the boxes this row raised, so the
    // size check rules out a second box.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        ui::MessageScript messages;
        messages.Expect(QString::fromUtf8(c.shown));
        // The same source string is passed on every row, so only the description and the number
        // vary in the expected detail.
        ui::ShowFailure(db::DbError(c.number, QStringLiteral("Norvane.Standin"), QString::fromUtf8(c.description)));
        // ASSERT stops the row before Prompts()[0] is read when no box was recorded.
        ASSERT_EQ(messages.Prompts().size(), 1);
        EXPECT_EQ(messages.Prompts()[0].icon, ui::vbCritical);
        EXPECT_EQ(messages.Prompts()[0].detail, QString::fromUtf8(c.description) + QStringLiteral("\n\nError ") +
                                                    QString::number(c.number) + QStringLiteral(" (Norvane.Standin)"));
    }
}

// A failure that is not a database error shows its what() text with the critical icon and an empty
// detail.
TEST(ShowFailure, AnyOtherFailureShowsItsOwnWordsWithoutADetail)
{
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("The report template could not be read."));
    ui::ShowFailure(std::runtime_error("The report template could not be read."));
    ASSERT_EQ(messages.Prompts().size(), 1);
    EXPECT_EQ(messages.Prompts()[0].icon, ui::vbCritical);
    EXPECT_EQ(messages.Prompts()[0].detail, QString());
}

// The system's own words before what failed, and a refusal shown as it is worded whatever the caller passes.
TEST(ShowFailure, KeepsTheSystemsOwnWordsInFrontAndShowsARefusalAsWorded)
{
    // Used by the first row, whose expected prompt is the caller's prefix followed by
    // ui::FailureText(locked), so the row follows whatever plain words FailureText gives for this
    // error.
    const db::DbError locked(db::DbError::QueryTimeout, QStringLiteral("Server"),
                             QStringLiteral("Query timeout expired"));
    // Each row holds the call to make in show, and the prompt, icon and title the single box must
    // carry.
    const struct
    {
        const char *name;
        std::function<void()> show;
        QString prompt;
        int icon;
        QString title;
    } cases[] = {
        {"a database error",
         [&] { ui::ShowFailure(locked, QStringLiteral("Server"), QStringLiteral("Entries not saved.\r\n")); },
         QStringLiteral("Entries not saved.\r\n") + ui::FailureText(locked), ui::vbCritical, QStringLiteral("Server")},
        {"another failure",
         [] { ui::ShowFailure(std::runtime_error("Overflow"), QString(), QStringLiteral("Entries not saved.\r\n")); },
         QStringLiteral("Entries not saved.\r\nOverflow"), ui::vbCritical, ui::ProgramTitle()},
        {"a refusal",
         [] {
             // The refusal carries its own text, vbOKOnly and its own title. The Vouchers title
             // and the prefix passed here must not appear, and the recorded icon is 0 rather than
             // vbCritical.
             ui::ShowFailure(ui::Refusal(QStringLiteral("The entered Voucher has already been processed!"),
                                         ui::vbOKOnly, QStringLiteral("MESSAGE")),
                             QStringLiteral("Vouchers"), QStringLiteral("Entries not saved.\r\n"));
         },
         QStringLiteral("The entered Voucher has already been processed!"), 0, QStringLiteral("MESSAGE")},
    };
    // The rows also fix the title rule: a title passed in is used, and an empty one gives
    // ui::ProgramTitle().
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ui::MessageScript messages;
        messages.Expect(c.prompt);
        c.show();
        ASSERT_EQ(messages.Prompts().size(), 1);
        EXPECT_EQ(messages.Prompts()[0].icon, c.icon);
        EXPECT_EQ(messages.Prompts()[0].title, c.title);
    }
}

} // namespace
