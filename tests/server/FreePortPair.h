#pragma once
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace servertest {

// A port that was free a moment ago, with the next one free too.
inline int FreePortPair() {
    boost::asio::io_context io;
    for (int attempt = 0; attempt < 20; ++attempt) {
        boost::asio::ip::tcp::acceptor a(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
        int port = a.local_endpoint().port();
        boost::system::error_code ec;
        boost::asio::ip::tcp::acceptor b(io);
        b.open(boost::asio::ip::tcp::v4());
        b.bind({boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port + 1)}, ec);
        if (!ec && port < 65534) return port;
    }
    return 0;
}

}  // namespace servertest
