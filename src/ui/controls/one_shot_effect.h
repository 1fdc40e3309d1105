#pragma once

class Layout;
class Node;

/// Builds an effect that plays its clip "FxDestroy", or else the shared one, and then goes away.
Node& PlayOneShotEffect(const Layout& effect, Node& parent);
