// Format strings come from the design tables, so any text must either format or throw.
#include "fuzz/fuzz.h"

void FuzzOne(std::string_view input) {
    const FormatArgument arguments[] = {"text", 1234567, -42,  Decimal(12.5),
                                        3.25f,  -0.001,  true, DateTime(2026, 6, 10, 12)};
    Tolerate([&] { FormatList(input, arguments); });
    // The text of a format may also be a value's style.
    for (const FormatArgument& argument : arguments) Tolerate([&] { argument.ToString(input); });
}
