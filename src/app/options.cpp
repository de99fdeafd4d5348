/*
 * Turns the command line into an Options value, or into an error text for the first argument that
 * fails. ParseOptions walks the arguments once from left to right, checks each value as it reads
 * it, and leaves the one rule that joins two options until after the loop. A repeated option
 * overwrites its earlier value. UsageText holds its limits as plain text, so a changed range has
 * to be changed there and in the error messages too.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/core/escape.h"
#include "platform/net/net_types.h"

namespace hf {

namespace {
// The whole text has to be the number: "3x" stops before last and fails, and so do an empty text,
// a leading space, a plus sign and a value too big for T. "3x" still writes 3 to out, so callers
// drop the result on failure.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [p, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && p == last;
}
// Six significant digits at most, so the float nearest 0.0001 prints as 0.0001 and not with its
// rounding error.
std::string Shown(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}
}  // namespace

std::string UsageText() {
    return "usage: hordefall [options]\n"
           "  --headless          run without window or sound and print a JSON summary\n"
           "  --scene N           start in scene N (0 menu, 1-3 levels)\n"
           "  --seconds S         seconds of game to run, 0 to 86400 (headless default 10; a window stays open\n"
           "                      without it)\n"
           "  --fixed-dt D        frame time in seconds for every frame, 0.0001 to 1 (headless default 1/60);\n"
           "                      at most ten million frames in all\n"
           "  --seed K            seed of the random source, for a repeatable run\n"
           "  --data-dir DIR      folder for settings, log and screenshots\n"
           "  --screenshot FILE   write the last drawn frame to FILE (PNG) when the run ends; exit code 1 if\n"
           "                      it cannot be written\n"
           "  --hero N            play hero N (1-9); kept as the selected hero\n"
           "  --bot               the autoplayer plays the first run (steers, picks offers, accepts chests)\n"
           "  --careless          with --bot: it takes the first offer shown, a careless build\n"
           "  --dev-keys          turn on the developer keys (debug shortcuts; movement then on the arrows only)\n"
           "  --minute M          development: start a level with its clock at minute M (0-20), its tier and\n"
           "                      mini-bosses as they would stand then\n"
           "  --server HOST:PORT  the room service for multiplayer (default: host rooms in this game)\n"
           "  --help              show this text\n";
}

// The Given flags record that an option was typed, which the value alone can't show: "--seconds
// 10" equals the default but also sets secondsGiven.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value so that the loop doesn't read it as an option. It takes whatever
        // comes next, dashes included, which lets "--scene -1" reach the range check and get its
        // own message.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        // Help ends the parse at once, so faulty arguments after it go unreported, while one
        // before it has already returned its error.
        if (a == "--help" || a == "-h") return {std::nullopt, ""};
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--bot") {
            o.bot = true;
        } else if (a == "--careless") {
            o.careless = true;
        } else if (a == "--dev-keys") {
            o.devKeys = true;
        } else if (a == "--scene") {
            if (!value(v) || !ParseNumber(v, o.scene) || o.scene < 0)
                return {std::nullopt, "--scene needs a scene number"};
            o.sceneGiven = true;
        } else if (a == "--seconds") {
            // from_chars accepts "nan" and "inf", and NaN compares false with both limits, so the
            // isfinite test is what keeps it out.
            if (!value(v) || !ParseNumber(v, o.seconds) || !std::isfinite(o.seconds) || o.seconds < 0 ||
                o.seconds > kMaxRunSeconds)
                return {std::nullopt, "--seconds needs a number of seconds from 0 to 86400"};
            o.secondsGiven = true;
        } else if (a == "--fixed-dt") {
            // The lower limit is narrowed to float because the float nearest 0.0001 is slightly
            // below the double; without the cast, a typed 0.0001 would be refused.
            if (!value(v) || !ParseNumber(v, o.fixedDt) || !std::isfinite(o.fixedDt) || o.fixedDt < float(kMinFixedDt) ||
                o.fixedDt > kMaxFixedDt)
                return {std::nullopt, "--fixed-dt needs a frame time from 0.0001 to 1 second"};
            o.fixedDtGiven = true;
        } else if (a == "--seed") {
            // The seed is unsigned, and from_chars takes no minus sign for such types, so "-1"
            // fails here without a range check.
            if (!value(v) || !ParseNumber(v, o.seed)) return {std::nullopt, "--seed needs a whole number, 0 or more"};
            o.seedGiven = true;
        } else if (a == "--hero") {
            if (!value(v) || !ParseNumber(v, o.hero) || o.hero < 1 || o.hero > 9)
                return {std::nullopt, "--hero needs a hero number from 1 to 9"};
        } else if (a == "--minute") {
            if (!value(v) || !ParseNumber(v, o.startMinute) || o.startMinute < 0 || o.startMinute > 20)
                return {std::nullopt, "--minute needs a whole minute from 0 to 20"};
        } else if (a == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return {std::nullopt, "--data-dir needs a folder"};
        } else if (a == "--server") {
            std::string host, why;
            uint16_t port = 0;
            // host and port serve just to check the text; o.server keeps it as typed. When no
            // value follows, the parser isn't called, why stays empty and the message has no
            // bracketed reason.
            if (!value(o.server) || !ParseServerAddress(o.server, host, port, &why))
                return {std::nullopt, "--server needs HOST:PORT, e.g. 192.168.1.20:27750" + (why.empty() ? "" : " (" + why + ")")};
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return {std::nullopt, "--screenshot needs a file name"};
        } else {
            return {std::nullopt, "unknown option '" + Escaped(a) + "'"};
        }
    }
    // Checked after the loop so that the order of the two options doesn't matter. 86400 s at 1/60
    // is 5,184,000 frames and passes; at 0.001 it is 86.4 million and is refused. The division
    // can't meet zero, as fixedDt is at least about 0.0001.
    if ((o.headless || o.fixedDtGiven) && double(o.seconds) / double(o.fixedDt) > kMaxRunFrames)
        return {std::nullopt, "--seconds " + Shown(o.seconds) + " at --fixed-dt " + Shown(o.fixedDt) +
                                  " would run more than ten million frames"};
    return {o, ""};
}

}  // namespace hf
