#pragma once

#include <memory>
#include <string>

#include "engine/Files.h"

namespace engine {

class Texture;

// PNG files through SDL2_image.
// A texture of the given name from a PNG file; null, with a log line, when it cannot be read.
std::shared_ptr<Texture> LoadPng(const std::string& file, const std::string& name);
// Written only where nothing stands or a regular file does; the part files a killed run left of
// this picture are removed first. False, with a log line, when the file cannot be written (a link,
// a folder or a device stands there, guard refuses the name in the folder as it is opened to write,
// or the disk is full); what stands there is then left as it was.
bool SavePng(const Texture& texture, const std::string& file, const files::WriteGuard& guard = {});

}  // namespace engine
