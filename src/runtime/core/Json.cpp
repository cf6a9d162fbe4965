#include "runtime/core/Json.h"

#include "runtime/core/Error.h"

#include <nlohmann/json.hpp>

namespace rt {
namespace {

/// Copying and writing JSON recurse, so a file nested without end would overflow the stack.
constexpr int deepestNesting = 64;

} // namespace

nlohmann::json parseJson(std::string_view text) {
    using nlohmann::json;
    try {
        return json::parse(text, [](int depth, json::parse_event_t, const json&) {
            if (depth > deepestNesting) throw Error("it is nested too deeply");
            return true;
        });
    } catch (const json::exception& failure) {
        // The parser's message begins with a tag in brackets that says nothing to a reader.
        const std::string message = failure.what();
        throw Error(message.substr(message.find(' ') + 1));
    }
}

} // namespace rt
