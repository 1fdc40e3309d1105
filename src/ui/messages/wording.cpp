#include "ui/messages/wording.h"

#include "design/table_manager.h"

std::string Wording::Text() const { return _id ? Tables().String(*_id) : _text; }

std::string Wording::CommonText() const {
    if (!_id) return _text;
    // Most ids are not built in, so missing there is no fault.
    const std::string builtIn = [&] {
        const MissingTextListener ignore([](int) {});
        return Tables().CommonString(*_id);
    }();
    return builtIn.empty() ? Text() : builtIn;
}
