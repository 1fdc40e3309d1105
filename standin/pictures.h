#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// A PNG of `width` x `height` pixels whose colours, 0xRRGGBB, come from `colour`. It is stored without
/// compression, which is plenty for the few small pictures that the stand-in serves.
std::string PlainPng(int width, int height, const std::function<std::uint32_t(int x, int y)>& colour);
