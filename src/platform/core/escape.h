#pragma once
// Text from outside the game (data files, the settings file, the command line) goes into log
// lines escaped: printable ASCII as it is, everything else as \n, \t, \r or \xNN, and long text
// cut short. A message then never carries terminal control sequences or invalid UTF-8.
#include <string>
#include <string_view>

namespace hf {

std::string Escaped(std::string_view untrusted, size_t maxBytes = 200);

}  // namespace hf
