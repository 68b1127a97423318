#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Base/FileSystem.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace Quorvel::Platform {

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    int left = 0;  ///< Pixels from the pen to its left edge.
    int top = 0;   ///< Pixels from the baseline up to its top edge.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// One font file. Its measures are the designer's own, for a size of 1, so a layout holds at every scale.
class FontFace {
public:
    /// Throws InvalidDataException for a file that is no scalable font.
    explicit FontFace(const Path& file);

    float Ascent() const;
    float LineHeight() const;
    bool Has(char32_t character) const;
    /// A character it lacks measures, and draws, as its placeholder box.
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;

    /// Fitted to the pixel rows, for a pen `shift` (0 to 1) of a pixel to the right of a pixel's edge.
    GlyphBitmap Rasterize(char32_t character, float pixelSize, float shift) const;

private:
    struct Release {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
        void operator()(hb_font_t* font) const;
    };

    float ToSizeOne(long fontUnits) const;

    std::unique_ptr<FT_LibraryRec_, Release> library_;
    std::unique_ptr<FT_FaceRec_, Release> face_;
    std::unique_ptr<hb_font_t, Release> shaper_;  // These fonts keep their kerning where only a shaper reads it.
};

}  // namespace Quorvel::Platform
