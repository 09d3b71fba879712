// Reading the little-endian fields of a module file or resource, and reporting a malformed one.
#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace gauge_host {

// The T stored at `bytes`, whatever its alignment.
template <class T>
T Read(const uint8_t* bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Throws std::runtime_error with `what`: how the loader and the resource readers report a fault.
[[noreturn]] inline void Fail(const std::string& what)
{
    throw std::runtime_error(what);
}

}  // namespace gauge_host
