#pragma once

#include "Base/Color.h"

namespace Quorvel::Presentation {

/// Turns house colours into those of a room theme or, in theme 0, of the shop's location.
/// The two are never combined, and Classic Arcane (theme 0) at Vazizezav Market (location 0) changes nothing.
class Recoloring {
public:
    static constexpr int ThemeCount = 4;
    static constexpr int LocationCount = 5;

    /// Clamped to 0..3.
    void SetTheme(int theme);
    /// Anything outside 0..4 is location 0.
    void SetLocation(int location);

    int Theme() const { return activeTheme_; }
    int Location() const { return location_; }

    /// The colour to write where a painter asks for `source`.
    Color32 ThemeColor(Color32 source) const;

private:
    Color32 RegionalColor(Color32 source) const;

    int activeTheme_ = 0;
    int location_ = 0;
};

}  // namespace Quorvel::Presentation
