#pragma once

#include "platform/widgets/widgets.h"

/// Hands the link under a click on its node's label to a callback; "" when the click was not on one.
class TextLink : public Component {
public:
    using callBack = std::function<void(const std::string& url)>;

    static TextLink& Get(Node& target) { return target.GetOrAdd<TextLink>(); }
    static void Add(Label& target, callBack callback) { Get(target.GetNode())._callback = std::move(callback); }

protected:
    virtual void Follow(const std::string& url);

    callBack _callback;

private:
    void OnCreate() override { GetNode().GetOrAdd<TouchBox>(); }
    void OnClick() override { Follow(GetNode().Get<Label>().LinkAt(Pointer::Instance().LastPoint())); }
};

/// Opens the link of its node's label under the finger with the system's opener, unless a delegate takes it.
class ClickLabel : public TextLink {
public:
    void SetDelegate(callBack del) { _callback = std::move(del); }

private:
    void Follow(const std::string& url) override;
};

/// Gives the label on its node the text of `languageID`.
class LanguageApply : public Component {
public:
    /// Without an id, the stored one is applied again.
    void Apply(int langId = -1);

    int _languageID = 0;
    STORED(Component, _languageID)

private:
    void OnCreate() override { Apply(); }
};

namespace UILabelExtension {

void SetLanguage(Label& label, int languageCode);

}  // namespace UILabelExtension
