/*
 * Fills the braces of a text with parameters or with the results of small sums. substitute cuts
 * the text at each pair of braces; an inside that is not itself a parameter's name goes to a fresh
 * Calculator, which descends from sum through product to factor and plainFactor and eats its text
 * from the front. A fault throws Error, so no half-filled text comes back.
 */
#include "runtime/art/Parameters.h"

#include "runtime/core/Error.h"
#include "runtime/core/Numbers.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>

namespace rt {
namespace {

// A number in 39 pairs of brackets still passes, as its own factor is the 40th; one more pair
// throws.
constexpr int deepestNesting = 40;

/// Works out one expression by recursive descent.
class Calculator {
public:
    Calculator(std::string_view text, const Parameters& parameters)
        : whole_(text), rest_(text), parameters_(parameters) {}

    double result() {
        const double value = sum();
        // take strips blanks before it compares, so what is left here is a true leftover, like the
        // 3 in "2 3". A division by zero is caught here when its infinity or NaN reaches the end.
        if (!rest_.empty() || !std::isfinite(value)) fail();
        return value;
    }

private:
    double sum() {
        for (double value = product();;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    // Works from left to right: "7%4*2" is 3*2, so 6. fmod keeps the sign of the dividend, so
    // "-7%4" is -3.
    double product() {
        for (double value = factor();;) {
            if (take('*'))
                value *= factor();
            else if (take('/'))
                value /= factor();
            else if (take('%'))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    /// Counts how deep brackets and signs nest, so that no sum can exhaust the stack.
    double factor() {
        if (depth_ == deepestNesting)
            throw Error(fmt::format("brackets and signs nest more than {} deep", deepestNesting));
        ++depth_;
        const double value = plainFactor();
        --depth_;
        return value;
    }

    double plainFactor() {
        if (take('-')) return -factor();
        if (take('(')) {
            const double value = sum();
            if (!take(')')) fail();
            return value;
        }
        // A word runs up to the next blank, sign or bracket, so "1e-3" splits into the word 1e and
        // a subtraction of 3.
        const std::string_view word = rest_.substr(0, rest_.find_first_of(" +-*/%()"));
        if (word.empty()) fail();
        rest_.remove_prefix(word.size());
        if (!std::isalpha(static_cast<unsigned char>(word.front()))) return parseNumber(word);

        const auto found = parameters_.find(word);
        if (found == parameters_.end()) throw Error(fmt::format("there is no parameter '{}'", word));
        if (found->second == "true" || found->second == "false") return parseFlag(found->second);
        return parseNumber(found->second);
    }

    bool take(char sign) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    [[noreturn]] void fail() const { throw Error(fmt::format("cannot work out '{}'", whole_)); }

    std::string_view whole_;
    std::string_view rest_;
    const Parameters& parameters_;
    int depth_ = 0;
};

} // namespace

std::string substitute(std::string_view text, const Parameters& parameters) {
    std::string result;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) throw Error(fmt::format("'{}' lacks a closing brace", text));
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        // The whole inside is looked up first, so a parameter that stands alone may hold any text,
        // while one within a sum must be a number or a flag. With n as 3, "x{n}" gives x3 and
        // "x{n*2+1}" gives x7.
        const auto named = parameters.find(inside);
        result += text.substr(0, open);
        // Adding 0 turns a negative zero into a plain one.
        result += named != parameters.end() ? named->second
                                            : fmt::format("{:.10g}", Calculator(inside, parameters).result() + 0.0);
        // The search goes on behind the brace, so braces within an inserted value stay as they
        // are.
        text.remove_prefix(close + 1);
    }
    return result += text;
}

} // namespace rt
