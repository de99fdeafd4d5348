#pragma once
// The six stacked buff lines on screen: each running bonus (green) or penalty (red) holds one.
// A caller takes `availableSlot` as its line right before SetBuffText and later hands that
// number to ResetBuffText. With all six in use `availableSlot` is 0: the seventh buff gets no
// line, shows nothing, and its reset of 0 is ignored, so it never touches a line another buff
// owns.
#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class Text;

class BuffTextController : public Component {
public:
    static inline BuffTextController* Instance = nullptr;
    static constexpr int kLines = 6;

    std::array<Handle<GameObject>, kLines> textObjets;
    std::array<std::string, kLines> lineIds;  // the localized line each shows
    std::array<int, kLines> occupiedTexts{};  // 1 while in use
    // Where the lines stand on the HUD canvas: `anchor` of the canvas, then offsets from it.
    Vec2 anchor{0.5f, 0.5f};
    float xPosition = 216.5f;
    std::array<float, kLines> yPositions{-180, -210, -240, -270, -300, -330};
    int availableSlot = 1;  // 1-based first free line; 0 when none is
    int slotToModify = 0;

    void OnCreate() override;
    void OnDestroy() override;

    void SetBuffText(bool isItBuff, const std::string& textToRead);
    void ResetBuffText(int buffPosition);

private:
    int FirstFree() const;
};

}  // namespace hf
