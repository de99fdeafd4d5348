#pragma once
// Writes rendered sound as a 16-bit PCM WAV file, for listening to clips outside the game.
#include <string>

#include "platform/audio/synthesizer.h"

namespace hf {

// False (and a log line) when the file cannot be written.
bool WriteWav(const std::string& path, const StereoPcm& pcm);

}  // namespace hf
