#pragma once

#include "ui/popup/popup_base.h"

/// Reads an argument of `InitPopup` from a script. Specialise it to let scripts name other things, such as a hero.
template <class T>
struct PopupArgument {
    static T Parse(const std::string& text) {
        if constexpr (std::is_same_v<T, bool>) {
            return text == "true";
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (NamedEnum<T>) {
                if (const auto named = TryParseEnum<T>(text)) return *named;
            }
            return static_cast<T>(ParseInt(text));
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(ParseLong(text));
        } else if constexpr (std::is_floating_point_v<T>) {
            return ParseFloat(text);
        } else if constexpr (std::is_constructible_v<T, const std::string&>) {
            return T(text);
        } else {
            throw Error("A script cannot give a " + TypeName(typeid(T)));
        }
    }
};

template <class T>
struct PopupArgument<List<T>> {
    static List<T> Parse(const std::string& text) { return Split(text, ',').Map(&PopupArgument<T>::Parse); }
};

/// A callback, whatever the script says, does nothing.
template <class... Parameters>
struct PopupArgument<std::function<void(Parameters...)>> {
    static std::function<void(Parameters...)> Parse(const std::string&) {
        return [](Parameters...) {};
    }
};

/// A popup class that has been built, and how to open it knowing only its type.
class PopupClass {
public:
    using Arguments = List<std::string>;
    using Opener = void (*)(const Arguments& arguments);

    PopupClass(PopupType type, Opener open);

    static bool IsBuilt(PopupType type);
    /// Shows the popup and sets it up. Arguments that are left out take their neutral values.
    static void Open(PopupType type, const Arguments& arguments);

    /// Calls the popup's `InitPopup`, if it has exactly one.
    template <class T>
    static void Init(T& popup, const Arguments& arguments) {
        if constexpr (requires { &T::InitPopup; }) Call(popup, &T::InitPopup, arguments);
    }

private:
    template <class T, class Base, class Result, class... Parameters>
    static void Call(T& popup, Result (Base::*init)(Parameters...), const Arguments& arguments) {
        [[maybe_unused]] int next = 0;
        std::tuple<std::decay_t<Parameters>...> values{Read<std::decay_t<Parameters>>(arguments, next++)...};
        std::apply([&](auto&... value) { (popup.*init)(value...); }, values);
    }
    template <class T>
    static T Read(const Arguments& arguments, int index) {
        return arguments.HasIndex(index) ? PopupArgument<T>::Parse(arguments[index]) : T{};
    }
};

/// At namespace scope in the popup's source file.
#define REGISTER_POPUP(Class)                   \
    static const PopupClass kPopupClass##Class( \
        Class::kType, [](const PopupClass::Arguments& all) { PopupClass::Init(Popups().Show<Class>(), all); })

/// For a popup that scripts set up in a way of its own: `init` takes the popup and the script's arguments.
#define REGISTER_POPUP_WITH(Class, ...)         \
    static const PopupClass kPopupClass##Class( \
        Class::kType, [](const PopupClass::Arguments& all) { (__VA_ARGS__)(Popups().Show<Class>(), all); })
