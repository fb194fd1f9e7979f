#pragma once
#include <cstdint>
#include <string>

#include "platform/AndroidPlugin.h"

// Bridge to the platform's game services plugin (Google Play games services or Amazon GameCircle, by
// ConfigBase::socialProvider). The base answers as a platform that has them and is signed in.
class QZSocialGaming {
public:
    virtual ~QZSocialGaming() = default;
    // Made on first access (again after an engine reset), by the configured provider.
    static QZSocialGaming& instance();

    virtual bool isSignedIn() { return true; }
    virtual void unlockAchievement(const std::string& /*achivement*/) {}
    virtual void displayAchivements() {}
    virtual void signIn() {}
    virtual void signOut() {}
    virtual bool isAvailable() { return true; }
    virtual void submitScore(const std::string& /*leaderboard*/, int64_t /*score*/) {}
    virtual void displayAllLeaderboards() {}
    virtual void displayLeaderboards(const std::string& /*id*/) {}
};

// Google Play games services; off Android neither available nor signed in.
class QZSocialGamingAndroid : public QZSocialGaming {
public:
    QZSocialGamingAndroid();
    AndroidPlugin plugin;

    bool isSignedIn() override;
    void unlockAchievement(const std::string& achivement) override;
    void displayAchivements() override;
    void signIn() override;
    void signOut() override;
    bool isAvailable() override;
    void submitScore(const std::string& leaderboard, int64_t score) override;
    void displayAllLeaderboards() override;
    void displayLeaderboards(const std::string& id) override;
};

// Amazon GameCircle: signs in by itself, so sign-in and sign-out do nothing; off Android it counts as
// available but not signed in.
class QZSocialGamingGameCircle : public QZSocialGaming {
public:
    QZSocialGamingGameCircle();
    AndroidPlugin plugin;

    bool isSignedIn() override;
    void unlockAchievement(const std::string& achivement) override;
    void displayAchivements() override;
    void signIn() override {}
    void signOut() override {}
    bool isAvailable() override;
    void submitScore(const std::string& leaderboard, int64_t score) override;
    void displayAllLeaderboards() override;
    void displayLeaderboards(const std::string& id) override;
};
