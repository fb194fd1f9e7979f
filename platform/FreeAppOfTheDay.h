#pragma once

// The free-app-of-the-day check made when a profile is first created.
class FreeAppOfTheDay {
public:
    virtual ~FreeAppOfTheDay() = default;
    // Made on first access; always the Android bridge.
    static FreeAppOfTheDay& instance();
    virtual bool IsPromoUser() { return false; }
};

class FreeAppOfTheDayAndroid : public FreeAppOfTheDay {
public:
    // False on Android; every other platform counts as the promotion's.
    bool IsPromoUser() override;
};
