#pragma once

#include "Application/ShopApp.h"

namespace Quorvel::QA {

/// The session's private operations that the run, and nothing else, may call.
struct SessionAccess {
    static void SetGame(ShopApp& app, std::shared_ptr<Core::Economy> game) { app.SetGame(std::move(game)); }
    static void RaiseMilestone(const ShopApp& app, const Runtime::ShopMilestone& milestone) {
        app.RaiseMilestone(milestone);
    }
};

}  // namespace Quorvel::QA
