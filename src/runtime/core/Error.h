#pragma once

#include <stdexcept>

namespace rt {

/// Something asked for does not exist, or data does not make sense.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The host does not permit what was asked for.
class SecurityError : public Error {
public:
    using Error::Error;
};

} // namespace rt
