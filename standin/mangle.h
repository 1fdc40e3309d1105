#pragma once

#include <string>
#include <string_view>

/// An answer as a server with stale or damaged data might give it: ids that name nothing, a row twice over, a row
/// missing, dates that are no dates. What keeps the session going (its result, block, server and user) stays; the same
/// seed changes the same things.
std::string MangledAnswer(std::string_view json, unsigned seed);
