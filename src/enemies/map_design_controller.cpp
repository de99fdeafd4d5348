/*
 * Recycles a few ground chunks so that the hero has ground ahead. Tick picks the layout by scene
 * number and compares the hero's position with the centre of currentChunk, which is read but never
 * set here. Once the hero is past that centre, the chunks on the far side are placed one chunk
 * size beyond the near side. The references or lists are then relabelled to match the new
 * positions, which also stops the same move from repeating on the next frame.
 */
#include "enemies/map_design_controller.h"

#include <algorithm>

#include "hero/find_hero.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace hf {

namespace {
bool Contains(const std::vector<Handle<GameObject>>& list, const GameObject* o) {
    return std::any_of(list.begin(), list.end(), [o](const Handle<GameObject>& h) { return h.Get() == o; });
}
// Dereferences without a check, so StripStep and GridStep test their handles before anything calls
// this.
Vec2 Pos(const Handle<GameObject>& h) {
    return h->Position2D();
}
void MoveTo(GameObject& chunk, Vec2 p) {
    chunk.transform.SetPosition({p.x, p.y, 0});
}
}  // namespace

void MapDesignController::OnStart() {
    sceneNumber = Engine::Get().ActiveSceneIndex();
    player = FindHeroObject(GetScene());
}

void MapDesignController::Tick(float) {
    if (!player || !currentChunk) return;
    // Level 1 is the strip; level 2 the grid, and level 3 walks on the same grid.
    if (sceneNumber == 1)
        StripStep();
    else if (sceneNumber == 2 || sceneNumber == 3)
        GridStep();
}

void MapDesignController::StripStep() {
    if (!mostLeftChunk || !mostRightChunk) return;
    float hx = player->Position2D().x, cx = currentChunk->Position2D().x;
    if (hx < cx && currentChunk != mostRightChunk) {
        // With chunks at -60, 0 and 60, the hero at -5 and the middle one current, the chunk at 60
        // goes to -120. The copied handle keeps hold of it while both end references change.
        Handle<GameObject> moved = mostRightChunk;
        MoveTo(*moved, {Pos(mostLeftChunk).x - kChunkSize, Pos(mostLeftChunk).y});
        mostLeftChunk = moved;
        // Making the current chunk the right end blocks this branch on the next frame while the
        // hero stays left of its centre.
        mostRightChunk = currentChunk;
    } else if (hx > cx && currentChunk != mostLeftChunk) {
        Handle<GameObject> moved = mostLeftChunk;
        MoveTo(*moved, {Pos(mostRightChunk).x + kChunkSize, Pos(mostRightChunk).y});
        mostRightChunk = moved;
        mostLeftChunk = currentChunk;
    }
}

// Moves the column the hero walks away from to the side it walks toward; true when it moved.
bool MapDesignController::MoveColumns(bool heroIsLeft) {
    const GameObject* current = currentChunk.Get();
    if (heroIsLeft) {
        // The column under the hero must stay put, so nothing moves while the current chunk is in
        // the one that would be carried over.
        if (Contains(rightChunks, current) || leftChunks.empty()) return false;
        // With columns at x 0 and 60, the right one goes to -60. The first chunk's x stands for
        // its whole column, so a column must share one x.
        float x = Pos(leftChunks.front()).x - kChunkSize;
        for (auto& c : rightChunks) MoveTo(*c, {x, Pos(c).y});
    } else {
        if (Contains(leftChunks, current) || rightChunks.empty()) return false;
        float x = Pos(rightChunks.front()).x + kChunkSize;
        for (auto& c : leftChunks) MoveTo(*c, {x, Pos(c).y});
    }
    // The lists swap names through the two copies, because assigning one list straight to the
    // other would lose its chunks. Afterwards leftChunks again holds the smaller x.
    leftTransformChunks = leftChunks;
    rightTransformChunks = rightChunks;
    leftChunks = rightTransformChunks;
    rightChunks = leftTransformChunks;
    return true;
}

bool MapDesignController::MoveRows(bool heroIsBelow) {
    const GameObject* current = currentChunk.Get();
    if (heroIsBelow) {
        if (Contains(topChunks, current) || botChunks.empty()) return false;
        // Works as in MoveColumns with y growing upwards: rows at 0 and 60 and a hero heading down
        // send the top row to -60.
        float y = Pos(botChunks.front()).y - kChunkSize;
        for (auto& c : topChunks) MoveTo(*c, {Pos(c).x, y});
    } else {
        if (Contains(botChunks, current) || topChunks.empty()) return false;
        float y = Pos(topChunks.front()).y + kChunkSize;
        for (auto& c : botChunks) MoveTo(*c, {Pos(c).x, y});
    }
    botTransformChunks = botChunks;
    topTransformChunks = topChunks;
    botChunks = topTransformChunks;
    topChunks = botTransformChunks;
    return true;
}

void MapDesignController::GridStep() {
    // One empty handle in any list stops the whole step, since the moves dereference each chunk.
    for (auto* list : {&leftChunks, &rightChunks, &topChunks, &botChunks})
        for (auto& c : *list)
            if (!c) return;
    const GameObject* current = currentChunk.Get();
    Vec2 h = player->Position2D(), c = currentChunk->Position2D();
    bool left = Contains(leftChunks, current), right = Contains(rightChunks, current);
    bool top = Contains(topChunks, current), bot = Contains(botChunks, current);
    // The first matching corner applies; a horizontal move ends the frame's work.
    if (left && top) {
        // Only the outward sides need a test, as the other column already lies on the inner side.
        // For a current chunk at (0, 0) and the hero at (-5, 5), this frame moves the columns, and
        // the next one, now in the right and top case, moves the bottom row up.
        if (h.x < c.x && MoveColumns(true)) return;
        if (h.y > c.y) MoveRows(false);
    } else if (right && top) {
        if (h.x > c.x && MoveColumns(false)) return;
        if (h.y > c.y) MoveRows(false);
    } else if (left && bot) {
        if (h.x < c.x && MoveColumns(true)) return;
        if (h.y < c.y) MoveRows(true);
    } else if (right && bot) {
        if (h.x > c.x && MoveColumns(false)) return;
        if (h.y < c.y) MoveRows(true);
    }
}

}  // namespace hf
