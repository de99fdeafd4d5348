/*
 * Key-downs last one frame while held keys stay until released; NewFrame lets go of earlier queued
 * presses before delivering new ones, so a key queued again stays held.
 */
#include "platform/input/keyboard.h"

namespace hf {

void Keyboard::NewFrame() {
    down_.fill(false);
    for (Key k : releaseNext_) held_[Index(k)] = false;
    releaseNext_.clear();
    for (Key k : queued_) {
        down_[Index(k)] = true;
        held_[Index(k)] = true;
        releaseNext_.push_back(k);
    }
    queued_.clear();
}

void Keyboard::SetKey(Key key, bool down) {
    size_t i = Index(key);
    if (down && !held_[i]) down_[i] = true;
    held_[i] = down;
}

void Keyboard::ReleaseAll() {
    down_.fill(false);
    held_.fill(false);
}

}  // namespace hf
