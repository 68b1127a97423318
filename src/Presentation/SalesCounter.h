#pragma once

namespace Quorvel::Presentation {

class Canvas;
struct Frame;

// Both are placed as on the single floor; the Shopfront shifts them up.

/// The counter with its keeper, display cases and till, and the queue rope in front.
void RetailCounter(Canvas& canvas, const Frame& frame);

/// The queue and the browsers.
void Customers(Canvas& canvas, const Frame& frame);

}  // namespace Quorvel::Presentation
