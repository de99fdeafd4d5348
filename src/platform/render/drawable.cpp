/*
 * Keeps the list of enabled drawables, adding on enable and removing on disable, destroy or
 * destruction; each one stores its own index in it.
 */
#include "platform/render/drawable.h"

namespace hf {

namespace {
std::vector<Drawable*>& Listed() {
    static std::vector<Drawable*> list;
    return list;
}
uint64_t g_nextSerial = 1;
}  // namespace

Drawable::Drawable() : serial_(g_nextSerial++) {}

Drawable::~Drawable() {
    Unlist();
}

void Drawable::OnEnable() {
    if (listIndex_ >= 0) return;
    listIndex_ = int(Listed().size());
    Listed().push_back(this);
}

void Drawable::OnDisable() {
    Unlist();
}
void Drawable::OnDestroy() {
    Unlist();
}

void Drawable::Unlist() {
    if (listIndex_ < 0) return;
    auto& list = Listed();
    Drawable* last = list.back();
    // The last entry fills the gap, so removal needs no search, but list order is not creation
    // order.
    list[size_t(listIndex_)] = last;
    last->listIndex_ = listIndex_;
    list.pop_back();
    listIndex_ = -1;
}

const std::vector<Drawable*>& Drawable::Live() {
    return Listed();
}

}  // namespace hf
