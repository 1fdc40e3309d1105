#pragma once

#include <string_view>

class Layout;
class Node;

/// Builds an effect under `parent` that plays its clip `clip` once and then goes away. An effect without a clip of
/// that name borrows the shared one of the same name.
Node& PlayOneShotEffect(const Layout& effect, Node& parent, std::string_view clip);
