#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine::net {

// One HTTP GET or POST on libcurl's multi interface. Nothing here blocks: the transfer moves on only when
// IsDone is asked, so whoever waits for it asks once per frame. Only http and https are spoken, also after
// a redirect. Destroying the object releases the transfer, ending it when it still runs.
class HttpTransfer {
public:
    struct Header {
        std::string name;
        std::string value;
    };
    struct Request {
        std::string url;
        bool post = false;
        std::string body;
        std::vector<Header> headers;
        // A longer answer ends the transfer with an error, so no server can fill the memory.
        size_t maxBodyBytes = 32u << 20;
    };

    static std::unique_ptr<HttpTransfer> Start(Request request);
    static std::unique_ptr<HttpTransfer> Get(const std::string& url);
    static std::unique_ptr<HttpTransfer> Post(const std::string& url, std::string body,
                                              std::vector<Header> headers);

    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Does what can be done without waiting; true once the transfer has ended, with or without success.
    bool IsDone();

    // The address it was started with (not where a redirect led).
    const std::string& Url() const;
    // The answer's HTTP status; 0 until an answer came, and when none did.
    long Status() const;
    // Why the transfer failed (connection, protocol, size); empty when it did not fail (or has not yet).
    // An HTTP error status is an answer, not a failure of the transfer: see Status.
    const std::string& Error() const;
    const std::string& Body() const;

private:
    struct State;
    explicit HttpTransfer(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace engine::net
