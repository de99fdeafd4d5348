#pragma once
// Switches the menu between its pages (heroes, upgrades, levels) and lights the tab of the page
// on show. The options and the language chooser open over any page.
#include <array>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/render/color.h"

namespace hf {

class Image;

class MenuNavigator : public Component {
public:
    enum Page { Heroes = 0, Upgrades = 1, Levels = 2 };

    std::array<Handle<GameObject>, 3> pages;
    std::array<Handle<Image>, 3> tabs;  // may be empty for a page without a tab
    Color activeTab = Color::White();
    Color idleTab = Color::Bytes(175, 165, 180);
    Page current = Heroes;

    void OnStart() override { ShowPage(current); }
    void ShowPage(Page page);
};

}  // namespace hf
