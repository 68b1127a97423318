#pragma once

#include <stdexcept>

namespace Quorvel::Cloud {

/// A cloud operation that failed. The message is a whole sentence for the player.
struct CloudSaveClientException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The copy or the account is no longer the one the player reviewed.
struct CloudConflictException final : CloudSaveClientException {
    CloudConflictException()
        : CloudSaveClientException(
              "This cloud save changed or the account changed. Refresh the list and review it again. Your local save "
              "is safe.") {}
};

}  // namespace Quorvel::Cloud
