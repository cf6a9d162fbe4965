/*
 * Reads replay files into lines of input, writes them back as text and shakes their timing. Each
 * line is stripped of its comment and split into words, `readLine` checks its place in the replay,
 * and `readAction` its form. The helpers throw errors that know only the faulty word;
 * `parseReplay` adds the file name and line number. A parsed replay thus has its frames in order
 * and no line after `end`.
 */
#include "tools/replay/Replay.h"

#include "runtime/core/Error.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"
#include "tools/replay/InQuotes.h"
#include "tools/replay/KeyNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tools {
namespace {

using Words = std::vector<std::string>;

/// Weeks of play, and far enough from the largest int for frames to be added up.
constexpr int frameLimit = 100'000'000;

Words wordsOf(const std::string& line) {
    // Without a '#', `find` gives npos and the whole line is taken. A blank line or a mere comment
    // gives no words.
    std::istringstream text(line.substr(0, line.find('#')));
    return {std::istream_iterator<std::string>(text), {}};
}

int wholeNumber(const std::string& word, std::string_view meaning, int low, int high) {
    int number = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    // The number must take up the whole word: "12x" stops at the x and is refused, as is a number
    // too large for an int.
    if (result.ec != std::errc{} || result.ptr != end || number < low || number > high) {
        throw rt::Error(fmt::format("{} is not {} from {} to {}", inQuotes(word), meaning, low, high));
    }
    return number;
}

double coordinate(const std::string& word) {
    try {
        return rt::parseNumber(word);
    } catch (const rt::Error&) {
        // Replaces the general number error with one that says what the word was meant to be.
        throw rt::Error(fmt::format("{} is not a position", inQuotes(word)));
    }
}

LevelStart readLevel(const Words& words) {
    // The size is tested first, so that words[2] is read only if it is there.
    const bool restarted = words.size() == 3 && words[2] == "restarted";
    if (words.size() != 2 && !restarted) throw rt::Error("expected 'level NUMBER' or 'level NUMBER restarted'");
    return {wholeNumber(words[1], "a level", 1, levelCount), restarted};
}

ReplayLine readAction(int frame, const Words& words) {
    // The text is joined with single spaces and has no comment, so `toText` and the log show a
    // tidy form.
    ReplayLine line{.frame = frame, .text = fmt::format("{}", fmt::join(words, " "))};
    const auto is = [&](std::string_view verb, std::size_t arguments) {
        // The count is checked before words[0], which makes an empty list of words fail every test
        // and end in the error below.
        return words.size() == arguments + 1 && words[0] == verb;
    };
    if (is("click", 2) || is("press", 2) || is("move", 2) || is("move", 3)) {
        line.action = words[0] == "click" ? Action::click : words[0] == "press" ? Action::press : Action::move;
        line.position = {coordinate(words[1]), coordinate(words[2])};
        if (is("move", 3)) line.glideFrames = wholeNumber(words[3], "a number of frames", 0, frameLimit);
    } else if (is("release", 0)) {
        line.action = Action::release;
    } else if (is("key", 1)) {
        line.action = Action::key;
        line.key = parseKey(words[1]);
    } else if (!is("end", 0)) {
        throw rt::Error(fmt::format("{} is none of: click X Y, press X Y, move X Y [FRAMES], release, key NAME, end",
                                    inQuotes(line.text)));
    }
    return line;
}

void readLine(Replay& replay, const Words& words) {
    if (words[0] == "level") {
        // This also refuses a second 'level' line.
        if (replay.level || !replay.lines.empty()) throw rt::Error("'level' must be the first line");
        replay.level = readLevel(words);
        return;
    }
    const int frame = wholeNumber(words[0], "a frame", 0, frameLimit);
    if (!replay.lines.empty()) {
        const ReplayLine& last = replay.lines.back();
        if (last.action == Action::end) throw rt::Error("nothing may follow 'end'");
        // Equal frames are allowed, so a press and its release may share a frame.
        if (frame < last.frame) throw rt::Error(fmt::format("frame {} comes after frame {}", frame, last.frame));
    }
    replay.lines.push_back(readAction(frame, {words.begin() + 1, words.end()}));
}

} // namespace

Replay parseReplay(std::istream& text, const std::string& fileName) {
    Replay replay;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        try {
            // `readLine` uses words[0] unchecked and relies on this test for empty lines.
            if (const Words words = wordsOf(line); !words.empty()) readLine(replay, words);
        } catch (const rt::Error& error) {
            throw rt::Error(fmt::format("{}:{}: {}", fileName, number, error.what()));
        }
    }
    // The loop also ends on a failure. A file that could not be opened never reaches its end and
    // is reported here, while an empty file gives an empty replay.
    if (!text.eof()) throw rt::Error(fileName + ": cannot be read");
    return replay;
}

Replay loadReplay(const std::filesystem::path& file) {
    std::ifstream text(file);
    return parseReplay(text, file.string());
}

ReplayLine parseAction(int frame, const std::string& text) {
    return readAction(frame, wordsOf(text));
}

// Gives text that `parseReplay` can read again.
std::string toText(const Replay& replay) {
    std::string text;
    if (replay.level)
        text = fmt::format("level {}{}\n", replay.level->number, replay.level->restarted ? " restarted" : "");
    for (const ReplayLine& line : replay.lines) text += fmt::format("{} {}\n", line.frame, line.text);
    return text;
}

Replay jittered(Replay replay, int frames, std::uint64_t seed) {
    rt::Random random(seed);
    int earliest = 0;
    for (ReplayLine& line : replay.lines) {
        // `earliest` keeps the order: frames 10 and 12 shifted by +3 and -2 would be 13 and 10, so
        // the second is raised to 13. Starting at 0, it also keeps frames from turning negative.
        // The same seed gives the same shifts.
        earliest = line.frame = std::max(earliest, line.frame + random.between(-frames, frames));
    }
    return replay;
}

} // namespace tools
