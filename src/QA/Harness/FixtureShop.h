#pragma once

#include <memory>

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// A fresh shop whose opening tour has just been finished.
Core::Economy NewOpenEconomy();

/// Lends the session to a step that needs shops of its own. At the end of its scope, also after a failed check,
/// the tour's economy and selected station are back and nothing is left open.
class FixtureShop {
public:
    explicit FixtureShop(RuntimeSmoke& run);
    FixtureShop(const FixtureShop&) = delete;
    FixtureShop& operator=(const FixtureShop&) = delete;
    ~FixtureShop();

    /// Puts a shop into the session, with no event and no save.
    void Use(Core::Economy fixture) const;
    /// Puts a shop in with its counter selected, and lets a frame show it.
    Step StartAtCounter(Core::Economy fixture) const;

private:
    void Restore() const;

    RuntimeSmoke& run_;
    Handle<ShopApp> app_;
    std::shared_ptr<Core::Economy> original_;
    int selectedStation_;
};

}  // namespace Quorvel::QA
