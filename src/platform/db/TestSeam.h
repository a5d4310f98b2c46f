#pragma once

namespace db {
class DbError;
}

// For tests only: a seam that makes one text sent to the database fail, so that a test can fail each statement
// of a save in turn and check that the save leaves all of it or nothing. The program never arms it.
//
// A text is every command that goes to a backend through a Connection: Execute, OpenRecordset, a procedure called
// through a Command, and the row an updatable recordset writes back. Texts are counted across all connections from
// the moment the seam is armed. Beginning, committing and rolling back a transaction are not texts.
//
//     for (int n = 1;; ++n) {
//         db::testing::FailNthText(n);
//         const int result = Save();          // the nth text throws DbError "Injected failure"
//         const int sent = db::testing::TextsSent();
//         db::testing::Disarm();
//         ... check the database ...
//         if (sent < n) break;                // the save sent fewer texts: every one has been failed once
//     }
namespace db::testing {

// The description of the injected error (number DbError::ErrorsInCommand, source "Norvane.TestSeam").
inline constexpr const char *InjectedFailure = "Injected failure";

// The injected error itself.
DbError InjectedError();

// Arms the seam and starts counting from 0: the nth text sent from now on fails with the injected DbError (it is
// put in its connection's error list, as a real failure is, and never reaches the backend); the texts before and
// after it run as usual. n <= 0 fails none and only counts.
void FailNthText(int n);

// The texts sent (the failed one included) since the seam was last armed; the count stays after Disarm.
int TextsSent();

// Stops failing and counting.
void Disarm();

// While it lives, the texts sent are neither counted nor failed (a test's own reads in the middle of what it
// fails); the seam is as before when it ends.
class Paused
{
public:
    Paused();
    ~Paused();
    Paused(const Paused &) = delete;
    Paused &operator=(const Paused &) = delete;

private:
    bool m_wasArmed;
};

// Used by Connection before each text: counts it while the seam is armed and throws the injected DbError when it
// is the one to fail.
void BeforeText();

} // namespace db::testing
