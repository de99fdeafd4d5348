/*
 * Sets every mark on each choice, so an index outside the list turns them all off.
 */
#include "menus/selection_marks.h"

#include "platform/core/game_object.h"

namespace hf {

void SelectionMarks::Select(int index) {
    for (size_t i = 0; i < marks.size(); ++i)
        if (GameObject* mark = marks[i].Get()) mark->SetActive(int(i) == index);
}

}  // namespace hf
