#pragma once

namespace Quorvel::Presentation {

class Canvas;
struct Frame;

/// Dresses a finished room: its theme's furnishings, the location's floor edge and, when customization is on,
/// the chosen decoration and the familiar that roams the Shopfront.
void DrawRoomCustomization(Canvas& canvas, const Frame& frame);

}  // namespace Quorvel::Presentation
