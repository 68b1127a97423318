/*
 * Turns the program's arguments into Options with CLI11. The device options are registered first,
 * with callbacks that write into the Options while parse runs; words that CLI11 does not know are
 * left over and checked against the game's own arguments. The folders, version and platform name
 * are filled in last, as some depend on the parsed values.
 */
#include "Engine/Platform/CommandLine.h"

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <charconv>

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Engine/Platform/AssetFolder.h"
#include "Engine/Platform/UserEnvironment.h"

namespace Quorvel::Platform {
namespace {

constexpr float LargestMeasure = 8192;

/// An option whose value is whole numbers with a separator between them.
struct NumbersOption {
    const char* name;
    const char* form;
    const char* help;
    char separator;
    std::size_t count;
    float lowest;

    std::vector<float> Parse(const std::string& text) const {
        std::vector<float> numbers;
        // The split gives no empty word after a trailing separator, so "1600x1000x" would pass as
        // two numbers without this check.
        bool wellFormed = !text.ends_with(separator);
        for (const std::string& word : CLI::detail::split(text, separator)) {
            int number = 0;
            // from_chars stops at the first character that is no digit, so "1600px" leaves end at
            // the p and fails. An empty word, as in "1,,2,3", leaves number at 0 and end at the
            // terminator; when lowest is 0, only the error code turns it down.
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
            numbers.push_back(static_cast<float>(number));
            wellFormed &=
                error == std::errc{} && *end == '\0' && numbers.back() >= lowest && numbers.back() <= LargestMeasure;
        }
        if (wellFormed && numbers.size() == count) return numbers;
        throw ArgumentException(fmt::format("{} takes {} in whole numbers from {} to {}, not \"{}\".", name, form,
                                            lowest, LargestMeasure, text));
    }

    template <class Apply>
    void AddTo(CLI::App& app, Apply apply) const {
        // Copies the option, which is a temporary in the calls below and gone by the time parse
        // runs this.
        const auto read = [*this, apply](const std::string& text) { apply(Parse(text)); };
        app.add_option_function<std::string>(name, read, help)->type_name(form);
    }
};

void AddDeviceOptions(CLI::App& app, Options& options) {
    // Refers to the caller's object, which the callbacks write to after this function has
    // returned; it must live until parse is done.
    ScreenMetrics& screen = options.screen;
    app.add_flag("--batch", options.launch.batch, "Run without a window and without sound");
    NumbersOption{"--screen", "WxH", "The screen size in pixels (1600x1000)", 'x', 2, 1}.AddTo(app, [&](const auto& n) {
        screen.width = static_cast<int>(n[0]);
        screen.height = static_cast<int>(n[1]);
    });
    NumbersOption{"--safe-area", "X,Y,W,H", "The safe area, in pixels from the bottom-left corner", ',', 4, 0}.AddTo(
        app, [&](const auto& n) {
            screen.safeArea = {n[0], n[1], n[2], n[3]};
        });
    NumbersOption{"--dpi", "N", "The density that the screen reports", ',', 1, 0}.AddTo(
        app, [&](const auto& n) { screen.dpi = n[0]; });
    app.add_flag("--mobile", screen.mobile, "Report a mobile platform");
    app.add_option("--assets", options.launch.assetsFolder, "Another assets folder")->type_name("DIR");
}

std::string GameHelp(const ProgramInfo& program) {
    std::string help;
    for (const GameArgument& argument : program.gameArguments)
        help += fmt::format("  {:<28}{}\n", fmt::format("{} {}", argument.name, argument.value), argument.help);
    return help;
}

void WarnOfUnknown(const ProgramInfo& program, const std::vector<std::string>& leftOver) {
    // A known argument that takes a value skips the next word, which would otherwise be looked up
    // as an argument itself.
    for (std::size_t i = 0; i < leftOver.size(); ++i) {
        const auto known = std::ranges::find(program.gameArguments, leftOver[i], &GameArgument::name);
        if (known == program.gameArguments.end())
            LogWarning(fmt::format("The argument \"{}\" is not known, and is ignored.", leftOver[i]));
        else if (!known->value.empty())
            ++i;
    }
}

}  // namespace

std::optional<Options> ReadCommandLine(const ProgramInfo& program, const std::vector<std::string>& arguments) {
    Options options;
    CLI::App app(program.title, program.command);
    app.allow_extras();
    // Options copy these defaults when they are added, so this comes before them. Of "--dpi 96
    // --dpi 160" the 160 counts.
    app.option_defaults()->take_last();
    app.set_version_flag("--version", program.version, "Print the version and exit");
    app.footer(GameHelp(program));
    AddDeviceOptions(app, options);
    try {
        // This overload pops words off the back, so it wants them in reverse.
        app.parse(std::vector(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::Success& answered) {
        // Help and version arrive as exceptions. Success derives from ParseError, so it must be
        // caught first.
        app.exit(answered);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw ArgumentException(fmt::format("The command line could not be read ({}).", error.what()));
    }
    WarnOfUnknown(program, app.remaining());

    LaunchInfo& launch = options.launch;
    launch.arguments = arguments;
    launch.dataFolder = UserDataFolder() / program.command;
    if (launch.assetsFolder.empty()) launch.assetsFolder = DefaultAssetsFolder();
    // Fixes a relative folder against the present working directory, so a later change of that
    // directory does not move it.
    launch.assetsFolder = std::filesystem::absolute(launch.assetsFolder);
    launch.version = program.version;
    launch.platform = options.screen.mobile ? "Mobile" : "Linux";
    return options;
}

}  // namespace Quorvel::Platform
