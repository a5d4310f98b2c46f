// The built program worked as a cashier works it, on a virtual display and a demo hospital made afresh: what a
// shift saves is read back from the hospital's files and from the printed pages.

#include "e2e/Driver.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

using namespace e2e;

namespace {

constexpr int kStartMs = 60000;  // the first window of a program starting on a loaded machine
constexpr int kWindowMs = 20000; // any later window
constexpr int kSaveMs = 30000;   // a receipt saved and printed

// A message box shows the program's title.
const QString kMessageBox = QStringLiteral("^Norvane$");

class CashierShift : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(hospital.Create(&error)) << qPrintable(error);
    }

    // A display of its own for each workstation, so that the keyboard of one never reaches the other.
    Workstation &StartWorkstation(const QString &name)
    {
        displays.push_back(std::make_unique<VirtualDisplay>());
        QString error;
        if (!displays.back()->Start(&error))
            throw std::runtime_error(error.toStdString());
        workstations.push_back(std::make_unique<Workstation>(*displays.back(), hospital, name));
        if (!workstations.back()->Start(&error))
            throw std::runtime_error(error.toStdString());
        return *workstations.back();
    }

    void TearDown() override
    {
        workstations.clear();
        displays.clear();
    }

    DemoHospital hospital;
    std::vector<std::unique_ptr<VirtualDisplay>> displays;
    std::vector<std::unique_ptr<Workstation>> workstations;
};

// Waits for the window or fails the test with what was on the screen.
#define WAIT_FOR(station, title, ms)                                                                                   \
    do {                                                                                                               \
        QString waitError;                                                                                             \
        ASSERT_FALSE((station).WaitForWindow((title), (ms), &waitError).isEmpty()) << qPrintable(waitError);           \
    } while (false)

} // namespace
