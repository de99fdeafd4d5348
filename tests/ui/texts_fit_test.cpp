// Every line of every language, laid out in the box the game shows it in: a text that still
// sticks out of its box at its smallest size, or that would have to break inside a word, fails
// with its language, table, line and box. The boxes are those of a 1920x1080 window, where a
// canvas unit is a pixel; other shapes scale the same layout.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/presentation.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/i18n/localization.h"
#include "platform/i18n/localized_text.h"
#include "platform/render/screen.h"
#include "platform/render/text_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace hf {
namespace {

std::string PathOf(const GameObject& o) {
    const GameObject* parent = o.transform.Parent();
    return parent ? PathOf(*parent) + "/" + o.name : o.name;
}

class TextsFit : public ::testing::Test {
protected:
    TextsFit() {
        Log::SetQuiet(true);
        Screen::SetSize({1920, 1080});
    }
    ~TextsFit() override {
        Screen::SetSize({1280, 720});
        Log::SetQuiet(false);
    }

    // Builds scene `index` in every language and checks each screen-canvas text in it, shown or
    // not, with the line it is bound to (or the text it was built with).
    void CheckScene(int index) {
        Engine engine;
        Options options;
        options.headless = true;
        std::string error;
        ASSERT_TRUE(InstallHeadless(engine, options, &error)) << error;
        SetUpGame(engine, options);
        engine.Settings().SetInt("SelectedHero", 1);
        Localization& lang = *Localization::Get();
        std::vector<std::string> codes;
        for (const Language& l : lang.Languages()) codes.push_back(l.code);
        ASSERT_GE(codes.size(), 3u);
        for (const std::string& code : codes) {
            ASSERT_TRUE(lang.SetLanguage(code));
            engine.LoadSceneNow(index);
            engine.Frame(1 / 60.0f);
            for (const auto& object : engine.ActiveScene().Objects()) Check(code, *object);
        }
    }

    // The lines a box may show: a box bound to a table of names, descriptions or hints shows
    // any of them; the offer and chest boxes show any upgrade's name or any level's line of
    // the kind they were built with; the rest show the line they are bound to.
    static std::vector<std::string> LinesFor(const Localization& lang, const std::string& table,
                                             const std::string& id) {
        static const std::set<std::string> fixed = {"menu",  "screens", "endgame", "options", "advert",
                                                   "stats", "demo",    "exits",   "lobby"};
        if (fixed.count(table)) return {id};
        int current = std::atoi(id.c_str());
        std::vector<std::string> ids;
        for (int i = 0; i < 1000; ++i) {
            std::string candidate = std::to_string(i);
            if (!lang.Has(table, candidate)) continue;
            if (table == "upgrades") {
                bool name = current >= 10 && current % 10 == 0,
                     level = current > 10 && current % 10 != 0 && current < 400;
                if (!name && !level && i != current) continue;
                if (name && !(i >= 10 && (i % 10 == 0 || i >= 400))) continue;
                if (level && !(i > 10 && i % 10 != 0 && i < 400)) continue;
            }
            ids.push_back(candidate);
        }
        return ids;
    }

    void Check(const std::string& code, const GameObject& o) {
        const Text* text = o.Get<Text>();
        const Canvas* canvas = o.GetInParent<Canvas>();
        if (!text || !canvas || canvas->renderMode != RenderMode::ScreenSpace) return;
        const Localization& lang = *Localization::Get();
        std::vector<std::pair<std::string, std::string>> shown;  // what, and which line it is
        if (const LocalizedText* l = o.Get<LocalizedText>(); l && !l->lineId.empty()) {
            for (const std::string& id : LinesFor(lang, l->table, l->lineId))
                shown.emplace_back(lang.Get(l->table, id), l->table + "/" + id);
        } else if (o.name == "ItemLevel") {
            // The chest's level change is set by code from its own table.
            for (const char* id : {"1", "2"}) {
                std::string s = lang.Get("chestLevel", id);
                for (const char* mark : {"%1", "%2"})
                    if (size_t at = s.find(mark); at != std::string::npos) s.replace(at, 2, "8");
                shown.emplace_back(s, std::string("chestLevel/") + id);
            }
        } else if (!text->text.empty()) {
            shown.emplace_back(text->text, "");
        }
        Rect box = text->CanvasRect();
        TextStyle style;
        style.size = text->fontSize;
        style.bold = text->bold;
        style.wrap = text->wrap;
        style.shrinkToFit = text->shrinkToFit;
        style.minSize = text->minFontSize;
        int px = int(std::lround(style.size));
        int minPx = style.shrinkToFit ? int(std::lround(MinTextSize(style))) : px;
        for (const auto& [what, line] : shown) {
            TextLayout fit = FitText(fonts_, what, style, px, minPx, int(box.w), int(box.h));
            EXPECT_TRUE(fit.fits) << code << " " << line << " at " << PathOf(o) << ": \"" << what << "\" needs "
                                  << fit.width << "x" << fit.height << " at size " << fit.pixelSize << " in a box of "
                                  << box.w << "x" << box.h;
            ++checked_;
            if (std::getenv("HF_TEXTS_FIT_LOG") && fit.pixelSize < px)
                std::printf("%s %s %s shrinks %d -> %d: %s\n", code.c_str(), line.c_str(), PathOf(o).c_str(), px,
                            fit.pixelSize, what.c_str());
        }
    }

    FontSet fonts_;
    int checked_ = 0;
};

TEST_F(TextsFit, EveryTextOfTheMainMenu) {
    CheckScene(0);
    EXPECT_GT(checked_, 100);
}

TEST_F(TextsFit, EveryTextOfALevelAndItsScreens) {
    CheckScene(1);
    EXPECT_GT(checked_, 50);
}

}  // namespace
}  // namespace hf
