/*
 * Checks how a link text is split into kind, method name and parameters, and what opening it leads
 * to. An internal link is parsed and dispatched by its method name, an http or https one goes to
 * OpenURL, and other schemes are refused with a log line. Store pages end up in a recording menu
 * instead of a real one, so the tests read their results from that record and from the captured
 * log.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/ConfigBase.h"
#include "platform/QZSupportMenu.h"
#include "tests/support/TestSupport.h"
#include "ui/QZUrlLink.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Records the store pages it is asked to open.
class RecordingSupportMenu : public QZSupportMenu {
public:
    // Keeps a reference, not a copy: pages show up in the fixture's own list, which has to exist
    // for as long as this menu can be called.
    explicit RecordingSupportMenu(Pairs& opened) : opened_(opened) {}

protected:
    void OpenStorePage(const std::string& packageName, const std::string& provider) override {
        opened_.emplace_back(packageName, provider);
    }

private:
    Pairs& opened_;
};

class QZUrlLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // The configured provider comes back as the second half of each recorded store page.
        testsupport::UseConfig([](ConfigBase& c) { c.rateProvider = "google"; });
        QZSupportMenu::SetInstanceForTests(std::make_unique<RecordingSupportMenu>(opened));
    }
    void TearDown() override { engine::Engine::Reset(); }

    static Pairs Parameters(const QZUrlLink& link) {
        Pairs out;
        // A link without parameters at all and one with an empty list both give an empty result
        // here, so the tests check has_value separately.
        if (link.linkParameters)
            for (const auto& p : link.linkParameters->parameters)
                out.emplace_back(p.parametrName, p.parametrValue);
        return out;
    }

    Pairs opened;
    engine::Log::Capture log;
};

TEST_F(QZUrlLinkTest, LinksParseAndOpenByTheirKind) {
    // Rules behind the rows: a piece without "=" or with two of them is dropped ("b", "c=2=3"),
    // while "d=" is kept with an empty value. Nothing is percent-decoded, so "%61.b" stays as
    // written and is refused as a package name; the second "android" is not tried in its place.
    // The scheme is case-sensitive, which is why "Internal" is refused. Without an "android"
    // value, openStore opens nothing.
    struct Case {
        std::string link;
        bool internal;
        std::string method;
        Pairs parameters;
        Pairs opened;
        std::string logged;  // a line Open must write, when given
    } cases[] = {
        {"internal://openStore", true, "openStore", {}, {}, ""},
        {"internal://openStore?android=a.b.c&ios=123",
         true,
         "openStore",
         {{"android", "a.b.c"}, {"ios", "123"}},
         {{"a.b.c", "google"}},
         ""},
        {"internal://?x=1", true, "", {{"x", "1"}}, {}, "Unknown method name "},
        {"internal://m?a=1&b&c=2=3&d=", true, "m", {{"a", "1"}, {"d", ""}}, {}, "Unknown method name m"},
        {"internal://openStore?android=%61.b&android=x.y",
         true,
         "openStore",
         {{"android", "%61.b"}, {"android", "x.y"}},
         {},
         "OpenStoreUrl refused a text that is not a package name"},
        {"internal://openStore?android=javascript:alert(1)",
         true,
         "openStore",
         {{"android", "javascript:alert(1)"}},
         {},
         "OpenStoreUrl refused a text that is not a package name"},
        {"Internal://m", false, "", {}, {}, "A link that is neither http, https nor internal was refused"},
        {"market://details?id=a.b",
         false,
         "",
         {},
         {},
         "A link that is neither http, https nor internal was refused"},
        {"https://example.com/room?a=1", false, "", {}, {}, "OpenURL: https://example.com/room?a=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // The record and the log are shared by the rows; a leftover from one row would satisfy or
        // spoil the next.
        opened.clear();
        log.Clear();
        QZUrlLink link(c.link);
        // Valid here means no more than that a link was given: the refused market link passes as
        // well.
        EXPECT_TRUE(link.isValid());
        EXPECT_EQ(link.isInternal(), c.internal);
        EXPECT_EQ(link.linkParameters.has_value(), c.internal);
        EXPECT_EQ(link.methodName, c.method);
        EXPECT_EQ(Parameters(link), c.parameters);
        link.Open();
        EXPECT_EQ(opened, c.opened);
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.Contains(c.logged)) << testing::PrintToString(log.Texts());
        }
        // True for rows whose expected line doesn't begin with "OpenURL", including those without
        // one: they must not reach the browser.
        if (c.logged.rfind("OpenURL", 0) != 0) {
            EXPECT_FALSE(log.ContainsSubstring("OpenURL:"));
        }
    }

    log.Clear();
    QZUrlLink empty;
    EXPECT_FALSE(empty.isValid());
    EXPECT_FALSE(empty.isInternal());
    empty.Open();
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(QZUrlLinkTest, ParametersReadAsTheyStand) {
    // GetInt takes whole numbers that fit an int: "1.5" and 99999999999 (above 2147483647) give 0,
    // the same as a missing name. HasKey tells the two apart, and names are case-sensitive.
    QZUrlLink link("internal://m?x=12&y=1.5&n=-7&big=99999999999&x=3&sp= 4");
    const auto& p = *link.linkParameters;
    EXPECT_EQ(p.GetInt("x"), 12);  // the first of a name
    EXPECT_EQ(p.GetInt("y"), 0);
    EXPECT_EQ(p.GetInt("missing"), 0);
    EXPECT_EQ(p.GetInt("n"), -7);
    EXPECT_EQ(p.GetInt("big"), 0);
    EXPECT_EQ(p.Get("sp"), " 4");
    EXPECT_EQ(p.Get("missing"), "");
    EXPECT_TRUE(p.HasKey("y"));
    EXPECT_FALSE(p.HasKey("X"));

    // Another kind of link leaves what the last internal one parsed.
    link.SetLink("https://example.com");
    EXPECT_EQ(link.methodName, "m");
    EXPECT_TRUE(link.linkParameters->HasKey("x"));
}

}  // namespace
