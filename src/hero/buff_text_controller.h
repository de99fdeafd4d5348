#pragma once
// The six stacked buff lines on screen: each running bonus (green) or penalty (red) holds one.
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
    std::array<std::string, kLines> lineIds;           // the localized line each shows
    std::array<int, kLines> occupiedTexts{};           // 1 while in use
    std::array<int, kLines> yPositions{-180, -210, -240, -270, -300, -330};
    int availableSlot = 1;                             // 1-based first free line
    int slotToModify = 0;

    void OnCreate() override;
    void OnDestroy() override;

    void SetBuffText(bool isItBuff, const std::string& textToRead);
    void ResetBuffText(int buffPosition);

private:
    int FirstFree() const;
};

}  // namespace hf
