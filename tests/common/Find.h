#pragma once

#include <QObject>
#include <QString>
#include <gtest/gtest.h>

// Finds a window's control by its documented name:
//     Find<QLineEdit>(dialog, "txtORNumber")->setText("1001");
// A control that is not there (or not of that type) fails the running test with its name and the window's,
// and ends the test body by throwing MissingControl, instead of dereferencing a null pointer. The exception is
// deliberately no std::exception, so that no code under test catches it on the way out.
struct MissingControl
{};

template <typename Control>
Control *Find(const QObject &window, const QString &name)
{
    Control *control = window.findChild<Control *>(name);
    if (!control) {
        ADD_FAILURE() << "No control \"" << name.toStdString() << "\" of the expected type in window \""
                      << window.objectName().toStdString() << '"';
        throw MissingControl{};
    }
    return control;
}

template <typename Control>
Control *Find(const QObject &window, const char *name)
{
    return Find<Control>(window, QString::fromUtf8(name));
}
