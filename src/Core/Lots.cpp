#include "Core/Lots.h"

#include <algorithm>

namespace Quorvel::Core {

void AddLot(std::vector<ProductLot>& target, const ProductLot& lot) {
    if (lot.quantity <= 0) return;
    const auto same = std::ranges::find_if(target, [&](const ProductLot& other) { return SameGoods(other, lot); });
    if (same == target.end()) {
        target.push_back(lot);
    } else {
        same->quantity += lot.quantity;
    }
}

LotStock::LotStock(std::vector<ProductLot>& lots) : lots_(lots) {
    oldest_.fill(None);
    for (int index = static_cast<int>(lots_.size()) - 1; index >= 0; --index) oldest_[lots_[index].recipe] = index;
}

void LotStock::AddBehindOldest(const ProductLot& lot) {
    if (oldest_[lot.recipe] != None) return AddLot(lots_, lot);
    oldest_[lot.recipe] = static_cast<int>(lots_.size());
    lots_.push_back(lot);
}

void LotStock::RemoveOldest(int recipe) {
    const int removed = oldest_[recipe];
    const auto rest = lots_.erase(lots_.begin() + removed);
    for (int& index : oldest_) index -= index > removed ? 1 : 0;
    const auto next = std::ranges::find(rest, lots_.end(), recipe, &ProductLot::recipe);
    oldest_[recipe] = next == lots_.end() ? None : static_cast<int>(next - lots_.begin());
}

}  // namespace Quorvel::Core
