#pragma once

#include "runtime/core/Error.h"

namespace rt {

/// A fault in the art whose message says already where it is: by file and line, if it has any.
class ArtError : public Error {
public:
    using Error::Error;
};

/// Runs `work`, and has `place` throw for any Error that comes without a file and line.
template <class Place, class Work>
auto blaming(const Place& place, Work&& work) {
    try {
        return work();
    } catch (const ArtError&) {
        throw;
    } catch (const Error& error) {
        place.fail(error.what());
    }
}

} // namespace rt
