// Prints the save of a shop at every cap, the one the catch-up is timed with, for the launch scripts to play.

#include <fmt/core.h>

#include "Core/SaveJson.h"
#include "Support/Shops.h"

int main() {
    fmt::print("{}\n", Quorvel::Core::ToIndentedJson(Quorvel::Testing::CappedShop()));
}
