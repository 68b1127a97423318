#pragma once

#include <string>

#include "Base/Texture.h"

namespace Quorvel::QA {

/// Brightness and colour figures from about 8,000 evenly spread pixels of a capture.
class FrameSurvey {
public:
    explicit FrameSurvey(const Texture& frame);

    /// False for a black, flat or nearly empty picture.
    bool IsVariedAndVisible() const;
    std::string Describe() const;

private:
    int width_;
    int height_;
    int samples_ = 0;
    int lit_ = 0;
    int darkest_ = 255;
    int brightest_ = 0;
    int colours_ = 0;
};

}  // namespace Quorvel::QA
