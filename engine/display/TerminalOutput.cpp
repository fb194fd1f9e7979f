#include "engine/display/TerminalOutput.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr const char* kEnter = "\x1b[?1049h\x1b[H\x1b[J";
// Past this much unwritten log the oldest screens are dropped (a reader that stopped reading).
constexpr size_t kMaxPendingBytes = 8u << 20;

volatile std::sig_atomic_t gStop = 0;
volatile std::sig_atomic_t gRestoreFd = -1;
struct sigaction gPreviousInt, gPreviousTerm;

void OnSignal(int signal) {
    if (gStop) {
        int fd = gRestoreFd;
        if (fd >= 0) {
            ssize_t ignored = ::write(fd, TerminalOutput::kRestore, std::strlen(TerminalOutput::kRestore));
            (void)ignored;
        }
        ::_exit(128 + signal);
    }
    gStop = 1;
}

void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the reader is gone: nothing more can be shown
        done += static_cast<size_t>(n);
    }
}
}  // namespace

struct TerminalOutput::Shared {
    struct Item {
        std::string text;
        bool screen = false;  // a whole screen, which a newer one may replace
    };
    int fd = 1;
    bool ownsFd = false;
    bool coalesce = false;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Item> queue;
    size_t pendingBytes = 0;
    size_t dropped = 0;
    bool writing = false;
    bool closed = false;

    void Push(std::string text, bool screen) {
        {
            std::lock_guard lock(mutex);
            if (closed) return;
            if (coalesce && screen && !queue.empty() && queue.back().screen) {
                pendingBytes -= queue.back().text.size();
                queue.pop_back();
            }
            pendingBytes += text.size();
            queue.push_back({std::move(text), screen});
            while (pendingBytes > kMaxPendingBytes && queue.size() > 1) {
                pendingBytes -= queue.front().text.size();
                queue.pop_front();
                ++dropped;
            }
        }
        changed.notify_all();
    }

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return closed || !queue.empty(); });
            if (queue.empty()) {
                if (ownsFd) ::close(fd);
                return;
            }
            Item item = std::move(queue.front());
            queue.pop_front();
            pendingBytes -= item.text.size();
            if (dropped > 0) {
                item.text = "(" + std::to_string(dropped) + " screens were not shown)\n" + item.text;
                dropped = 0;
            }
            writing = true;
            lock.unlock();
            WriteAll(fd, item.text);
            lock.lock();
            writing = false;
            changed.notify_all();
        }
    }
};

TerminalOutput::TerminalOutput(int fd, std::optional<bool> terminal)
    : shared_(std::make_shared<Shared>()), fd_(fd), terminal_(terminal.value_or(::isatty(fd) == 1)) {
    // A descriptor of the thread's own, closed when it is done, so that it never writes to a descriptor
    // that was closed and reused meanwhile.
    int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    shared_->fd = own >= 0 ? own : fd;
    shared_->ownsFd = own >= 0;
    shared_->coalesce = terminal_;
    if (terminal_) shared_->Push(kEnter, false);
    std::thread([shared = shared_] { shared->Run(); }).detach();
}

TerminalOutput::~TerminalOutput() {
    if (catching_) {
        sigaction(SIGINT, &gPreviousInt, nullptr);
        sigaction(SIGTERM, &gPreviousTerm, nullptr);
        gStop = 0;
    }
    if (terminal_) shared_->Push(kRestore, false);
    {
        std::lock_guard lock(shared_->mutex);
        shared_->closed = true;
    }
    shared_->changed.notify_all();
    // A reader that never reads again cannot keep the program from ending: the thread is left to the
    // process's end then, holding its own share of the queue.
    Flush(std::chrono::seconds(2));
    gRestoreFd = -1;
}

int TerminalOutput::Rows() const {
    winsize size{};
    if (!terminal_ || ::ioctl(fd_, TIOCGWINSZ, &size) != 0) return 0;
    return size.ws_row;
}

void TerminalOutput::Write(std::string text) {
    shared_->Push(std::move(text), true);
}

std::function<void(std::string)> TerminalOutput::Sink() {
    return [shared = shared_](std::string text) { shared->Push(std::move(text), true); };
}

bool TerminalOutput::Flush(std::chrono::milliseconds timeout) {
    std::unique_lock lock(shared_->mutex);
    return shared_->changed.wait_for(lock, timeout,
                                     [&] { return shared_->queue.empty() && !shared_->writing; });
}

void TerminalOutput::CatchSignals() {
    if (catching_) return;
    catching_ = true;
    gStop = 0;
    gRestoreFd = terminal_ ? fd_ : -1;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a read waiting for input returns, so the program can end
    sigaction(SIGINT, &action, &gPreviousInt);
    sigaction(SIGTERM, &action, &gPreviousTerm);
    static bool joined = [] {
        Engine::FrameStarted().Add([] {
            if (gStop) Application::Quit();
        });
        return true;
    }();
    (void)joined;
}

bool TerminalOutput::StopRequested() {
    return gStop != 0;
}

}  // namespace engine
