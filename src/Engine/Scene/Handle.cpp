/*
 * Keeps the throw out of the handle template, so its header does not need the error types.
 */
#include "Engine/Scene/Handle.h"

#include "Base/Errors.h"

namespace Quorvel {

void ThrowEmptyHandle() {
    throw InvalidOperationException("The object behind a handle is missing or has been destroyed.");
}

}  // namespace Quorvel
