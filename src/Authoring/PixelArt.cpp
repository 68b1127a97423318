/*
 * Reads pixel art line by line into a texture. PixelArtReader carries the state from one line to
 * the next: the picture, the palette, the grid and the block being painted, which grows by one
 * with each row. Finish then hands over the picture, enlarged if it is smooth. Errors gain the
 * line number in ParsePixelArt and the file's path in WritePixelArt.
 */
#include "Authoring/PixelArt.h"

#include <fmt/core.h>

#include <charconv>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

#include "Authoring/AssetBuild.h"
#include "Base/Errors.h"

namespace Quorvel::Authoring {
namespace {

constexpr std::uint32_t LargestMeasure = 4096;

void Expect(bool holds, const std::string& complaint) {
    if (!holds) throw InvalidDataException(complaint);
}

std::uint32_t ParseNumber(const std::string& word, int base) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    // A string's data ends in a null, so reaching it means that the whole word was read; "12px"
    // stops at the p.
    Expect(error == std::errc{} && *end == '\0', fmt::format("\"{}\" is not a number.", word));
    return value;
}

int ParseMeasure(const std::string& word) {
    const std::uint32_t value = ParseNumber(word, 10);
    Expect(value <= LargestMeasure, fmt::format("{} is too large.", word));
    return static_cast<int>(value);
}

Color32 ParseColour(const std::string& word) {
    Expect(word.size() == 6 || word.size() == 8, "A colour has six or eight digits.");
    const std::uint32_t value = ParseNumber(word, 16);
    // With eight digits the low byte is the alpha: 1A142680 gives 1A1426 and 80.
    return word.size() == 6 ? Color32::Hex(value) : Color32::Hex(value >> 8, static_cast<std::uint8_t>(value));
}

class PixelArtReader {
public:
    void ReadLine(const std::string& line) {
        std::istringstream stream(line);
        const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
        if (words.empty() || words[0].starts_with('#')) return;
        const auto is = [&](const char* name, std::size_t values) {
            return words[0] == name && words.size() == values + 1;
        };

        // A single word is taken as a row, even one that spells an instruction. Lines that start
        // with "#" are gone by now, which is why "#" cannot be a palette key.
        if (words.size() == 1) {
            PaintRow(words[0]);
        } else if (is("size", 2) && !picture_) {
            picture_.emplace(ParseMeasure(words[1]), ParseMeasure(words[2]));
        } else if (is("grid", 1)) {
            grid_ = ParseMeasure(words[1]);
        } else if (is("smooth", 1)) {
            smooth_ = ParseMeasure(words[1]);
        } else if (is("colour", 2) && words[1].size() == 1 && words[1] != "." && words[1] != "#") {
            palette_[words[1][0]] = ParseColour(words[2]);
        } else if (is("tile", 1)) {
            StartTile(ParseMeasure(words[1]));
        } else if (is("at", 2)) {
            block_ = {ParseMeasure(words[1]), ParseMeasure(words[2])};
        } else {
            throw InvalidDataException("This is neither a row nor an instruction.");
        }
    }

    Texture Finish() { return smooth_ > 0 ? Enlarged(Picture(), smooth_) : std::move(Picture()); }

private:
    Texture& Picture() {
        Expect(picture_.has_value(), "The size must come first.");
        return *picture_;
    }

    void StartTile(int tile) {
        Expect(grid_ > 0 && grid_ <= Picture().Width(), "A tile needs a grid that fits the picture.");
        // In a picture 192 wide with a grid of 16 there are 12 tiles to a row, so tile 112 starts
        // at x = 4 * 16 = 64 and y = 9 * 16 = 144.
        const int tilesPerRow = Picture().Width() / grid_;
        block_ = {tile % tilesPerRow * grid_, tile / tilesPerRow * grid_};
    }

    void PaintRow(const std::string& row) {
        Texture& picture = Picture();
        // The first row after "tile" or "at" finds a height of 0 and sets the width for the rest.
        if (block_.height++ == 0) block_.width = static_cast<int>(row.size());
        Expect(std::ssize(row) == block_.width, "The row is not as long as the one above it.");
        Expect(block_.XMax() <= picture.Width() && block_.YMax() <= picture.Height(), "The row leaves the picture.");

        // Pixels are stored from the bottom row up, while the art is counted from the top. In a
        // picture 176 high, a first row at y = 48 makes YMax 49 and goes to stored row 127, the
        // next to 126. The bounds have to be checked first, or the iterator could leave the
        // pixels.
        auto pixel = picture.EditPixels().begin() + (picture.Height() - block_.YMax()) * picture.Width() + block_.x;
        for (const char key : row) {
            if (!palette_.contains(key)) throw InvalidDataException(fmt::format("\"{}\" has no colour.", key));
            *pixel++ = palette_[key];
        }
    }

    std::optional<Texture> picture_;
    std::map<char, Color32> palette_{{'.', Color32{}}};
    int grid_ = 0;
    int smooth_ = 0;
    RectInt block_;  // The rows painted since the last "tile" or "at", from the top-left.
};

}  // namespace

Texture Enlarged(const Texture& picture, int times) {
    Texture large(picture.Width() * times, picture.Height() * times, TextureFilter::Bilinear);
    auto pixel = large.EditPixels().begin();
    // Whole division repeats each pixel: at 4 times, columns 0 to 3 take column 0 and columns 4 to
    // 7 take column 1.
    for (int y = 0; y < large.Height(); ++y) {
        for (int x = 0; x < large.Width(); ++x) *pixel++ = picture.Pixel(x / times, y / times);
    }
    return large;
}

Texture ParsePixelArt(const std::string& text) {
    PixelArtReader reader;
    std::istringstream lines(text);
    int lineNumber = 1;
    try {
        for (std::string line; std::getline(lines, line); ++lineNumber) reader.ReadLine(line);
        return reader.Finish();
    } catch (const std::runtime_error& error) {
        throw InvalidDataException(fmt::format("Line {}: {}", lineNumber, error.what()));
    }
}

void WritePixelArt(AssetBuild& build) {
    for (const SourceFile& source : build.SourcesOfKind(".pixels")) {
        try {
            build.output.WriteSprite(source.resourcePath, ParsePixelArt(FileSystem::Disk().Read(source.file)));
        } catch (const InvalidDataException& error) {
            throw InvalidDataException(fmt::format("{}: {}", source.file.string(), error.what()));
        }
    }
}

}  // namespace Quorvel::Authoring
