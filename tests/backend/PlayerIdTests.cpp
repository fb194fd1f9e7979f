/*
 * Checks how the backend gets, holds, stores and falls back on a player id, and how calls that
 * need one are sent, by stepping its routines frame by frame against a local server. An id can sit
 * in memoryCachedPlayerId, in the record in backendStorage.bytes and on the server, and the tests
 * compare these places after a run. Restart drops the state in memory but leaves the data
 * directory, which separates what was held from what was stored. AskForId and RunOnBackend turn
 * callbacks into plain results, and both step one frame more to expose a second callback.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/records/BackendStorageRecords.h"
#include "backend/IdRequest.h"
#include "foundation/QZLocalFileIO.h"
#include "foundation/QZUID.h"
#include "profile/QZPlayerSettings.h"
#include "tests/backend/BackendFixture.h"

namespace backendtest {
namespace {

using Answer = testsupport::LocalBackend::Answer;
using testsupport::FromHex;
using testsupport::ToHex;
using EntryPoint = void (Backend::*)(Backend::Request, Backend::OnComplete);

constexpr const char* kStorage = "backendStorage.bytes";

// A call that carries the player id and a nonce in its own fields, as the score update and the cloud-save
// calls do, and sends both.
class SyncCall : public PidCall {
public:
    explicit SyncCall(std::string path) : PidCall(std::move(path)) {}
    // The id and the nonce join the parameters just while the base class builds the URL, and the
    // call's own list is then put back. Without that, a second GetUrl would carry both of them
    // twice.
    std::string GetUrl() override {
        auto own = params;
        params.emplace_back("pid", pid);
        params.emplace_back("nonce", nonce);
        std::string url = PidCall::GetUrl();
        params = std::move(own);
        return url;
    }
    // Sent with the URL; the tests expect it to be empty after a run that ended as NotSent.
    std::optional<std::string> nonce;
};

// What a caller of the id routine sees in its callback.
struct IdAnswer {
    // A count and not a flag, so that a callback that runs twice can be told from one that runs
    // once.
    int calls = 0;
    Status status = Status::NotSent;
    std::optional<std::string> pid;
    std::optional<std::string> error;
};

class PlayerIdTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        QZUID::uid.reset();  // a new installation in every test
    }

    // The next start of the game on this device: nothing held in memory survives.
    void Restart(const std::function<void(ConfigBase&)>& set = nullptr) {
        // The engine is reset first and the config installed after it, so the next run starts with
        // debug on and then the caller's own changes. Files in dataDir are not touched, which is
        // how a stored id reaches the next run.
        engine::Engine::Reset();
        QZUID::uid.reset();
        testsupport::UseConfig([&](ConfigBase& config) {
            config.debug = true;
            if (set) set(config);
        });
    }

    static Backend& backend() { return *Backend::instance(); }

    // The callback holds a reference, so the IdAnswer has to outlive the routine. The cast throws
    // std::bad_cast if the finished request is not an IdRequest. The old count is read before the
    // whole struct is replaced, so calls goes up by one with each callback.
    static Backend::OnComplete Keep(IdAnswer& answer) {
        return [&answer](Backend::ServerRequest& request) {
            auto& id = dynamic_cast<Backend::IdRequest&>(request);
            answer = {answer.calls + 1, id.status, id.GetPid(), id.errorMessage()};
        };
    }

    IdAnswer AskForId() {
        IdAnswer answer;
        backend().ExecuteGetPlayerId(Keep(answer));
        EXPECT_TRUE(StepUntil([&] { return answer.calls > 0; }));
        // One more frame after the first callback gives a routine that would report twice the
        // chance to do so before the count is compared with 1.
        engine::Engine::Step(1.0f / 60);
        EXPECT_EQ(answer.calls, 1);
        return answer;
    }

    // Starts `routine` on the backend and steps it to its end; gives how often `calls` was counted.
    int RunOnBackend(engine::Routine routine, const int& calls) {
        backend().StartRoutine(std::move(routine));
        EXPECT_TRUE(StepUntil([&] { return calls > 0; }));
        engine::Engine::Step(1.0f / 60);
        return calls;
    }

    std::string StoredBytes() const { return ToHex(dataDir.ReadFile(kStorage)); }
    // Builds the record by hand as the byte 0A, one length byte and the id, so "kept" becomes 0A
    // 04 6B 65 70 74. The length is a single char, which is enough for the short ids used here.
    void Store(const std::string& pid) const {
        dataDir.WriteFile(kStorage, FromHex("0A") + char(pid.size()) + pid);
    }
};

TEST_F(PlayerIdTest, TheStoredStateIsLoadedOrMadeFreshAndWrittenAtOnce) {
    // The cases differ in whether a file exists and whether it can be decoded. The cut-short one
    // announces 5 bytes but carries two, 70 31, so it is the one that has to be put aside.
    struct Case {
        const char* name;
        std::optional<std::string> file;  // hex; none: no file
        std::string cached;
        bool keptAside;
    } cases[] = {
        {"no file", std::nullopt, "", false},
        {"a stored id", "0A 02 70 31", "p1", false},
        {"a stored empty id", "0A 00", "", false},
        {"cut short", "0A 05 70 31", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Both files left by the case before are removed; otherwise the "no file" case would find
        // a record and the check for the .bad copy could see an old one.
        std::filesystem::remove(dataDir.File(kStorage));
        std::filesystem::remove(dataDir.File(std::string(kStorage) + ".bad"));
        if (c.file) dataDir.WriteFile(kStorage, FromHex(*c.file));
        EXPECT_EQ(backend().cachedPlayerId(), c.cached);
        // Reading the stored id does not move it into memory. The difference matters: an id in
        // memory answers without a request, while a merely stored one still lets the backend be
        // asked.
        EXPECT_EQ(backend().memoryCachedPlayerId, "");
        // A good file is left as it was; otherwise an empty record is there at once.
        EXPECT_EQ(StoredBytes(), c.file && !c.keptAside ? ToHex(FromHex(*c.file)) : "");
        EXPECT_EQ(std::filesystem::exists(dataDir.File(std::string(kStorage) + ".bad")), c.keptAside);
        // The record itself has been replaced by an empty one at this point, so the .bad copy is
        // where the undecodable bytes have to survive unchanged.
        if (c.keptAside) {
            EXPECT_EQ(ToHex(dataDir.ReadFile(std::string(kStorage) + ".bad")), ToHex(FromHex(*c.file)));
        }
    }
}

TEST_F(PlayerIdTest, TheCachedIdIsHeldInMemoryAndOnDiskAndAFailedWriteIsOnlyLogged) {
    backend().SetCachedPlayerId("abc");
    EXPECT_EQ(backend().memoryCachedPlayerId, "abc");
    EXPECT_EQ(StoredBytes(), "0A 03 61 62 63");

    Restart();
    EXPECT_EQ(backend().memoryCachedPlayerId, "");
    EXPECT_EQ(backend().cachedPlayerId(), "abc");
    // The file still holds "abc" here, so getting "in-memory" back shows that the id in memory is
    // looked at before the stored one.
    backend().memoryCachedPlayerId = "in-memory";
    EXPECT_EQ(backend().cachedPlayerId(), "in-memory");

    // Refuses the id record alone and passes other writes on, so the rest of the game saves as
    // usual. The using declaration keeps the base class's functions named Write visible, which the
    // override would otherwise hide.
    class FullDisk : public QZLocalFileIO {
    public:
        using QZFileIO::Write;
        void Write(const std::string& path, const std::vector<uint8_t>& bytes) override {
            if (path == kStorage) throw Error("disk full");
            QZLocalFileIO::Write(path, bytes);
        }
    };
    QZFileIO::SetInstanceForTests(std::make_unique<FullDisk>());
    // The error must not leave the setter. Memory takes "def" although the write failed, while the
    // file keeps the earlier "abc", so the two differ until a later write succeeds.
    EXPECT_NO_THROW(backend().SetCachedPlayerId("def"));
    EXPECT_EQ(backend().cachedPlayerId(), "def");
    EXPECT_TRUE(log.ContainsSubstring("Could not save backendStorage.bytes"));
    EXPECT_EQ(StoredBytes(), "0A 03 61 62 63");
}

TEST_F(PlayerIdTest, AStoredStateThatCantBeReadIsLeftAsItIs) {
    // Fails when the id record is opened, which is a different matter from a record that opens and
    // can't be decoded: here the bytes on disk may be perfectly good.
    class FailingReads : public QZLocalFileIO {
    public:
        std::unique_ptr<std::istream> FileReadStream(const std::string& path) override {
            if (path == kStorage) throw Error("Input/output error");
            return QZLocalFileIO::FileReadStream(path);
        }
    };
    Store("abc");
    QZFileIO::SetInstanceForTests(std::make_unique<FailingReads>());
    EXPECT_EQ(backend().cachedPlayerId(), "");
    // Since the record could not be read, "def" is held in memory and not written, as writing
    // would replace an id the backend has not seen. For the same reason no .bad copy is made, and
    // the file still holds "abc" at the end.
    backend().SetCachedPlayerId("def");
    EXPECT_EQ(backend().cachedPlayerId(), "def");
    EXPECT_TRUE(log.ContainsSubstring("Did not save backendStorage.bytes"));
    EXPECT_EQ(StoredBytes(), "0A 03 61 62 63");
    EXPECT_FALSE(std::filesystem::exists(dataDir.File(std::string(kStorage) + ".bad")));
}

TEST_F(PlayerIdTest, TheIdRequestSendsTheSocialIdsThePlayerHas) {
    // Ids made of nothing but white space count as absent. A Facebook id is taken before an Apple
    // one and gets the configured suffix, "123" giving "123_bocce". An Apple id gets "-apl-" in
    // between, "a.1" giving "a.1-apl-_bocce".
    struct Case {
        const char* name;
        std::optional<std::string> facebookPlayerId;
        std::optional<std::string> applePlayerId;
        std::optional<std::string> fbIdForApp;
    } cases[] = {
        {"neither", std::nullopt, std::nullopt, std::nullopt},
        {"empty ones", "", " \t", std::nullopt},
        {"Facebook", "123", std::nullopt, "123_bocce"},
        {"both", "123", "a.1", "123_bocce"},
        {"Apple", " ", "a.1", "a.1-apl-_bocce"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart([](ConfigBase& config) { config.facebookAppPlayerSuffix = "_bocce"; });
        // The model is filled after the restart, since one filled earlier would be lost with the
        // rest of the memory.
        PlayerModel& model = QZPlayerSettings::instance().Model();
        model.facebookPlayerId = c.facebookPlayerId;
        model.applePlayerId = c.applePlayerId;
        log.Clear();
        // The server outlives the restarts and keeps its list of requests, so every case counts
        // from what the earlier ones left there.
        size_t before = server.RequestsTo("users/getId").size();

        IdAnswer answer = AskForId();
        EXPECT_EQ(answer.status, Status::Success);
        auto sent = server.RequestsTo("users/getId");
        ASSERT_EQ(sent.size(), before + 1);
        const auto& request = sent.back();
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.status, 200);  // signed as the backend checks it
        EXPECT_EQ(request.Query("installId"), QZUID::InstallId());
        EXPECT_EQ(request.Query("app"), "Bocce");
        EXPECT_EQ(request.Query("fbIdForApp"), c.fbIdForApp);
        // The names are compared in the order they have in the request target. The social id, when
        // there is one, comes after "app" and before the closing "ap" and "sig".
        std::vector<std::string> names{"timestamp", "run_platform", "installId", "app"};
        if (c.fbIdForApp) names.push_back("fbIdForApp");
        names.insert(names.end(), {"ap", "sig"});
        EXPECT_EQ(ParamNames(request.target), names);
        // With no social id the signer leaves the absent one out and says so.
        EXPECT_EQ(log.Contains("Problem with key = fbIdForApp value: \"\""), !c.fbIdForApp.has_value());
    }
}

TEST_F(PlayerIdTest, TheFirstIdReceivedIsKeptAndAnswersAtOnceWithoutARequest) {
    IdAnswer first = AskForId();
    ASSERT_EQ(first.status, Status::Success);
    EXPECT_EQ(first.pid, server.PlayerIdOf(QZUID::InstallId()));
    EXPECT_TRUE(log.Contains("Player Id receieved " + *first.pid));
    EXPECT_EQ(backend().memoryCachedPlayerId, *first.pid);
    // The expected bytes have the same layout Store writes: 0A, the length, then the id.
    EXPECT_EQ(StoredBytes(), ToHex(FromHex("0A") + char(first.pid->size()) + *first.pid));

    // Within its first step: no frame passes and nothing is sent.
    IdAnswer second;
    // The routine is started directly because AskForId steps frames, and those would hide an
    // answer that came late.
    backend().StartRoutine(backend().GetPlayerId(Keep(second)));
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.status, Status::Success);
    EXPECT_EQ(second.pid, first.pid);
    EXPECT_EQ(server.RequestsTo("users/getId").size(), 1u);
}

TEST_F(PlayerIdTest, CallsThatNeedThePlayerIdAreSentWithTheBackendsId) {
    server.Script("comp/lead", Answer{200, Encoded("lead", 1)});
    // Both entry points share one signature, so a pointer to member lets a single loop run them.
    // The first call fetches the id and the second finds it in memory, which is why a single
    // users/getId request is expected for the two.
    for (EntryPoint start :
         {&Backend::GetCompetitionLeaderboards, &Backend::ExecuteRequestAllInterfacesRequest}) {
        auto call = std::make_shared<PidCall>("comp/lead");
        EXPECT_EQ(RunThrough(call, start), 1);
        EXPECT_EQ(call->status, Status::Success);
        EXPECT_EQ(call->pid, server.PlayerIdOf(QZUID::InstallId()));
    }
    EXPECT_EQ(server.RequestsTo("users/getId").size(), 1u);
}

TEST_F(PlayerIdTest, TheDevelopmentFakeIdIsNeverOnInThisBuild) {
    // Both the switch and the development id are set, yet isFakePlayerIdOn stays false and the id
    // comes from the server. A config that still carries these values thus leaves the id alone in
    // this build.
    Restart([](ConfigBase& config) {
        config.fakePlayerId = true;
        config.playerId = "dev-player";
    });
    EXPECT_FALSE(ConfigBase::instance().isFakePlayerIdOn());
    IdAnswer answer = AskForId();
    EXPECT_EQ(answer.pid, server.PlayerIdOf(QZUID::InstallId()));
    EXPECT_FALSE(log.ContainsSubstring("USING FAKE ID:"));
}

TEST_F(PlayerIdTest, TheLocalBackendGivesOneInstallIdOneStablePlayerId) {
    std::string install = QZUID::InstallId();
    std::optional<std::string> pid = AskForId().pid;
    ASSERT_TRUE(pid.has_value());
    // The next start asks again (the stored id is not trusted over the backend's) and hears the same id.
    Restart();
    // Restart cleared QZUID::uid, so an equal value shows that InstallId gives the same id again
    // in a new run. Without that, comparing the player ids below would say nothing.
    ASSERT_EQ(QZUID::InstallId(), install);
    EXPECT_EQ(AskForId().pid, pid);
    EXPECT_EQ(server.RequestsTo("users/getId").size(), 2u);

    Restart();
    // Setting uid by hand plays a second installation on the same data directory. The first
    // installation's player id is still in the stored record, and the server's answer has to win
    // over it.
    QZUID::uid = "another-installation";
    std::optional<std::string> other = AskForId().pid;
    ASSERT_TRUE(other.has_value());
    EXPECT_NE(other, pid);
    EXPECT_EQ(server.PlayerIdOf("another-installation"), other);
    EXPECT_EQ(server.PlayerIdOf(install), pid);
}

TEST_F(PlayerIdTest, AFailedOrEmptyIdAnswerFallsBackOnTheStoredIdAndOverwritesNothing) {
    // A failing status passes the server's text on as the error. The answers with status 200 but
    // no usable pid report kNoPid instead; 0A 09 61, for one, announces nine bytes and carries a
    // single one.
    struct Case {
        const char* name;
        Answer answer;
        std::string error;
    } cases[] = {
        {"server error", Answer{503, "Down for maintenance"}, "Down for maintenance"},
        {"not a record", Answer{200, FromHex("0A 09 61")}, Backend::IdRequest::kNoPid},
        {"no pid in it", Answer{200, FromHex("10 01")}, Backend::IdRequest::kNoPid},
        {"an empty pid", Answer{200, FromHex("0A 00")}, Backend::IdRequest::kNoPid},
    };
    for (const auto& c : cases) {
        for (bool stored : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (stored ? ", with a stored id" : ""));
            Restart();
            std::filesystem::remove(dataDir.File(kStorage));
            if (stored) Store("kept");
            server.Script("users/getId", c.answer);
            IdAnswer answer = AskForId();
            // A stored id turns the failed answer into a success for the caller, and without one
            // the error gets through. Either way memory stays empty, so the fallback is not taken
            // for an id the server has confirmed, and the stored bytes are as they were.
            if (stored) {
                EXPECT_EQ(answer.status, Status::Success);
                EXPECT_EQ(answer.pid, "kept");
            } else {
                EXPECT_EQ(answer.status, Status::Error);
                EXPECT_EQ(answer.pid, std::nullopt);
                EXPECT_EQ(answer.error, c.error);
            }
            EXPECT_EQ(backend().memoryCachedPlayerId, "");
            EXPECT_EQ(StoredBytes(), stored ? "0A 04 6B 65 70 74" : "");
            EXPECT_FALSE(log.ContainsSubstring("Player Id receieved"));
        }
    }
}

TEST_F(PlayerIdTest, OfflineTheStoredIdAnswersButAPidAndNonceCallIsNotSent) {
    Store("stored-pid");
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    IdAnswer answer = AskForId();
    EXPECT_EQ(answer.status, Status::Success);
    EXPECT_EQ(answer.pid, "stored-pid");
    EXPECT_EQ(backend().memoryCachedPlayerId, "");  // the next call asks the backend again

    auto sync = std::make_shared<SyncCall>("cs/update");
    int calls = 0;
    // The stored id is enough to answer a question for the id but not to send this call. The
    // routine still ends with one callback, reports NotSent and leaves pid empty although a stored
    // one exists.
    EXPECT_EQ(RunOnBackend(backend().DoSyncCsData(sync, [&](Backend::ServerRequest&) { ++calls; }), calls),
              1);
    EXPECT_EQ(sync->status, Status::NotSent);
    EXPECT_EQ(sync->pid, std::nullopt);
    EXPECT_EQ(sync->nonce, std::nullopt);
    EXPECT_TRUE(log.Contains("nonce cache policy: DontCache"));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(PlayerIdTest, UpdateUserAndDoSyncCsDataSendOnlyWithAnIdAndAFreshNonce) {
    // A missing id or nonce ends the call as NotSent and not as Error, since cs/update itself is
    // not requested then.
    struct Case {
        const char* name;
        std::optional<Answer> id;     // scripted; none: the backend's own
        std::optional<Answer> nonce;  // the same
        Status status;
    } cases[] = {
        {"both had", std::nullopt, std::nullopt, Status::Success},
        {"no nonce", std::nullopt, Answer{500, "no nonce", "text/plain", {}, false, false}, Status::NotSent},
        {"no id", Answer{503, "Down"}, std::nullopt, Status::NotSent},
    };
    for (bool update : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(update ? "UpdateUser, " : "DoSyncCsData, ") + c.name);
            Restart();
            std::filesystem::remove(dataDir.File(kStorage));
            // A server made for this one case has no earlier requests and no leftover scripts, so
            // the complete list of paths can be compared below. It is set up after the restart and
            // before the first call, and the data directory gets its secrets.
            testsupport::LocalBackend local;
            local.WriteSecrets(dataDir);
            local.Script("cs/update", Answer{200, Encoded("saved", 1)});
            if (c.id) local.Script("users/getId", *c.id);
            if (c.nonce) local.Script("client/nonce", *c.nonce);

            auto call = std::make_shared<SyncCall>("cs/update");
            int calls = 0;
            // The addresses are compared, so the routine has to hand back the very object it was
            // given and not a copy.
            auto count = [&](Backend::ServerRequest& done) {
                EXPECT_EQ(&done, call.get());
                ++calls;
            };
            // UpdateUser starts its routine itself, while DoSyncCsData returns one that has to be
            // started. The first branch therefore does by hand the stepping that RunOnBackend does
            // for the second, including the extra frame.
            if (update) {
                backend().UpdateUser(call, count);
                EXPECT_TRUE(StepUntil([&] { return calls > 0; }));
                engine::Engine::Step(1.0f / 60);
            } else {
                RunOnBackend(backend().DoSyncCsData(call, count), calls);
            }
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(call->status, c.status);

            // The id first, then the nonce (also without an id), then the call itself.
            std::vector<std::string> paths;
            for (const auto& r : local.Requests()) paths.push_back(r.path);
            std::vector<std::string> expected{"/api/users/getId", "/api/client/nonce"};
            if (c.status == Status::Success) expected.push_back("/api/cs/update");
            EXPECT_EQ(paths, expected);
            if (c.status == Status::Success) {
                auto sent = local.RequestsTo("cs/update").at(0);
                EXPECT_EQ(sent.Query("pid"), local.PlayerIdOf(QZUID::InstallId()));
                // The nonce in the URL has to be the text the server gave in this run, which rules
                // out one kept from an earlier call.
                EXPECT_EQ(sent.Query("nonce"), local.RequestsTo("client/nonce").at(0).answer);
            } else {
                EXPECT_EQ(call->pid, std::nullopt);
                EXPECT_EQ(call->nonce, std::nullopt);
            }
            // These log lines tell the two entry points apart. The log is cleared at the end of
            // each case, or the lines of an UpdateUser run would break the checks that expect
            // none.
            EXPECT_EQ(log.Contains("UpdateUser"), update);
            EXPECT_EQ(log.Contains("Update success " + Backend::ServerRequest::NameOf(c.status)), update);
            EXPECT_EQ(log.Contains("nonce cache policy: DontCache"), !update);
            log.Clear();
        }
    }
}

TEST_F(PlayerIdTest, TheSocialLoginReplacesTheHeldIdOnlyWhenItSucceeds) {
    std::string installPid = *AskForId().pid;
    struct Case {
        const char* name;
        bool canUseFacebook;
        std::optional<Answer> answer;
        std::string logLine;
    } cases[] = {
        {"no social login allowed", false, std::nullopt, "ERROR No access token"},
        {"logged in", true, std::nullopt, "Caching player id"},
        {"no pid in the answer", true, Answer{200, FromHex("0A 02 66 62")},
         std::string("ERROR ") + Backend::IdRequest::kNoPid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The config is changed without a restart, so the held id carries over from case to case.
        // The last case starts with the id the successful login brought, which is why the id
        // before the login is read anew each time and not taken from installPid.
        testsupport::UseConfig([&](ConfigBase& config) {
            config.debug = true;
            config.canUseFacebook = c.canUseFacebook;
            config.facebookTestAccessToken = "token-1";
        });
        if (c.answer) server.Script("login/fb", *c.answer);
        std::string before = backend().cachedPlayerId();
        log.Clear();

        Status status = Status::NotSent;
        int calls = 0;
        RunOnBackend(backend().GetFacebookLogin([&](Backend::ServerRequest& login) {
            status = login.status;
            ++calls;
        }),
                     calls);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(log.Contains("GetFacebookLogin"));
        EXPECT_TRUE(log.Contains(c.logLine));
        // The login request goes out even when social login is not allowed; the configured token
        // goes with it just when it is.
        auto sent = server.RequestsTo("login/fb").back();
        EXPECT_EQ(sent.Query("app"), "Bocce");
        EXPECT_EQ(sent.Query("installId"), QZUID::InstallId());
        EXPECT_EQ(sent.Query("accessToken"), c.canUseFacebook ? "token-1" : "");
        if (c.logLine == "Caching player id") {
            EXPECT_EQ(status, Status::Success);
            EXPECT_NE(backend().cachedPlayerId(), installPid);
            EXPECT_EQ(backend().memoryCachedPlayerId, backend().cachedPlayerId());
            // The file is searched for the id's bytes, so this check does not depend on what else
            // the record holds.
            EXPECT_NE(StoredBytes().find(ToHex(backend().cachedPlayerId())), std::string::npos);
        } else {
            EXPECT_EQ(status, Status::Error);
            EXPECT_EQ(backend().cachedPlayerId(), before);
        }
    }
}

TEST_F(PlayerIdTest, AStatusOutsideItsMembersIsNamedByItsNumber) {
    EXPECT_EQ(Backend::ServerRequest::NameOf(Status::NotSent), "NotSent");
    // A number with no member of its own still gets a readable name, so logging such a status
    // works.
    EXPECT_EQ(Backend::ServerRequest::NameOf(static_cast<Status>(7)), "RequestStatus 7");
}

}  // namespace
}  // namespace backendtest
