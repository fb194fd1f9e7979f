#pragma once
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <fstream>
#include <random>

namespace servertest {

// A port that was free a moment ago, with the next one free too, for a server program the test starts.
// It lies below the system's range of ephemeral ports when it can: a port from that range may be taken by
// any outgoing connection of the suites running beside this one before the program binds it.
inline int FreePortPair() {
    int low = 32768;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> low;
    const bool belowEphemeral = low > 12000;
    std::mt19937 random{std::random_device{}()};
    boost::asio::io_context io;
    const auto address = boost::asio::ip::make_address("127.0.0.1");
    for (int attempt = 0; attempt < 50; ++attempt) {
        int port = 0;
        boost::system::error_code ec;
        boost::asio::ip::tcp::acceptor a(io);
        a.open(boost::asio::ip::tcp::v4());
        if (belowEphemeral) port = std::uniform_int_distribution<int>(10000, low - 2)(random);
        a.bind({address, static_cast<unsigned short>(port)}, ec);
        if (ec) continue;
        port = a.local_endpoint().port();
        boost::asio::ip::tcp::acceptor b(io);
        b.open(boost::asio::ip::tcp::v4());
        b.bind({address, static_cast<unsigned short>(port + 1)}, ec);
        if (!ec && port < 65534) return port;
    }
    return 0;
}

}  // namespace servertest
