#pragma once

#include <utility>

namespace Quorvel {

/// Runs a clean-up when its scope ends, however it ends. The clean-up must not throw.
template <class CleanUp>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(CleanUp cleanUp) : cleanUp_(std::move(cleanUp)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { cleanUp_(); }

private:
    CleanUp cleanUp_;
};

}  // namespace Quorvel
