#pragma once

// The stores at either end of the single-floor layout's processing line.
namespace Quorvel::Presentation {

class Canvas;
struct Frame;

/// The ingredient bin on the left, filled as far as `rawFill`.
void RawReceiving(Canvas& canvas, const Frame& frame);
/// The cabinet of finished goods on the right, filled as far as `stockFill`.
void StockRoom(Canvas& canvas, const Frame& frame);

}  // namespace Quorvel::Presentation
