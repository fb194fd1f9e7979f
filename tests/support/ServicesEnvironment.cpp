// Compiled into every test program: the services the game's start-up installs are installed once before
// the first test, as `bocce` does before its first frame.
#include <gtest/gtest.h>

#include "app/Boot.h"

namespace {

class ServicesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app::InstallServices(); }
};

const ::testing::Environment* const kServices = ::testing::AddGlobalTestEnvironment(new ServicesEnvironment);

}  // namespace
