#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace Quorvel::QA {

/// What the run covers and what lies outside it.
std::string DescribeScope();

/// The content of "runtime-smoke.json"; the field names are its keys.
struct SmokeReport {
    bool Passed = false;
    bool HeadlessRendering = false;
    std::string EngineVersion;
    std::string Platform;
    int FrameWidth = 0;  // Of the last capture.
    int FrameHeight = 0;
    int FinalManagers = 0;  // The shop at the end of the main tour.
    int FinalRecipes = 0;
    int FinalRenovations = 0;
    int FinalCompletedOrders = 0;
    int FinalLocation = 0;
    int FinalUnlockedLocations = 0;
    std::vector<int> FinalLocationSales;
    std::vector<int> FinalSales;
    double FinalGold = 0;
    double OfflineGold = 0;
    float WallSeconds = 0;
    std::vector<std::string> Checks;  // The sentence of each passed check, in order.
    std::vector<std::string> Errors;
    std::vector<std::string> Screenshots;
    std::vector<std::string> ScreenshotDiagnostics;
    std::string Scope = DescribeScope();

    std::string Text() const;
};
BOOST_DESCRIBE_STRUCT(SmokeReport, (),
                      (Passed, HeadlessRendering, EngineVersion, Platform, FrameWidth, FrameHeight, FinalManagers,
                       FinalRecipes, FinalRenovations, FinalCompletedOrders, FinalLocation, FinalUnlockedLocations,
                       FinalLocationSales, FinalSales, FinalGold, OfflineGold, WallSeconds, Checks, Errors, Screenshots,
                       ScreenshotDiagnostics, Scope))

}  // namespace Quorvel::QA
