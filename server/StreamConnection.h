/*
 * Carries one websocket connection from handshake to end as a chain of asynchronous operations.
 * Run leads through the TLS handshake, if there is one, to Accept, which reports the opened
 * connection to the server and starts a loop that hands over one frame at a time. Outgoing frames
 * wait in a queue, and each finished write starts the next. Every pending operation's handler
 * holds a shared pointer to the connection, so the object must be owned by a shared_ptr before Run
 * is called.
 */
#pragma once
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>

#include "server/MatchServerImpl.h"

namespace matchserver {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

// TLS is asio's stream under the websocket: Beast's ssl_stream wrapper would only merge a frame's buffers
// into one TLS write, and costs a quarter more compile time.
using TlsStream = asio::ssl::stream<beast::tcp_stream>;

// A connection over `Stream` (beast::tcp_stream, or TlsStream).
// Included only by the two files that instantiate it, since each instantiation costs a long compile.
template <class Stream>
class StreamConnection : public Connection, public std::enable_shared_from_this<StreamConnection<Stream>> {
public:
    template <class... Args>
    StreamConnection(std::shared_ptr<MatchServer::Impl> server, Args&&... args)
        : ws_(std::forward<Args>(args)...), server_(std::move(server)) {}

    void Run() override {
        auto self = this->shared_from_this();
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            // The 15 seconds cover the TLS handshake alone: Accept lifts them, and a plain stream
            // goes straight there with an empty error code.
            beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(15));
            ws_.next_layer().async_handshake(asio::ssl::stream_base::server,
                                             [self](beast::error_code ec) { self->Accept(ec); });
        } else {
            Accept({});
        }
    }

    void Send(bool text, std::string data) override {
        if (!open || closing_) return;
        const size_t bound = server_->options.bounds.queuedBytes;
        // queued_ counts the frame being written too. With a bound of 1000 and 900 bytes waiting,
        // a frame of 100 still goes in, while one of 101 drops the connection.
        if (queued_ + data.size() > bound)
            return Drop("it does not read: more than " + std::to_string(bound) +
                        " bytes wait to be sent to it");
        queued_ += data.size();
        queue_.push_back({text, std::move(data)});
        if (!writing_) WriteNext();
    }

    void Ping() override {
        if (!open || closing_ || pinging_) return;
        // Beast allows one ping in flight on a stream; the flag falls when the ping has been sent,
        // not when its pong arrives.
        pinging_ = true;
        auto self = this->shared_from_this();
        ws_.async_ping({}, [self](beast::error_code) { self->pinging_ = false; });
    }

    void Drop(const std::string& why) override {
        if (dropped_) return;
        dropped_ = true;
        closing_ = true;
        server_->Log(std::string(endpoint == Endpoint::Matchmaking ? "matchmaking" : "room") +
                     " connection " + std::to_string(id) + " dropped: " + why);
        beast::error_code ignored;
        // Closing the socket skips the websocket's closing handshake and makes a pending read end
        // with an error, which leads to Done.
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

    void Detach() override {
        server_.reset();
        // The frame being written has already left the queue and belongs to its handler, so this
        // discards only frames not yet begun.
        queue_.clear();
    }

    void Close() override {
        if (closing_) return;
        closing_ = true;
        auto self = this->shared_from_this();
        if (!open) {
            beast::error_code ignored;
            beast::get_lowest_layer(ws_).socket().close(ignored);
            return;
        }
        ws_.async_close(websocket::close_code::normal, [self](beast::error_code ec) {
            if (ec) {
                beast::error_code ignored;
                beast::get_lowest_layer(self->ws_).socket().close(ignored);
            }
        });
    }

private:
    void Accept(beast::error_code ec) {
        if (ec) return Done();
        // The websocket's own timeouts take over from here; Beast wants the lower stream's timer
        // off so that the two do not interfere.
        beast::get_lowest_layer(ws_).expires_never();
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        ws_.read_message_max(server_->options.maxFrameBytes);
        // The callback stays in the stream for as long as the connection lives, so a strong
        // pointer would hold the server even after Detach.
        std::weak_ptr<MatchServer::Impl> weak = server_;
        ws_.control_callback([weak](websocket::frame_type kind, beast::string_view) {
            auto s = weak.lock();
            if (s && kind == websocket::frame_type::pong) s->Pong();
        });
        auto self = this->shared_from_this();
        ws_.async_accept([self](beast::error_code ec) {
            if (ec) return self->Done();
            // Set before Opened is called, since Send throws frames away while it is false.
            self->open = true;
            beast::error_code ignored;
            auto remote = beast::get_lowest_layer(self->ws_).socket().remote_endpoint(ignored);
            self->server_->Opened(self, remote.address().to_string() + ":" + std::to_string(remote.port()));
            self->Read();
        });
    }

    void Read() {
        auto self = this->shared_from_this();
        ws_.async_read(buffer_, [self](beast::error_code ec, size_t) {
            if (ec || self->dropped_) return self->Done();
            std::string data = beast::buffers_to_string(self->buffer_.data());
            self->buffer_.consume(self->buffer_.size());
            self->server_->OnFrame(self, self->ws_.got_text(), std::move(data));
            if (self->dropped_) return self->Done();
            self->Read();
        });
    }

    void WriteNext() {
        if (queue_.empty() || closing_) {
            writing_ = false;
            return;
        }
        writing_ = true;
        // The write only refers to the bytes, so its handler shares ownership of the frame until
        // the write is done.
        auto frame = std::make_shared<std::pair<bool, std::string>>(std::move(queue_.front()));
        queue_.pop_front();
        ws_.text(frame->first);
        auto self = this->shared_from_this();
        ws_.async_write(asio::buffer(frame->second), [self, frame](beast::error_code ec, size_t) {
            self->queued_ -= frame->second.size();
            if (ec) return;
            ++self->sent_;
            int limit = -1;
            {
                std::lock_guard lock(self->server_->mutex);
                limit = self->server_->knobs.closeAfterFrames;
            }
            // With a limit of 3 the third written frame closes the connection; 0 closes it after
            // the first, and a negative limit never does.
            if (limit >= 0 && self->sent_ >= limit) {
                self->writing_ = false;
                return self->Close();
            }
            self->WriteNext();
        });
    }

    void Done() {
        if (done_) return;
        done_ = true;
        // Closed is called only for a connection that got as far as being open, not for one whose
        // handshake failed.
        bool wasOpen = open;
        open = false;
        if (wasOpen) server_->Closed(this->shared_from_this());
        server_->connections.erase(id);
    }

    websocket::stream<Stream> ws_;
    beast::flat_buffer buffer_;
    std::shared_ptr<MatchServer::Impl> server_;
    std::deque<std::pair<bool, std::string>> queue_;
    // The bytes of the frames queued or being written.
    size_t queued_ = 0;
    bool writing_ = false;
    bool pinging_ = false;
    bool closing_ = false;
    bool dropped_ = false;
    bool done_ = false;
    int sent_ = 0;
};

}  // namespace matchserver
