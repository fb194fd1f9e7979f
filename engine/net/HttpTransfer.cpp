/*
 * Runs one HTTP request on a libcurl multi handle that the caller drives by polling. Start builds
 * the State, sets the options and makes the first IsDone call; later IsDone calls push the
 * transfer on until Finish or Fail sets done. During those calls libcurl hands received data to
 * State::Append through a raw State pointer, so the State stays at one heap address for as long as
 * the transfer lives.
 */
#include "engine/net/HttpTransfer.h"

#include <curl/curl.h>

#include <mutex>
#include <optional>

#include "engine/core/Pacing.h"

namespace engine::net {

struct HttpTransfer::State {
    std::string url;
    std::string body;
    long status = 0;
    std::string error;
    bool done = false;
    size_t maxBodyBytes = 0;
    bool tooLarge = false;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // While the answer is awaited: its timeout runs in frame time.
    std::optional<Pacing::Hold> pacing;

    // The easy handle leaves the multi handle before either is cleaned up, as libcurl requires,
    // and the header list goes last because the easy handle only points at it. Handles still null
    // after a failed set-up are skipped.
    ~State() {
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    static size_t Append(char* data, size_t size, size_t count, void* user) {
        auto* state = static_cast<State*>(user);
        size_t length = size * count;
        // Checked before appending, so body never exceeds the limit: with a limit of 100 and 90
        // bytes held, a chunk of 20 is refused whole and body stays at 90.
        if (state->body.size() + length > state->maxBodyBytes) {
            state->tooLarge = true;
            return 0;  // ends the transfer with a write error
        }
        state->body.append(data, length);
        return length;
    }

    void Fail(std::string why) {
        error = std::move(why);
        done = true;
        pacing.reset();
    }

    void Finish(CURLcode result) {
        done = true;
        pacing.reset();
        // Read before the result is judged, so a transfer that failed after the response headers
        // arrived still reports its status.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_OK) return;
        // Append's refusal arrives here only as a general write error, so tooLarge is tested to
        // give the real reason.
        if (tooLarge || result == CURLE_FILESIZE_EXCEEDED)
            error = "The answer is longer than " + std::to_string(maxBodyBytes) + " bytes";
        else
            error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(result);
    }
};

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpTransfer::HttpTransfer(std::unique_ptr<State> state) : state_(std::move(state)) {}
HttpTransfer::~HttpTransfer() = default;

std::unique_ptr<HttpTransfer> HttpTransfer::Start(Request request) {
    GlobalInit();
    auto state = std::make_unique<State>();
    state->url = request.url;
    state->maxBodyBytes = request.maxBodyBytes;
    std::unique_ptr<HttpTransfer> transfer(new HttpTransfer(std::move(state)));
    State& s = *transfer->state_;
    s.pacing.emplace();
    s.multi = curl_multi_init();
    s.easy = curl_easy_init();
    if (!s.multi || !s.easy) {
        s.Fail("The HTTP client could not be set up");
        return transfer;
    }
    CURL* e = s.easy;
    curl_easy_setopt(e, CURLOPT_URL, s.url.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    // Refuses an answer whose announced length is already over the limit; Append covers one that
    // announces none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &State::Append);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &s);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, s.errorBuffer);
    if (request.post) {
        // The size is set before the copy: libcurl then copies that many bytes, so a body
        // containing NUL bytes is sent whole, and request may go out of scope afterwards.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        // No "100-continue" round trip before larger bodies.
        s.headers = curl_slist_append(s.headers, "Expect:");
    }
    for (const auto& h : request.headers)
        s.headers = curl_slist_append(s.headers, (h.name + ": " + h.value).c_str());
    if (s.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, s.headers);
    if (curl_multi_add_handle(s.multi, e) != CURLM_OK) {
        // The handle never joined the multi handle, so it is freed and nulled here, which keeps
        // ~State from removing or freeing it again.
        curl_easy_cleanup(e);
        s.easy = nullptr;
        s.Fail("The HTTP client could not start the transfer");
        return transfer;
    }
    transfer->IsDone();  // opens the connection now rather than a frame later
    return transfer;
}

std::unique_ptr<HttpTransfer> HttpTransfer::Get(const std::string& url) {
    Request request;
    request.url = url;
    return Start(std::move(request));
}

std::unique_ptr<HttpTransfer> HttpTransfer::Post(const std::string& url, std::string body,
                                                 std::vector<Header> headers) {
    Request request;
    request.url = url;
    request.post = true;
    request.body = std::move(body);
    request.headers = std::move(headers);
    return Start(std::move(request));
}

bool HttpTransfer::IsDone() {
    State& s = *state_;
    if (s.done) return true;
    int running = 0;
    if (curl_multi_perform(s.multi, &running) != CURLM_OK) {
        s.Fail("The HTTP client failed");
        return true;
    }
    int left = 0;
    // Draining the queue right after the step lets a transfer that ended in this very call be
    // reported at once.
    while (CURLMsg* message = curl_multi_info_read(s.multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == s.easy) s.Finish(message->data.result);
    return s.done;
}

const std::string& HttpTransfer::Url() const {
    return state_->url;
}
long HttpTransfer::Status() const {
    return state_->status;
}
const std::string& HttpTransfer::Error() const {
    return state_->error;
}
const std::string& HttpTransfer::Body() const {
    return state_->body;
}

}  // namespace engine::net
