#pragma once
// Keeps the endless map under the hero: the ground is a few 60x60 chunks, and the far column
// or row of chunks is moved to the other side as the hero walks. Level 1 is a strip of three
// chunks; levels 2 and 3 are a grid of two by two.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class MapDesignController : public Component {
public:
    static constexpr float kChunkSize = 60;

    Handle<GameObject> currentChunk;
    // Strip: the outermost chunks.
    Handle<GameObject> mostLeftChunk;
    Handle<GameObject> mostRightChunk;
    // Grid: every chunk is in one column list and one row list.
    std::vector<Handle<GameObject>> leftChunks, rightChunks, topChunks, botChunks;
    std::vector<Handle<GameObject>> leftTransformChunks, rightTransformChunks, botTransformChunks,
        topTransformChunks;
    int sceneNumber = 0;
    Handle<GameObject> player;

    void OnStart() override;
    void Tick(float dt) override;

private:
    void StripStep();
    void GridStep();
    bool MoveColumns(bool heroIsLeft);
    bool MoveRows(bool heroIsBelow);
};

}  // namespace hf
