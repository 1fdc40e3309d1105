#pragma once

#include "standin/accounts.h"

/// Declared at namespace scope: answers one path. The answer is a success unless the handler says otherwise.
///
///     const Handler kChangeName("content/account/changeName/",
///         [](Account& account, const ChangeNameParamInput& in, ChangeNameParamOutput& out) { ... });
///
/// A handler that takes no account needs no request key either. A request is a POST of a frame, unless its
/// handler names another method: one without an input record is a GET.
class Handler {
public:
    template <class Lambda>
    Handler(std::string_view path, Lambda handle, const char* method = "POST") {
        Register(path, {Adapt(+handle), method});
    }

    /// The JSON text of the answer to a request's envelope, or nothing when the path has no handler.
    static std::optional<std::string> Answer(std::string_view path, JsonValue envelope);
    /// The method that the path is asked with, or nothing when it has no handler.
    static std::optional<std::string_view> MethodOf(std::string_view path);
    /// The developers' paths ship in every build of the client; only a server in developer mode answers them.
    static bool IsRefused(std::string_view path) { return path.starts_with("test/") && !DeveloperMode(); }
    static bool& DeveloperMode() {
        static bool isOn = false;
        return isOn;
    }

private:
    using Run = std::function<std::string(std::string_view requestKey, std::string_view inputText)>;
    struct Entry {
        Run run;
        const char* method;
    };

    template <class Input, class Output>
    static Run Adapt(void (*handle)(Account&, const Input&, Output&)) {
        return [handle](std::string_view requestKey, std::string_view inputText) {
            Account& account = Accounts::Instance().OfSession(requestKey);
            Output output;
            output._result = WWWState::STATE_SUCCESS;
            output._userId = account.UserId();
            try {
                handle(account, ReadInput<Input>(inputText), output);
            } catch (Refusal& refusal) {
                if (refusal.KeepsAnswer()) {
                    output._result = refusal.Result();
                    refusal._answer = ToJson(output);
                }
                throw;
            }
            return ToJson(output);
        };
    }
    template <class Input, class Output>
    static Run Adapt(void (*handle)(const Input&, Output&)) {
        return [handle](std::string_view, std::string_view inputText) {
            Output output;
            output._result = WWWState::STATE_SUCCESS;
            handle(ReadInput<Input>(inputText), output);
            return ToJson(output);
        };
    }
    /// An integer field keeps the whole part of a number with a fraction, so that a count of 1.5 would buy one, and a
    /// null leaves the field as the record begins it, so that a null count buys one too: a fraction that the record
    /// reads back whole, and a null where it reads back a number, are refused, as any other malformed field is.
    template <class Input>
    static Input ReadInput(std::string_view text) {
        Input input = FromJson<Input>(text);
        RefuseNumbersNotKept(text, ToJson(input));
        return input;
    }
    static void RefuseNumbersNotKept(std::string_view sent, std::string_view read);
    static OrderedMap<std::string, Entry>& All();
    static void Register(std::string_view path, Entry entry) { All().Add(path, std::move(entry)); }
};

/// Declared at namespace scope: something that a test can tell the stand-in to do. It returns what to report.
class StandInCommand {
public:
    using Words = List<std::string>;
    using Run = std::string (*)(const Words& arguments);

    StandInCommand(std::string_view name, Run run) { All().Add(name, run); }
    /// The first word names the command. Throws when it fails.
    static std::string Execute(Words words);

private:
    static OrderedMap<std::string, Run>& All();
};
