#pragma once

#include "Base/Color.h"

namespace Quorvel::Presentation {

class Canvas;
struct Frame;

enum class Carrying { Nothing, Crate, Tray, Parcel };

/// How a worker looks and what it is doing.
struct WorkerLook {
    Color32 coat;
    int skin = 0;  ///< 0 is light, anything else dark.
    bool walk = false;
    Carrying carrying = Carrying::Nothing;
    bool facingLeft = false;
};

/// A walk to and fro between two columns, `leg` seconds each way.
struct Route {
    int from = 0;
    int to = 0;
    double leg = 0;
    double phase = 0;

    int X(const Frame& frame) const;
    bool FacingLeft(const Frame& frame) const;
};

/// A person 32 pixels tall: an atlas figure chosen by the coat, or a drawn one when there is no atlas.
void Worker(Canvas& canvas, const Frame& frame, int x, int feet, const WorkerLook& look);

/// A worker walking a route, who carries `outbound` on the way out and nothing on the way back.
void Walker(Canvas& canvas, const Frame& frame, const Route& route, int feet, Color32 coat, int skin,
            Carrying outbound = Carrying::Nothing);

/// A crafting room's delivery worker, who carries its goods on the way out while a delivery is under way.
void Courier(Canvas& canvas, const Frame& frame, int room, const Route& route, int feet, Color32 coat);

/// A crafting room's goods as they are carried.
void TransportLoad(Canvas& canvas, const Frame& frame, int room, int x, int feet);

}  // namespace Quorvel::Presentation
