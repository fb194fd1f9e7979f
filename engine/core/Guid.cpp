/*
 * Produces random UUIDs as text; each thread has its own generator, so callers need no lock.
 */
#include "engine/core/Guid.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace engine {

std::string Guid::NewGuid() {
    thread_local boost::uuids::random_generator generator;
    return boost::uuids::to_string(generator());
}

}  // namespace engine
