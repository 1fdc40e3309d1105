// A package as it arrives from the server: a zip archive of assets.
#include "platform/packages/package.h"
#include "fuzz/fuzz.h"

void FuzzOne(std::string_view input) {
    Tolerate([&] {
        Package package{std::string(input), "fuzz.zip"};
        for (const std::string& path : package.Paths()) Tolerate([&] { package.Load(path); });
    });
}
