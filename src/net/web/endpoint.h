#pragma once

#include "net/web/web_connector.h"

/// An endpoint is its two records, its path and what success does; see docs/endpoints.md.
template <class InputRecord = WWWParamInput, class OutputRecord = WWWParamOutput>
class Endpoint : public WWWData {
public:
    WWWParamInput* GetInput() override { return &_inputParam; }
    WWWParamOutput& GetOutput() override { return _outputParam; }

    InputRecord _inputParam;
    OutputRecord _outputParam;

protected:
    explicit Endpoint(std::string path) : WWWData(std::move(path)) {}
};

/// Sends the endpoint `T`. `button` is disabled until the answer arrives.
template <class T>
void SendRequest(Button* button = nullptr) {
    WebConnector::Instance().Add<T>(button).Req();
}

/// The same with an input: `SendRequest<WWWChangeName>([&](auto& input) { input._userName = name; }, &button)`.
template <class T, class Fill>
    requires std::is_class_v<Fill>
void SendRequest(Fill fill, Button* button = nullptr) {
    T& www = WebConnector::Instance().Add<T>(button);
    fill(www._inputParam);
    www.Req();
}
