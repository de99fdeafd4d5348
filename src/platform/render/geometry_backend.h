#pragma once
// Turns a sorted, batched draw list into SDL renderer calls: one SDL_RenderGeometry per batch of
// atlas quads, one copy per text.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/text_cache.h"

namespace hf {

class GeometryBackend {
public:
    explicit GeometryBackend(SDL_Renderer* renderer);
    ~GeometryBackend();
    GeometryBackend(const GeometryBackend&) = delete;
    GeometryBackend& operator=(const GeometryBackend&) = delete;

    // Clears and draws the list (without presenting); returns the draw calls made.
    int Render(const DrawList& list, const SpriteAtlas& atlas);
    // Reads the drawn pixels back and writes them as PNG.
    bool SavePng(const std::string& path);

private:
    void Upload(const SpriteAtlas& atlas);
    Vec2 ToPixels(const DrawList& list, DrawSpace space, Vec2 p) const;
    int DrawText(const DrawList& list, const DrawItem& item);
    // Adds a quad (corners bottom-left, bottom-right, top-right, top-left) cut into pieces x pieces.
    void AddQuad(const SDL_Vertex (&corners)[4], int pieces);

    SDL_Renderer* renderer_;
    bool software_ = false;  // big quads are cut up for it
    std::vector<SDL_Texture*> pages_;
    std::vector<Vec2> pageSizes_;
    uint32_t uploaded_ = 0;
    TextCache text_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    float outputHeight_ = 0;
};

}  // namespace hf
