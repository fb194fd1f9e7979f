/*
 * Checks the queue that downloads lists of textures, one list at a time, and reports them in
 * groups of up to four. Image scripts a small picture on the local server, List builds requests
 * from such pictures, and Record turns callbacks into Increment values. A currentTicket of -1
 * means that no list is running, which is what the tests wait for before they compare. Finished
 * downloads go to QZRequestCache, so lists that must really download need URLs not used before in
 * the test.
 */
#include "backend/QZFetchTextureIncremental.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "backend/QZRequestCache.h"
#include "engine/core/ImageCodec.h"
#include "tests/backend/BackendFixture.h"

namespace backendtest {
namespace {

using Answer = testsupport::LocalBackend::Answer;
using Fetch = QZFetchTextureIncremental;

// A copy of what one callback was given, so it can be looked at after the callback has returned.
// noList tells a null list from one with no entries, which ids alone could not.
struct Increment {
    std::vector<int32_t> ids;  // the results' tags, in the order given
    std::vector<bool> hasImage;
    bool last = false;
    bool noList = false;
};

class QZFetchTextureIncrementalTest : public BackendFixture {
protected:
    // A 1x1 PNG served unsigned at "img/<name>"; its URL.
    std::string Image(const std::string& name, int status = 200) {
        engine::Texture pixel;
        pixel.width = pixel.height = 1;
        pixel.pixels = {255, 0, 0, 255};
        Answer answer{status, status == 200 ? *engine::ImageCodec::EncodePng(pixel) : "gone", "image/png"};
        answer.signatureRequired = false;
        // A local answer can come within the frame that asks; held back a little, a list is still running
        // when the test stops it.
        answer.delay = std::chrono::milliseconds(20);
        server.Script("img/" + name, answer);
        return server.BaseUrl() + "img/" + name;
    }

    // The id also names the picture, so lists whose id ranges do not overlap share no URL and
    // can't be answered from each other's cached downloads. The pictures are scripted on the
    // server as the list is built.
    std::shared_ptr<std::vector<Fetch::TextureRequest>> List(int count, int firstId = 0) {
        auto list = std::make_shared<std::vector<Fetch::TextureRequest>>();
        for (int i = 0; i < count; ++i) list->push_back({firstId + i, Image(std::to_string(firstId + i))});
        return list;
    }

    // The returned callback writes through a reference, so the vector has to live until the list
    // is finished or stopped.
    Fetch::OnIncrementComplete Record(std::vector<Increment>& into) {
        return [&into](const std::vector<Fetch::TextureResult>* results, bool last) {
            Increment seen;
            seen.last = last;
            seen.noList = results == nullptr;
            if (results)
                for (const auto& r : *results) {
                    seen.ids.push_back(r.textureSetId);
                    seen.hasImage.push_back(r.texture != nullptr);
                }
            into.push_back(seen);
        };
    }

    // Counted on the server's side, so a picture taken from the cache does not show up here.
    size_t ImageTransfers() {
        size_t count = 0;
        for (const auto& r : server.Requests())
            if (r.path.rfind("/api/img/", 0) == 0) ++count;
        return count;
    }
};

TEST_F(QZFetchTextureIncrementalTest, AListIsReportedInIncrementsOfFourTheLastOneFlagged) {
    // Ten pictures give groups of 4, 4 and 2. Exactly four give a single group that is itself the
    // last, with no empty one after it.
    struct Case {
        int count;
        std::vector<size_t> sizes;
    } cases[] = {{10, {4, 4, 2}}, {4, {4}}, {5, {4, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<Increment> seen;
        Fetch* fetch = Fetch::instance();
        // Ids start at 1000, 400 and 500 for the three counts, so no case meets a picture cached
        // by an earlier one.
        fetch->GetTicketForFetchTexturesQueue(List(c.count, 100 * c.count), Record(seen));
        ASSERT_TRUE(StepUntil([&] { return fetch->currentTicket == -1; }));
        ASSERT_EQ(seen.size(), c.sizes.size());
        std::vector<int32_t> all;
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].ids.size(), c.sizes[i]);
            EXPECT_EQ(seen[i].last, i + 1 == seen.size());
            for (bool image : seen[i].hasImage) EXPECT_TRUE(image);
            all.insert(all.end(), seen[i].ids.begin(), seen[i].ids.end());
        }
        // Each image once; within an increment in the order the downloads finished.
        std::sort(all.begin(), all.end());
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(all[size_t(i)], 100 * c.count + i);
        EXPECT_TRUE(fetch->requests.empty());
    }
}

TEST_F(QZFetchTextureIncrementalTest, CachedImagesCompleteWithinTheCallAndDownloadsAreCachedForSixHours) {
    std::vector<Increment> first;
    Fetch* fetch = Fetch::instance();
    auto list = List(6);
    fetch->GetTicketForFetchTexturesQueue(list, Record(first));
    ASSERT_TRUE(StepUntil([&] { return fetch->currentTicket == -1; }));
    EXPECT_EQ(ImageTransfers(), 6u);
    auto& entry = QZRequestCache::instance().cache.at((*list)[0].url);
    // An exact comparison needs a clock that gives the same time here as when the download was
    // stored.
    EXPECT_EQ(entry.expireTime, engine::Clock::LocalNow() + std::chrono::hours(6));

    std::vector<Increment> again;
    const int32_t ticket = fetch->GetTicketForFetchTexturesQueue(list, Record(again));
    // No frame is stepped before this check. Six cached pictures arrive as groups of 4 and 2
    // inside the call, the list still uses up ticket 1, and currentTicket is back at -1 on return.
    ASSERT_EQ(again.size(), 2u);
    EXPECT_TRUE(again[1].last);
    EXPECT_EQ(ticket, 1);
    EXPECT_EQ(fetch->currentTicket, -1);
    EXPECT_EQ(ImageTransfers(), 6u);
}

TEST_F(QZFetchTextureIncrementalTest, AFailedDownloadCountsWithoutAnImage) {
    auto list = List(3);
    (*list)[1].url = Image("missing", 404);
    (*list)[2].url = "http://127.0.0.1:1/unreachable.png";
    std::vector<Increment> seen;
    Fetch* fetch = Fetch::instance();
    fetch->GetTicketForFetchTexturesQueue(list, Record(seen));
    ASSERT_TRUE(StepUntil([&] { return !seen.empty(); }));
    ASSERT_EQ(seen[0].ids.size(), 3u);
    EXPECT_TRUE(seen[0].last);
    // Results come in the order the downloads finished, so the flags are matched by id and not by
    // place: id 0 alone kept its good URL.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(seen[0].hasImage[i], seen[0].ids[i] == 0);
    // The failure is not cached, so it can't be served to a later request as if it were a picture.
    EXPECT_FALSE(QZRequestCache::instance().Get<Fetch::TexturePtr>((*list)[1].url).has_value());
}

TEST_F(QZFetchTextureIncrementalTest, ADownloadWithoutAnAnswerGivesUpAfterItsTimeOut) {
    Answer slow{200, "late", "image/png"};
    slow.signatureRequired = false;
    slow.delay = std::chrono::seconds(3);
    server.Script("img/slow", slow);
    std::vector<Increment> seen;
    Fetch* fetch = Fetch::instance();
    fetch->downloadTimeoutSec = 0.5f;
    fetch->GetTicketForFetchTexturesQueue(
        std::make_shared<std::vector<Fetch::TextureRequest>>(
            std::vector<Fetch::TextureRequest>{{7, server.BaseUrl() + "img/slow"}}),
        Record(seen));
    // Frames of 1/60 s: the time-out is 30 of them, long before the answer.
    RequestClock::SetForTests([] { return 1.0f / 60; });
    // Forty frames leave ten more than the time-out needs, and the loop ends early once the report
    // is in. The test thus finishes without waiting for the 3 s answer.
    for (int i = 0; i < 40 && seen.empty(); ++i) engine::Engine::Step(1.0f / 60);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].hasImage[0]);
}

TEST_F(QZFetchTextureIncrementalTest, ListsRunOneAtATimeInTicketOrderAndEmptyOnesCompleteAtOnce) {
    Fetch* fetch = Fetch::instance();
    EXPECT_TRUE(log.Contains("clear cache"));
    std::vector<std::string> order;
    // Writes a report as the name, the number of results and "!" for the last one. "a4" is a first
    // group of four, and "e-!" a null list that is also the last report.
    auto note = [&](std::string name) {
        return [&order, name](const std::vector<Fetch::TextureResult>* results, bool last) {
            order.push_back(name + (results ? std::to_string(results->size()) : "-") + (last ? "!" : ""));
        };
    };
    const int32_t a = fetch->GetTicketForFetchTexturesQueue(List(5), note("a"));
    const int32_t stopped = fetch->GetTicketForFetchTexturesQueue(List(2, 10), note("stopped"));
    const int32_t empty = fetch->GetTicketForFetchTexturesQueue(
        std::make_shared<std::vector<Fetch::TextureRequest>>(), note("e"));
    const int32_t b = fetch->GetTicketForFetchTexturesQueue(List(1, 20), note("b"));
    EXPECT_EQ(std::vector<int32_t>({a, stopped, empty, b}), std::vector<int32_t>({0, 1, 2, 3}));
    EXPECT_EQ(fetch->currentTicket, a);
    // A list stopped while it waits gives no report at all, and the running one goes on. The empty
    // list has no downloads but still waits for its turn, so "e-!" comes after "a1!" and not at
    // the moment it was queued.
    fetch->StopRequest(stopped);
    ASSERT_TRUE(StepUntil([&] { return fetch->currentTicket == -1; }));
    EXPECT_EQ(order, (std::vector<std::string>{"a4", "a1!", "e-!", "b1!"}));

    // Stopping the list in progress starts the next one.
    order.clear();
    const int32_t c = fetch->GetTicketForFetchTexturesQueue(List(3, 30), note("c"));
    fetch->GetTicketForFetchTexturesQueue(List(1, 40), note("d"));
    // The stopped list gets no closing report either, so its caller must not wait for one flagged
    // as last.
    fetch->StopRequest(c);
    ASSERT_TRUE(StepUntil([&] { return fetch->currentTicket == -1; }));
    EXPECT_EQ(order, (std::vector<std::string>{"d1!"}));
}

}  // namespace
}  // namespace backendtest
