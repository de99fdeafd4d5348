#pragma once
// One ground chunk: tells the map controller when the hero is near its centre.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class MapDesignController;

class ChunkScript : public Component {
public:
    static constexpr float kReportRadius = 30;

    Handle<MapDesignController> mapController;
    Handle<GameObject> player;

    void OnStart() override;
    void Tick(float dt) override;
};

}  // namespace hf
