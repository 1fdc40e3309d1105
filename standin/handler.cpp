/*
 * Runs a path's handler or a test's command as one change to the accounts, kept if it returns and
 * undone if it throws. A handler's exception becomes an answer to the client, while a command's
 * goes on to its caller. A separate check compares the JSON that was sent with what was read from
 * it, and refuses numbers that did not survive.
 */
#include "standin/handler.h"

#include <cmath>

#include "standin/faults.h"

namespace {

std::string AsOneChange(const std::function<std::string()>& action) {
    try {
        std::string result = action();
        // Commits inside the try, so a commit that throws is rolled back as well.
        Accounts::Instance().Commit();
        return result;
    } catch (const std::exception&) {
        Accounts::Instance().Rollback();
        throw;
    }
}

// Walks both documents in step. A sent 1.5 that was read as 1 is refused, as is a null read as 0,
// while 1.5 read as 1.5 passes. The path grows on the way down, as in "items[2].count", to name
// the culprit in the error.
void RefuseNumbersNotKeptAt(JsonValue sent, JsonValue read, const std::string& path) {
    const auto isWhole = [](double number) { return std::trunc(number) == number; };
    if (sent.IsObject() && read.IsObject()) {
        sent.ForEachMember([&](const std::string& key, JsonValue member) {
            RefuseNumbersNotKeptAt(member, read[key], path.empty() ? key : path + "." + key);
        });
    } else if (sent.IsArray() && read.IsArray()) {
        for (int i = 0, count = std::min(sent.Count(), read.Count()); i < count; ++i)
            RefuseNumbersNotKeptAt(sent[i], read[i], Format("{0}[{1}]", path, i));
    } else if (sent.IsNumber() && read.IsNumber() && !isWhole(sent.AsDouble()) && isWhole(read.AsDouble())) {
        throw ParseError(Format("{0}: {1} is not a whole number", path, sent.ToJson()));
    } else if (sent.IsNull() && read.IsNumber()) {
        throw ParseError(Format("{0}: expected a number, found null", path));
    }
}

}  // namespace

OrderedMap<std::string, Handler::Entry>& Handler::All() {
    static OrderedMap<std::string, Entry> handlers;
    return handlers;
}

std::optional<std::string_view> Handler::MethodOf(std::string_view path) {
    const Entry* entry = All().Find(path);
    if (!entry) return std::nullopt;
    return entry->method;
}

void Handler::RefuseNumbersNotKept(std::string_view sent, std::string_view read) {
    RefuseNumbersNotKeptAt(JsonDocument(sent).Root(), JsonDocument(read).Root(), "");
}

// Gives nullopt only for a path without a handler; a handler that throws still yields an answer.
std::optional<std::string> Handler::Answer(std::string_view path, JsonValue envelope) {
    const Entry* entry = All().Find(path);
    if (!entry) return std::nullopt;
    const auto member = [&](std::string_view key) { return envelope[key].IsNull() ? "{}" : envelope[key].AsString(); };
    try {
        return AsOneChange([&] { return entry->run(member("requestKey"), member("inputParam")); });
    } catch (const std::exception& error) {
        WWWParamOutput output;
        if (const auto* refusal = dynamic_cast<const Refusal*>(&error)) {
            // A refusal that carries its own answer skips the log below.
            if (!refusal->_answer.empty()) return refusal->_answer;
            output._result = refusal->Result();
        } else {
            Traffic::Instance().handlerErrors.Add(Format("{0}: {1}", path, error.what()));
        }
        // Refusals with another result are ordinary outcomes and stay out of the error log.
        if (output._result == WWWState::STATE_ERROR) {
            WriteLog(LogLevel::Error, Format("Stand-in: {0}: {1}", path, error.what()));
        }
        return ToJson(output);
    }
}

OrderedMap<std::string, StandInCommand::Run>& StandInCommand::All() {
    static OrderedMap<std::string, Run> commands;
    return commands;
}

std::string StandInCommand::Execute(Words words) {
    const Run run = All().At(words.front());
    // Drops the command's name, so that words[0] is its first argument.
    words.RemoveAt(0);
    return AsOneChange([&] { return run(words); });
}
