#pragma once

#include "platform/packages/asset.h"
#include "platform/runtime/color.h"
#include "platform/runtime/xml.h"

/// The palette, and the named styles that layouts refer to (".theme").
class Theme : public Asset {
public:
    /// Layout attributes by name.
    using Style = OrderedMap<std::string, std::string>;

    static constexpr std::string_view kPath = "Common/Theme";

    /// The asset at `kPath`, or an empty theme when there is none.
    static Shared<Theme> Current();

    Theme() = default;
    explicit Theme(XmlElement root);

    /// A palette name or a hexadecimal colour. "gold+20" is 20 % lighter, "gold-20" darker, "gold/20" 20 % opaque.
    std::optional<Color> FindColor(std::string_view text) const;
    /// Throws when it is no colour.
    Color GetColor(std::string_view text) const;

    /// Null when there is none. The attributes of its `base` styles are included.
    const Style* FindStyle(std::string_view name) const { return _styles.Find(name); }

private:
    void ReadStyle(XmlElement element);

    OrderedMap<std::string, Color> _palette;
    OrderedMap<std::string, Style> _styles;
};
