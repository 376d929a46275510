#pragma once

#include <memory>
#include <string>

struct AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A WAV file. Its samples are read only when an open device first plays it.
struct AudioClip {
    // By absolute path or relative to the content folder. Null, with an error line, when it is missing or no WAV.
    static AudioClipPtr Load(const std::string& path);

    std::string Path;
    float Length = 0;  // seconds
};
