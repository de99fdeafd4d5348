/*
 * Builds the 44-byte header in memory, then writes it and the samples as two blocks. Put16 and
 * Put32 store the low byte first whatever the host's byte order. A failed open, write or close is
 * logged and gives false.
 */
#include "platform/audio/wav_file.h"

#include <cstdio>
#include <cstring>

#include "platform/core/log.h"

namespace hf {

namespace {
void Put32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = (unsigned char)(v >> (8 * i));
}
void Put16(unsigned char* p, uint16_t v) {
    p[0] = (unsigned char)v;
    p[1] = (unsigned char)(v >> 8);
}
}  // namespace

bool WriteWav(const std::string& path, const StereoPcm& pcm) {
    const uint32_t dataBytes = uint32_t(pcm.samples.size() * 2);
    unsigned char header[44];
    std::memcpy(header, "RIFF", 4);
    // RIFF counts the bytes after this field: the 44 header bytes less the first 8, plus the
    // samples.
    Put32(header + 4, 36 + dataBytes);
    std::memcpy(header + 8, "WAVEfmt ", 8);
    Put32(header + 16, 16);
    Put16(header + 20, 1);  // PCM
    Put16(header + 22, 2);  // stereo
    Put32(header + 24, uint32_t(pcm.sampleRate));
    // Bytes per second at 4 bytes a frame: 44100 Hz gives 176400.
    Put32(header + 28, uint32_t(pcm.sampleRate) * 4);
    Put16(header + 32, 4);
    Put16(header + 34, 16);
    std::memcpy(header + 36, "data", 4);
    Put32(header + 40, dataBytes);

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        Log::Error("cannot write ", path);
        return false;
    }
    bool ok = std::fwrite(header, 1, sizeof header, f) == sizeof header;
    // WAV is little-endian, as is every machine we ship on; write the samples byte by byte anyway.
    std::vector<unsigned char> bytes(pcm.samples.size() * 2);
    for (size_t i = 0; i < pcm.samples.size(); ++i) Put16(&bytes[2 * i], uint16_t(pcm.samples[i]));
    ok = ok && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the expression so the file is closed even after a failed write. It
    // also flushes buffered bytes, so a full disk may only show here.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) Log::Error("cannot write ", path);
    return ok;
}

}  // namespace hf
