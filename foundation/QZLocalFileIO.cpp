/*
 * Keeps each file directly in the internal folder, and turns names into paths through FullPath,
 * which refuses unsuitable ones. Writes fill a temporary file, flush it and rename it over the
 * target, so a failed write leaves the old content in place. ReadText converts the bytes to UTF-8
 * by their byte order mark, while Read and the stream deliver them unchanged. Failed operations
 * surface as QZFileIO::Error, except that FileExists answers false for a missing file.
 */
#include "foundation/QZLocalFileIO.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "foundation/InternalPathSource.h"

namespace fs = std::filesystem;

namespace {

// A name as it may be shown in a log line: control characters escaped, long names cut.
std::string Printable(const std::string& name) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < name.size() && i < 80; ++i) {
        auto c = static_cast<unsigned char>(name[i]);
        // Quotes and backslashes are escaped as well, so the end of the quoted name in the message
        // stays unambiguous. A newline comes out as \x0A.
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (name.size() > 80) out += "...";
    return out;
}

std::string SystemError(int error) {
    return std::strerror(error);
}

std::vector<char> ReadWholeFile(const std::string& full, const std::string& name) {
    std::error_code ec;
    // The error_code overload returns false instead of throwing, so a missing file ends in this
    // class's own Error. A folder is refused the same way.
    if (!fs::is_regular_file(full, ec)) throw QZFileIO::Error("No file " + name + " to read");
    std::ifstream in(full, std::ios::binary);
    if (!in) throw QZFileIO::Error("Can't open " + name + ": " + SystemError(errno));
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw QZFileIO::Error("Can't read " + name);
    return data;
}

void AppendUtf8(std::string& out, uint32_t cp) {
    // Surrogates and values above 10FFFF are not characters and have no valid UTF-8 form, so
    // U+FFFD takes their place.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // The top four bits go into the lead byte and six into each that follows: 20AC becomes E2
        // 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string FromUtf16(const unsigned char* p, size_t n, bool bigEndian) {
    std::string out;
    auto unit = [&](size_t i) -> uint32_t {
        return bigEndian ? (p[i] << 8 | p[i + 1]) : (p[i + 1] << 8 | p[i]);
    };
    size_t i = 0;
    for (; i + 1 < n; i += 2) {
        uint32_t u = unit(i);
        // A high surrogate needs a complete second unit, which i + 3 < n ensures. D83D followed by
        // DE00 gives 10000 + F400 + 200 = 1F600 in hex.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < n) {
            uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                // Together with the loop's own step this passes all four bytes of the pair.
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, u);  // a lone surrogate becomes U+FFFD there
    }
    // An odd byte left at the end is half a unit and is shown as U+FFFD rather than dropped.
    if (i < n) AppendUtf8(out, 0xFFFD);
    return out;
}

std::string FromUtf32(const unsigned char* p, size_t n, bool bigEndian) {
    std::string out;
    size_t i = 0;
    for (; i + 3 < n; i += 4) {
        // The top byte is widened before the shift; as a plain int, a value of 80 hex or more
        // would run into the sign bit.
        uint32_t cp = bigEndian ? (uint32_t(p[i]) << 24 | p[i + 1] << 16 | p[i + 2] << 8 | p[i + 3])
                                : (uint32_t(p[i + 3]) << 24 | p[i + 2] << 16 | p[i + 1] << 8 | p[i]);
        AppendUtf8(out, cp);
    }
    if (i < n) AppendUtf8(out, 0xFFFD);
    return out;
}

std::string DecodeText(const std::vector<char>& data) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    size_t n = data.size();
    auto starts = [&](std::initializer_list<unsigned char> bom) {
        // The length is checked first, so p is not read when the data is empty or shorter than the
        // mark.
        return n >= bom.size() && std::equal(bom.begin(), bom.end(), p);
    };
    if (starts({0xEF, 0xBB, 0xBF})) return std::string(data.begin() + 3, data.end());
    // This must come before the two-byte test: FF FE 00 00 also begins with the little-endian
    // UTF-16 mark FF FE and would be decoded as that.
    if (starts({0xFF, 0xFE, 0x00, 0x00})) return FromUtf32(p + 4, n - 4, false);
    if (starts({0x00, 0x00, 0xFE, 0xFF})) return FromUtf32(p + 4, n - 4, true);
    if (starts({0xFF, 0xFE})) return FromUtf16(p + 2, n - 2, false);
    if (starts({0xFE, 0xFF})) return FromUtf16(p + 2, n - 2, true);
    // Without a mark the bytes are passed on as they are, with no check that they are valid UTF-8.
    return std::string(data.begin(), data.end());
}

}  // namespace

std::string QZLocalFileIO::GetInternalPath() {
    return Service<InternalPathSource>::Get().GetInternalPath();
}

// Returns the reason for a refusal, or an empty string when the name is acceptable.
std::string QZLocalFileIO::CheckFileName(const std::string& name) {
    if (name.empty()) return "the name is empty";
    if (name.size() > kMaxNameLength)
        return "the name is longer than " + std::to_string(kMaxNameLength) + " bytes";
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        return "the name holds a folder separator";
    if (name.find("..") != std::string::npos) return "the name holds \"..\"";
    // name[0] relies on the empty test above. Refusing a leading dot also keeps callers' names
    // apart from the temporary files of WriteWhole, which start with one.
    if (name[0] == '.') return "the name starts with \".\"";
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F) return "the name holds a control character";
    return {};
}

std::string QZLocalFileIO::FullPath(const std::string& filename) {
    std::string why = CheckFileName(filename);
    if (!why.empty()) {
        std::string message = "Refused the file name \"" + Printable(filename) + "\": " + why;
        engine::Log::Error(message);
        throw Error(message);
    }
    return GetInternalPath() + "/" + filename;
}

void QZLocalFileIO::WriteWhole(const std::string& filename, const char* data, size_t size) {
    std::string target = FullPath(filename);
    std::string folder = GetInternalPath();
    // The temporary file sits next to the target so that the rename stays on one file system.
    std::string temp = folder + "/." + filename + ".XXXXXX";
    // mkstemp creates the file and replaces the X's in temp itself, so from here on temp holds the
    // real name to rename or remove.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) throw Error("Can't write " + filename + ": " + SystemError(errno));

    // The error number comes in as an argument because close and unlink may change errno before
    // the message is built.
    auto fail = [&](const std::string& what, int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw Error("Can't write " + filename + " (" + what + "): " + SystemError(error));
    };
    size_t done = 0;
    while (done < size) {
        // write may accept fewer bytes than asked, so the loop goes on from what was taken; an
        // interrupted call is simply repeated.
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("write", errno);
        }
        done += static_cast<size_t>(n);
    }
    // The data has to reach the disk before the rename; otherwise a crash could leave the target's
    // name on an incomplete file.
    if (::fsync(fd) != 0) fail("flush", errno);
    // The descriptor must not be closed a second time after a failed close, so this branch cleans
    // up by itself instead of calling fail.
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        throw Error("Can't write " + filename + " (close): " + SystemError(error));
    }
    // rename swaps the target in one step: a reader opening it finds either the old file or the
    // complete new one.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        throw Error("Can't write " + filename + " (replace): " + SystemError(error));
    }
    SyncFolder(folder);
}

void QZLocalFileIO::SyncFolder(const std::string& folder) {
    // Makes a rename durable; the files themselves are complete either way.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // A folder that can't be opened is passed over silently, since the rename has already taken
    // effect.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void QZLocalFileIO::Write(const std::string& path, const std::string& text) {
    WriteWhole(path, text.data(), text.size());
}

void QZLocalFileIO::Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    WriteWhole(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::optional<std::string> QZLocalFileIO::ReadText(const std::string& path) {
    return DecodeText(ReadWholeFile(FullPath(path), path));
}

std::optional<std::vector<uint8_t>> QZLocalFileIO::Read(const std::string& path) {
    auto data = ReadWholeFile(FullPath(path), path);
    return std::vector<uint8_t>(data.begin(), data.end());
}

bool QZLocalFileIO::FileExists(const std::string& path) {
    std::error_code ec;
    // A refused name still throws here; a missing file or a folder gives false.
    return fs::is_regular_file(FullPath(path), ec);
}

engine::Clock::TimePoint QZLocalFileIO::LastWriteTimeUTC(const std::string& path) {
    std::string full = FullPath(path);
    std::error_code ec;
    if (!fs::is_regular_file(full, ec)) throw Error("No file " + path);
    auto written = fs::last_write_time(full, ec);
    if (ec) throw Error("Can't read the time of " + path + ": " + ec.message());
    // The file clock has its own epoch, so the time is moved to the system clock first and then
    // cast to the engine's tick size.
    return std::chrono::time_point_cast<engine::Clock::Duration>(std::chrono::file_clock::to_sys(written));
}

std::unique_ptr<std::istream> QZLocalFileIO::FileReadStream(const std::string& path) {
    std::string full = FullPath(path);
    std::error_code ec;
    if (!fs::is_regular_file(full, ec)) throw Error("No file " + path + " to read");
    // Reads from the open file as the caller goes, where the base class would hold the whole
    // content in memory.
    auto in = std::make_unique<std::ifstream>(full, std::ios::binary);
    if (!in->is_open()) throw Error("Can't open " + path + ": " + SystemError(errno));
    return in;
}

void QZLocalFileIO::Rename(const std::string& from, const std::string& to) {
    // Both names are checked before the file system is touched, so a refused target leaves the
    // source where it was.
    std::string source = FullPath(from);
    std::string target = FullPath(to);
    if (::rename(source.c_str(), target.c_str()) != 0)
        throw Error("Can't rename " + from + " to " + to + ": " + SystemError(errno));
    SyncFolder(GetInternalPath());
}
