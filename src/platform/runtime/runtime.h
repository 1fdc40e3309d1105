#pragma once

// The vocabulary that every layer shares. It is precompiled, so it costs nothing to include.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/date_time.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/error.h"
#include "platform/runtime/format.h"
#include "platform/runtime/list.h"
#include "platform/runtime/named_enum.h"
#include "platform/runtime/not_built.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/record.h"
#include "platform/runtime/service.h"
#include "platform/runtime/shared.h"
#include "platform/runtime/text.h"
