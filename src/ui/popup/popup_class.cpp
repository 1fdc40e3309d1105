/*
 * Keeps, for each popup type, the function that shows it and runs its setup.
 */
#include "ui/popup/popup_class.h"

namespace {

OrderedMap<PopupType, PopupClass::Opener>& PopupOpeners() {
    // Built on first use, as registrations run during static initialisation, in no fixed order
    // between source files.
    static OrderedMap<PopupType, PopupClass::Opener> openers;
    return openers;
}

}  // namespace

PopupClass::PopupClass(PopupType type, Opener open) { PopupOpeners().TryAdd(type, open); }

bool PopupClass::IsBuilt(PopupType type) { return PopupOpeners().Contains(type); }

void PopupClass::Open(PopupType type, const Arguments& arguments) {
    if (!IsBuilt(type)) throw Error(Format("No popup class is registered for {0}", type));
    PopupOpeners().At(type)(arguments);
}
