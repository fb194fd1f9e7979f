#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace testsupport {

// A fixture that starts and ends every test with an engine reset: no object, handler or cached value
// of another test is left over.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
};

}  // namespace testsupport
