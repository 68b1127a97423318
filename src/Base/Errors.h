#pragma once

#include <stdexcept>
#include <string>

namespace Quorvel {

/// Stored or received data that cannot be understood.
struct InvalidDataException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A file or folder that could not be read or written.
struct IOException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An operation that the object's present state, or its authoring, does not allow.
struct InvalidOperationException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An argument that the operation cannot take.
struct ArgumentException : std::runtime_error {
    explicit ArgumentException(const std::string& message, const char* parameterName = "")
        : std::runtime_error(message), parameter(parameterName) {}

    const char* parameter;  ///< The name of the argument at fault, where the thrower gives it.
};

}  // namespace Quorvel
