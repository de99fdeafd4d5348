#pragma once
// Numbers as the game shows them: the shortest decimal text that reads back as the same float
// ("15", "12.5", "0.1"), and whole numbers without a fraction.
#include <string>

namespace hf {

std::string NumberText(float value);

}  // namespace hf
