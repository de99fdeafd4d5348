// The game's folders include downward only, and no two game files depend on each other. Each
// folder has a floor; a file may include its own folder and any lower floor, never a higher one
// or a sibling on its own floor. Read from the sources themselves, so a new include that breaks
// the order fails here with the file and line. Also: a long file says why it is long.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace hf {
namespace {

namespace fs = std::filesystem;

// The floors, lowest first (the README's layout section says why each stands where it does).
const std::map<std::string, int>& Floors() {
    static const std::map<std::string, int> floors{
        {"platform", 0}, {"save", 1},    {"sound", 1},    {"hero", 2},  {"progression", 3},
        {"enemies", 4},  {"weapons", 5}, {"run_end", 6},  {"menus", 6}, {"multiplayer", 6},
        {"scenes", 7},   {"app", 8},     {"main.cpp", 9},
    };
    return floors;
}

fs::path SourceRoot() {
    return fs::path(HF_SOURCE_ASSETS).parent_path() / "src";
}

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.find('/'));
}

// Path from src/ without the extension: a header and its source are one unit.
std::string UnitOf(const std::string& path) {
    return path.substr(0, path.rfind('.'));
}

struct Include {
    std::string from, to;
    int line;
};

std::vector<Include> ReadIncludes() {
    std::vector<Include> out;
    const std::regex quoted(R"(^\s*#\s*include\s+"([^"]+)\")");
    const fs::path root = SourceRoot();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string from = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string text;
        int line = 0;
        std::smatch m;
        while (std::getline(in, text)) {
            ++line;
            if (std::regex_search(text, m, quoted) && fs::exists(root / m[1].str())) out.push_back({from, m[1], line});
        }
    }
    return out;
}

TEST(IncludeDirection, EveryGameFolderHasAFloor) {
    for (const auto& entry : fs::directory_iterator(SourceRoot()))
        EXPECT_TRUE(Floors().count(entry.path().filename().string()))
            << entry.path().filename() << " has no floor: add it to this test and the README's layout";
}

TEST(IncludeDirection, NoFileIncludesAHigherOrSiblingFolder) {
    for (const Include& inc : ReadIncludes()) {
        const std::string a = FolderOf(inc.from), b = FolderOf(inc.to);
        if (a == b || !Floors().count(a) || !Floors().count(b)) continue;
        EXPECT_LT(Floors().at(b), Floors().at(a)) << "src/" << inc.from << ":" << inc.line << " includes " << inc.to;
    }
}

TEST(IncludeDirection, NoTwoGameFilesDependOnEachOther) {
    // Units of the game (the engine's own core is one knot by design and is left out).
    std::map<std::string, std::set<std::string>> edges;
    for (const Include& inc : ReadIncludes()) {
        if (FolderOf(inc.from) == "platform") continue;
        const std::string a = UnitOf(inc.from), b = UnitOf(inc.to);
        if (a != b && FolderOf(inc.to) != "platform") edges[a].insert(b);
    }
    // Tarjan's strongly connected components: any component of two or more units is a loop.
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        for (const std::string& w : edges[v]) {
            if (!index.count(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.count(w)) {
                low[v] = std::min(low[v], index[w]);
            }
        }
        if (low[v] != index[v]) return;
        std::vector<std::string> loop;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            loop.push_back(w);
        } while (w != v);
        if (loop.size() > 1) {
            std::string names;
            for (const std::string& u : loop) names += " " + u;
            ADD_FAILURE() << "these files include each other:" << names;
        }
    };
    std::vector<std::string> units;
    for (const auto& [u, _] : edges) units.push_back(u);
    for (const std::string& u : units)
        if (!index.count(u)) visit(u);
}

// A file over 400 lines says why in its opening comment ("Over 400 lines: ..."), so a long file
// is a choice someone made and not a drift.
TEST(FileLength, ALongGameFileSaysWhyAtItsTop) {
    const fs::path root = SourceRoot();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string line, opening;
        int lines = 0;
        bool inOpening = true;
        while (std::getline(in, line)) {
            ++lines;
            const bool comment = line.rfind("//", 0) == 0 || line.rfind("#pragma", 0) == 0;
            if (inOpening && comment) opening += line + "\n";
            if (!comment) inOpening = false;
        }
        if (lines > 400) {
            EXPECT_NE(opening.find("Over 400 lines"), std::string::npos)
                << "src/" << fs::relative(entry.path(), root).generic_string() << " has " << lines
                << " lines and no \"Over 400 lines: <why>\" in its opening comment";
        }
    }
}

}  // namespace
}  // namespace hf
