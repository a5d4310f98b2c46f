// The precompiled header of the tests: the window libraries' Qt headers and GoogleTest.
#pragma once

#include "NorvaneQt.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
