/*
 * Answers the promotion check through one object made on first use, whose reply depends only on
 * the platform.
 */
#include "platform/FreeAppOfTheDay.h"

#include <memory>

#include "engine/core/Application.h"

FreeAppOfTheDay& FreeAppOfTheDay::instance() {
    static std::unique_ptr<FreeAppOfTheDay> theInstance = std::make_unique<FreeAppOfTheDayAndroid>();
    return *theInstance;
}

bool FreeAppOfTheDayAndroid::IsPromoUser() {
    return !engine::Application::IsAndroid();
}
