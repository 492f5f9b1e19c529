// Precompiled for the tests: the widgets set, GoogleTest and GoogleMock, and the printers of Qt
// values in failure messages.
#pragma once
#include "cmake/pch_widgets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/QtIspis.h"
