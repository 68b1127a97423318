/*
 * Reads one font file through FreeType, with a HarfBuzz font on the same face for advances and
 * kerning. Measures are taken in font units and divided by the em, so they hold for any pixel
 * size; only Rasterize sets one. Rasterize is const but changes the size, transform and glyph slot
 * of its FT_Face, so calls on one FontFace must not overlap.
 */
#include "Engine/Platform/FontFace.h"

#include <fmt/core.h>
#include <hb-ft.h>

#include <array>

#include "Base/Errors.h"
#include "Base/Math.h"
#include "Base/ScopeExit.h"

namespace Quorvel::Platform {
namespace {

constexpr float StepsPerPixel = 64;  // FreeType's fixed point.
constexpr int OnePixelPerPoint = 72;

}  // namespace

// Destroys the library's remaining faces too, so it must run last; the order of the members sees
// to that.
void FontFace::Release::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

void FontFace::Release::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

void FontFace::Release::operator()(hb_font_t* font) const {
    hb_font_destroy(font);
}

FontFace::FontFace(const Path& file) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0) FT_New_Face(library, file.c_str(), 0, &face);
    // Owned before the check, so a throw below still releases both.
    library_.reset(library);
    face_.reset(face);
    if (!face || !FT_IS_SCALABLE(face))
        throw InvalidDataException(fmt::format("The font {} could not be read.", file.string()));

    hb_face_t* tables = hb_ft_face_create_referenced(face);
    // The font takes its own reference to tables, so only ours is dropped below. Its scale starts
    // as the units per em, which ToSizeOne divides by.
    shaper_.reset(hb_font_create(tables));
    hb_face_destroy(tables);
}

float FontFace::ToSizeOne(long fontUnits) const {
    // With 2048 units to the em, 1024 gives 0.5, or 10 pixels at size 20.
    return static_cast<float>(fontUnits) / static_cast<float>(face_->units_per_EM);
}

float FontFace::Ascent() const {
    return ToSizeOne(face_->ascender);
}

float FontFace::LineHeight() const {
    return ToSizeOne(face_->height);
}

bool FontFace::Has(char32_t character) const {
    return FT_Get_Char_Index(face_.get(), character) != 0;
}

float FontFace::Advance(char32_t character) const {
    return ToSizeOne(hb_font_get_glyph_h_advance(shaper_.get(), FT_Get_Char_Index(face_.get(), character)));
}

float FontFace::Kerning(char32_t left, char32_t right) const {
    hb_buffer_t* buffer = hb_buffer_create();
    const ScopeExit release([&] { hb_buffer_destroy(buffer); });
    const std::array<hb_codepoint_t, 2> pair{left, right};
    hb_buffer_add_codepoints(buffer, pair.data(), 2, 0, 2);
    // Guessing fills in only what is unset, so the first glyph stays the left one even for a
    // right-to-left script.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper_.get(), buffer, nullptr, 0);
    if (hb_buffer_get_length(buffer) != pair.size()) return 0;  // A ligature, which is drawn as its two letters.

    const hb_codepoint_t glyph = hb_buffer_get_glyph_infos(buffer, nullptr)->codepoint;
    const hb_position_t kerned = hb_buffer_get_glyph_positions(buffer, nullptr)->x_advance;
    // A glyph that advances 1300 alone and 1200 in the pair is kerned by -100 units.
    return ToSizeOne(kerned - hb_font_get_glyph_h_advance(shaper_.get(), glyph));
}

GlyphBitmap FontFace::Rasterize(char32_t character, float pixelSize, float shift) const {
    FT_Face face = face_.get();
    FT_Vector offset{RoundToInt(shift * StepsPerPixel), 0};
    FT_Set_Transform(face, nullptr, &offset);
    // A width of 0 means the same as the height. Light hinting moves outlines only vertically, so
    // the sideways shift survives.
    if (FT_Set_Char_Size(face, 0, RoundToInt(pixelSize * StepsPerPixel), OnePixelPerPoint, OnePixelPerPoint) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_Bitmap& drawn = face->glyph->bitmap;
    GlyphBitmap glyph{face->glyph->bitmap_left, face->glyph->bitmap_top, static_cast<int>(drawn.width),
                      static_cast<int>(drawn.rows)};
    for (int y = 0; y < glyph.height; ++y) {
        // FreeType's rows lie pitch bytes apart, which can be more than the width; the copy is
        // packed.
        const std::uint8_t* row = drawn.buffer + static_cast<std::ptrdiff_t>(y) * drawn.pitch;
        glyph.coverage.insert(glyph.coverage.end(), row, row + glyph.width);
    }
    return glyph;
}

}  // namespace Quorvel::Platform
